// The operations that later work fills in: the render hooks of the minimap
// and the minimap.

#include "runtime/sdvListener.h"

#include <OgreCamera.h>
#include <OgreViewport.h>

void sdvListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&) {}
void sdvListener::renderQueueStarted(Ogre::uint8, const Ogre::String&, bool&) {}
// The minimap's own cameras and textures are still to come; the main view
// already keeps to the world's flag, so the footprints stay out of it.
void sdvListener::createGoogleMapa()
{
    if (camera && camera->getViewport())
        camera->getViewport()->setVisibilityMask(1);
}
