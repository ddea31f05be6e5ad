#pragma once
// A flat triangle fan whose vertices are given in Klein coordinates, the first
// being the centre; used for the footprint map. Its render positions never take
// the depth factor, and its texture coordinates come from each vertex's
// direction in the x-z plane. It keeps no collision outline.

#include "shapes/kinds/sdvFan.h"

class sdvPolygon : public sdvFan {
public:
    sdvPolygon(std::string name, char axis, long double halfWidth, int height, int delta, long double renderScale);

    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;
};
