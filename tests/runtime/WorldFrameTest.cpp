// The world frame's order of work and its per-frame rules, driven with fixed
// frame times and fake input devices.

#include "ListenerFixture.h"

#include "../shapes/ProbeShape.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvMeshManager.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <Overlay/OgreOverlayContainer.h>

// Runs single world frames with chosen frame times and checks what each does and in which order.
// Most tests call reachWorld first, set fields of the listener as keys or scripts would, run frame
// and read the fields back; the journal lists the stages a frame went through. The floor material
// tests step through the earlier stages themselves, because the material has to be spoiled between
// the loading of the media and the world's first use of it.
TEST_F(ListenerTest, WorldFrameWorksInItsFixedOrder)
{
    reachWorld();
    journal.clear();
    listener->scriptRunning = true;
    ASSERT_TRUE(frame(0.02f));
    const Journal expected = {"keyboard", "mouse", "joystick", "keys", "script", "move", "controlPoints"};
    EXPECT_EQ(journal, expected);
    EXPECT_FLOAT_EQ(listener->frameTime, 0.02f);
    EXPECT_FLOAT_EQ(sdvMainGlobals::Instance()->frameTime, 0.02f);
    EXPECT_NEAR(static_cast<double>(listener->frameStep), 4 * 0.5 * 0.02, 1e-7) << "hyperSpeed x frame time";
    // The listener's own frameStep hides the base class's, hence the qualified name. Both come to
    // 0.04 here, but they are separate fields.
    EXPECT_FLOAT_EQ(listener->ExampleFrameListener::frameStep, 2 * 0.02f) << "move speed x frame time";
}

TEST_F(ListenerTest, TheKeyToggleTimerIsLoweredBeforeTheKeysAreRead)
{
    reachWorld();
    listener->keyDelay = 0.5f;
    frame(0.1f);
    // 0.5 - 0.1: had the keys been read first, they would have seen 0.5.
    EXPECT_FLOAT_EQ(listener->keyDelaySeenByKeys, 0.4f);
}

// The frame returns false before the script, the move and the control points get their turn.
TEST_F(ListenerTest, EscapeEndsTheFrameRightAfterTheKeys)
{
    reachWorld();
    journal.clear();
    keyboard.down.insert(OIS::KC_ESCAPE);
    EXPECT_FALSE(frame(0.02f));
    const Journal expected = {"keyboard", "mouse", "joystick", "keys"};
    EXPECT_EQ(journal, expected);
}

// Unlike Escape, the request lets the frame reach its last stage; only the return value ends the
// run.
TEST_F(ListenerTest, AQuitRequestEndsTheRunAfterACompleteFrame)
{
    reachWorld();
    journal.clear();
    listener->quitRequested = true;
    EXPECT_FALSE(frame(0.02f));
    EXPECT_EQ(journal.back(), "controlPoints");
}

TEST_F(ListenerTest, ControlPointsAreTestedOnlyBelowAnEyeOf5Point1)
{
    reachWorld();
    // The limit is exclusive: 5.0 is still tested and 5.1 is not. The first element fixes the pair
    // type for the bare braces after it.
    for (const auto& [eye, tested] : {std::pair{1.5f, true}, {5.0f, true}, {5.1f, false}, {7.0f, false}}) {
        journal.clear();
        listener->eyeHeight = eye;
        frame(0.02f);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "controlPoints"), tested ? 1 : 0) << "eye " << eye;
    }
}

TEST_F(ListenerTest, AHighEyeRequestRaisesOnlyTheNormalEye)
{
    reachWorld();
    // Only 1.5 is raised; 2.0 stays though it is lower than 5. The request is used up in each
    // case, also when it changes nothing.
    for (const auto& [before, after] : {std::pair{1.5f, 5.0f}, {5.0f, 5.0f}, {2.0f, 2.0f}}) {
        listener->eyeHeight = before;
        listener->highEyeRequest = true;
        frame(0.02f);
        EXPECT_FLOAT_EQ(listener->eyeHeight, after) << "from " << before;
        EXPECT_FALSE(listener->highEyeRequest);
    }
}

TEST_F(ListenerTest, StepsOfTheKeysScrollTheFloorAndRequestsLastOneFrame)
{
    reachWorld();
    listener->stepFromKeys = -0.1L;
    frame(0.1f);
    // The scroll runs against the step and follows its sign, not its size: -0.1 gives 0.02 here,
    // and 1 gives -0.02 in the floor material test, both in 0.1 s frames.
    EXPECT_FLOAT_EQ(listener->floorScroll, 0.02f);
    listener->stepFromKeys = 0;
    frame(0.1f);
    EXPECT_FLOAT_EQ(listener->floorScroll, 0.02f) << "a frame without a step leaves the scroll";
    EXPECT_EQ(listener->pendingStep, 0);
}

TEST_F(ListenerTest, CooldownsAndTheHelpDelayCountDown)
{
    reachWorld();
    const float helpBefore = listener->helpScreenDelay;
    listener->interactCooldown = 0.05f;
    listener->eyeToggleCooldown = 1;
    frame(0.1f);
    // A cooldown is lowered only while above zero and is not clamped, so it may end slightly
    // negative, at most one frame's time below.
    EXPECT_FLOAT_EQ(listener->interactCooldown, -0.05f);
    EXPECT_FLOAT_EQ(listener->eyeToggleCooldown, 0.9f);
    EXPECT_FLOAT_EQ(listener->helpScreenDelay, helpBefore - 0.1f);
    frame(0.1f);
    EXPECT_FLOAT_EQ(listener->interactCooldown, -0.05f) << "a spent cooldown stays spent";
}

TEST_F(ListenerTest, LongFramesFreezeTheDialogTimers)
{
    reachWorld();
    listener->showInDialog("corner", listener->cornerDialogText, listener->cornerDialogArea);
    // Set after the text is shown, so that the test starts from 0.5 whatever showInDialog left
    // there.
    listener->cornerDialogTimer = 0.5f;
    // A frame of exactly 1 s already counts as long; the 0.5 s frame below counts normally and
    // brings the timer to 0, which is enough to clear the area.
    frame(1.0f);
    frame(2.5f);
    EXPECT_FLOAT_EQ(listener->cornerDialogTimer, 0.5f);
    EXPECT_TRUE(listener->cornerDialogArea->isVisible());
    frame(0.5f);
    EXPECT_FALSE(listener->cornerDialogArea->isVisible()) << "run out: the area is cleared";
    EXPECT_EQ(listener->cornerDialogText->getCaption().asUTF8(), "");
}

TEST_F(ListenerTest, TheInteractionHintNearAScriptedShapeWhileTheTopAreaIsHidden)
{
    reachWorld();
    auto* sign = new ProbeShape("sign");
    sign->setInteractFile("portal.txt");
    sign->draw(meshManager->node, scene());
    meshManager->add(sign, "sign", true);
    // Each frame the shape is projected anew; one vertex right at the viewer.
    frame(0.02f);
    ASSERT_FALSE(sign->renderPositions.empty());
    EXPECT_TRUE(listener->topDialogArea->isVisible());
    EXPECT_EQ(listener->topDialogText->getCaption().asUTF8(), "Press Enter to Interact");
    // Still the full 8 after a 0.02 s frame: the frame that puts up the hint takes nothing off its
    // timer.
    EXPECT_FLOAT_EQ(listener->topDialogTimer, 8);

    // A value other than 8 makes a restart visible.
    listener->topDialogTimer = 3;
    frame(0.02f);
    EXPECT_FLOAT_EQ(listener->topDialogTimer, 3 - 0.02f) << "shown already: not restarted";

    sign->setInteractFile("SDV-NOINTERACTION");
    // The hint from before must go first, or the area would still be visible while its timer runs.
    listener->clearDialog(listener->topDialogText, listener->topDialogArea);
    frame(0.02f);
    EXPECT_FALSE(listener->topDialogArea->isVisible());
}

TEST_F(ListenerTest, HyperSpeedKeepsTheScaleOfItsConstruction)
{
    EXPECT_NEAR(static_cast<double>(listener->hyperSpeed), 2.0, 1e-12);
    // Changed before the world is reached: a speed worked out anew from the scale would be 4 x
    // 0.24 = 0.96.
    wexmu::setmu(0.24L);
    reachWorld();
    EXPECT_NEAR(static_cast<double>(listener->hyperSpeed), 2.0, 1e-12);
    // The scale is global and outlives this listener.
    wexmu::setmu(0.5L);
}

// The floor material of the media may lack what the frame scrolls; the floor
// then stays still, a line says so, and nothing else changes.
struct FloorFault {
    const char* name;
    // A plain function pointer, so the lambdas given for it must not capture anything.
    void (*spoil)(Ogre::MaterialPtr&);
};

class FloorMaterialFault : public ListenerTest, public testing::WithParamInterface<FloorFault> {};

TEST_P(FloorMaterialFault, LeavesTheFloorStillWithALine)
{
    frame(0); // the menu stage loads the world media
    Ogre::MaterialPtr floor = Ogre::MaterialManager::getSingleton().getByName(
        "sdvBaseBasebas", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    ASSERT_TRUE(floor);
    GetParam().spoil(floor);
    // These frames take the listener on to the world; the line is then looked for in the fifth
    // frame's output alone.
    for (int i = 0; i < 4; ++i)
        frame(0.25f);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(frame(0.02f));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(listener->floorTexture, nullptr);
    EXPECT_NE(out.find("the floor material sdvBaseBasebas has no texture to scroll"), std::string::npos) << out;
    EXPECT_EQ(out.find("GOT THE FLOOR"), std::string::npos);
    listener->stepFromKeys = 1;
    EXPECT_TRUE(frame(0.1f));
    // The scroll value is still counted without a texture to apply it to.
    EXPECT_FLOAT_EQ(listener->floorScroll, -0.02f);
}

// The faults go one level deeper each time: material, technique, pass, texture unit. Renaming
// leaves the object in place but makes the lookup by name fail. The names become part of the test
// names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Faults, FloorMaterialFault,
    testing::Values(
        FloorFault{"NoMaterial", [](Ogre::MaterialPtr& m) { Ogre::MaterialManager::getSingleton().remove(m); }},
        FloorFault{"NoDefaultTechnique", [](Ogre::MaterialPtr& m) { m->getTechnique("Default")->setName("Other"); }},
        FloorFault{"NoMainPass",
                   [](Ogre::MaterialPtr& m) { m->getTechnique("Default")->getPass("Main")->setName("Side"); }},
        FloorFault{"NoTextureUnit",
                   [](Ogre::MaterialPtr& m) { m->getTechnique("Default")->getPass("Main")->removeAllTextureUnitStates(); }}),
    [](const testing::TestParamInfo<FloorFault>& info) { return std::string(info.param.name); });

TEST_F(ListenerTest, AGroundShapeWithNoVerticesOrNodeIsSkipped)
{
    reachWorld();
    sdvPolygonFloor ground("emptyGround", 'y', 0, 0, 0, 10);
    listener->groundShape = &ground;
    EXPECT_TRUE(frame(0.02f));
    // The ground is a local object; the listener must let go of it before it is destroyed.
    listener->groundShape = nullptr;
}
