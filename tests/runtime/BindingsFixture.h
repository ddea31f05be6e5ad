#pragma once
// The in-world listener in its world stage with its real motion and
// control-point steps, for the key, mouse and joystick bindings and the
// viewer's motion.

#include "ListenerFixture.h"

#include <OIS/OISJoyStick.h>
#include <OIS/OISMouse.h>

#include <initializer_list>

class BindingsTest : public ListenerTest {
protected:
    BindingsTest();

    // Only these keys are held.
    void hold(std::initializer_list<OIS::KeyCode> keys);
    // The key handler once, on the requests the frame loop would clear
    // first, with the move and turn scales of the last frame.
    bool poll();
    // Frames of this length with the held keys; the last frame's result.
    bool frames(int n, float seconds);

    void joyButton(int button, bool pressed);
    void joyAxis(int axis, int value);
    void mouseMove(int x, int y, int relX, int relY, int wheel);
    void mouseButton(OIS::MouseButtonID id, bool pressed, int x = 0, int y = 0);

    Ogre::Vector3 cameraPosition() const;
    Ogre::Vector3 cameraDirection() const;
    int interactions() const;

    OIS::JoyStickState joyState;
};
