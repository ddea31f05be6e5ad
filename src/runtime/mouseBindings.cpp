// The mouse in the world stage: the left button and moves drive the GUI
// pointer (and a click shows the question of an active question mark), a
// right drag looks around, the wheel raises and lowers the eye.

#include "runtime/sdvListener.h"

#include "gui/GUI.h"
#include "runtime/cameraRig.h"
#include "gui/pixels.h"

bool sdvListener::mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id)
{
    if (id == OIS::MB_Right) {
        rightButtonHeld = true;
    } else if (id == OIS::MB_Left) {
        leftButtonHeld = true;
        // A world's intro is shown: this click only dismisses it.
        if (dismissIntro())
            return true;
        if (overlayGui)
            overlayGui->injectMouse(PanelGUI::toPixel(static_cast<float>(e.state.X.abs)),
                                    PanelGUI::toPixel(static_cast<float>(e.state.Y.abs)), true);
        startQuestioning();
    }
    return true;
}

// The GUI learns of a release with the next move.
bool sdvListener::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID id)
{
    if (id == OIS::MB_Right)
        rightButtonHeld = false;
    else if (id == OIS::MB_Left)
        leftButtonHeld = false;
    return true;
}

bool sdvListener::mouseMoved(const OIS::MouseEvent& e)
{
    if (rightButtonHeld) {
        OnRightDragged(e);
        return true;
    }
    const float x = static_cast<float>(e.state.X.abs);
    const float y = static_cast<float>(e.state.Y.abs);
    if (overlayGui)
        overlayGui->injectMouse(PanelGUI::toPixel(x), PanelGUI::toPixel(y), leftButtonHeld);
    pointerPosition = Ogre::Vector2(x, y);
    if (!freeMove)
        eyeHeight = static_cast<float>(eyeHeight + e.state.Z.rel * 0.003);
    return true;
}

// Hyperbolic mode only pitches (and keeps the pitch); the free camera turns
// both ways and is put back at its pose by the next motion.
void sdvListener::OnRightDragged(const OIS::MouseEvent& e)
{
    const Ogre::Degree pitch = mouseLookRate * static_cast<float>(-e.state.Y.rel);
    if (hyperMode) {
        pitchCamera(camera, pitch);
        hyperPitch += pitch.valueDegrees();
        return;
    }
    lookedAround = true;
    yawCamera(camera, mouseLookRate * static_cast<float>(-e.state.X.rel));
    pitchCamera(camera, pitch);
}
