// Where the entrance hub stands: the row of portal slabs, the billboard and
// the tower, placed by their own translations only; and its lines.

#include "EarlySceneFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvShape.h"

#include <cmath>
#include <string>

using early::boost;

namespace {

const PlimoVector4 kOrigin(0, 0, 0);

} // namespace

TEST_F(EarlySceneTest, ThePortalsStandInARowMovedAlongXThenAlongZ)
{
    const long double mu = wexmu::getmu();
    ::testing::internal::CaptureStdout();
    app().createEntrance();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "\n\nENTRANCE 01\n\n\n\nENTRANCE 02\n\n\n\nENTRANCE 03\n\n");
    EXPECT_TRUE(registry()->kinds.empty()) << "no world motion";

    const struct {
        const char* name;
        long double z; // times mu
    } row[] = {{"Entrance-Garden-port", -3}, {"Entrance-Astray-port", -1.5}, {"Entrance-Tessel-port", 0},
               {"Entrance-Ugly-port", 1.5},  {"Sandbox-Ugly-port", 3},       {"Sandbox-Extra-port", 4.5}};
    long double lastZ = -1;
    for (const auto& p : row) {
        sdvShape* slab = shape(p.name);
        ASSERT_NE(slab, nullptr) << p.name;
        const PlimoVector4 foot = early::ringCentre(slab, 0, 4);
        const PlimoVector4 xThenZ = boost(boost(kOrigin, 'x', 3 * mu), 'z', p.z * mu);
        EXPECT_LT(early::distance(foot, xThenZ), 1e-9L) << p.name;
        if (p.z != 0) {
            const PlimoVector4 zThenX = boost(boost(kOrigin, 'z', p.z * mu), 'x', 3 * mu);
            EXPECT_GT(early::distance(foot, zThenX), 1e-3L) << p.name << ": one move along z first stands elsewhere";
        }
        EXPECT_GT(foot.divideW().z, lastZ) << p.name << " follows the row";
        lastZ = foot.divideW().z;
        // Two units of mu high. The move along z rebuilds the slab from its
        // moved base, so the rings rise along the vertical through the origin
        // before that move; the Tessel slab, moved along x only, rises as built.
        const PlimoVector4 top = p.z != 0 ? boost(boost(boost(kOrigin, 'x', 3 * mu), 'y', 2 * mu), 'z', p.z * mu)
                                          : boost(boost(kOrigin, 'y', 2 * mu), 'x', 3 * mu);
        EXPECT_LT(early::distance(early::ringCentre(slab, 8, 4), top), 1e-9L) << p.name;
        EXPECT_FALSE(slab->collisionOutline.empty()) << p.name << " keeps its outline";
    }
    // Each slab 0.8·mu wide along z.
    const auto& v = shape("Entrance-Tessel-port")->vertices();
    EXPECT_NEAR(static_cast<double>(early::distance(v[1], v[2])), static_cast<double>(0.8 * mu), 1e-4);
}

// At the worlds' mu of 0.24: at 0.5 the board's corners, converted axis by
// axis from 7.2·mu along x and 2·mu along z, lie outside the Klein ball.
TEST_F(EarlySceneTest, TheBillboardsBoardStandsOnItsPost)
{
    const long double mu = wexmu::setmu(static_cast<long double>(0.24));
    app().createAnuncioEntrance();
    sdvShape* post = shape("anunciopostEnt1");
    sdvShape* board = shape("anuncioSalutEnt");
    ASSERT_TRUE(post && board);
    EXPECT_LT(early::distance(early::ringCentre(post, 0, 4), boost(kOrigin, 'x', 7 * mu)), 1e-9L);
    const PlimoVector4 postTop = early::ringCentre(post, 12, 4);
    EXPECT_LT(early::distance(postTop, boost(boost(kOrigin, 'x', 7 * mu), 'y', 3 * mu)), 1e-9L);
    // The board's lowest ring on the post's top, 4·mu wide along z.
    const PlimoVector4 boardFoot = early::ringCentre(board, 0, 4);
    EXPECT_LT(early::distance(boardFoot, postTop), 0.02 * mu);
    EXPECT_NEAR(static_cast<double>(board->vertices()[0].divideW().z), static_cast<double>(-board->vertices()[1].divideW().z),
                1e-15)
        << "across z from -2·mu to 2·mu";
    EXPECT_FALSE(post->collisionOutline.empty());
    EXPECT_TRUE(board->collisionOutline.empty()) << "the board keeps no outline";
}

TEST_F(EarlySceneTest, TheTowerStandsFarOutOnItsSquare)
{
    const long double mu = wexmu::getmu();
    app().createQuorvaBuild();
    sdvShape* tower = shape("quorva");
    ASSERT_NE(tower, nullptr);
    // Moved along z and then along x: 10 and 25 world units at mu = 0.5, so
    // far out that it is compared in Klein coordinates, corner by corner.
    const auto& v = tower->vertices();
    const long double s = eDistance2SdvDistance(2 * mu);
    const PlimoVector4 corners[] = {PlimoVector4(-s, 0, s), PlimoVector4(-s, 0, -s), PlimoVector4(s, 0, -s),
                                    PlimoVector4(s, 0, s)};
    for (std::size_t k = 0; k < 4; ++k) {
        const PlimoVector4 expected = boost(boost(corners[k], 'z', 20 * mu), 'x', 50 * mu);
        const PlimoVector4 at = v[k].divideW();
        EXPECT_NEAR(static_cast<double>(at.x), static_cast<double>(expected.x), 1e-12) << k;
        EXPECT_NEAR(static_cast<double>(at.z), static_cast<double>(expected.z), 1e-12) << k;
        EXPECT_NEAR(static_cast<double>(at.y), 0, 1e-12) << k;
    }
    EXPECT_GT(early::bearing(v[0]), 0);
    EXPECT_LT(early::bearing(v[0]), 90);
    for (const PlimoVector4& p : v)
        EXPECT_TRUE(std::isfinite(static_cast<double>(p.divideW().x + p.divideW().y + p.divideW().z)));
    EXPECT_TRUE(registry()->kinds.empty()) << "no world motion";
}
