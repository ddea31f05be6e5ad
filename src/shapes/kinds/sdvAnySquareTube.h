#pragma once
// Posts, columns and beams: a four-cornered cross-section repeated ring after
// ring along the shape's axis by one boost, drawn as four side faces per
// segment with no end caps. The cross-section is the four given corners, or a
// square of the given half side when none are given.

#include "shapes/sdvShape.h"

class sdvAnySquareTube : public sdvShape {
public:
    sdvAnySquareTube(std::string name, char axis, long double halfSide, int height, int delta,
                     long double renderScale);

    char axisLetter;            // 'x', 'z', or along y for any other letter
    std::string mat;            // material of the sub-mesh
    long double half;           // half side of the generated square, world units
    int height;                 // whole height units
    int delta;                  // rings per height unit
    bool texPerFace = false;    // texture spans each face instead of wrapping
    int texRepeat = 1;          // repetitions along the whole tube
    unsigned int total = 0;     // triangles, 8 per segment

    sdvAnySquareTube* setHalf(long double h);
    sdvAnySquareTube* setHeight(int h);
    sdvAnySquareTube* setDelta(int d);
    sdvAnySquareTube* setTexPerFace(bool value);
    sdvAnySquareTube* setTexRepeat(int repeat);
    void setMat(std::string material);
    // The cross-section's four corners, in world units, in this order.
    void setBaseManually(PlimoVector4 a, PlimoVector4 b, PlimoVector4 c, PlimoVector4 d);

    void load(std::string path, int size, const char* order) override;
    void create() override;
    void draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager) override;
    void redraw(bool depthMode) override;

private:
    // Positions and normals of every segment into the engine vertex stream.
    void writePositionsAndNormals(const VertexSink& sink);
    void writeTexCoords();
    // After a redraw: the first ring for axis 'y', else two corners a ring.
    void redrawCollisionOutline();
};
