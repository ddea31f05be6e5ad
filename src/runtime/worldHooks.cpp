// The operations that later work fills in: the render hooks of the minimap,
// the minimap and the footprint map.

#include "runtime/sdvListener.h"

void sdvListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::renderQueueStarted(Ogre::uint8, const Ogre::String&, bool&) {}
void sdvListener::createGoogleMapa() {}
void sdvListener::createPolyMapa() {}
