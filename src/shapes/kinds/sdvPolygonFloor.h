#pragma once
// The ground of a world: a triangle fan from a centre point to a ring of rim
// points, textured from its own list of texture coordinates. The rim points
// are put on the ideal boundary of the Klein ball, so the disc covers the
// whole hyperbolic plane out to the horizon whatever radius it is given. The
// mesh manager moves it with the floor matrix (it knows it by its type name).
// Its material must be two-sided: half the fan has the reversed winding.

#include "shapes/sdvShape.h"

#include <OgreVector.h>

class sdvPolygonFloor : public sdvShape {
public:
    sdvPolygonFloor(std::string name, char axis, long double halfWidth, int height, int delta,
                    long double renderScale);

    int count = 0;                         // base points, centre included
    char axisLetter;
    std::string mat;
    long double half;                      // stored, never used
    int height;                            // stored, never used
    int delta;                             // stored, never used
    bool texPerFace = false;               // never read
    int texRepeat = 1;                     // stored, never used
    // One per base point in base order (centre first), filled by the caller
    // after setBaseManually; a missing entry reads as (0, 0).
    std::vector<Ogre::Vector2> texCoords;
    int triangles = 0;                     // fan triangles, written by create

    void setMat(std::string material);
    void setHeight(int h);
    void setDelta(int d);
    void setTexRepeat(int repeat);
    // Point 0 is the centre, the others the rim in fan order, in world units.
    int setBaseManually(std::vector<PlimoVector4> points);

    void load(std::string path, int size, char* order) override;
    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;

private:
    // Slot positions into the engine vertices, with the +Y normal.
    std::vector<Ogre::Vector3> writeSlots();
};
