// The two earlier forms of the Astray world, neither called by the program:
// a group of pentagonal rooms with carpets, pads and the viewer and muse
// rooms, the Astray sky and rain, and a ring of walls with three portal
// slabs. They tear nothing down and reset no transforms.
//
// astrayBeforeBeta builds at the scale in force, with a second group of
// rooms, and leaves a turn of -36 degrees and a move of -1.231254·mu along x
// standing; astrayOlde sets mu 0.5 and leaves only the move standing (the
// ring's turns add up to a full turn in both).

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/astray/astrayParts.h"

namespace {

const char* const kRoom2[] = {"Sondravela/dared13-complete", "Sondravela/dared05-complete1",
                              "Sondravela/dared13-complete", "Sondravela/dared04-complete",
                              "Sondravela/dared13-complete"};
const char* const kRoom41[] = {"Sondravela/dared05-complete3", "Sondravela/dared01-completeI2",
                               "Sondravela/dared14-complete", "Sondravela/dared05-complete2",
                               "Sondravela/dared15-complete"};
const char* const kRoom42[] = {"Sondravela/dared01-completeI2", "Sondravela/dared05-complete3",
                               "Sondravela/dared15-complete", "Sondravela/dared05-complete2",
                               "Sondravela/dared01-completeI2"};
const long double kTurn41[] = {216, 288, 360, 72, 144};
const long double kTurn42[] = {288, 360, 72, 144, 216};

} // namespace

void sdvListener::astrayBeforeBeta()
{
    if (introGate(introPending.astray, 4))
        return;
    astray::skyAndRain(*this);

    const long double m = wexmu::getmu();
    const std::vector<PlimoVector4> P = astray::pentagon();
    const std::vector<PlimoVector4> O = astray::scaled(P, 1.8L * m), B = astray::scaled(P, 0.9L * m);
    astray::firstGroup(*this, O, B, 72);
    kitTurn(-36); // left standing

    const long double d2 = O[4].z - 1.5 * O[2].z;
    const long double d41 = 2 * (O[4].z - 0.7 * O[2].z);
    const long double e41 = B[2].z - O[2].z;
    const std::vector<PlimoVector4> carpet = astray::carpetBase(0.1L);
    auto room = [&](const std::string& name, const char* material) {
        return kitPrism(new sdvExtrude(name, 'y', 0.5, 1, 1, 10), material, 5, B, false, 1, false, true);
    };
    for (int j = 1; j <= 5; ++j) {
        const long double a = 180 + 72 * (j - 1), s = 72 * (j - 1);
        sdvExtrude* r = room(kitName("quorvaRoom2-%i", j), kRoom2[j - 1]);
        auto* c = new sdvExtrude(kitName("quorvaRoom2-%i-tapetito", j), 'z', 0.5, 1, 1, 10);
        kitPrism(c, "Sondravela/colugn2", 1, carpet, true, 5, false, true, "testOne.txt");
        kitTurn(s);
        if (j >= 2)
            r->originRotate(PlimoVector4(0, 1, 0), 360);
        r->originRotate(PlimoVector4(0, 1, 0), a);
        r->translate(PlimoVector4(0, 0, d2), "yzx");
        r->draw(shapeRootNode, sceneManager);
        c->originRotate(PlimoVector4(0, 1, 0), a);
        c->translate(PlimoVector4(0, 0, 1.998 * m), "yzx");
        c->translate(PlimoVector4(0, 0, d2), "yzx");
        c->draw(shapeRootNode, sceneManager);
        meshManager->add(r, std::string(r->name), true);
        meshManager->add(c, std::string(c->name), true);

        sdvExtrude* r41 = room(kitName("quorvaRoom41-%i", j), kRoom41[j - 1]);
        r41->originRotate(PlimoVector4(0, 1, 0), kTurn41[j - 1]);
        r41->originRotate(PlimoVector4(0, 1, 0), -144);
        kitTurn(72);
        kitMove(PlimoVector4(-e41, 0, 0));
        r41->translate(PlimoVector4(0, 0, d41), "yzx");
        kitRegister(r41);
        kitMove(PlimoVector4(e41, 0, 0));
        kitTurn(-72);

        sdvExtrude* r42 = room(kitName("quorvaRoom42-%i", j), kRoom42[j - 1]);
        r42->originRotate(PlimoVector4(0, 1, 0), kTurn42[j - 1]);
        r42->originRotate(PlimoVector4(0, 1, 0), 144);
        kitTurn(-72);
        kitMove(PlimoVector4(e41, 0, 0));
        r42->translate(PlimoVector4(0, 0, d41), "yzx");
        kitRegister(r42);
        kitMove(PlimoVector4(-e41, 0, 0));
        kitTurn(72);

        kitTurn(-s);
    }

    kitMove(PlimoVector4(-B[4].z, 0, 0)); // left standing
    astray::wallRing(*this);
}

void sdvListener::astrayOlde()
{
    if (introGate(introPending.astray, 4))
        return;
    astray::skyAndRain(*this);
    wexmu::setmu(0.5L);

    const long double m = wexmu::getmu();
    const std::vector<PlimoVector4> P = astray::pentagon();
    const std::vector<PlimoVector4> O = astray::scaled(P, 1.8L * m), B = astray::scaled(P, 0.9L * m);
    astray::firstGroup(*this, O, B, 36);
    kitMove(PlimoVector4(-B[4].z, 0, 0)); // left standing
    astray::wallRing(*this);
}
