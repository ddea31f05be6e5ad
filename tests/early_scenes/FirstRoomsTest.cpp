// Where the first rooms stand: the centre, the two rings, the outer and far
// rooms, measured as hyperbolic distances and bearings from the origin, and
// the motions the builder leaves on the world.

#include "EarlySceneFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using early::boost;
using early::turn;

std::string fmt(const char* format, int i)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, i);
    return buffer;
}

const PlimoVector4 kOrigin(0, 0, 0);

PlimoVector4 alongZ(long double length) { return boost(kOrigin, 'z', length); }

class FirstRooms : public EarlySceneTest {
protected:
    FirstRooms() : mu(wexmu::getmu()) { app().createFirstRoom(); }

    // A point as it stood before the closing move along x.
    PlimoVector4 beforeClosingMove(const PlimoVector4& p) const { return boost(p, 'x', 2.05209 * mu); }
    // The centre of a shape's base ring, before the closing move.
    PlimoVector4 foot(const std::string& name, std::size_t ring = 0)
    {
        sdvShape* s = shape(name);
        EXPECT_NE(s, nullptr) << name;
        if (!s)
            return kOrigin;
        const bool strip = name.find("tapetito") != std::string::npos || name.find("port") != std::string::npos;
        const std::size_t count = strip ? 4 : 5;
        return beforeClosingMove(early::ringCentre(s, ring * count, count));
    }
    // The pentagonal rooms' bases are centred on their origin only up to the
    // axis-wise conversion of their corners: 0.0036 world units at mu = 0.5.
    static constexpr long double kRoomSlack = 0.005L;
    // What the world turns leave of an exact placement: rounding alone.
    static constexpr long double kExact = 1e-12L;

    const long double mu;
    const long double dA = 4.0562712L * mu, d31 = 9.7063056L * mu, d32 = 8.3117628L * mu, dB = 5.450814L * mu,
                      d4 = 7.7141016L * mu, side = 0.30154725L * mu, far = 0.332034L * mu;
};

} // namespace

TEST_F(FirstRooms, TheCentreStandsAtTheOriginTurnedWithTheWorld)
{
    EXPECT_LT(early::distance(foot("quorvaRoom-0")), kRoomSlack);
    EXPECT_NEAR(static_cast<double>(early::distance(foot("quorvaRoom-0"), foot("quorvaRoom-0", 6))),
                static_cast<double>(6 * mu), static_cast<double>(kRoomSlack))
        << "the only room of height 6";
    // Carpet and pad 0.555·mu out along z, turned by the world's -36 after the first ring.
    for (const char* name : {"quorvaRoom-0-tapetito", "quorvaRoom-0-port"})
        EXPECT_LT(early::distance(foot(name), turn(alongZ(0.555 * mu), -36)), kExact) << name;
    // The viewer room's carpets, added before the centre room, turned with the world.
    EXPECT_NEAR(static_cast<double>(early::distance(foot("flying-1-tapetito"))), static_cast<double>(0.5 * mu),
                static_cast<double>(kExact));
    EXPECT_LT(early::distance(foot("flying-2-tapetito"), turn(boost(alongZ(-mu), 'y', 5.5 * mu), -36)), kExact);
}

TEST_F(FirstRooms, TheFirstRingStandsAtFiveBearingsWithItsOuterRooms)
{
    for (int i = 1; i <= 5; ++i) {
        const long double ring = -36 - 72 * i; // the pass's turn, then the -36 after the ring
        const PlimoVector4 room = foot(fmt("quorvaRoom-%i", i));
        EXPECT_NEAR(static_cast<double>(early::distance(room)), static_cast<double>(dA),
                    static_cast<double>(kRoomSlack))
            << i;
        EXPECT_NEAR(static_cast<double>(early::bearingGap(early::bearing(room), ring)), 0, 0.2) << i;
        EXPECT_NEAR(static_cast<double>(early::distance(room, foot(fmt("quorvaRoom-%i", i), 5))),
                    static_cast<double>(5 * mu), static_cast<double>(kRoomSlack));
        // Carpet and pad: out by dA, back by 1.998·mu and 1.665·mu.
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom-%i-tapetito", i)), turn(alongZ(dA - 1.998 * mu), ring)),
                  kExact)
            << i;
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom-%i-port", i)), turn(alongZ(dA - 1.665 * mu), ring)), kExact)
            << i;
        // Outer rooms: 31 turned by 36 more; 32 and 33 by -18 and 18 and moved
        // across by the side shift.
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom31-%i", i)), turn(alongZ(d31), ring - 36)), kRoomSlack) << i;
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom32-%i", i)), turn(boost(alongZ(d32), 'x', -side), ring - 18)),
                  kRoomSlack)
            << i;
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom33-%i", i)), turn(boost(alongZ(d32), 'x', side), ring + 18)),
                  kRoomSlack)
            << i;
    }
    // The fifth room at the turn of 360: the direction of the turn 0.
    EXPECT_NEAR(static_cast<double>(early::bearingGap(early::bearing(foot("quorvaRoom-5")), -36)), 0, 0.2);
}

TEST_F(FirstRooms, TheSecondRingRepeatsItsFirstPositionInItsSixthPass)
{
    for (int j = 0; j <= 5; ++j) {
        const long double ring = -72 * j; // placed after the -36 turn: no share of it
        const PlimoVector4 room = foot(fmt("quorvaRoom2-%i", j));
        EXPECT_NEAR(static_cast<double>(early::distance(room)), static_cast<double>(dB),
                    static_cast<double>(kRoomSlack))
            << j;
        EXPECT_NEAR(static_cast<double>(early::bearingGap(early::bearing(room), ring)), 0, 0.2) << j;
        // The carpet: out by 1.998·mu, then by dB.
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom2-%i-tapetito", j)), turn(alongZ(dB + 1.998 * mu), ring)),
                  kExact)
            << j;
        // Far rooms: turned by -32 and 32 and moved across by the far shift.
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom41-%i", j)), turn(boost(alongZ(d4), 'x', far), ring - 32)),
                  kRoomSlack)
            << j;
        EXPECT_LT(early::distance(foot(fmt("quorvaRoom42-%i", j)), turn(boost(alongZ(d4), 'x', -far), ring + 32)),
                  kRoomSlack)
            << j;
    }
    // Passes 0 and 5 at the turns 0 and 360 (own turns 180 and 540): the
    // same place, to rounding.
    for (const char* format : {"quorvaRoom2-%i", "quorvaRoom2-%i-tapetito", "quorvaRoom41-%i", "quorvaRoom42-%i"}) {
        const auto& a = shape(fmt(format, 0))->vertices();
        const auto& b = shape(fmt(format, 5))->vertices();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            EXPECT_LT(early::distance(a[k], b[k]), 1e-12L) << format << " vertex " << k;
    }
}

TEST_F(FirstRooms, TheWorldIsLeftTurnedAndMoved)
{
    // Every pair undone but the -36 turn and the closing move.
    EXPECT_NEAR(registry()->yaw, -36, 1e-3);
    ASSERT_FALSE(registry()->kinds.empty());
    EXPECT_EQ(registry()->kinds.back(), "gm");
    EXPECT_NEAR(static_cast<double>(registry()->vectors.back().x), static_cast<double>(-2.05209 * mu), 1e-12);
    const PlimoVector4 eye = (registry()->viewMatrix * kOrigin).divideW();
    EXPECT_LT(early::distance(eye, boost(kOrigin, 'x', -2.05209 * mu)), 1e-9L)
        << "from the next frame on the view is moved along x";
    for (sdvShape* s : meshManager()->shapes)
        EXPECT_TRUE(early::insideBall(s));
}
