// The agent tick and its state machine, with states that only record calls.

#include "agents/VrnEnemyAI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records "<tag>.<operation>:<agent name>" for every call it receives.
class RecordingState : public VrnState<VrnEnemyAI> {
public:
    // The log is held by reference, so several states can write to one list and the order of calls
    // between them can be checked. The list must outlive the state.
    RecordingState(std::string t, std::vector<std::string>& l) : tag(std::move(t)), log(l) {}
    void Enter(VrnEnemyAI* a) override { log.push_back(tag + ".Enter:" + a->name); }
    void Execute(VrnEnemyAI* a) override { log.push_back(tag + ".Execute:" + a->name); }
    void Exit(VrnEnemyAI* a) override { log.push_back(tag + ".Exit:" + a->name); }

private:
    std::string tag;
    std::vector<std::string>& log;
};

class AgentFramework : public ::testing::Test {
protected:
    // Declared before the states because members are constructed in declaration order and
    // destroyed in reverse: the log exists before a state binds to it and outlasts them all.
    std::vector<std::string> log;
    RecordingState a{"A", log};
    RecordingState b{"B", log};
    RecordingState global{"G", log};
};

using Log = std::vector<std::string>;

// Choosing a state only stores it. The first update() calls Enter and then Execute, and later
// updates call Execute alone.
TEST_F(AgentFramework, EnterRunsOnceBeforeTheFirstExecute)
{
    VrnEnemyAI agent("car");
    agent.stateMachine->setCurrentState(&a);
    EXPECT_TRUE(log.empty()) << "choosing a state must not run it";

    agent.update();
    // The parentheses round the braced list are needed: without them the preprocessor would split
    // the macro's arguments at the commas inside the braces.
    EXPECT_EQ(log, (Log{"A.Enter:car", "A.Execute:car"}));
    agent.update();
    agent.update();
    EXPECT_EQ(log, (Log{"A.Enter:car", "A.Execute:car", "A.Execute:car", "A.Execute:car"}));
}

// Expected order on the first tick is the current state's Enter, the global Execute, then the
// current Execute. The global state gets no Enter of its own.
TEST_F(AgentFramework, GlobalStateExecutesBeforeTheCurrentOne)
{
    VrnEnemyAI agent("car");
    agent.stateMachine->globalState = &global;
    agent.stateMachine->setCurrentState(&a);
    agent.update();
    agent.update();
    // Enter belongs to the current state only.
    EXPECT_EQ(log, (Log{"A.Enter:car", "G.Execute:car", "A.Execute:car", "G.Execute:car", "A.Execute:car"}));
}

// The first update has already used up the agent's one pending Enter, so B starts directly with
// Execute, and A is never told that it was left.
TEST_F(AgentFramework, SwitchingStateRunsNeitherExitNorEnter)
{
    VrnEnemyAI agent("car");
    agent.stateMachine->setCurrentState(&a);
    agent.update();
    // Drops A's Enter and Execute, so that what follows shows only the effects of the switch.
    log.clear();

    agent.stateMachine->setCurrentState(&b);
    EXPECT_TRUE(log.empty());
    agent.update();
    EXPECT_EQ(log, (Log{"B.Execute:car"}));
}

// enterPending is cleared by the first tick even when there is no state to enter. A state chosen
// afterwards goes straight to Execute, so a state that relies on Enter must be set before the
// first update().
TEST_F(AgentFramework, FirstTickWithoutStateUsesUpTheEnter)
{
    VrnEnemyAI agent("car");
    agent.update(); // nothing to run, and no crash
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(agent.enterPending);

    agent.stateMachine->setCurrentState(&a);
    agent.update();
    EXPECT_EQ(log, (Log{"A.Execute:car"}));
}

// The pending Enter belongs to the agent, not to the state: second still gets its Enter although A
// has already been entered for first.
TEST_F(AgentFramework, OneStateServesSeveralAgents)
{
    VrnEnemyAI first("first");
    VrnEnemyAI second("second");
    first.stateMachine->setCurrentState(&a);
    second.stateMachine->setCurrentState(&a);
    first.update();
    second.update();
    first.update();
    EXPECT_EQ(log, (Log{"A.Enter:first", "A.Execute:first", "A.Enter:second", "A.Execute:second",
                        "A.Execute:first"}));
}

// A step is spread over four lists, and index i in each describes the same step. They must grow
// and be emptied together.
TEST(AgentSteps, AddTrAppendsParallelEntriesAndDelTrsEmptiesThem)
{
    VrnEnemyAI agent("car");
    EXPECT_EQ(agent.name, "car");
    EXPECT_EQ(agent.stateMachine->owner, &agent);
    EXPECT_EQ(agent.stateMachine->currentState, nullptr);
    EXPECT_EQ(agent.fallSpeed, 0.0f);

    agent.addTr("lm", "yxz", PlimoVector4(3, 0, 0.5L), 0);
    agent.addTr("lr", "yzx", PlimoVector4(0, 1, 0), 90.5L);
    agent.addTr("zz", "", PlimoVector4(), -1); // no check of kind or order
    ASSERT_EQ(agent.trKinds, (Log{"lm", "lr", "zz"}));
    ASSERT_EQ(agent.trOrders, (Log{"yxz", "yzx", ""}));
    // An ASSERT, because the elements are indexed below and a short list would be read out of
    // bounds.
    ASSERT_EQ(agent.trVectors.size(), 3u);
    ASSERT_EQ(agent.trAngles, (std::vector<long double>{0, 90.5L, -1}));
    EXPECT_EQ(agent.trVectors[0].x, 3);
    EXPECT_EQ(agent.trVectors[0].z, 0.5L);
    EXPECT_EQ(agent.trVectors[1].y, 1);

    agent.delTrs();
    EXPECT_TRUE(agent.trKinds.empty());
    EXPECT_TRUE(agent.trOrders.empty());
    EXPECT_TRUE(agent.trVectors.empty());
    EXPECT_TRUE(agent.trAngles.empty());
}

} // namespace
