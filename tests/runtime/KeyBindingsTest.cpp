// The keyboard map of the world stage, on a fake keyboard: the order of the
// keys, the toggle timer and the cooldowns.

#include "BindingsFixture.h"

#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstdio>
#include <filesystem>
#include <ostream>

namespace {

// Held keys and what they request, in units of this frame's scales: steps of
// frameStep x walkFactor, turns of the rotate scale, free-camera moves of the
// move scale.
struct HeldKeys {
    const char* name;
    std::vector<OIS::KeyCode> keys;
    bool hyperbolic;
    // Signed multiples of the frame's scales: -1 in step walks forward, -1 in turn goes left, -1
    // in freeZ moves the free camera forward, and 0 means that the poll requests nothing there.
    double step, turn, freeZ, freeY;
    // The modes as they stand after the poll, which can differ from the one the row starts in
    // because I, K, M and O change them.
    bool hyperAfter, freeFlightAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages instead
// of its raw bytes, so it has to stay in the namespace of HeldKeys.
void PrintTo(const HeldKeys& c, std::ostream* os) { *os << c.name; }

// Joins the bindings fixture with the table, so each row runs as a test of its own on a newly
// built fixture.
class HeldKeysRequest : public BindingsTest, public ::testing::WithParamInterface<HeldKeys> {};

} // namespace

TEST_P(HeldKeysRequest, AsTheTableSays)
{
    const HeldKeys& c = GetParam();
    // Mode and walk factor are set before the poll because the poll reads them. A walk factor
    // other than 1 shows that it really enters the step.
    listener->hyperMode = c.hyperbolic;
    listener->walkFactor = 0.4f;
    keyboard.down = std::set<OIS::KeyCode>(c.keys.begin(), c.keys.end());
    ASSERT_TRUE(poll());
    const double step = static_cast<double>(listener->frameStep) * 0.4f;
    // Free-camera moves scale with the base class's frameStep, named in full so that a member of
    // the same name in the listener is not taken instead.
    const double move = listener->ExampleFrameListener::frameStep;
    EXPECT_NEAR(static_cast<double>(listener->pendingStep), c.step * step, 1e-12);
    EXPECT_NEAR(static_cast<double>(listener->pendingTurn), c.turn * listener->frameTurn.valueDegrees(), 1e-6);
    EXPECT_FLOAT_EQ(listener->stepVector.z, static_cast<float>(c.freeZ * move));
    EXPECT_FLOAT_EQ(listener->stepVector.y, static_cast<float>(c.freeY * move));
    EXPECT_EQ(listener->hyperMode, c.hyperAfter);
    EXPECT_EQ(listener->freeMove, c.freeFlightAfter);
}

// Where two held keys oppose each other one of them wins instead of cancelling: Down over Up, Left
// over Right, K over I. In the last row Up still moves the free camera although O leaves the
// listener in hyperbolic mode, so the movement follows the mode the frame began with. The row
// names become test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, HeldKeysRequest,
    ::testing::Values(HeldKeys{"UpWalksForward", {OIS::KC_UP}, true, -1, 0, 0, 0, true, false},
                      HeldKeys{"DownOverUp", {OIS::KC_UP, OIS::KC_DOWN}, true, 1, 0, 0, 0, true, false},
                      HeldKeys{"FreeUpMovesTheCamera", {OIS::KC_UP}, false, 0, 0, -1, 0, false, false},
                      HeldKeys{"FreeDownOverUp", {OIS::KC_UP, OIS::KC_DOWN}, false, 0, 0, 1, 0, false, false},
                      HeldKeys{"RightTurnsRight", {OIS::KC_RIGHT}, true, 0, 1, 0, 0, true, false},
                      HeldKeys{"LeftOverRight", {OIS::KC_RIGHT, OIS::KC_LEFT}, true, 0, -1, 0, 0, true, false},
                      HeldKeys{"IFliesUp", {OIS::KC_I}, true, 0, 0, 0, 1, false, true},
                      HeldKeys{"KOverI", {OIS::KC_I, OIS::KC_K}, true, 0, 0, 0, -1, false, true},
                      HeldKeys{"MEndsFreeFlight", {OIS::KC_I, OIS::KC_M}, true, 0, 0, 0, 1, false, false},
                      HeldKeys{"OBackToHyperbolic", {OIS::KC_I, OIS::KC_O}, true, 0, 0, 0, 1, true, false},
                      HeldKeys{"StepsWithTheFreshOMode", {OIS::KC_O, OIS::KC_UP}, false, 0, 0, -1, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindingsTest, LeftAndRightCancelInTheFreeCameraAndAOnlyActsInHyperbolicMode)
{
    listener->hyperMode = false;
    const Ogre::Vector3 before = cameraDirection();
    // The same keys stay held for both polls, so the mode is the only thing that differs between
    // them. In hyperbolic mode Left would win over Right; here the two turns undo each other.
    hold({OIS::KC_LEFT, OIS::KC_RIGHT, OIS::KC_A});
    ASSERT_TRUE(poll());
    EXPECT_LT((cameraDirection() - before).length(), 1e-6f);
    EXPECT_FALSE(listener->groundRequest);
    listener->hyperMode = true;
    ASSERT_TRUE(poll());
    EXPECT_TRUE(listener->groundRequest);
}

TEST_F(BindingsTest, EscapeEndsTheRunBeforeTheInteractionKey)
{
    hold({OIS::KC_ESCAPE, OIS::KC_E});
    journal.clear();
    // A false return is what ends the run. Escape has to be handled before E, or the last frame
    // would still run an interaction.
    EXPECT_FALSE(poll());
    EXPECT_EQ(interactions(), 0);
}

TEST_F(BindingsTest, F6FlipsTheDepthModeOncePerPress)
{
    // The flag lives in a singleton that outlasts this fixture, so the test sets it at the start
    // and puts it back at the end.
    bool& depth = sdvMainGlobals::Instance()->depthMode;
    depth = false;
    hold({OIS::KC_F6});
    frames(60, 0.05f); // three seconds held
    EXPECT_TRUE(depth);
    hold({});
    // Only 0.4 s without the key, short of the 0.5 s the toggle needs, so the next press is
    // ignored. The later pause of 6 x 0.1 = 0.6 s is long enough.
    frames(4, 0.1f);
    hold({OIS::KC_F6});
    frame(0.02f);
    EXPECT_TRUE(depth) << "pressed again within 0.5 s of the release";
    hold({});
    frames(6, 0.1f);
    hold({OIS::KC_F6});
    frame(0.02f);
    EXPECT_FALSE(depth);
    depth = false;
}

// H does not wait for the toggle timer, so the mode after holding it depends on the number of
// frames: an even count ends where it began.
TEST_F(BindingsTest, HFlipsTheModeInEveryFrameItIsHeld)
{
    hold({OIS::KC_H});
    for (bool expected : {false, true, false, true}) {
        frame(0.02f);
        EXPECT_EQ(listener->hyperMode, expected);
    }
}

TEST_F(BindingsTest, OfTwoToggleKeysInOneFrameOnlyTheFirstActs)
{
    listener->textureFiltering = 1;
    hold({OIS::KC_T, OIS::KC_Y});
    ASSERT_TRUE(poll());
    // T comes first and sets the shared keyDelay to 1, so Y finds the timer running in the same
    // poll and takes no screenshot.
    EXPECT_EQ(listener->textureFiltering, 2);
    EXPECT_EQ(listener->screenshotCount, 0);
    EXPECT_FLOAT_EQ(listener->keyDelay, 1);
}

TEST_F(BindingsTest, TStepsTheTextureFilteringRound)
{
    auto& materials = Ogre::MaterialManager::getSingleton();
    listener->textureFiltering = 1;
    const struct {
        int filtering;
        Ogre::FilterOptions min, mip;
        unsigned anisotropy;
    } steps[] = {{2, Ogre::FO_LINEAR, Ogre::FO_LINEAR, 1},
                 {3, Ogre::FO_ANISOTROPIC, Ogre::FO_LINEAR, 8},
                 {1, Ogre::FO_LINEAR, Ogre::FO_POINT, 1}};
    hold({OIS::KC_T});
    for (const auto& s : steps) {
        // Clearing the timer lets the held key act again at once, without frames passing between
        // the steps.
        listener->keyDelay = 0;
        ASSERT_TRUE(poll());
        EXPECT_EQ(listener->textureFiltering, s.filtering);
        EXPECT_EQ(materials.getDefaultAnisotropy(), s.anisotropy);
        EXPECT_EQ(materials.getDefaultTextureFiltering(Ogre::FT_MIN), s.min) << s.filtering;
        EXPECT_EQ(materials.getDefaultTextureFiltering(Ogre::FT_MIP), s.mip) << s.filtering;
    }
    // A value outside 1 to 3 must neither be stepped nor put back to a known one.
    listener->textureFiltering = 7;
    listener->keyDelay = 0;
    ASSERT_TRUE(poll());
    EXPECT_EQ(listener->textureFiltering, 7) << "an unknown filtering is left alone";
}

TEST_F(BindingsTest, CTogglesTheEyeBetweenNormalAndHighOncePerSecond)
{
    // W raises the eye by one unit a second: 5 x 0.1 s takes it from 1.5 to 2.0. C then sets a
    // fixed height instead of adding to the present one.
    hold({OIS::KC_W});
    frames(5, 0.1f);
    EXPECT_NEAR(listener->eyeHeight, 2.0f, 1e-5f);
    hold({OIS::KC_C});
    frame(0.25f);
    EXPECT_FLOAT_EQ(listener->eyeHeight, 1.5f) << "from a height changed by W";
    // Three frames make 0.75 s since C acted; the fourth completes the second and C acts again
    // while still held.
    frames(3, 0.25f);
    EXPECT_FLOAT_EQ(listener->eyeHeight, 1.5f) << "within the cooldown";
    frame(0.25f);
    EXPECT_FLOAT_EQ(listener->eyeHeight, 5.0f);
    EXPECT_FALSE(listener->highEye) << "flipped twice";
    hold({OIS::KC_S});
    // Five seconds at one unit a second bring the eye from 5.0 down to 0.
    frames(10, 0.5f);
    EXPECT_FLOAT_EQ(listener->eyeHeight, 0.0f) << "S lowers with no bound";
}

TEST_F(BindingsTest, EHeldInteractsOncePerSecondAndReturnHidesTheHelpScreen)
{
    journal.clear();
    hold({OIS::KC_E});
    // Twelve frames of 0.25 s act on the 1st, 5th and 9th. The journal is not cleared afterwards,
    // so the four frames below add one more interaction, on the 13th, for a total of 4.
    frames(12, 0.25f);
    EXPECT_EQ(interactions(), 3);
    Ogre::SceneNode* help = scene()->getRootSceneNode()->createChildSceneNode("helpProbe");
    Ogre::SceneNode* child = help->createChildSceneNode("helpProbeChild");
    // The light hangs on a child node, so the final check shows that hiding reaches down the tree
    // and not just the node itself.
    child->attachObject(scene()->createLight("helpProbeLight"));
    listener->helpScreenNode = help;
    hold({OIS::KC_E, OIS::KC_RETURN});
    frames(4, 0.25f);
    EXPECT_EQ(interactions(), 4) << "E and Return together run it once";
    EXPECT_FALSE(child->getAttachedObject(0)->isVisible());
}

TEST_F(BindingsTest, F12PutsTheRegistryBackToTheIdentity)
{
    hold({OIS::KC_UP});
    frames(3, 0.1f);
    sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
    // Makes sure walking has moved the matrix off the identity, whose entry 3 is 0; otherwise the
    // check after F12 would pass without any reset.
    ASSERT_NE(trs->viewMatrix.m[3], 0);
    hold({OIS::KC_F12});
    ASSERT_TRUE(poll());
    EXPECT_EQ(trs->viewMatrix.m[3], 0);
    EXPECT_EQ(trs->floorMatrix.m[3], 0);
}

TEST_F(BindingsTest, RStepsWireframePointsSolid)
{
    hold({OIS::KC_R});
    // The fourth entry repeats the first to show that the cycle closes. R sets the timer to 0.5,
    // where T sets it to 1.
    for (Ogre::PolygonMode mode : {Ogre::PM_WIREFRAME, Ogre::PM_POINTS, Ogre::PM_SOLID, Ogre::PM_WIREFRAME}) {
        listener->keyDelay = 0;
        ASSERT_TRUE(poll());
        EXPECT_EQ(camera->getPolygonMode(), mode);
        EXPECT_FLOAT_EQ(listener->keyDelay, 0.5f);
    }
}

TEST_F(BindingsTest, QEntersTheHelicopterViewWhereTheDigitsMoveItsCamera)
{
    ASSERT_NE(listener->heliCameraNode, nullptr);
    ASSERT_NE(listener->compassNode, nullptr);
    hold({OIS::KC_0});
    frames(3, 0.02f);
    EXPECT_EQ(listener->heliCameraNode->getPosition(), Ogre::Vector3(-20, 20, 0)) << "0 does nothing outside it";
    hold({OIS::KC_Q});
    frame(0.02f);
    ASSERT_TRUE(listener->helicopterView);
    EXPECT_EQ(cameraPosition(), Ogre::Vector3(-20, 20, 0));
    EXPECT_EQ(listener->compassNode->getPosition(), Ogre::Vector3::ZERO);
    hold({OIS::KC_0});
    // Ten frames raise the node from y = 20 to 25. The camera follows it and keeps looking at the
    // origin, hence the direction (20, -25, 0).
    frames(10, 0.02f);
    EXPECT_TRUE(listener->heliCameraNode->getPosition().positionEquals(Ogre::Vector3(-20, 25, 0), 1e-4f));
    EXPECT_TRUE(cameraPosition().positionEquals(Ogre::Vector3(-20, 25, 0), 1e-4f));
    EXPECT_TRUE(cameraDirection().positionEquals(Ogre::Vector3(20, -25, 0).normalisedCopy(), 1e-4f));
    hold({});
    // 0.6 s without keys lets the toggle timer run out; without this pause the second Q could be
    // ignored.
    frames(30, 0.02f);
    hold({OIS::KC_Q});
    frame(0.02f);
    EXPECT_FALSE(listener->helicopterView);
    EXPECT_EQ(cameraPosition(), Ogre::Vector3::ZERO);
    EXPECT_TRUE(cameraDirection().positionEquals(Ogre::Vector3::UNIT_X, 1e-5f));
    EXPECT_EQ(listener->compassNode->getPosition(), Ogre::Vector3(4, 1, 2));
    // Leaving the view puts camera and compass back, but the helicopter node keeps the height the
    // digits gave it.
    EXPECT_TRUE(listener->heliCameraNode->getPosition().positionEquals(Ogre::Vector3(-20, 25, 0), 1e-4f));
}

// The headless engine has no image codecs, so every write fails here: the
// numbering shows in the reports on standard error, with the folder and the
// engine's reason, and no empty file is left behind (the real window writes
// the files).
TEST_F(BindingsTest, YNumbersItsScreenshotsPerPressAndReportsAFailedWrite)
{
    // The reports name the working folder, so the expected text is built from it.
    const std::string folder = std::filesystem::current_path().string();
    hold({OIS::KC_Y});
    testing::internal::CaptureStderr();
    EXPECT_TRUE(frames(10, 0.02f));
    hold({});
    // One second without the key, so the second Y counts as a new press. The ten held frames
    // before it gave only one screenshot.
    frames(10, 0.1f);
    hold({OIS::KC_Y});
    EXPECT_TRUE(frame(0.02f));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(listener->screenshotCount, 2);
    const auto first = err.find("KleinWalk: the screenshot screenshot_1.png cannot be written into " + folder + " (");
    const auto second = err.find("KleinWalk: the screenshot screenshot_2.png cannot be written into " + folder + " (");
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_NE(second, std::string::npos) << err;
    EXPECT_LT(first, second);
    EXPECT_EQ(err.find("screenshot_3"), std::string::npos);
    EXPECT_NE(err.find(" (Can not find codec for 'png' format): the run goes on\n"), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder + "/screenshot_1.png"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/screenshot_2.png"));
}
