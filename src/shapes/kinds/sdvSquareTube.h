#pragma once
// The first form of the square tube: a vertical square post along y whose
// height may have a fraction, always in the material "Sondravela/post". It
// never takes the depth factor and keeps no collision outline. No world
// builds one.

#include "shapes/sdvShape.h"

class sdvSquareTube : public sdvShape {
public:
    sdvSquareTube(std::string name, char axis, long double halfSide, long double height, int delta,
                  long double renderScale);

    long double half;           // half side of the generated square, world units
    long double height;         // height units, fraction allowed
    int delta;                  // rings per height unit
    unsigned int total = 0;     // triangles, 8 per ring added

    // The cross-section's four corners, taken as Klein coordinates.
    void setBaseManually(PlimoVector4 a, PlimoVector4 b, PlimoVector4 c, PlimoVector4 d);

    void load(std::string path, int size, const char* order) override;
    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;

private:
    void writePositionsAndNormals(const VertexSink& sink);
};
