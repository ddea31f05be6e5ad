// Two rectangular blocks ringed by thin steel columns, mirror images across
// the plane x = 0. Kept as intended: every corner of a block carries two
// coincident columns under different names.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "worlds/kit/cityShapes.h"
#include "worlds/kit/shapeRecipe.h"

void sdvListener::createNeubauten1()
{
    const long double mu = wexmu::getmu();
    const long double g = mu + mu, A = 14 * mu, B = 8 * mu;
    const long double offsetX = g + mu + B, offsetZ = A + g + 2 * mu;
    const PlimoVector4 R[4] = {PlimoVector4(8 * mu, 0, 14 * mu), PlimoVector4(8 * mu, 0, -14 * mu),
                               PlimoVector4(-8 * mu, 0, -14 * mu), PlimoVector4(-8 * mu, 0, 14 * mu)};
    const city::Tube block{"Sondravela/pared2", 13, 1, true, R, 0.5, 0};
    sdvAnySquareTube* blocks[2];
    for (int b = 0; b < 2; ++b) {
        blocks[b] = city::tube(b == 0 ? "neubauten1" : "neubauten2", 'y', block);
        blocks[b]->translate(PlimoVector4(0, 0, 0), "yxz");
        blocks[b]->translate(PlimoVector4(b == 0 ? offsetX : -offsetX, 0, offsetZ), "yxz");
    }
    city::registerPair(kitScene(), blocks[0], blocks[1]);

    city::blockColumns(kitScene(), offsetX, offsetZ);
}

void sdvListener::createNeubauten2() {}
