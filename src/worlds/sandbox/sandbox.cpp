// Two builders that no key word reaches: the Sandbox gate and the tessel
// floor. The key word SANDBOX builds the start world instead.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvExplode.h"
#include "shapes/kinds/sdvPolygon.h"
#include "shapes/sdvExtrude.h"

#include <OgreMatrix3.h>
#include <OgreVector.h>

#include <iostream>
#include <vector>

// The first call shows the intro and stops a running script (menu 1); while
// a menu is active nothing is built; otherwise the shapes of the two Sandbox
// lists, made and placed beforehand, are drawn and registered, extrusions
// first.
void sdvListener::sandbox()
{
    if (introPending.sandbox)
        sandboxMenuChoice = -1;
    if (introGate(introPending.sandbox, 1))
        return;
    for (sdvExtrude* shape : sandboxExtrudes)
        kitRegister(shape);
    for (sdvExplode* shape : sandboxExplodes)
        kitRegister(shape);
}

// A fan of a centre and 100 rim points 3.6 degrees apart, made by turning
// the first rim point in single precision. Its points are handed to the flat
// polygon as Klein points: the rim at Klein radius 55·mu lies outside the
// ball for every mu above 1/55, and its render positions are cut like any
// other's. The fan is lowered by 0.01·mu.
void sdvListener::createTesselFloor()
{
    const long double mu = wexmu::getmu();
    const float radius = static_cast<float>(55 * mu);
    Ogre::Vector3 v(0, 0, radius);
    Ogre::Matrix3 turn;
    turn.FromAngleAxis(Ogre::Vector3::UNIT_Y, Ogre::Degree(3.6f));
    std::vector<PlimoVector4> points = {PlimoVector4(0, 0, 0)};
    std::cout << "\n\n\n"
              << "createTesselFloor " << v << "\n";
    for (int i = 0; i < 100; ++i) {
        points.push_back(PlimoVector4(v.x, 0, v.z));
        v.normalise();
        v = turn * v;
        v.normalise();
        v *= radius;
        std::cout << "createTesselFloor " << v << "\n";
    }
    std::cout << "\n\n\n" << std::flush;

    auto* floor = new sdvPolygon("tesselFloorPol1", 'y', 0.5, 1, 4, 10.0);
    floor->setMat("Sondravela/pave-explanada");
    floor->setHeight(1);
    floor->setDelta(1);
    floor->setBaseManually(points);
    floor->setTexRepeat(1);
    floor->create();
    floor->translate(PlimoVector4(0, 0, 0), "zxy");
    floor->translate(PlimoVector4(0, -0.01 * mu, 0), "zxy");
    kitRegister(floor);
}
