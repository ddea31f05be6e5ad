// The operations that later work fills in: the script interpreter, the
// render hooks of the minimap, the button actions, the minimap, the footprint
// map and the rover.

#include "runtime/sdvListener.h"

void sdvListener::checkForInteraction() {}
void sdvListener::scriptMode() {}
void sdvListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::renderQueueStarted(Ogre::uint8, const Ogre::String&, bool&) {}
void sdvListener::onButtonPress(PanelGUI::Button*) {}
void sdvListener::createGoogleMapa() {}
void sdvListener::createPolyMapa() {}
void sdvListener::createHyperRover() {}
