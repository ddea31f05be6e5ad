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
    const PlimoVector4 Q[4] = {PlimoVector4(0.1, 0, 0), PlimoVector4(0, 0, -0.1), PlimoVector4(-0.1, 0, 0),
                               PlimoVector4(0, 0, 0.1)};
    std::vector<PlimoVector4> C;
    for (int i = 0; i <= 2 * 14; i += 4) {
        C.push_back(PlimoVector4(8 * mu, 0, i * mu - 14 * mu));
        C.push_back(PlimoVector4(-8 * mu, 0, i * mu - 14 * mu));
    }
    for (int j = 0; j <= 2 * 8; j += 4) {
        C.push_back(PlimoVector4(j * mu - 8 * mu, 0, 14 * mu));
        C.push_back(PlimoVector4(j * mu - 8 * mu, 0, -14 * mu));
    }

    const city::Tube block{"Sondravela/pared2", 13, 1, true, R, 0.5, 0};
    sdvAnySquareTube* blocks[2];
    for (int b = 0; b < 2; ++b) {
        blocks[b] = city::tube(b == 0 ? "neubauten1" : "neubauten2", 'y', block);
        blocks[b]->translate(PlimoVector4(0, 0, 0), "yxz");
        blocks[b]->translate(PlimoVector4(b == 0 ? offsetX : -offsetX, 0, offsetZ), "yxz");
    }
    city::registerPair(kitScene(), blocks[0], blocks[1]);

    const city::Tube column{"Sondravela/steelpops1", 15, 10, true, Q, 0.5, 0};
    for (std::size_t k = 0; k < C.size(); ++k) {
        const PlimoVector4 at[2] = {PlimoVector4(C[k].x + offsetX, 0, C[k].z + offsetZ),
                                    PlimoVector4(-offsetX - C[k].x, 0, C[k].z + offsetZ)};
        for (int side = 0; side < 2; ++side) {
            sdvAnySquareTube* shape =
                city::tube(kitName(side == 0 ? "ColNeubauten1%i" : "ColNeubauten2%i", static_cast<int>(k)), 'y', column);
            shape->translate(at[side], "yxz");
            kitRegister(shape);
        }
    }
}

void sdvListener::createNeubauten2() {}
