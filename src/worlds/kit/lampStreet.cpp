// The lamp-lit street of the plaza worlds: sixteen copper lamp cubes hanging
// 8·mu above both edges of the paving, four on each edge of each half, and two
// paving slabs running 70·mu along z to each side of the x axis. Every shape
// is placed by its own translations (across, along, then out to the street's
// line); the street never turns or moves the world. The strips of
// neighbouring streets overlap at the hexagon's corners: the odd sides pave
// with the copy of the material drawn nearer the eye, so that one strip wins.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/kit/lampRows.h"
#include "worlds/trua/streetPavements.h"

void sdvListener::kitLampStreet(const std::vector<PlimoVector4>& positions, int side, const LampStreetNames& names,
                                bool zeroFirst)
{
    if (positions.size() < 4) // the callers say so
        return;
    const long double P3z = positions[3].z;
    const long double mu = wexmu::getmu();
    const std::vector<PlimoVector4> lamps = streetLampPositions(4, 8.5 * mu);
    const PlimoVector4 C[4] = {PlimoVector4(0.5 * mu, 8 * mu, 0.5 * mu), PlimoVector4(-0.5 * mu, 8 * mu, 0.5 * mu),
                               PlimoVector4(-0.5 * mu, 8 * mu, -0.5 * mu), PlimoVector4(0.5 * mu, 8 * mu, -0.5 * mu)};
    for (int k = 0; k < static_cast<int>(lamps.size()); ++k) {
        auto* cube = new sdvAnySquareTube(kitName(names.cube, side, k), 'y', 0.5, 1, 1, 10);
        cube->setDelta(1);
        cube->setHeight(1);
        cube->setIsCollide(false);
        cube->setTexPerFace(true);
        cube->setBaseManually(C[0], C[1], C[2], C[3]);
        cube->setMat("Sondravela/coppertile");
        cube->create();
        cube->setOpCenter(PlimoVector4(C[0].x, 0, C[0].z), true);
        cube->translate(PlimoVector4(lamps[k].x, 0, 0), "yzx");
        cube->translate(PlimoVector4(0, 0, lamps[k].z), "yzx");
        cube->translate(PlimoVector4(-2 * P3z, 0, 0), "yzx");
        kitRegister(cube);
    }
    placeStreetPavements(*this, kitName(names.firstSlab, side), kitName(names.secondSlab, side), -2 * P3z, zeroFirst,
                         side % 2 == 0 ? "Sondravela/pave3-2" : "Sondravela/pave3-2b");
}
