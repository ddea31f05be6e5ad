#pragma once
// A flat triangle fan whose vertices are given in Klein coordinates, the first
// being the centre; used for the footprint map. Its render positions never take
// the depth factor, and its texture coordinates come from each vertex's
// direction in the x-z plane. It keeps no collision outline.

#include "shapes/sdvShape.h"

class sdvPolygon : public sdvShape {
public:
    sdvPolygon(std::string name, char axis, long double halfWidth, int height, int delta, long double renderScale);

    int count = 0;                // base points, centre included
    char axisLetter;
    std::string mat;
    long double half;             // stored, never used
    int height;                   // stored, never used
    int delta;                    // stored, never used
    bool texPerFace = false;      // never read
    int texRepeat = 1;            // stored, never used
    int triangles = 0;            // fan triangles, written by create

    void setMat(std::string material);
    void setHeight(int h);
    void setDelta(int d);
    void setTexRepeat(int repeat);
    // Point 0 is the centre, the others the rim in fan order, in Klein coordinates.
    int setBaseManually(std::vector<PlimoVector4> points);

    void load(std::string path, int size, char* order) override;
    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;

private:
    void project();
    std::vector<Ogre::Vector3> writeSlots();
};
