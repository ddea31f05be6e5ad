#pragma once
// An axis-aligned cube of eight corners around the origin, drawn as six faces
// from one texture laid out as a two-by-three grid, in the material
// "Sondravela/cube". Its positions never take the depth factor nor the cut,
// and it is never redrawn. No world builds one.

#include "shapes/sdvShape.h"

class sdvCube : public sdvShape {
public:
    // The half side is the third argument, in world units.
    sdvCube(std::string name, char axis, long double halfSide, int height, int delta, long double renderScale);

    long double half; // world units until create converts it (again on every call)

    void load(std::string path, int size, const char* order) override;
    void create() override;
    // Hangs the cube from the given node; the engine mesh is that of draw(sceneManager).
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    // Does nothing, as redraw().
    void redraw(bool depthMode) override;

    // The cube's own forms: hangs from the scene manager's root node.
    virtual void draw(Ogre::SceneManager* sceneManager);
    virtual void redraw();

private:
    void build(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager);
};
