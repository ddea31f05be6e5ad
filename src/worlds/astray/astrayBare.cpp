// The bare form of the Astray world, which the program does not call: rooms
// alone at mu 0.5, a central room with a first ring of five rooms, each with
// three outer rooms, and a second ring of six rooms over five directions,
// each with two outer rooms; carpets and pads on the first ring, carpets on
// the second. No sky, rain, gate or ground. It leaves a turn of -36 degrees
// (on everything before the second ring) and a move of -2.05209·mu along x
// standing.
//
// Kept as intended: the second ring's passes 0 and 5 build their rooms in
// one place under two names.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/astray/astrayParts.h"

#include <vector>

namespace {

const char* const kFirstRing[] = {"Sondravela/dared15-complete", "Sondravela/dared02-complete",
                                  "Sondravela/dared15-complete", "Sondravela/dared02-complete",
                                  "Sondravela/daredtrans01-complete", "Sondravela/dared15-complete"};
const char* const kSecondRing[] = {"Sondravela/dared13-complete", "Sondravela/dared04-complete",
                                   "Sondravela/dared05-complete1", "Sondravela/dared04-complete",
                                   "Sondravela/dared13-complete", "Sondravela/dared13-complete"};

} // namespace

void sdvListener::astraynoquorva()
{
    wexmu::setmu(0.5L);
    const long double m = wexmu::getmu();
    const std::vector<PlimoVector4> P = astray::pentagon();
    const std::vector<PlimoVector4> A = astray::scaled(P, 1.8L * m), B = astray::scaled(P, 1.5L * m);
    const std::vector<PlimoVector4> carpet = astray::carpetBase(0.18L), pad = astray::padBase();
    const long double T1 = A[4].z - 0.8 * A[2].z, T2 = A[4].z - 1.5 * A[2].z;
    const long double d31 = 2 * A[4].z - 2.4 * A[2].z, d32 = 2 * A[4].z - 1.7 * A[2].z;
    const long double s32 = (B[2].x - B[4].x) / 4;
    const long double d41 = 2 * A[4].z - 1.4 * A[2].z, s41 = A[2].z - B[2].z;
    const PlimoVector4 zero(0, 0, 0);
    const PlimoVector4 up(0, 1, 0);

    auto room = [&](const std::string& name, const char* material, int height) {
        return kitPrism(new sdvExtrude(name, 'y', 0.5, 1, 1, 10), material, height, B, false, 1, false, false);
    };
    auto carpetOf = [&](const std::string& name) {
        auto* c = new sdvExtrude(name, 'z', 0.5, 1, 1, 10);
        kitPrism(c, "Sondravela/colugn2", 1, carpet, true, 5, false, true, "testOne.txt");
        return c;
    };
    auto add = [&](sdvExtrude* s) { meshManager->add(s, std::string(s->name), true); };
    // An outer room: its own turns around its first translation, the world
    // motions before its offset, then their undoing in reverse order.
    struct Motion {
        long double turn;
        long double move;
    };
    using Turns = std::vector<long double>;
    auto outer = [&](const std::string& name, const char* material, const Turns& before, const Turns& after,
                     const Motion& world, long double offset, const char* order) {
        sdvExtrude* r = room(name, material, 5);
        for (long double t : before)
            r->originRotate(up, t);
        r->translate(zero, "yxz");
        for (long double t : after)
            r->originRotate(up, t);
        kitTurn(world.turn);
        if (world.move != 0)
            kitMove(PlimoVector4(world.move, 0, 0));
        r->translate(PlimoVector4(0, 0, offset), order);
        kitRegister(r);
        if (world.move != 0)
            kitMove(PlimoVector4(-world.move, 0, 0));
        kitTurn(-world.turn);
    };

    long double a = 36;
    for (int i = 0; i <= 5; ++i) {
        sdvExtrude* r = room(kitName("quorvaRoom-%i", i), kFirstRing[i], i == 0 ? 6 : 5);
        r->translate(zero, "yxz");
        sdvExtrude* c = carpetOf(kitName("quorvaRoom-%i-tapetito", i));
        auto* p = new sdvExtrude(kitName("quorvaRoom-%i-port", i), 'y', 0.5, 1, 1, 10);
        kitPrism(p, "Sondravela/portal01", 1, pad, true, 1, false, false, i == 1 ? "EnterUrania.txt" : "Enter.txt");
        p->translate(zero, "xzy");
        if (i == 0) {
            c->translate(PlimoVector4(0, 0, 0.555 * m), "yxz");
            c->draw(shapeRootNode, sceneManager);
            p->translate(PlimoVector4(0, 0, 0.555 * m), "yxz");
            p->draw(shapeRootNode, sceneManager);
            r->draw(shapeRootNode, sceneManager);
            r->originRotate(up, a);
            createViewerRoom();
            add(r);
            add(c);
            add(p);
            a = 0;
        } else {
            r->originRotate(up, 72);
            kitTurn(a);
            r->translate(PlimoVector4(0, 0, T1), "yxz");
            r->draw(shapeRootNode, sceneManager);
            c->translate(PlimoVector4(0, 0, T1), "yxz");
            c->translate(PlimoVector4(0, 0, -1.998 * m), "yxz");
            c->draw(shapeRootNode, sceneManager);
            p->translate(PlimoVector4(0, 0, T1), "xzy");
            p->translate(PlimoVector4(0, 0, -1.665 * m), "xzy");
            p->draw(shapeRootNode, sceneManager);
            add(r);
            add(c);
            add(p);
            if (i == 1)
                createMusaRoom();
            outer(kitName("quorvaRoom31-%i", i), "Sondravela/dared03-complete", {72}, {}, {36, 0}, d31, "yxz");
            outer(kitName("quorvaRoom32-%i", i), "Sondravela/dared04-complete", {}, {72, 21.6L}, {18, s32}, d32, "yxz");
            outer(kitName("quorvaRoom33-%i", i), "Sondravela/dared05-complete2", {}, {72, -21.6L}, {-18, -s32}, d32,
                  "yxz");
            kitTurn(-a);
        }
        a += 72;
    }
    kitTurn(-36); // left standing on everything built so far

    long double b = 180, w = 0;
    for (int j = 0; j <= 5; ++j) {
        sdvExtrude* r = room(kitName("quorvaRoom2-%i", j), kSecondRing[j], 5);
        r->translate(zero, "yxz");
        sdvExtrude* c = carpetOf(kitName("quorvaRoom2-%i-tapetito", j));
        kitTurn(w);
        r->originRotate(up, 72);
        r->originRotate(up, b);
        r->translate(PlimoVector4(0, 0, T2), "yzx");
        r->draw(shapeRootNode, sceneManager);
        c->originRotate(up, b);
        c->translate(PlimoVector4(0, 0, 1.998 * m), "yzx");
        c->translate(PlimoVector4(0, 0, T2), "yzx");
        c->draw(shapeRootNode, sceneManager);
        add(r);
        add(c);
        outer(kitName("quorvaRoom41-%i", j), "Sondravela/dared14-complete", {72}, {-64}, {32, s41}, d41, "yzx");
        outer(kitName("quorvaRoom42-%i", j), "Sondravela/dared05-complete3", {72}, {64}, {-32, -s41}, d41, "yzx");
        kitTurn(-w);
        b += 72;
        w += 72;
    }
    kitMove(PlimoVector4(-B[4].z, 0, 0)); // left standing
}
