// The joystick in the world stage: buttons interact, fly, switch the home
// pose and the camera mode; axis 0 walks, axis 1 turns, axes 2 and 3 look
// around. What a held control keeps doing is stored in fields that
// heldJoystickControls turns into requests every frame.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "runtime/cameraRig.h"

#include <algorithm>
#include <cstdio>

namespace {

// Dividing by it turns a raw axis value into a ratio of about -1 to 1.
constexpr long double kAxisRange = 32767;

// The absolute value of an axis, 0 for axes the device does not report.
int axisValue(const OIS::JoyStickEvent& e, int axis)
{
    const auto& axes = e.state.mAxes;
    return axis >= 0 && static_cast<std::size_t>(axis) < axes.size() ? axes[static_cast<std::size_t>(axis)].abs : 0;
}

} // namespace

bool sdvListener::buttonPressed(const OIS::JoyStickEvent&, int button)
{
    // Two steps share a name: the base's frameStep, from walkSpeed, moves the camera in free mode,
    // while the listener's own, from hyperSpeed, moves the world in hyper mode. Events arrive
    // during capture, before normalFrame renews both, so the handlers here still use the last
    // frame's values.
    const float moveScale = ExampleFrameListener::frameStep;
    switch (button) {
    case 0:
        interactOnce();
        break;
    case 1:
        if (hyperMode) {
            verticalStep = true;
            pendingStep = frameStep;
        }
        joyButton1Held = true;
        break;
    case 2:
        if (eyeToggleCooldown <= 0) {
            // Only the first part of the pose is compared: preset A gives way to B, and anything
            // else goes to A.
            homePose = homePose.first == presetPoseA.first ? presetPoseB : presetPoseA;
            placeCamera(camera, homePose);
            eyeToggleCooldown = 1;
        }
        break;
    case 3:
        if (hyperMode) {
            verticalStep = true;
            pendingStep = -frameStep;
        }
        joyButton3Held = true;
        break;
    // Button 4 sinks and 5 rises. Both leave hyper mode, and the held flag lets
    // heldJoystickControls repeat the step.
    case 4:
    case 5:
        hyperMode = false;
        freeMove = true;
        stepVector.y = button == 4 ? -moveScale : moveScale;
        (button == 4 ? joyButton4Held : joyButton5Held) = true;
        break;
    case 6:
        if (hyperMode)
            groundRequest = true;
        break;
    case 7:
        freeMove = false;
        placeCamera(camera, homePose);
        hyperMode = true;
        leaveHelicopterView();
        break;
    default:
        break;
    }
    return true;
}

// Only stops the repeating. After button 4 or 5 the listener stays in free mode until another
// control switches hyperMode on.
bool sdvListener::buttonReleased(const OIS::JoyStickEvent&, int button)
{
    switch (button) {
    case 1: joyButton1Held = false; break;
    case 3: joyButton3Held = false; break;
    case 4: joyButton4Held = false; break;
    case 5: joyButton5Held = false; break;
    default: break;
    }
    return true;
}

bool sdvListener::axisMoved(const OIS::JoyStickEvent& e, int axis)
{
    const long double v = axisValue(e, axis);
    const float moveScale = ExampleFrameListener::frameStep;
    if (axis == 0) {
        // Dead below 4000, at least 5000 beyond it, never more than 0.96.
        joyMoveDir = v < 0 ? -1 : 1;
        long double m = v < 0 ? -v : v;
        if (m < 4000)
            joyMoveDir = 0;
        else if (m < 5000)
            m = 5000;
        // A value of 4500 was raised to 5000 and gives about 0.153; a full 32767 gives 1 and is
        // cut to 0.96. In the dead zone a ratio is stored too, but joyMoveDir is 0, so it is not
        // used.
        const long double r = std::min(m / kAxisRange, 0.96L);
        joyMoveRatio = r;
        // The lower bound keeps a very short frame or a light push from giving a vanishing step.
        const long double s = std::max(frameStep * r, 0.015L * wexmu::getmu());
        if (joyMoveDir != 0) {
            if (hyperMode)
                pendingStep = v < 0 ? -s : s;
            else
                stepVector.z = static_cast<float>(v < 0 ? -(r * moveScale) : r * moveScale);
        }
    } else if (axis == 1) {
        // r becomes the size and g the sign: -16384 gives r of about 0.5 and g of -1.
        long double r = v / kAxisRange;
        long double g = 1;
        joyTurnDir = 1;
        if (r < 0) {
            joyTurnDir = -1;
            g = -1;
            r = -r;
        }
        // 0.15 itself is dead too: no integer value gives it exactly.
        if (r <= 0.15L) {
            joyTurnDir = 0;
        } else if (hyperMode) {
            pendingTurn = g * frameTurn.valueDegrees() * r;
            joyTurnRatio = g * r;
        } else {
            // A positive yaw turns left, whereas a positive pendingTurn turns right, so the sign
            // is reversed here and in the stored ratio.
            yawCamera(camera, frameTurn * static_cast<float>(-g * r));
            joyTurnRatio = -g * r;
        }
    } else if (axis == 2 || axis == 3) {
        // The sign is opposite to the axis: 16384 gives g = -1 and r of about 0.5, so the stored
        // ratio is about -0.1.
        long double r = v / kAxisRange;
        long double g = -1;
        // heldJoystickControls only tests this direction against 0; the sign it applies comes from
        // the ratio.
        int& dir = axis == 2 ? joyPitchDir : joyYawDir;
        dir = -1;
        if (r < 0) {
            dir = 1;
            g = 1;
            r = -r;
        }
        if (r < 0.15L) {
            dir = 0;
        } else {
            lookedAround = true;
            const Ogre::Degree turn = mouseLookRate * static_cast<float>(g * r * 0.2L);
            if (axis == 2)
                pitchCamera(camera, turn);
            else
                yawCamera(camera, turn);
            (axis == 2 ? joyPitchRatio : joyYawRatio) = g * r * 0.2L;
        }
    }
    return true;
}

bool sdvListener::sliderMoved(const OIS::JoyStickEvent&, int index)
{
    std::printf("sld:%d\n", index);
    return true;
}

bool sdvListener::povMoved(const OIS::JoyStickEvent&, int index)
{
    std::printf("povi:%d\n", index);
    return true;
}

// A stick held still sends no new events, so the stored directions and ratios are applied again
// with the current steps.
void sdvListener::heldJoystickControls()
{
    const float moveScale = ExampleFrameListener::frameStep;
    if (joyMoveDir != 0) {
        if (hyperMode)
            pendingStep = std::max(joyMoveRatio * frameStep, 0.015L * wexmu::getmu()) * joyMoveDir;
        else
            stepVector.z = static_cast<float>(joyMoveRatio * moveScale * joyMoveDir);
    }
    if (joyTurnDir != 0) {
        if (hyperMode)
            pendingTurn = joyTurnRatio * frameTurn.valueDegrees();
        else
            yawCamera(camera, frameTurn * static_cast<float>(joyTurnRatio));
    }
    if (joyPitchDir != 0) {
        lookedAround = true;
        pitchCamera(camera, mouseLookRate * static_cast<float>(joyPitchRatio));
    }
    if (joyYawDir != 0) {
        lookedAround = true;
        yawCamera(camera, mouseLookRate * static_cast<float>(joyYawRatio));
    }
    if (joyButton4Held || joyButton5Held) {
        hyperMode = false;
        freeMove = true;
        // With both buttons held, 5 wins and the viewer rises.
        stepVector.y = joyButton5Held ? moveScale : -moveScale;
    }
    // Comes after the walking axis and overwrites its pendingStep, so a vertical step wins.
    // Buttons 4 and 5 have already cleared hyperMode above, which shuts these two out.
    if (hyperMode && joyButton1Held) {
        verticalStep = true;
        pendingStep = frameStep;
    }
    if (hyperMode && joyButton3Held) {
        verticalStep = true;
        pendingStep = -frameStep;
    }
}
