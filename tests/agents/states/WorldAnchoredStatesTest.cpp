// The world-anchored family: replay on top of the created pose, then the
// registry's matrix and a lift.

#include "AgentStateFixture.h"

#include "agents/states/sdvStatePromoter.h"
#include "agents/states/sdvStateTiroParabolico.h"

namespace {

VrnState<VrnEnemyAI>* promoter() { return sdvStatePromoter::Instance(); }
VrnState<VrnEnemyAI>* thrown() { return sdvStateTiroParabolico::Instance(); }

// The boost along y by a world length.
Mat lift(long double worldLength) { return boostWorld(PlimoVector4(0, worldLength, 0)); }

TEST_F(AgentStateTest, PromoterTurnsUnderTheWorldMatrixAndIsLifted)
{
    // The world both moves and turns, so applying it on the wrong side of the steps would put the
    // shape elsewhere.
    const Mat world = boostWorld(PlimoVector4(0, 0, 0.8L)) * rotation(PlimoVector4(0, 1, 0), 10);
    sdvMainGlobals::Instance()->worldTrs->worldMatrix = toMatrix(world);
    const PlimoVector4 up(0, 1, 0);
    sdvExtrude* shape = addAgentShape("promoter", promoter(),
                                      {{"lm", "yxz", PlimoVector4(1, 0, 0), 0}, {"lr", "yzx", up, 30}});
    const std::vector<PlimoVector4> rest = shape->vertices();

    testing::internal::CaptureStdout();
    frame(0.5f);
    frame(0.5f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nstate Execute\n\nstate Execute\n");

    // The second frame shows the angle as the first one left it.
    const Mat steps = rotation(up, 31) * boostWorld(PlimoVector4(1, 0, 0));
    // Factors act from right to left: the steps on the rest pose, then the world matrix, then the
    // lift of 5. A frame draws first and advances afterwards, so the angle runs 30, 31, 32 while
    // the picture shows 31.
    expectVertices(transformed(lift(10 * 0.5L) * world * steps, rest), *shape);
    EXPECT_EQ(shape->ai->trAngles[1], 32);
    EXPECT_EQ(shape->ai->trVectors[0].x, 1);
}

// A world move step carries the shape itself, negated and in the step's
// order, at its place among the steps: here before the "lm" step acts.
TEST_F(AgentStateTest, WorldAnchoredStatesReplayWorldMovesOnTheShape)
{
    const Step back{"gm", "yzx", PlimoVector4(1, 0, 0), 0};
    const Step aside{"lm", "yxz", PlimoVector4(0, 0, 1.5L), 0};
    sdvExtrude* shape = addAgentShape("promoter", promoter(), {back, aside});
    const std::vector<PlimoVector4> rest = shape->vertices();

    testing::internal::CaptureStdout();
    frame(0.5f);
    testing::internal::GetCapturedStdout();
    // The right-hand factor acts first, so the negated world move stands before the sideways one.
    // Boosts along different axes do not commute, and the swapped product would be another pose.
    const Mat steps = boostWorld(aside.vector) * boostWorld(PlimoVector4(-1, 0, 0));
    // No world factor appears here, so the test relies on the registry's matrix being the identity
    // when it starts.
    expectVertices(transformed(lift(10 * 0.5L) * steps, rest), *shape);
    EXPECT_EQ(shape->ai->trVectors[0].x, 1) << "the step itself is not advanced";
}

TEST_F(AgentStateTest, PromoterAngleWrapsOnlyAbove360)
{
    // One frame of dt seconds takes angle to next, at 2 degrees a second: 359 + 2 = 361 comes out
    // as 1, while 358 + 2 = 360 is not above the limit. Unlike the sliding states, the promoter
    // also advances in frames of a second or more: 10 + 2 * 2 = 14.
    struct Case {
        long double angle;
        float dt;
        long double next;
    };
    const Case cases[] = {
        {359, 1, 1},
        {358, 1, 360}, // exactly 360 stays
        {360, 0.5f, 1},
        {0, 0.25f, 0.5L},
        {10, 2, 14}, // long frames are used as they are
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.angle)));
        sdvExtrude* shape = addAgentShape("p" + std::to_string(shapes.size()), promoter(),
                                          {{"lr", "yzx", PlimoVector4(0, 1, 0), c.angle}});
        testing::internal::CaptureStdout();
        frame(c.dt);
        testing::internal::GetCapturedStdout();
        // Every agent registered so far ran; only this one started at c.angle.
        EXPECT_EQ(shape->ai->trAngles[0], c.next);
    }
}

TEST_F(AgentStateTest, ProjectileRisesThenFallsUnderTheRocketMatrix)
{
    wexmu::setmu(0.24L);
    sdvMainGlobals* g = sdvMainGlobals::Instance();
    g->worldTrs->rocketInUse(true);
    const Mat rocket = rotation(PlimoVector4(0, 1, 0), 15);
    // The rocket matrix is a plain turn, so the expected pose below tells it apart from the steps,
    // which only move.
    g->worldTrs->rocketMatrix = toMatrix(rocket);

    sdvExtrude* shape = addAgentShape("rocket0", thrown(),
                                      {{"lm", "yxz", PlimoVector4(0, 3 * 0.24L, 0), 0},
                                       {"lm", "yxz", PlimoVector4(2 * 0.24L, 0, 0), 0}});
    VrnEnemyAI* agent = shape->ai;
    // Stale values that the first frame must replace: with the clock left at 9 it would read 9.25
    // instead of 0.25, and with zero speeds the forward distance would stay at 0.48.
    agent->flightTime = 9;
    agent->speedX = agent->speedY = 0;
    const std::vector<PlimoVector4> rest = shape->vertices();

    // Height and forward distance after each frame of 0.25 s: the drop uses
    // the flight time before the frame's increment.
    const long double heights[] = {0.845L, 0.9546875L, 1.0184375L};
    const long double forward[] = {0.605L, 0.73L, 0.855L};
    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i) {
        frame(0.25f);
        EXPECT_NEAR(static_cast<double>(agent->trVectors[0].y), static_cast<double>(heights[i]), 1e-6);
        EXPECT_NEAR(static_cast<double>(agent->trVectors[1].x), static_cast<double>(forward[i]), 1e-6);
        EXPECT_FLOAT_EQ(agent->flightTime, 0.25f * (i + 1));
        if (i == 1) {
            // The second frame draws what the first one left, 0.605 forward and 0.845 up, although
            // the agent already holds the next values.
            const Mat steps = boostWorld(PlimoVector4(0.605L, 0, 0)) * boostWorld(PlimoVector4(0, 0.845L, 0));
            expectVertices(transformed(lift(0.01L) * rocket * steps, rest), *shape);
        }
    }
    std::string expected;
    for (int i = 0; i < 3; ++i)
        expected += "\nstate tiro parabolico Execute\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
    EXPECT_TRUE(g->worldTrs->rocketUse);

    // Falls ever faster until the height is no longer above -0.5 mu.
    testing::internal::CaptureStdout();
    long double previous = agent->trVectors[0].y;
    int frames = 0;
    // The limit -0.12 is -0.5 * 0.24. The frame count keeps a projectile that never comes down
    // from hanging the test.
    while (agent->trVectors[0].y > -0.12L && frames < 100) {
        frame(0.25f);
        ++frames;
        // The first frames after the top are left out of the comparison. By the third, t is 1.25
        // and the drop of about 0.38 clearly outweighs the rise of 0.125.
        if (frames > 2) {
            EXPECT_LT(agent->trVectors[0].y, previous);
        }
        previous = agent->trVectors[0].y;
    }
    testing::internal::GetCapturedStdout();
    ASSERT_LT(frames, 100);
    // Passing the limit does not lower the flag in the same frame. That happens in the next one,
    // which starts with the height already at or below it.
    EXPECT_TRUE(g->worldTrs->rocketUse);
}

TEST_F(AgentStateTest, LandedProjectileHoldsTheRocketMatrixAtIdentity)
{
    wexmu::setmu(0.24L);
    sdvWorldTrs& registry = *sdvMainGlobals::Instance()->worldTrs;
    // The height is exactly at the limit, which already counts as landed because flight needs a
    // height above it.
    const Step landed{"lm", "yxz", PlimoVector4(0, -0.12L, 0), 0};
    const Step ahead{"lm", "yxz", PlimoVector4(1.5L, 0, 0), 0};
    sdvExtrude* shape = addAgentShape("rocket1", thrown(), {landed, ahead});
    const std::vector<PlimoVector4> rest = shape->vertices();

    testing::internal::CaptureStdout();
    for (int i = 0; i < 3; ++i) {
        // Flag and matrix are set again before every frame, so the state has to reset them each
        // time and not just once on landing.
        registry.rocketUse = true;
        registry.rocketMatrix = toMatrix(rotation(PlimoVector4(0, 1, 0), 40));
        frame(0.25f);
        EXPECT_FALSE(registry.rocketUse);
        EXPECT_EQ(fromMatrix(registry.rocketMatrix).e, Mat().e);
        EXPECT_EQ(shape->ai->trVectors[0].y, landed.vector.y);
        EXPECT_EQ(shape->ai->trVectors[1].x, ahead.vector.x);
        // The turn by 40 is absent from the expected pose: the matrix must be reset before it is
        // applied to the shape, or this frame would still show it.
        expectVertices(transformed(lift(0.01L) * composed({landed, ahead}), rest), *shape);
    }
    testing::internal::GetCapturedStdout();
}

} // namespace
