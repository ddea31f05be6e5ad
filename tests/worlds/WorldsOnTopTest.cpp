// Worlds added on top of the start world with a mu of their own: the start
// world's control points were snapshot at its mu and stay out of play, so
// frames without input leave the view and the compass where they were.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneNode.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

class WorldOnTop : public ListenerTest, public ::testing::WithParamInterface<const char*> {
protected:
    WorldOnTop()
    {
        listener->realHooks = true;
        listener->realMotion = true;
        reachWorld();
    }
    ~WorldOnTop() override
    {
        wexmu::setmu(0.5L);
        *sdvMainGlobals::Instance()->worldTrs = sdvWorldTrs();
    }
    void addWorld(const std::string& word)
    {
        listener->runWorldKeyWord(word);
        if (listener->dismissIntro()) // the Garden's first visit opens its intro only
            listener->runWorldKeyWord(word);
    }
};

long double largestChange(const sdvMatrix4& a, const sdvMatrix4& b)
{
    long double change = 0;
    for (int e = 0; e < 16; ++e)
        change = std::max(change, std::fabs(a.m[e] / a.m[15] - b.m[e] / b.m[15]));
    return change;
}

} // namespace

TEST_P(WorldOnTop, NoControlPointOfTheWorldBelowIsTakenAndNothingMovesWithoutInput)
{
    const std::string word = GetParam();
    sdvWorldTrs& trs = *sdvMainGlobals::Instance()->worldTrs;
    ASSERT_EQ(meshManager->controlShapes.size(), 36u) << "the start world's control points";
    listener->eyeHeight = 1.5f; // control points are looked at below the high eye only
    for (int i = 0; i < 3; ++i)
        frame(0.02f);
    const int active = meshManager->activeControl;

    const std::size_t before = meshManager->shapes.size();
    addWorld(word);
    ASSERT_GT(meshManager->shapes.size(), before) << "the world is added";
    ASSERT_NE(wexmu::getmu(), static_cast<long double>(0.24));
    ASSERT_EQ(listener->eyeHeight, 1.5f);
    const sdvMatrix4 view = trs.viewMatrix;
    ASSERT_NE(listener->compassNode, nullptr);
    frame(0.02f);
    const Ogre::Quaternion compass = listener->compassNode->getOrientation();

    testing::internal::CaptureStdout();
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(frame(0.02f));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("PTO CONTROL ACTIVE"), std::string::npos) << out.substr(0, 400);
    EXPECT_EQ(meshManager->activeControl, active);
    EXPECT_LT(largestChange(trs.viewMatrix, view), 1e-12L);
    EXPECT_TRUE(listener->compassNode->getOrientation().equals(compass, Ogre::Radian(1e-5f)));
}

INSTANTIATE_TEST_SUITE_P(StartWorld, WorldOnTop, ::testing::Values("GARDEN", "TESSELS", "TOLVEN", "URANIA"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
