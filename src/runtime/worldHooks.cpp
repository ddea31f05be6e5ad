// The operations that later work fills in: the render hooks of the minimap
// and the minimap.

#include "runtime/sdvListener.h"

void sdvListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::renderQueueStarted(Ogre::uint8, const Ogre::String&, bool&) {}
void sdvListener::createGoogleMapa() {}
