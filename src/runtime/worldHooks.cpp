// The operations that later work fills in: the key, mouse and joystick bindings, the viewer's motion and control points,
// the script interpreter, the render hooks of the minimap, the button
// actions, the minimap, the footprint map and the rover. Until then the world
// is empty and only Escape acts.

#include "runtime/sdvListener.h"

// Escape ends the run.
bool sdvListener::processUnbufferedKeyInput(const Ogre::FrameEvent&)
{
    return !(keyboard && keyboard->isKeyDown(OIS::KC_ESCAPE));
}

bool sdvListener::mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) { return true; }
bool sdvListener::mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) { return true; }
bool sdvListener::mouseMoved(const OIS::MouseEvent&) { return true; }
void sdvListener::moveCamera() {}
void sdvListener::checkForInteraction() {}
void sdvListener::scriptMode() {}
bool sdvListener::buttonPressed(const OIS::JoyStickEvent&, int) { return true; }
bool sdvListener::buttonReleased(const OIS::JoyStickEvent&, int) { return true; }
bool sdvListener::axisMoved(const OIS::JoyStickEvent&, int) { return true; }
bool sdvListener::sliderMoved(const OIS::JoyStickEvent&, int) { return true; }
bool sdvListener::povMoved(const OIS::JoyStickEvent&, int) { return true; }
void sdvListener::checkPtoControl() {}
void sdvListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::renderQueueStarted(Ogre::uint8, const Ogre::String&, bool&) {}
void sdvListener::onButtonPress(PanelGUI::Button*) {}
void sdvListener::createGoogleMapa() {}
void sdvListener::createPolyMapa() {}
void sdvListener::createHyperRover() {}
