// Where the viewer room's two flying carpets stand.

#include "EarlySceneFixture.h"

#include "geometry/hyperbolic.h"
#include "shapes/sdvShape.h"

#include <cmath>

using early::boost;
using early::distance;

TEST_F(EarlySceneTest, TheViewerRoomsCarpetsStandAroundTheOriginOneAboveTheOther)
{
    const long double mu = wexmu::getmu();
    app().createViewerRoom();
    sdvShape* lower = shape("flying-1-tapetito");
    sdvShape* upper = shape("flying-2-tapetito");
    ASSERT_TRUE(lower && upper);

    // The lower carpet is centred on the origin: its strip runs from z = -0.5·mu to 0.5·mu.
    EXPECT_LT(distance(early::centre(lower->vertices())), 1e-12L);
    EXPECT_NEAR(static_cast<double>(distance(early::ringCentre(lower, 0, 4))), static_cast<double>(0.5 * mu), 1e-12);
    EXPECT_LT(early::ringCentre(lower, 0, 4).divideW().z, 0) << "its first ring on the -z side";

    // The upper one: moved by -mu along z, then 5.5·mu up.
    const PlimoVector4 base = boost(boost(PlimoVector4(0, 0, 0), 'z', -mu), 'y', 5.5 * mu);
    EXPECT_LT(distance(early::ringCentre(upper, 0, 4), base), 1e-9L);
    EXPECT_GT(early::ringCentre(upper, 0, 4).divideW().y, 0.9 * eDistance2SdvDistance(5.5 * mu)) << "raised";

    // The upper strip twice as long in x as the lower one: 4·mu against 2·mu
    // (the moves keep lengths; the strips' thin y offsets add a trace).
    const auto& l = lower->vertices();
    const auto& u = upper->vertices();
    EXPECT_NEAR(static_cast<double>(distance(l[1], l[2])), static_cast<double>(2 * mu), 1e-4);
    EXPECT_NEAR(static_cast<double>(distance(u[1], u[2])), static_cast<double>(4 * mu), 1e-4);
}
