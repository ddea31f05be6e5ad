// The Tessels world "tessels": two statues of one imported model, added to
// the world in place. Both are turned by +90 degrees about the vertical axis
// through the world's origin by a world turn of -90 around their draw;
// "cthulhu" stands at the origin, "cthulhuyxz", built with the other boost
// order, 4·mu out along +x. Their lifts by 4·mu fall on the working base,
// which an imported model does not use, so both keep the height of the file.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvExternal.h"

namespace {

sdvExternal* statue(const char* name, const char* loadOrder)
{
    const long double mu = wexmu::getmu();
    auto* shape = new sdvExternal(name, 'y', 0.5, 1, 4, 10.0);
    shape->setMat("Sondravela/squareonion");
    shape->load("./meshes/cutichico.ase", 4, loadOrder);
    shape->create();
    shape->translate(PlimoVector4(0, 0, 0), "yxz");
    shape->translate(PlimoVector4(0, 4 * mu, 0), "yxz");
    return shape;
}

} // namespace

void sdvListener::tessels()
{
    wexmu::setmu(static_cast<long double>(0.7));
    kitHomeCamera(&presetPoseA);

    sdvExternal* first = statue("cthulhu", "zxy");
    kitTurn(-90);
    kitRegister(first);
    kitTurn(90);

    sdvExternal* second = statue("cthulhuyxz", "yxz");
    kitPlace(second, -90, PlimoVector4(0, 0, 4 * wexmu::getmu()), "yxz");
}
