// The first rooms: a centre room around the viewer, a first ring of five
// pentagonal rooms with carpets, portal pads and three outer rooms each, and
// a second ring of rooms with carpets and two far rooms each. Every length is
// a multiple of the mu in force.
//
// Kept as intended: the second ring runs six passes over five positions, so
// passes 0 and 5 build the same four shapes in the same place under two sets
// of names; after the first ring the world is turned by -36 degrees with no
// matching turn, and the call ends with a move along x that nothing undoes.

#include "app/sdvApp.h"
#include "early_scenes/muPolygon.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvExtrude.h"
#include "worlds/kit/shapeRecipe.h"

#include <vector>

namespace {

// The pentagon the room and spacing pentagons are scaled from.
const PlimoVector4 kPentagon[] = {PlimoVector4(-1.3011, 0, 0.422754), PlimoVector4(-0.804126, 0, -1.10678),
                                  PlimoVector4(0.804126, 0, -1.10678), PlimoVector4(1.3011, 0, 0.422754),
                                  PlimoVector4(0, 0, 1.36806)};

const char* ringRoomMaterial(int pass)
{
    if (pass == 1 || pass == 3)
        return "Sondravela/dared02-complete";
    if (pass == 4)
        return "Sondravela/daredtrans01-complete";
    return "Sondravela/dared01-completeI2";
}

// Passes 0, 4 and 5 share the last material, so the coinciding rooms of passes 0 and 5 look alike.
const char* secondRingRoomMaterial(int pass)
{
    if (pass == 1 || pass == 3)
        return "Sondravela/dared04-complete";
    if (pass == 2)
        return "Sondravela/dared05-complete1";
    return "Sondravela/dared13-complete";
}

const PlimoVector4 kUp(0, 1, 0);

PlimoVector4 alongZ(long double z) { return PlimoVector4(0, 0, z); }
PlimoVector4 alongX(long double x) { return PlimoVector4(x, 0, 0); }

} // namespace

void sdvApp::createMusaRoom() {}

// Builds everything near the origin and spreads it by turning the world: turn by an angle, push
// the new shape out along z, give it to the mesh manager, turn back. Shapes already held there
// move with each turn while new ones do not, so every turn inside the loops needs its opposite and
// the order of the calls decides where a room ends up.
void sdvApp::createFirstRoom()
{
    const kit::Scene scene = earlyScene();
    const long double mu = wexmu::getmu();

    // S sets the distances between rooms and R the size of the rooms themselves, both from one
    // pentagon, so rooms can be resized without moving the rings.
    const std::vector<PlimoVector4> S = muScaledPolygon(kPentagon, 1.8); // spacing
    const std::vector<PlimoVector4> R = muScaledPolygon(kPentagon, 1.5); // room
    // K is the carpet's section, upright in the plane z = 0 because carpets are extruded along z;
    // D is the pad's base, lying flat because pads are extruded along y.
    const std::vector<PlimoVector4> K = {PlimoVector4(-0.1 * mu * 1.8, 0.01 * mu, 0),
                                         PlimoVector4(-0.1 * mu * 1.8, -0.01 * mu, 0),
                                         PlimoVector4(0.1 * mu * 1.8, -0.01 * mu, 0),
                                         PlimoVector4(0.1 * mu * 1.8, 0.01 * mu, 0)};
    const std::vector<PlimoVector4> D = {PlimoVector4(-0.1 * mu, 0, 0.01 * mu), PlimoVector4(-0.1 * mu, 0, -0.01 * mu),
                                         PlimoVector4(0.1 * mu, 0, -0.01 * mu), PlimoVector4(0.1 * mu, 0, 0.01 * mu)};
    std::vector<PlimoVector4> B;

    // Corner 2 has a negative z, so subtracting it adds length. Here S[4].z is 2.463 mu and S[2].z
    // is -1.992 mu, which gives 2.463 + 0.8 * 1.992 = 4.056 mu; the factor 1.5 puts the second
    // ring at 5.451 mu.
    const long double firstRing = S[4].z - 0.8 * S[2].z;
    const long double outer31 = 2 * (S[4].z - 1.2 * S[2].z);
    const long double outer32 = 2 * (S[4].z - 0.85 * S[2].z);
    const long double secondRing = S[4].z - 1.5 * S[2].z;
    const long double far4 = 2 * (S[4].z - 0.7 * S[2].z);
    // Comes out positive: (0 - 1.206 mu) / -4 = 0.302 mu. The left and right outer rooms use it
    // with opposite signs.
    const long double sideShift = (R[4].x - R[2].x) / -4;
    const long double farShift = R[2].z - S[2].z;
    const long double closingShift = -R[4].z;
    const long double carpetDrop = -1.11 * mu * 1.8;
    const long double padDrop = -1.11 * mu * 1.5;
    const long double centreShift = 1.11 * mu * 0.5;
    const long double carpetRise = 1.11 * mu * 1.8;

    // B is a shared buffer, so it is emptied before each room. The loop counts by S but reads R,
    // which works because both have the pentagon's five corners. The caller still has to place the
    // shape and pass it on.
    auto room = [&](const std::string& name, const char* material, int height) {
        B.clear();
        for (std::size_t k = 0; k < S.size(); ++k)
            B.push_back(R[k]);
        auto* shape = new sdvExtrude(name, 'y', 0.5, 1, 1, 10.0);
        return kit::prism(shape, material, height, B, false, 1, false, true);
    };
    auto carpet = [&](const std::string& name) {
        auto* shape = new sdvExtrude(name, 'z', 0.5, 1, 1, 10.0);
        return kit::prism(shape, "Sondravela/colugn2", 1, K, true, 5, false, true, "testOne.txt");
    };
    auto pad = [&](const std::string& name) {
        auto* shape = new sdvExtrude(name, 'y', 0.5, 1, 1, 10.0);
        kit::prism(shape, "Sondravela/portal01", 1, D, true, 1, false, false, "Enter.txt");
        shape->translate(PlimoVector4(0, 0, 0), "xzy");
        return shape;
    };

    // 36 serves only as the centre room's own turn. Pass 0 then resets the angle to 0 and the step
    // at the loop's end adds 72, so passes 1 to 5 run at 72, 144, 216, 288 and 360 degrees.
    double ringAngle = 36;
    for (int i = 0; i <= 5; ++i) {
        sdvExtrude* ringRoom = room(kit::shapeName("quorvaRoom-%i", i), ringRoomMaterial(i), i == 0 ? 6 : 5);
        sdvExtrude* ringCarpet = carpet(kit::shapeName("quorvaRoom-%i-tapetito", i));
        sdvExtrude* ringPad = pad(kit::shapeName("quorvaRoom-%i-port", i));
        if (i == 0) {
            // The centre: the viewer room's carpets go to the mesh manager
            // before the centre room's own three shapes.
            ringCarpet->translate(alongZ(centreShift), "yxz");
            kit::drawShape(scene, ringCarpet);
            ringPad->translate(alongZ(centreShift), "yxz");
            kit::drawShape(scene, ringPad);
            kit::drawShape(scene, ringRoom);
            // The centre room is drawn before this turn and added after it, so it cannot go
            // through registerShape like the ring rooms.
            ringRoom->originRotate(kUp, ringAngle);
            createViewerRoom();
            kit::addShape(scene, ringRoom);
            kit::addShape(scene, ringCarpet);
            kit::addShape(scene, ringPad);
            ringAngle = 0;
        } else {
            kit::turnWorld(scene, ringAngle);
            ringRoom->translate(alongZ(firstRing), "yxz");
            ringCarpet->translate(alongZ(firstRing), "yxz");
            // The carpet goes out with its room by 4.056 mu and then 1.998 mu back towards the
            // centre; the pad below does the same with 1.665 mu.
            ringCarpet->translate(alongZ(carpetDrop), "yxz");
            ringPad->translate(alongZ(firstRing), "xzy");
            ringPad->translate(alongZ(padDrop), "xzy");
            kit::registerShape(scene, ringRoom);
            kit::registerShape(scene, ringCarpet);
            kit::registerShape(scene, ringPad);
            if (i == 1)
                createMusaRoom();

            // Placed while the world is still turned by ringAngle, so the 36 comes on top of it,
            // as do the 18 and -18 of the next two rooms.
            kit::place(scene, room(kit::shapeName("quorvaRoom31-%i", i), "Sondravela/dared03-complete", 5), 36,
                       alongZ(outer31), "yxz");

            sdvExtrude* room32 = room(kit::shapeName("quorvaRoom32-%i", i), "Sondravela/dared04-complete", 5);
            // 1.2 * 18 = 21.6 degrees about the room's own axis. quorvaRoom33 mirrors this room:
            // own turn, world angle and sideways shift change sign, while the distance along z
            // stays.
            room32->originRotate(kUp, 1.2 * 18.0);
            kit::place(scene, room32, 18, alongX(sideShift), alongZ(outer32), "yxz");

            sdvExtrude* room33 = room(kit::shapeName("quorvaRoom33-%i", i), "Sondravela/dared05-complete2", 5);
            room33->originRotate(kUp, -1.2 * 18.0);
            kit::place(scene, room33, -18, alongX(-sideShift), alongZ(outer32), "yxz");

            // Must wait until the three outer rooms are placed, and must use the angle of the turn
            // above before it is stepped.
            kit::turnWorld(scene, -ringAngle);
        }
        ringAngle += 72;
    }

    ringAngle = 36;
    // 36 is half the 72 degree step, so the second ring falls between the directions of the first.
    kit::turnWorld(scene, -ringAngle);
    // From here ringAngle is each room's own turn and secondAngle the world's. Both step by 72, so
    // they stay 180 degrees apart.
    ringAngle = 180;
    double secondAngle = 0;

    for (int j = 0; j <= 5; ++j) {
        sdvExtrude* ringRoom = room(kit::shapeName("quorvaRoom2-%i", j), secondRingRoomMaterial(j), 5);
        sdvExtrude* ringCarpet = carpet(kit::shapeName("quorvaRoom2-%i-tapetito", j));
        kit::turnWorld(scene, secondAngle);
        ringRoom->originRotate(kUp, ringAngle);
        ringRoom->translate(alongZ(secondRing), "yzx");
        kit::drawShape(scene, ringRoom);
        ringCarpet->originRotate(kUp, ringAngle);
        // Here the carpet's offset is added to the ring distance, so it lies beyond the room's
        // centre, not short of it as in the first ring.
        ringCarpet->translate(alongZ(carpetRise), "yzx");
        ringCarpet->translate(alongZ(secondRing), "yzx");
        kit::drawShape(scene, ringCarpet);
        kit::addShape(scene, ringRoom);
        kit::addShape(scene, ringCarpet);

        sdvExtrude* room41 = room(kit::shapeName("quorvaRoom41-%i", j), "Sondravela/dared14-complete", 5);
        // The own turn is twice the world angle with the opposite sign, -64 against 32;
        // quorvaRoom42 mirrors it with 64 against -32 and the opposite sideways shift.
        room41->originRotate(kUp, -2 * 32.0);
        kit::place(scene, room41, 32, alongX(-farShift), alongZ(far4), "yzx");

        sdvExtrude* room42 = room(kit::shapeName("quorvaRoom42-%i", j), "Sondravela/dared05-complete3", 5);
        room42->originRotate(kUp, 2 * 32.0);
        kit::place(scene, room42, -32, alongX(farShift), alongZ(far4), "yzx");

        kit::turnWorld(scene, -secondAngle);
        ringAngle += 72;
        secondAngle += 72;
    }

    // The distance is the room's corner 4, 1.36806 * 1.5 = 2.052 mu, applied towards negative x.
    // It carries along all shapes the mesh manager holds by now, so what is built before or after
    // this call ends up placed differently against these rooms.
    kit::moveWorld(scene, alongX(closingShift));
}
