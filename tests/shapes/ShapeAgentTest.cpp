// A shape's agent ticked through the mesh manager: Enter of the state given
// before the first tick runs once, then Execute every tick.

#include "ShapeTestSupport.h"

#include "ProbeShape.h"
#include "agents/VrnEnemyAI.h"
#include "shapes/sdvMeshManager.h"

namespace {

class CountingState : public VrnState<VrnEnemyAI> {
public:
    std::vector<std::string> calls;
    void Enter(VrnEnemyAI* a) override { calls.push_back("Enter " + a->name); }
    void Execute(VrnEnemyAI* a) override { calls.push_back("Execute " + a->name); }
    void Exit(VrnEnemyAI* a) override { calls.push_back("Exit " + a->name); }
};

TEST_F(ShapeTest, AgentRunsEnterOnceThenExecuteEveryTick)
{
    sdvMeshManager manager(parent);
    ProbeShape car("car");
    ProbeShape idle("idle"); // an agent without a state does nothing
    ProbeShape plain("plain");
    CountingState state;
    car.createAI();
    car.ai->stateMachine->setCurrentState(&state);
    idle.createAI();
    for (ProbeShape* s : {&car, &idle, &plain})
        manager.add(s, s->name, true);
    ASSERT_EQ(car.ai->name, "car");

    for (int tick = 0; tick < 3; ++tick)
        manager.updateAll();
    EXPECT_EQ(state.calls,
              (std::vector<std::string>{"Enter car", "Execute car", "Execute car", "Execute car"}));

    // The shape keeps its agent on a second createAI, with its pending Enter spent.
    VrnEnemyAI* agent = car.ai;
    car.createAI();
    EXPECT_EQ(car.ai, agent);
    car.update();
    EXPECT_EQ(state.calls.back(), "Execute car");
    EXPECT_EQ(state.calls.size(), 5u);
}

} // namespace
