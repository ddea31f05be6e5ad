// The sliding family: replay from the rest pose, and the numbers it advances.

#include "AgentStateFixture.h"

#include "agents/states/sdvStateFromZeroMove.h"
#include "agents/states/sdvStateFromZeroMoveFallingPromo.h"
#include "agents/states/sdvStateFromZeroMovePromo.h"

namespace {

VrnState<VrnEnemyAI>* car() { return sdvStateFromZeroMove::Instance(); }
VrnState<VrnEnemyAI>* promo() { return sdvStateFromZeroMovePromo::Instance(); }
VrnState<VrnEnemyAI>* falling() { return sdvStateFromZeroMoveFallingPromo::Instance(); }

TEST(SlidingStateInstances, EachStateIsOneSharedInstance)
{
    EXPECT_EQ(sdvStateFromZeroMove::Instance(), sdvStateFromZeroMove::Instance());
    EXPECT_EQ(sdvStateFromZeroMovePromo::Instance(), sdvStateFromZeroMovePromo::Instance());
    EXPECT_EQ(sdvStateFromZeroMoveFallingPromo::Instance(), sdvStateFromZeroMoveFallingPromo::Instance());
}

// A zero frame time leaves the steps as given, so each frame shows exactly
// their composition over the rest pose, however many frames have run.
TEST_F(AgentStateTest, ReplayComposesTheStepsOverTheRestPose)
{
    const std::vector<std::vector<Step>> cases = {
        {{"lm", "yxz", PlimoVector4(1.2L, 0, 0), 0}},
        {{"lm", "yxz", PlimoVector4(0, -0.7L, 0), 0}},
        {{"lm", "yxz", PlimoVector4(0, 0, 2.5L), 0}},
        {{"lm", "yxz", PlimoVector4(0.5L, 1, -0.5L), 0}},
        {{"lr", "yxz", PlimoVector4(0, 1, 0), 30}},
        // The order matters: moved then turned, and turned then moved.
        {{"lm", "yxz", PlimoVector4(3, 0, 0), 0}, {"lr", "yzx", PlimoVector4(0, 1, 0), 90}},
        {{"lr", "yzx", PlimoVector4(0, 1, 0), 90}, {"lm", "yxz", PlimoVector4(3, 0, 0), 0}},
        {{"lm", "yxz", PlimoVector4(-2, 0, 0.5L), 0},
         {"lr", "yzx", PlimoVector4(1, 0, 0), -45},
         {"lm", "yxz", PlimoVector4(0, 1.5L, 0), 0}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SCOPED_TRACE("case " + std::to_string(c));
        for (VrnState<VrnEnemyAI>* state : {car(), promo(), falling()}) {
            sdvExtrude* shape = addAgentShape("s" + std::to_string(shapes.size()), state, cases[c]);
            const std::vector<PlimoVector4> rest = shape->vertices();
            for (int i = 0; i < 3; ++i)
                frame(0);
            expectVertices(transformed(composed(cases[c]), rest), *shape);
        }
    }
}

// The replay reads the lists every frame: a step added after the first tick
// shows from the next frame on.
TEST_F(AgentStateTest, StepsAddedLaterJoinTheNextReplay)
{
    const Step move{"lm", "yxz", PlimoVector4(1, 0, 0), 0};
    const Step turn{"lr", "yzx", PlimoVector4(0, 1, 0), 60};
    sdvExtrude* shape = addAgentShape("car", promo(), {move});
    const std::vector<PlimoVector4> rest = shape->vertices();
    frame(0);
    expectVertices(transformed(composed({move}), rest), *shape);
    shape->ai->addTr(turn.kind, turn.order, turn.vector, turn.angle);
    frame(0);
    expectVertices(transformed(composed({move, turn}), rest), *shape);
}

// Steps that must leave the picture as it is: agents with and without the
// extra step stand in the same place frame after frame.
TEST_F(AgentStateTest, ZeroMovesWorldMovesAndUnknownKindsChangeNothing)
{
    const std::vector<Step> extras = {
        {"lm", "yxz", PlimoVector4(0, 0, 0), 0},
        {"gm", "yzx", PlimoVector4(1, 2, 3), 0},
        {"tr", "yzx", PlimoVector4(1, 2, 3), 40},
    };
    const Step first{"lm", "yxz", PlimoVector4(2, 0, 0), 0};
    const Step turn{"lr", "yzx", PlimoVector4(0, 1, 0), 25};
    for (const Step& extra : extras) {
        SCOPED_TRACE(extra.kind);
        for (VrnState<VrnEnemyAI>* state : {car(), promo(), falling()}) {
            const std::string id = std::to_string(shapes.size());
            sdvExtrude* plain = addAgentShape("plain" + id, state, {first, turn});
            sdvExtrude* extended = addAgentShape("extra" + id, state, {first, extra, turn});
            for (int i = 0; i < 4; ++i) {
                frame(0.1f);
                expectVertices(plain->vertices(), *extended, 1e-12L);
            }
            EXPECT_EQ(extended->ai->trVectors[1].x, extra.vector.x);
            EXPECT_EQ(extended->ai->trVectors[1].y, extra.vector.y);
        }
    }
}

// The first step's x runs down to -20, is shown there for one more frame,
// then starts again from 20.
TEST_F(AgentStateTest, SlidingStatesWrapOnceMinusTwentyIsReached)
{
    struct Case {
        const char* label;
        VrnState<VrnEnemyAI>* state;
        long double start;
        float dt;
        int framesToMinusTwenty;
    };
    const Case cases[] = {
        {"car from 3 for 11.5 s", car(), 3, 0.5f, 23},
        {"promoter from -17", promo(), -17, 0.5f, 12},
        {"car already at -20", car(), -20, 0.25f, 0},
        {"car below -20", car(), -25, 0.25f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        sdvExtrude* shape = addAgentShape("s" + std::to_string(shapes.size()), c.state,
                                          {{"lm", "yxz", PlimoVector4(c.start, 0, 0), 0}});
        const std::vector<PlimoVector4> rest = shape->vertices();
        long double& x = shape->ai->trVectors[0].x;
        for (int i = 0; i < c.framesToMinusTwenty; ++i) {
            ASSERT_GT(x, -20) << "frame " << i;
            frame(c.dt);
        }
        if (c.framesToMinusTwenty > 0) {
            EXPECT_EQ(x, -20);
        }
        const long double shown = x;

        frame(c.dt);
        expectVertices(transformed(boostWorld(PlimoVector4(shown, 0, 0)), rest), *shape);
        EXPECT_EQ(x, 20);

        frame(c.dt);
        expectVertices(transformed(boostWorld(PlimoVector4(20, 0, 0)), rest), *shape);
        EXPECT_LT(x, 20);
    }
}

// A frame of a second or more (the one after the loader) freezes the sliding
// states; anything shorter advances them.
TEST_F(AgentStateTest, FramesOfOneSecondFreezeTheSlidingStates)
{
    struct Case {
        VrnState<VrnEnemyAI>* state;
        float dt;
        long double x, y; // the first step after one frame from (3, 2, 0)
        float fallSpeed;
    };
    const Case cases[] = {
        {car(), 1.0f, 3, 2, 0},
        {promo(), 1.0f, 3, 2, 0},
        {falling(), 1.0f, 3, 2, 0},
        {car(), 4.0f, 3, 2, 0},
        {car(), 0.999f, 3 - 1.998L, 2, 0},
        {promo(), 0.999f, 3 - 0.4995L, 2, 0},
        {falling(), 0.999f, 3 - 3.4965L, 2 - 2.3L * 0.999L * 0.999L, 2.3f * 0.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("dt " + std::to_string(c.dt));
        sdvExtrude* shape = addAgentShape("s" + std::to_string(shapes.size()), c.state,
                                          {{"lm", "yxz", PlimoVector4(3, 2, 0), 0}});
        frame(c.dt);
        const PlimoVector4& step = shape->ai->trVectors[0];
        EXPECT_NEAR(static_cast<double>(step.x), static_cast<double>(c.x), 1e-6);
        EXPECT_NEAR(static_cast<double>(step.y), static_cast<double>(c.y), 1e-6);
        EXPECT_NEAR(shape->ai->fallSpeed, c.fallSpeed, 1e-6);
    }
}

TEST_F(AgentStateTest, FallingStateAcceleratesDownwardsAndRestartsHigh)
{
    wexmu::setmu(0.24L);
    sdvExtrude* shape = addAgentShape("promo", falling(), {{"lm", "yxz", PlimoVector4(0, 4, 0), 0}});
    const std::vector<PlimoVector4> rest = shape->vertices();
    PlimoVector4& step = shape->ai->trVectors[0];

    // Speeds 0.23, 0.46, 0.69 after the frames; each drop uses the new speed.
    const long double drops[] = {0.023L, 0.046L, 0.069L};
    long double y = 4;
    for (int i = 0; i < 3; ++i) {
        frame(0.1f);
        y -= drops[i];
        EXPECT_NEAR(static_cast<double>(step.y), static_cast<double>(y), 1e-6);
        EXPECT_NEAR(static_cast<double>(step.x), -0.35 * (i + 1), 1e-6);
    }
    EXPECT_NEAR(shape->ai->fallSpeed, 0.69f, 1e-6);

    step.x = -20;
    step.y = 0;
    frame(0.1f);
    expectVertices(transformed(boostWorld(PlimoVector4(-20, 0, 0)), rest), *shape);
    EXPECT_EQ(step.x, 1);
    EXPECT_EQ(step.y, 15 * 0.24L);
    EXPECT_EQ(shape->ai->fallSpeed, 0.0f);
}

} // namespace
