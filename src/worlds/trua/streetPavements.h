#pragma once
// The two pavements of a plaza street, shared by the start world's streets
// and the cemetery streets: square tubes along z of the 3-unit-wide,
// 0.2·mu-thick cross-section, 70 units long, the second 70·mu further along
// -z, both moved whole by X along x; drawn as built, registered together.
// Both strips of a street take one paving material.

#include "geometry/hyperbolic.h"
#include "runtime/sdvListener.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/kit/shapeRecipe.h"

#include <string>

// zeroTranslateFirst: the first pavement is translated by the zero vector
// before its move (a rebuild in place).
inline void placeStreetPavements(sdvListener& world, const std::string& firstName, const std::string& secondName,
                                 long double X, bool zeroTranslateFirst,
                                 const std::string& material = "Sondravela/pave3-2")
{
    const kit::Scene scene = world.kitScene();
    const long double mu = wexmu::getmu();
    const PlimoVector4 Q[4] = {PlimoVector4(1.5, 0.2 * mu, 0), PlimoVector4(-1.5, 0.2 * mu, 0),
                               PlimoVector4(-1.5, 0, 0), PlimoVector4(1.5, 0, 0)};
    sdvAnySquareTube* pavements[2];
    for (int half = 0; half < 2; ++half) {
        auto* pavement = new sdvAnySquareTube(half == 0 ? firstName : secondName, 'z', 0.5, 1, 1, 10);
        pavement->setTexPerFace(true);
        pavement->setTexRepeat(10);
        pavement->setDelta(1);
        pavement->setMat(material);
        pavement->setHeight(70);
        pavement->setIsCollide(false);
        pavement->setBaseManually(Q[0], Q[1], Q[2], Q[3]);
        pavement->create();
        if (half == 0 && zeroTranslateFirst)
            pavement->translate(PlimoVector4(0, 0, 0), "yzx");
        if (half == 1)
            pavement->translate(PlimoVector4(0, 0, -70 * wexmu::getmu()), "yzx");
        pavement->translate(PlimoVector4(X, 0, 0), "yzx");
        pavement->draw(scene.shapeRoot, scene.sceneManager);
        pavements[half] = pavement;
    }
    for (sdvAnySquareTube* pavement : pavements)
        scene.meshManager->add(pavement, std::string(pavement->name), true);
}
