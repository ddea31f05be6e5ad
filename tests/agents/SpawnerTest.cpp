// The projectile spawner on the headless engine.

#include "ListenerFixture.h"

#include "agents/VrnEnemyAI.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <gtest/gtest.h>

namespace {

class SpawnerTest : public ListenerTest {
protected:
    void SetUp() override
    {
        // Must come before reachWorld(), which would otherwise run with the flag's earlier value.
        listener->buildsStartWorld = false;
        reachWorld();
    }
};

TEST_F(SpawnerTest, LaunchesAreNumberedAndCarryTheirThrowSteps)
{
    // Fixes the scale that the expected steps depend on: 0.72 is 3 mu and 0.48 is 2 mu.
    wexmu::setmu(0.24L);
    listener->rocket();
    listener->rocket();
    ASSERT_NE(meshManager->get("rocket0"), nullptr);
    sdvShape* second = meshManager->get("rocket1");
    // Stops the test here if the launch is missing, since second is dereferenced below.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(listener->rocketCounter, 2);
    ASSERT_NE(second->ai, nullptr);
    EXPECT_EQ(second->ai->shape, second);
    ASSERT_EQ(second->ai->trVectors.size(), 2u);
    EXPECT_NEAR(static_cast<double>(second->ai->trVectors[0].y), 0.72, 1e-12);
    EXPECT_NEAR(static_cast<double>(second->ai->trVectors[1].x), 0.48, 1e-12);
    EXPECT_TRUE(sdvMainGlobals::Instance()->worldTrs->rocketUse);
}

// The first launch takes number 0. After the teardown the next is rocket1, and rocket0 is gone; a
// counter that restarted would produce rocket0 again.
TEST_F(SpawnerTest, TheCounterSurvivesATeardown)
{
    listener->rocket();
    listener->intelligentDestroyAll();
    listener->rocket();
    EXPECT_NE(meshManager->get("rocket1"), nullptr);
    EXPECT_EQ(meshManager->get("rocket0"), nullptr);
}

} // namespace
