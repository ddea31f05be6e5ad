// The mouse and joystick maps, fed with synthetic events.

#include "BindingsFixture.h"

#include "geometry/hyperbolic.h"
#include "gui/pixels.h"

#include <OgreSceneNode.h>

#include <ostream>

// One wheel event of 120 raises the eye by 0.36, from 1.5 to 1.86. With freeMove set, the opposite
// turn of -240 must leave that 1.86 as it is.
TEST_F(BindingsTest, TheWheelRaisesTheEyeUnlessInFreeFlight)
{
    mouseMove(10, 20, 0, 0, 120);
    EXPECT_NEAR(listener->eyeHeight, 1.5f + 0.36f, 1e-6f);
    EXPECT_EQ(listener->pointerPosition, Ogre::Vector2(10, 20));
    listener->freeMove = true;
    mouseMove(10, 20, 0, 0, -240);
    EXPECT_NEAR(listener->eyeHeight, 1.86f, 1e-6f);
}

TEST_F(BindingsTest, ARightDragOnlyLooks)
{
    // This move with no button held sets the pointer position that the drag below has to keep.
    mouseMove(100, 200, 0, 0, 0);
    mouseButton(OIS::MB_Right, true);
    ASSERT_TRUE(listener->rightButtonHeld);
    // The event carries a new position, a relative motion and a wheel turn at once, so a single
    // call shows that the position and the eye height both stay put during a right drag.
    mouseMove(300, 400, 5, -10, 120);
    EXPECT_EQ(listener->pointerPosition, Ogre::Vector2(100, 200));
    EXPECT_FLOAT_EQ(listener->eyeHeight, 1.5f);
    // The relative y of -10 becomes a pitch of +1.2, which is 0.12 per unit with the sign turned.
    // The sideways 5 must not set lookedAround in this mode.
    EXPECT_NEAR(listener->hyperPitch, 10 * 0.12f, 1e-5f) << "hyperbolic mode pitches only";
    EXPECT_FALSE(listener->lookedAround);
    listener->hyperMode = false;
    mouseMove(300, 400, 5, 0, 0);
    EXPECT_TRUE(listener->lookedAround);
    mouseButton(OIS::MB_Right, false);
    EXPECT_FALSE(listener->rightButtonHeld);
}

TEST_F(BindingsTest, TheLeftButtonIsHeldUntilReleased)
{
    mouseButton(OIS::MB_Left, true, 5, 6);
    EXPECT_TRUE(listener->leftButtonHeld);
    // The middle press comes between the left press and release to show that it is not taken for
    // the right button.
    mouseButton(OIS::MB_Middle, true);
    mouseButton(OIS::MB_Left, false);
    EXPECT_FALSE(listener->leftButtonHeld);
    EXPECT_FALSE(listener->rightButtonHeld);
}

// Converting a negative, not-a-number or too large float straight to an unsigned integer is
// undefined in C++, so toPixel has to bound the value first. Fractions are cut, 12.9 giving 12,
// and 1e12 stops at the largest 32-bit value.
TEST(PointerPixel, NegativeAndNotANumberBecomeZero)
{
    EXPECT_EQ(PanelGUI::toPixel(-3.5f), 0u);
    EXPECT_EQ(PanelGUI::toPixel(std::nanf("")), 0u);
    EXPECT_EQ(PanelGUI::toPixel(12.9f), 12u);
    EXPECT_EQ(PanelGUI::toPixel(1e12f), 4294967295u);
}

namespace {

// One forward-axis value and what it leaves.
struct ForwardAxis {
    int value;
    int dir;
    // The expected joyMoveRatio. It is kept even in the dead zone, where dir is 0 and no joystick
    // step follows.
    double ratio;
};
// GoogleTest finds this by argument type, so it must stay in the namespace of ForwardAxis;
// failures then show the axis value instead of raw bytes.
void PrintTo(const ForwardAxis& c, std::ostream* os) { *os << "value " << c.value; }

class ForwardAxisMap : public BindingsTest, public ::testing::WithParamInterface<ForwardAxis> {};

} // namespace

TEST_P(ForwardAxisMap, WalksAsTheDeadZoneAndTheCapSay)
{
    const ForwardAxis& c = GetParam();
    joyAxis(0, c.value);
    EXPECT_EQ(listener->joyMoveDir, c.dir);
    EXPECT_NEAR(static_cast<double>(listener->joyMoveRatio), c.ratio, 1e-12);
    const long double frameStep = listener->frameStep;
    // A live axis moves by its share of the frame step, but by no less than 0.0075, in the
    // direction of dir.
    const long double expected = c.dir * std::max(c.ratio * static_cast<double>(frameStep), 0.015 * 0.5);
    // The up key puts a step of its own into pendingStep during poll. heldJoystickControls has to
    // run after poll, or the keys would have the last word.
    hold({OIS::KC_UP});
    poll();
    listener->heldJoystickControls();
    if (c.dir == 0)
        EXPECT_NEAR(static_cast<double>(listener->pendingStep), -static_cast<double>(frameStep) * 0.4, 1e-9)
            << "the keys' step stands";
    else
        EXPECT_NEAR(static_cast<double>(listener->pendingStep), static_cast<double>(expected), 1e-12)
            << "the joystick overrides the keys and ignores the walk factor";
}

// The pair 3999 and 4000 brackets the dead zone. Just past it the ratio is lifted to 5000/32767,
// about 0.153; 20000 passes unchanged at about 0.61, and both ends of the range stop at 0.96.
INSTANTIATE_TEST_SUITE_P(Joystick, ForwardAxisMap,
                         ::testing::Values(ForwardAxis{3999, 0, 3999 / 32767.0}, ForwardAxis{-3999, 0, 3999 / 32767.0},
                                           ForwardAxis{4000, 1, 5000 / 32767.0},
                                           ForwardAxis{-4000, -1, 5000 / 32767.0},
                                           ForwardAxis{20000, 1, 20000 / 32767.0}, ForwardAxis{32767, 1, 0.96},
                                           ForwardAxis{-32768, -1, 0.96}));

// 0.15 of 32767 is 4915.05, so 4915 is still dead and 4916 is the first live value.
TEST_F(BindingsTest, TheTurnAxisIsDeadUpTo0Point15AndTheLookAxesFrom0Point15)
{
    const double rate = listener->frameTurn.valueDegrees();
    for (const auto& [value, turns] : {std::pair{4915, false}, {4916, true}, {-4915, false}, {-32767, true}}) {
        listener->pendingTurn = 0;
        joyAxis(1, value);
        EXPECT_EQ(listener->joyTurnDir, turns ? (value < 0 ? -1 : 1) : 0) << value;
        EXPECT_NEAR(static_cast<double>(listener->pendingTurn), turns ? rate * value / 32767.0 : 0, 1e-9) << value;
        for (int look : {2, 3}) {
            joyAxis(look, value);
            const int dir = look == 2 ? listener->joyPitchDir : listener->joyYawDir;
            // The look axes run opposite to the turn axis: a positive value gives -1 here but +1
            // in joyTurnDir.
            EXPECT_EQ(dir, turns ? (value < 0 ? 1 : -1) : 0) << "look axis " << look << " at " << value;
        }
    }
    // The loop ends on -32767, so this is the pitch ratio at full deflection.
    EXPECT_NEAR(static_cast<double>(listener->joyPitchRatio), 0.2, 1e-12);
    EXPECT_TRUE(listener->lookedAround);
}

// Button 1 alone leaves plus one frame step and button 3 minus one. With both held the result is
// button 3's whole step, not a sum of zero.
TEST_F(BindingsTest, HeldFlightButtonsStepVerticallyTheUpwardOneLast)
{
    joyButton(1, true);
    joyButton(3, true);
    hold({});
    poll();
    listener->heldJoystickControls();
    EXPECT_TRUE(listener->verticalStep);
    EXPECT_EQ(listener->pendingStep, -listener->frameStep);
    joyButton(3, false);
    poll();
    listener->heldJoystickControls();
    EXPECT_EQ(listener->pendingStep, listener->frameStep);
    joyButton(1, false);
    poll();
    listener->heldJoystickControls();
    EXPECT_FALSE(listener->verticalStep);
}

TEST_F(BindingsTest, Buttons4And5FlyTheFreeCameraAnd7ReturnsToHyperbolicMode)
{
    joyButton(5, true);
    EXPECT_FALSE(listener->hyperMode);
    EXPECT_TRUE(listener->freeMove);
    // The qualified name reads the base class's member, even where a derived class declares
    // another frameStep.
    EXPECT_FLOAT_EQ(listener->stepVector.y, listener->ExampleFrameListener::frameStep);
    joyButton(5, false);
    joyButton(4, true);
    EXPECT_FLOAT_EQ(listener->stepVector.y, -listener->ExampleFrameListener::frameStep);
    joyButton(4, false);
    joyButton(7, true);
    EXPECT_TRUE(listener->hyperMode);
    EXPECT_FALSE(listener->freeMove);
    joyButton(6, true);
    EXPECT_TRUE(listener->groundRequest);
}

// Without the cooldown the second press would switch straight back, and the home pose would be
// zero again.
TEST_F(BindingsTest, Button2SwitchesTheHomePoseOncePerSecond)
{
    listener->presetPoseB = {Ogre::Vector3(1, 2, 3), Ogre::Vector3(4, 2, 3)};
    joyButton(2, true);
    joyButton(2, true);
    EXPECT_EQ(listener->homePose.first, Ogre::Vector3(1, 2, 3));
    EXPECT_EQ(cameraPosition(), Ogre::Vector3(1, 2, 3));
    // Clearing the cooldown stands in for a second of waiting; the next press then returns to the
    // first pose.
    listener->eyeToggleCooldown = 0;
    joyButton(2, true);
    EXPECT_EQ(listener->homePose.first, Ogre::Vector3::ZERO);
}

TEST_F(BindingsTest, Button0InteractsOncePerSecond)
{
    // Emptied first, so that nothing noted before the two presses is counted.
    journal.clear();
    joyButton(0, true);
    joyButton(0, true);
    EXPECT_EQ(interactions(), 1);
}
