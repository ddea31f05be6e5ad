#pragma once
// The steps of the world-building kit's shape recipe and of the
// district-builder convention that the quarter builders
// (english, barrioLatino, HTC, HTCwithBricks, gothic) share, as free
// functions on the listener. They make exactly the calls the recipe lists, in
// its order; a builder strings them together and adds its own steps between
// them. Meant to be merged into the kit's shared operations later.

#include "geometry/PlimoVector4.h"

#include <cstdio>
#include <string>
#include <vector>

class sdvListener;
class sdvShape;

namespace quarterRecipe {

// Recipe step 1: the format filled with one int (the id), as sprintf would.
std::string formatName(const char* format, int value);

// The axis swap ("exchange pass") of the quarters: for every point in order,
// y takes z, z takes x, x takes the new y (the former z), y becomes 0; w is
// untouched. (x, y, z) becomes (z, 0, x).
void exchangeAxes(std::vector<PlimoVector4>& points);

// Recipe steps 2 to 4 for the extrusion kinds (sdvExtrude, sdvExplode):
// construct with (name, 'y', 0.5, 1, 1, 10), then setMat, setHeight,
// setDelta, setBaseManually (a copy of base), setTexPerFace, setTexRepeat,
// create.
template <class Kind>
Kind* makeExtrusion(const std::string& name, const char* material, int height, int delta,
                    const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat)
{
    Kind* shape = new Kind(name, 'y', 0.5L, 1, 1, 10.0L);
    shape->setMat(material);
    shape->setHeight(height);
    shape->setDelta(delta);
    shape->setBaseManually(base);
    shape->setTexPerFace(texPerFace);
    shape->setTexRepeat(texRepeat);
    shape->create();
    return shape;
}

// Recipe steps 5 and 6: setOpCenter(centre, true), then the zero translation
// translate((0, 0, 0), "yxz"), which moves nothing and rebuilds the shape once.
void settle(sdvShape* shape, const PlimoVector4& centre = PlimoVector4(0, 0, 0));

// A recorded world turn about (0, 1, 0): the mesh manager's
// originRotateAll((0, 1, 0), degrees, true).
void turnWorld(sdvListener& listener, long double degrees);

// Recipe steps 8 and 9: draw on the listener's shape node with its scene
// manager, then register with the mesh manager under a copy of the shape's
// name with the flag true.
void drawAndRegister(sdvListener& listener, sdvShape* shape);

// The guard of the builders that read positions[3]: true when the list holds
// at least four points; otherwise prints one line naming the builder and the
// count and returns false.
bool hasFourthPoint(const std::vector<PlimoVector4>& positions, const char* builder);

} // namespace quarterRecipe
