/*
 * Supplies the parts that several Astray builds share: the pentagon and its scaled copies, carpet
 * and pad outlines, the sky and rain setup, a group of rooms and a ring of walls. The outline
 * functions only compute points, while the group and the ring build shapes through the listener
 * passed in. Placement works by turning or moving the whole world, drawing a shape, then undoing
 * the motion, so the order of calls decides where everything ends up. Lengths are mostly multiples
 * of mu read at call time, so the scale must be set before these functions run.
 */
#include "worlds/astray/astrayParts.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

namespace astray {

// Corner 4 lies on +z at the full radius 1.36806, and corners 1 and 2 bound the flat side at z =
// -1.10678. Callers derive room distances from these indices, so the order of the corners matters.
std::vector<PlimoVector4> pentagon()
{
    return {PlimoVector4(-1.3011, 0, 0.422754), PlimoVector4(-0.804126, 0, -1.10678),
            PlimoVector4(0.804126, 0, -1.10678), PlimoVector4(1.3011, 0, 0.422754), PlimoVector4(0, 0, 1.36806)};
}

// Multiplies plain coordinates about the origin; it is not a hyperbolic motion. The order of the
// points is kept, so indices mean the same corners in the copy.
std::vector<PlimoVector4> scaled(const std::vector<PlimoVector4>& P, long double f)
{
    std::vector<PlimoVector4> out;
    for (const PlimoVector4& p : P)
        out.push_back(PlimoVector4(p.x * f, p.y * f, p.z * f));
    return out;
}

sdvListener::WorldPrologue rain()
{
    sdvListener::WorldPrologue p;
    p.rainName = "astrayPsys1";
    p.rainTemplate = "sdv/uglyLluvia";
    p.rainNode = "astrayPsysN1";
    p.rainNodePosition = Ogre::Vector3(500, 60, 100);
    p.rainLines = false;
    return p;
}

void skyAndRain(sdvListener& l)
{
    l.kitSkyBox("Sondravela/pskyast", 60);
    l.kitRain(rain());
}

// The outline lies in the x-y plane, for shapes extruded along z. With h = 0.1 and mu = 0.5 it
// spans x from -0.05 to 0.05 and y from -0.005 to 0.005.
std::vector<PlimoVector4> carpetBase(long double h)
{
    const long double m = wexmu::getmu();
    return {PlimoVector4(-h * m, 0.01 * m, 0), PlimoVector4(-h * m, -0.01 * m, 0), PlimoVector4(h * m, -0.01 * m, 0),
            PlimoVector4(h * m, 0.01 * m, 0)};
}

// Unlike the carpet, this outline lies in the x-z plane, for shapes extruded along y.
std::vector<PlimoVector4> padBase()
{
    const long double m = wexmu::getmu();
    return {PlimoVector4(-0.1 * m, 0, 0.01 * m), PlimoVector4(-0.1 * m, 0, -0.01 * m),
            PlimoVector4(0.1 * m, 0, -0.01 * m), PlimoVector4(0.1 * m, 0, 0.01 * m)};
}

namespace {

// Room materials and own turns by index 1 to 5.
const char* const kRoom[] = {"Sondravela/dared02-complete", "Sondravela/dared13-complete",
                             "Sondravela/dared05-complete3", "Sondravela/dared13-complete",
                             "Sondravela/dared02-complete"};
const char* const kRoom31[] = {"Sondravela/dared02-complete", "Sondravela/dared03-complete",
                               "Sondravela/dared03-complete", "Sondravela/dared05-complete3",
                               "Sondravela/dared03-complete"};
const char* const kRoom32[] = {"Sondravela/dared02-complete", "Sondravela/dared14-complete",
                               "Sondravela/dared02-complete", "Sondravela/dared14-complete",
                               "Sondravela/dared14-complete"};
const char* const kRoom33[] = {"Sondravela/dared05-complete3", "Sondravela/dared02-complete",
                               "Sondravela/dared14-complete", "Sondravela/dared05-complete2",
                               "Sondravela/dared14-complete"};
// Every turn is a multiple of 72 degrees, which maps the pentagon onto itself: the outline stays
// put and only which corner falls where changes.
const long double kTurnRoom[] = {216, 144, 72, 360, 288};
const long double kTurn31[] = {360, 288, 216, 144, 72};
const long double kTurn32[] = {72, 360, 288, 216, 144};
const long double kTurn33[] = {360, 288, 216, 144, 72};

} // namespace

// O serves only to work out distances, while B is the outline actually built. The side angle, in
// degrees, swings the outer rooms away from the direction of their first-ring room.
void firstGroup(sdvListener& l, const std::vector<PlimoVector4>& O, const std::vector<PlimoVector4>& B,
                long double side)
{
    const long double m = wexmu::getmu();
    // O[2].z is negative, so each subtraction adds a length. With O at 1.8 mu, d1 is 1.8 *
    // (1.36806 + 0.885424) mu, about 4.056 mu.
    const long double d1 = O[4].z - 0.8 * O[2].z;
    const long double d31 = 2 * (O[4].z - 1.2 * O[2].z);
    const long double d32 = 2 * (O[4].z - 0.85 * O[2].z);
    // B[4].x is 0, so this is a quarter of B[2].x, a small positive sideways shift.
    const long double e32 = (B[4].x - B[2].x) / (-4);
    const std::vector<PlimoVector4> carpet = carpetBase(0.1L), pad = padBase();
    auto room = [&](const std::string& name, const char* material) {
        auto* shape = new sdvExtrude(name, 'y', 0.5, 1, 1, 10);
        return l.kitPrism(shape, material, 5, B, false, 1, false, true);
    };
    for (int i = 0; i <= 5; ++i) {
        // The room of pass 0 would stand nowhere: it is not made.
        sdvExtrude* r = i == 0 ? nullptr : room(sdvListener::kitName("quorvaRoom-%i", i), kRoom[i - 1]);
        auto* c = new sdvExtrude(sdvListener::kitName("quorvaRoom-%i-tapetito", i), 'z', 0.5, 1, 1, 10);
        l.kitPrism(c, "Sondravela/colugn2", 1, carpet, true, 5, false, true, "testOne.txt");
        sdvExtrude* p = nullptr;
        if (i == 1 || i == 2) {
            p = new sdvExtrude(sdvListener::kitName("quorvaRoom-%i-port", i), 'y', 0.5, 1, 1, 10);
            l.kitPrism(p, "Sondravela/portal01", 1, pad, true, 1, false, true,
                       i == 1 ? "EnterUrania.txt" : "EnterTolven.txt");
            p->originRotate(PlimoVector4(1, 0, 0), 55);
        }
        // Pass 0 lays just the central carpet and makes the viewer room, with no turn in force. It
        // must leave before the code below, which uses the null room and indexes the tables with i
        // - 1.
        if (i == 0) {
            c->translate(PlimoVector4(0, 0, 0.555 * m), "yxz");
            c->draw(l.shapeRootNode, l.sceneManager);
            l.createViewerRoom();
            l.meshManager->add(c, std::string(c->name), true);
            continue;
        }
        r->originRotate(PlimoVector4(0, 1, 0), kTurnRoom[i - 1]);
        // Stays in force for the whole pass, outer rooms included, and is undone at the end, so
        // each pass counts its angle from zero: pass 2 turns by 144 degrees.
        l.kitTurn(72.0L * i);
        r->translate(PlimoVector4(0, 0, d1), "yxz");
        r->draw(l.shapeRootNode, l.sceneManager);
        c->translate(PlimoVector4(0, 0, d1), "yxz");
        c->translate(PlimoVector4(0, 0, -1.998 * m), "yxz");
        c->draw(l.shapeRootNode, l.sceneManager);
        if (p) {
            p->translate(PlimoVector4(0, 0, d1), "xzy");
            p->translate(PlimoVector4(0, 0, -1.665 * m), "xzy");
            p->draw(l.shapeRootNode, l.sceneManager);
        }
        // The pad is null on passes 3 to 5.
        for (sdvExtrude* s : {r, c, p})
            if (s)
                l.meshManager->add(s, std::string(s->name), true);
        // Called while the 72-degree turn of pass 1 still stands.
        if (i == 1)
            l.createMusaRoom();

        sdvExtrude* r31 = room(sdvListener::kitName("quorvaRoom31wex-%i", i), kRoom31[i - 1]);
        r31->originRotate(PlimoVector4(0, 1, 0), kTurn31[i - 1]);
        l.kitTurn(side);
        r31->translate(PlimoVector4(0, 0, d31), "yxz");
        l.kitRegister(r31);
        l.kitTurn(-side);

        sdvExtrude* r32 = room(sdvListener::kitName("quorvaRoom32-%i", i), kRoom32[i - 1]);
        r32->originRotate(PlimoVector4(0, 1, 0), kTurn32[i - 1]);
        // With side 72 this adds 86.4 degrees, not a multiple of 72, so here the outline itself
        // turns.
        r32->originRotate(PlimoVector4(0, 1, 0), 1.2L * side);
        l.kitTurn(side);
        l.kitMove(PlimoVector4(e32, 0, 0));
        r32->translate(PlimoVector4(0, 0, d32), "yxz");
        l.kitRegister(r32);
        // Turns and moves do not commute, so they are undone in reverse order; otherwise the rooms
        // already drawn would drift.
        l.kitMove(PlimoVector4(-e32, 0, 0));
        l.kitTurn(-side);

        // Mirrors the previous outer room: the extra turn, the world turn and the sideways move
        // all change sign.
        sdvExtrude* r33 = room(sdvListener::kitName("quorvaRoom33-%i", i), kRoom33[i - 1]);
        r33->originRotate(PlimoVector4(0, 1, 0), kTurn33[i - 1]);
        r33->originRotate(PlimoVector4(0, 1, 0), -1.2L * side);
        l.kitTurn(-side);
        l.kitMove(PlimoVector4(-e32, 0, 0));
        r33->translate(PlimoVector4(0, 0, d32), "yxz");
        l.kitRegister(r33);
        l.kitMove(PlimoVector4(e32, 0, 0));
        l.kitTurn(side);

        l.kitTurn(-72.0L * i);
    }
}

void wallRing(sdvListener& l)
{
    const std::vector<PlimoVector4> wall = {PlimoVector4(1, 0, -0.1), PlimoVector4(-1, 0, -0.1),
                                            PlimoVector4(-1, 0, 0.1), PlimoVector4(1, 0, 0.1)};
    const std::vector<PlimoVector4> slab = {PlimoVector4(1.7, 0, -0.1), PlimoVector4(-1.7, 0, -0.1),
                                            PlimoVector4(-1.7, 0, 0.1), PlimoVector4(1.7, 0, 0.1)};
    // Each index stands for 2 degrees and the loop covers 180 of them, so the turns add up to 360
    // and the world ends as it began. The header has no increment because a slab uses up two
    // indices.
    for (int k = 0; k <= 179;) {
        const long double m = wexmu::getmu();
        if (k == 6 || k == 24 || k == 96) {
            auto* s = new sdvExtrude(sdvListener::kitName("endoftheworldPort%i", k), 'y', 0.5, 1, 1, 10);
            l.kitPrism(s, "Sondravela/endofdaworldPort", 10, slab, true, 1, true, true,
                       k == 96 ? "ugly.txt" : "sandbox.txt");
            s->translate(PlimoVector4(0.5 * m, 0, 12 * m), "yxz");
            l.kitRegister(s);
            // Skips the next index and makes its turn here, before the common step below: slab 6
            // is followed by wall 8, after 4 degrees.
            ++k;
            l.kitTurn(2);
        } else {
            auto* s = new sdvExtrude(sdvListener::kitName("endoftheworldastra%i", k), 'y', 0.5, 1, 1, 10);
            l.kitPrism(s, "Sondravela/endofdaworld01", 5, wall, false, 5, true, true);
            s->translate(PlimoVector4(0, 0, 12 * m), "yxz");
            l.kitRegister(s);
        }
        l.kitTurn(2);
        ++k;
    }
}

} // namespace astray
