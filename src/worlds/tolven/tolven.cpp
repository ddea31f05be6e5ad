// The Tolven world: a still life of two low tables, each a board on four
// legs, and a small block at the origin, added to the world in place. Every
// shape is placed by its own translation; the builder turns and moves
// nothing. Four shapes have a fractional height: their one extra ring lies
// the fraction itself (a world length, not a multiple of mu) along the axis,
// so board 1 is 0.2 long on legs 0.1 tall and is lifted by that same 0.1.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/shapeRecipe.h"

#include <cstdio>

namespace {

enum class Base { board1, board2, leg, block };

// How a shape's height is set: whole units, or a fraction through the
// setter of that precision.
enum class Height { whole, longDouble, dbl };

struct Piece {
    const char* name;
    char axis;
    Base base;
    Height form;
    long double height; // whole units (whole) or the height itself
    bool heightInMu;    // the height is that many mu
    long double x, y, z; // the translation: x and z in units of mu, y as given
    bool yInMu;
    const char* order;
};

std::vector<PlimoVector4> baseOf(Base base, long double mu)
{
    switch (base) {
    case Base::board1:
        return {PlimoVector4(0.2 * mu, 0, mu), PlimoVector4(0.2 * mu, 0.005 * mu, mu),
                PlimoVector4(-0.2 * mu, 0.005 * mu, mu), PlimoVector4(-0.2 * mu, 0, mu)};
    case Base::board2:
        return {PlimoVector4(0.2 * mu, 0, 0), PlimoVector4(0.2 * mu, 0.005 * mu, 0),
                PlimoVector4(-0.2 * mu, 0.005 * mu, 0), PlimoVector4(-0.2 * mu, 0, 0)};
    case Base::leg:
        return {PlimoVector4(0.005 * mu, 0, 0.005 * mu), PlimoVector4(-0.005 * mu, 0, 0.005 * mu),
                PlimoVector4(-0.005 * mu, 0, -0.005 * mu), PlimoVector4(0.005 * mu, 0, -0.005 * mu)};
    case Base::block:
        break;
    }
    return {PlimoVector4(0.05 * mu, 0, 0.05 * mu), PlimoVector4(-0.05 * mu, 0, 0.05 * mu),
            PlimoVector4(-0.05 * mu, 0, -0.05 * mu), PlimoVector4(0.05 * mu, 0, -0.05 * mu)};
}

const Piece kPieces[] = {
    {"tabla1", 'z', Base::board1, Height::longDouble, 0.4, true, 0, 0.1, 1, false, "yzx"},
    {"pata1-1", 'y', Base::leg, Height::dbl, 0.1, false, 0.2, 0, 2, false, "yxz"},
    {"pata1,2", 'y', Base::leg, Height::dbl, 0.1, false, 0.2, 0, 2.4, false, "yxz"},
    {"pata1,3", 'y', Base::leg, Height::dbl, 0.1, false, -0.2, 0, 2.4, false, "yxz"},
    {"pata1,4", 'y', Base::leg, Height::dbl, 0.1, false, -0.2, 0, 2, false, "yxz"},
    {"tabla2", 'z', Base::board2, Height::whole, 1, false, 0, 1, 0, true, "yzx"},
    {"pata2,1", 'y', Base::leg, Height::whole, 1, false, 0.2, 0, 0, false, "yxz"},
    {"pata2,2", 'y', Base::leg, Height::whole, 1, false, 0.2, 0, 1, false, "yxz"},
    {"pata2,3", 'y', Base::leg, Height::whole, 1, false, -0.2, 0, 1, false, "yxz"},
    {"pata2,4", 'y', Base::leg, Height::whole, 1, false, -0.2, 0, 0, false, "yxz"},
    {"centro", 'y', Base::block, Height::dbl, 0.1, false, 0, 0, 0, false, "yzx"},
};

} // namespace

void sdvListener::tolven()
{
    std::printf("\ntolven()\n");
    std::fflush(stdout);
    wexmu::setmu(0.5L);
    kitHomeCamera(nullptr);

    for (const Piece& p : kPieces) {
        const long double mu = wexmu::getmu();
        const std::vector<PlimoVector4> base = baseOf(p.base, mu);
        auto* shape = new sdvExtrude(p.name, p.axis, 0.5, 1, 1, 10);
        const char* material = "Sondravela/squareonion";
        switch (p.form) {
        case Height::whole:
            kit::prism(shape, material, static_cast<int>(p.height), base, true, 5, false, false);
            break;
        case Height::longDouble:
            kit::prism(shape, material, p.heightInMu ? p.height * mu : p.height, base, true, 5, false, false);
            break;
        case Height::dbl:
            kit::prism(shape, material, static_cast<double>(p.height), base, true, 5, false, false);
            break;
        }
        shape->translate(PlimoVector4(p.x * mu, p.yInMu ? p.y * mu : p.y, p.z * mu), p.order);
        kitRegister(shape);
    }
}
