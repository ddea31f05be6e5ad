// Agents that lack the steps their state reads, or whose shape is missing:
// the state leaves them alone.

#include "AgentStateFixture.h"

#include "agents/states/sdvStateFromZeroMove.h"
#include "agents/states/sdvStateFromZeroMoveFallingPromo.h"
#include "agents/states/sdvStateFromZeroMovePromo.h"
#include "agents/states/sdvStatePromoter.h"
#include "agents/states/sdvStateTiroParabolico.h"

namespace {

// The steps matter only to the first test. The second reads just the label and the state, and
// gives its agents steps of its own.
struct Case {
    const char* label;
    VrnState<VrnEnemyAI>* state;
    std::vector<Step> steps;
};

std::vector<Case> cases()
{
    // One step is still too few for the projectile, which advances the first step's y and the
    // second step's x.
    const Step one{"lm", "yxz", PlimoVector4(0, 0.5L, 0), 0};
    return {
        {"car without steps", sdvStateFromZeroMove::Instance(), {}},
        {"promo without steps", sdvStateFromZeroMovePromo::Instance(), {}},
        {"falling without steps", sdvStateFromZeroMoveFallingPromo::Instance(), {}},
        {"promoter without steps", sdvStatePromoter::Instance(), {}},
        {"projectile without steps", sdvStateTiroParabolico::Instance(), {}},
        {"projectile with one step", sdvStateTiroParabolico::Instance(), {one}},
    };
}

TEST_F(AgentStateTest, StatesLeaveAgentsWithTooFewStepsAlone)
{
    sdvWorldTrs& registry = *sdvMainGlobals::Instance()->worldTrs;
    // Both values make interference visible: a landed projectile would lower the flag, and the
    // promoter would carry its shape 1 along z by the matrix.
    registry.rocketUse = true;
    registry.worldMatrix = toMatrix(boostWorld(PlimoVector4(0, 0, 1)));
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        sdvExtrude* shape = addAgentShape("s" + std::to_string(shapes.size()), c.state, c.steps);
        const std::vector<PlimoVector4> rest = shape->vertices();
        testing::internal::CaptureStdout();
        frame(0.5f);
        frame(0.5f);
        // The promoter and the projectile print a line in a frame they act on, so empty output
        // shows that they stopped before that.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        // Tolerance 0: the vertices must be untouched, not merely close after a lift and its
        // undoing.
        expectVertices(rest, *shape, 0);
        ASSERT_EQ(shape->ai->trVectors.size(), c.steps.size());
        if (!c.steps.empty()) {
            EXPECT_EQ(shape->ai->trVectors[0].y, c.steps[0].vector.y);
        }
        EXPECT_TRUE(registry.rocketUse);
    }
}

TEST_F(AgentStateTest, AgentsWithoutARegisteredShapeAreLeftAlone)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.label);
        VrnEnemyAI agent("nowhere");
        agent.stateMachine->setCurrentState(c.state);
        // Two steps are enough even for the projectile, so a short list cannot be what stops the
        // state here.
        agent.addTr("lm", "yxz", PlimoVector4(1, 0, 0), 0);
        agent.addTr("lr", "yzx", PlimoVector4(0, 1, 0), 5);
        testing::internal::CaptureStdout();
        agent.update();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(agent.trVectors[0].x, 1);
        EXPECT_EQ(agent.trAngles[1], 5);
    }
}

} // namespace
