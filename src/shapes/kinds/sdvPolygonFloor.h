#pragma once
// The ground of a world: a triangle fan from a centre point to a ring of rim
// points, textured from its own list of texture coordinates. The rim points
// are put on the ideal boundary of the Klein ball, so the disc covers the
// whole hyperbolic plane out to the horizon whatever radius it is given. The
// mesh manager moves it with the floor matrix (it knows it by its type name).
// Its material must be two-sided: half the fan has the reversed winding.

#include "shapes/kinds/sdvFan.h"

#include <OgreVector.h>

class sdvPolygonFloor : public sdvFan {
public:
    sdvPolygonFloor(std::string name, char axis, long double halfWidth, int height, int delta,
                    long double renderScale);

    // One per base point in base order (centre first), filled by the caller
    // after setBaseManually; a missing entry reads as (0, 0).
    std::vector<Ogre::Vector2> texCoords;

    // Base points are in world units here.
    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;
};
