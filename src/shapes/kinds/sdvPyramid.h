#pragma once
// A prism whose rings, for the axis 'y', are also pushed sideways along x by a
// fixed amount per ring, derived from the width of the base and the height.
// Side faces, normals and texture coordinates are laid out as the extrusion's;
// its positions never take the depth factor nor the cut at length 200, and its
// bounds enclose its vertices. No world builds one.

#include "shapes/sdvExtrude.h"

class sdvPyramid : public sdvExtrude {
public:
    sdvPyramid(std::string name, char axis, long double halfWidth, int height, int delta, long double renderScale);

    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;

protected:
    bool computesRedrawAlone() const override { return false; } // its redraw is its own
};
