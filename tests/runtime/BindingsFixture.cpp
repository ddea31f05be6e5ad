/*
 * Drives the in-world listener without real devices: the helpers build OIS events from plain
 * numbers and call the listener's handlers directly. The constructor resets shared state and
 * brings the listener to its world stage; hold() then sets the keys that later poll() and frames()
 * calls run with, and the camera and journal readers show the outcome.
 */
#include "BindingsFixture.h"

#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

#include <algorithm>

BindingsTest::BindingsTest()
{
    // These globals are shared through Instance(), so motions and the depth flag left by an
    // earlier test are cleared first.
    sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
    trs->delTrs();
    trs->indentitySet();
    sdvMainGlobals::Instance()->depthMode = false;
    listener->realMotion = true;
    listener->buildsStartWorld = false; // the tests place the shapes they look at
    // joyAxis() writes by index into this vector, so axes 0 to 3 are the valid ones.
    joyState.mAxes.resize(4);
    // Comes after the listener's flags, which have to be set before the world stage is reached.
    reachWorld();
}

// Replaces the whole set: keys from an earlier call are released, and hold({}) lets go of
// everything.
void BindingsTest::hold(std::initializer_list<OIS::KeyCode> keys)
{
    keyboard.down = std::set<OIS::KeyCode>(keys);
}

bool BindingsTest::poll()
{
    listener->pendingStep = listener->pendingTurn = 0;
    listener->verticalStep = false;
    listener->stepVector = Ogre::Vector3::ZERO;
    Ogre::FrameEvent event;
    event.timeSinceLastEvent = event.timeSinceLastFrame = 0.02f;
    return listener->processUnbufferedKeyInput(event);
}

// Goes on after a frame that returned false, so just the last result counts; n = 0 gives true
// without running a frame.
bool BindingsTest::frames(int n, float seconds)
{
    bool result = true;
    for (int i = 0; i < n; ++i)
        result = frame(seconds);
    return result;
}

void BindingsTest::joyButton(int button, bool pressed)
{
    const OIS::JoyStickEvent event(&joystick, joyState);
    if (pressed)
        listener->buttonPressed(event, button);
    else
        listener->buttonReleased(event, button);
}

// joyState lives on between calls, so an axis stays deflected until it is set again, and button
// events carry it too.
void BindingsTest::joyAxis(int axis, int value)
{
    joyState.mAxes[static_cast<std::size_t>(axis)].abs = value;
    listener->axisMoved(OIS::JoyStickEvent(&joystick, joyState), axis);
}

void BindingsTest::mouseMove(int x, int y, int relX, int relY, int wheel)
{
    OIS::MouseState state;
    state.X.abs = x;
    state.Y.abs = y;
    state.X.rel = relX;
    state.Y.rel = relY;
    state.Z.rel = wheel;
    listener->mouseMoved(OIS::MouseEvent(&mouse, state));
}

// The button is told by id alone; the state's own button bits stay clear even for a press.
void BindingsTest::mouseButton(OIS::MouseButtonID id, bool pressed, int x, int y)
{
    OIS::MouseState state;
    state.X.abs = x;
    state.Y.abs = y;
    const OIS::MouseEvent event(&mouse, state);
    if (pressed)
        listener->mousePressed(event, id);
    else
        listener->mouseReleased(event, id);
}

Ogre::Vector3 BindingsTest::cameraPosition() const
{
    return camera->getParentSceneNode()->getPosition();
}

// Ogre cameras look along their local negative z, so turning that axis by the node's orientation
// gives the view direction.
Ogre::Vector3 BindingsTest::cameraDirection() const
{
    return camera->getParentSceneNode()->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
}

int BindingsTest::interactions() const
{
    return static_cast<int>(std::count(journal.begin(), journal.end(), "interact"));
}
