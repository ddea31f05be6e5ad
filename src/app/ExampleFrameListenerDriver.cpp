// The built-in keyboard-and-mouse camera driver of the frame-listener base.
// Both listeners of the application switch it off; it stays so that a plain
// listener can still fly its camera.

#include "app/ExampleFrameListener.h"

#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>
#include <OgreStringConverter.h>

#include <cstdio>

namespace {
bool displayCameraDetails = false; // shared by every listener
}

bool ExampleFrameListener::anyUnbuffered() const
{
    // A missing device counts as buffered, so with no devices at all the result is false and the
    // camera is left alone.
    return (mouse && !mouse->buffered()) || (keyboard && !keyboard->buffered()) ||
           (joystick && !joystick->buffered());
}

bool ExampleFrameListener::frameRenderingQueued(const Ogre::FrameEvent& evt)
{
    // Returns before the captures, so a listener that sets this flag reads its devices itself.
    if (skipSampleFrame)
        return true;
    std::printf("\nI SHOULDNT BE HERE");
    if (window->isClosed())
        return false;
    // Capture comes before any polling, since the key and mouse states read further down are those
    // of the last capture. Buffered devices deliver their events from inside these calls.
    if (keyboard)
        keyboard->capture();
    if (mouse)
        mouse->capture();
    if (joystick)
        joystick->capture();

    const bool unbuffered = anyUnbuffered();
    if (unbuffered) {
        // Runs down to just below 0 and stops. The toggle keys wait for it, so a held F, which
        // sets it to 1, switches about once a second.
        if (keyDelay >= 0)
            keyDelay -= evt.timeSinceLastFrame;
        // A frame of zero length would give no movement, so a small fixed step stands in.
        // Otherwise steps scale with time: at 0.02 s and the default speeds, 40 * 0.02 * 0.3 =
        // 0.24 units and 24 * 0.02 = 0.48 degrees.
        if (evt.timeSinceLastFrame == 0) {
            frameStep = 0.2f;
            frameTurn = Ogre::Degree(0.1f);
        } else {
            frameStep = walkSpeed * evt.timeSinceLastFrame * 0.3f;
            frameTurn = turnSpeed * evt.timeSinceLastFrame;
        }
        // Cleared for each frame, because the mouse adds to stepVector and would otherwise build
        // on the last frame's movement.
        yawStep = 0;
        pitchStep = 0;
        stepVector = Ogre::Vector3::ZERO;
    }
    // Keys go before the mouse: they assign to stepVector while a mouse drag adds to it, so the
    // other order would let a held key wipe out the drag.
    if (keyboard && !keyboard->buffered() && !processUnbufferedKeyInput(evt))
        return false;
    if (mouse && !mouse->buffered() && !processUnbufferedMouseInput(evt))
        return false;
    if (unbuffered)
        moveCamera();
    return true;
}

bool ExampleFrameListener::processUnbufferedKeyInput(const Ogre::FrameEvent&)
{
    auto down = [this](OIS::KeyCode k) { return keyboard && keyboard->isKeyDown(k); };
    // Opposite keys do not cancel out; the later test wins, so A with D moves right and W with S
    // moves back.
    if (down(OIS::KC_A))
        stepVector.x = -frameStep;
    if (down(OIS::KC_D))
        stepVector.x = frameStep;
    if (down(OIS::KC_UP) || down(OIS::KC_W))
        stepVector.z = -frameStep;
    if (down(OIS::KC_DOWN) || down(OIS::KC_S))
        stepVector.z = frameStep;
    // Vertical movement needs freeMove, which stays on after the key is released, until M clears
    // it. Without it moveCamera resets the height.
    if (down(OIS::KC_PGUP)) {
        freeMove = true;
        stepVector.y = frameStep;
    }
    if (down(OIS::KC_PGDOWN)) {
        freeMove = true;
        stepVector.y = -frameStep;
    }
    if (down(OIS::KC_M))
        freeMove = false;
    Ogre::SceneNode* node = camera->getParentSceneNode();
    // Turning by key acts on the node at once and does not go through yawStep, which belongs to
    // the mouse.
    if (down(OIS::KC_RIGHT) && node)
        node->yaw(-frameTurn);
    if (down(OIS::KC_LEFT) && node)
        node->yaw(frameTurn);
    // False travels up through frameRenderingQueued, which then skips moveCamera for this frame.
    if (down(OIS::KC_ESCAPE) || down(OIS::KC_Q))
        return false;
    if (down(OIS::KC_F) && keyDelay <= 0) {
        statsShown = !statsShown;
        keyDelay = 1;
    }
    if (down(OIS::KC_T) && keyDelay <= 0) {
        Ogre::TextureFilterOptions mode = Ogre::TFO_BILINEAR;
        // textureFiltering holds the mode in force, so each case sets the one after it: 1 to 2, 2
        // to 3, 3 back to 1. Anisotropy is 8 in mode 3 and 1 in the others.
        switch (textureFiltering) {
        case 1: mode = Ogre::TFO_TRILINEAR; textureFiltering = 2; anisotropy = 1; break;
        case 2: mode = Ogre::TFO_ANISOTROPIC; textureFiltering = 3; anisotropy = 8; break;
        default: mode = Ogre::TFO_BILINEAR; textureFiltering = 1; anisotropy = 1; break;
        }
        Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(mode);
        Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(static_cast<unsigned>(anisotropy));
        keyDelay = 1;
    }
    if (down(OIS::KC_SYSRQ) && keyDelay <= 0) {
        // Counted up before use, so a new listener's first picture is screenshot_1.png.
        ++screenshotCount;
        const std::string name = "screenshot_" + std::to_string(screenshotCount) + ".png";
        window->writeContentsToFile(name);
        keyDelay = 0.5f;
        statusText = "Saved: " + name;
    }
    if (down(OIS::KC_R) && keyDelay <= 0) {
        polygonModeIndex = (polygonModeIndex + 1) % 3;
        const Ogre::PolygonMode modes[] = {Ogre::PM_SOLID, Ogre::PM_WIREFRAME, Ogre::PM_POINTS};
        camera->setPolygonMode(modes[polygonModeIndex]);
        keyDelay = 0.5f;
    }
    if (down(OIS::KC_P) && keyDelay <= 0) {
        displayCameraDetails = !displayCameraDetails;
        keyDelay = 0.5f;
        if (!displayCameraDetails)
            statusText = "";
    }
    // Rewritten on each call while the details are on, so the pose replaces a "Saved:" message set
    // just above.
    if (displayCameraDetails)
        statusText = "P: " + Ogre::StringConverter::toString(camera->getDerivedPosition()) + " " +
                     "O: " + Ogre::StringConverter::toString(camera->getDerivedOrientation());
    return true;
}

bool ExampleFrameListener::processUnbufferedMouseInput(const Ogre::FrameEvent&)
{
    if (!mouse)
        return true;
    const OIS::MouseState& ms = mouse->getMouseState();
    // With the right button held the mouse slides the camera, otherwise it turns it. Moving 10
    // counts to the right gives 1.3 units sideways or a yaw of -1.3 degrees; Y is negated because
    // it grows downwards on the screen.
    if (ms.buttonDown(OIS::MB_Right)) {
        stepVector.x += static_cast<float>(ms.X.rel) * 0.13f;
        stepVector.y += static_cast<float>(ms.Y.rel) * -0.13f;
    } else {
        yawStep = Ogre::Degree(-static_cast<float>(ms.X.rel) * 0.13f);
        pitchStep = Ogre::Degree(-static_cast<float>(ms.Y.rel) * 0.13f);
    }
    return true;
}

// The camera hangs from a scene node of its own; moving the camera moves that node.
void ExampleFrameListener::moveCamera()
{
    Ogre::SceneNode* node = camera->getParentSceneNode();
    if (!node)
        return;
    // The turn comes first, so the local translation below already follows the new heading.
    node->yaw(yawStep);
    node->pitch(pitchStep);
    node->translate(stepVector, Ogre::Node::TS_LOCAL);
    // Walking mode pins the height to 3 after the move, so looking up or down while moving forward
    // cannot lift or sink the camera.
    if (!freeMove) {
        const Ogre::Vector3 p = node->getPosition();
        node->setPosition(p.x, 3, p.z);
    }
}
