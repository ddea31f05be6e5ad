// Where the tessel rooms stand: the centre room, the first ring at 360/7
// degree steps, the second ring further out and turned by 26 degrees.

#include "EarlySceneFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvShape.h"

#include <cstdio>
#include <string>

namespace {

std::string fmt(const char* format, int i)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, i);
    return buffer;
}

class TesselRooms : public EarlySceneTest {
protected:
    TesselRooms() { app().createTesselRooms(); }
    PlimoVector4 foot(const std::string& name, std::size_t ring = 0) { return early::ringCentre(shape(name), 7 * ring, 7); }
    // The heptagon's corners are converted axis by axis: its centre moves
    // by 1.5e-5 world units at mu = 0.5.
    static constexpr long double kSlack = 1e-4L;
    static constexpr double kStep = 360.0 / 7;
};

} // namespace

TEST_F(TesselRooms, TwoRingsAroundACentreRoomAtMuOneHalf)
{
    ASSERT_EQ(wexmu::getmu(), 0.5L);
    // The room base: circumradius 0.777627 world units.
    sdvShape* centreRoom = shape("tesselRoom-0");
    const PlimoVector4 corner = (centreRoom->vertices()[6]).divideW();
    EXPECT_NEAR(static_cast<double>(early::distance(corner)), 0.777627, 1e-5);
    EXPECT_NEAR(static_cast<double>(early::bearing(corner)), 26, 1e-4) << "turned by 26 about its own axis";
    EXPECT_LT(early::distance(foot("tesselRoom-0")), kSlack);
    EXPECT_NEAR(static_cast<double>(early::distance(foot("tesselRoom-0"), foot("tesselRoom-0", 12))), 12 * 0.5, 1e-4);

    for (int i = 1; i <= 7; ++i) {
        const PlimoVector4 at = foot(fmt("tesselRoom-%i", i));
        EXPECT_NEAR(static_cast<double>(early::distance(at)), 2.6762364, static_cast<double>(kSlack)) << i;
        EXPECT_NEAR(static_cast<double>(early::bearingGap(early::bearing(at), -kStep * i)), 0, 0.01) << i;
    }
    for (int j = 0; j <= 7; ++j) {
        const PlimoVector4 at = foot(fmt("tesselRoom2-%i", j));
        EXPECT_NEAR(static_cast<double>(early::distance(at)), 3.657096, static_cast<double>(kSlack)) << j;
        EXPECT_NEAR(static_cast<double>(early::bearingGap(early::bearing(at), 26 - kStep * j)), 0, 0.01) << j;
    }
    // Rooms 0 and 7 of the second ring stand in one place (the turns of 0
    // and 360, 180 and 540 degrees agree to rounding).
    const auto& a = shape("tesselRoom2-0")->vertices();
    const auto& b = shape("tesselRoom2-7")->vertices();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k)
        EXPECT_LT(early::distance(a[k], b[k]), 1e-10L) << k;
}

TEST_F(TesselRooms, EveryWorldTurnHasItsOpposite)
{
    EXPECT_NEAR(registry()->yaw, 0, 1e-3);
    const PlimoVector4 eye = (registry()->viewMatrix * PlimoVector4(0, 0, 0)).divideW();
    EXPECT_LT(early::distance(eye), 1e-12L) << "no move recorded";
}
