// Attaching and removing the compositor that combines the two eyes.

#include "stereo/StereoManager.h"

#include <OgreCompositionPass.h>
#include <OgreCompositionTargetPass.h>
#include <OgreCompositionTechnique.h>
#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>
#include <OgreException.h>
#include <OgreMaterialManager.h>
#include <OgreRenderTarget.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

namespace Ogre {

namespace {
// Adding, enabling and removing all find the compositor by this name.
const char* const kCompositor = "Stereo/BaseCompositor";
}

// Records each piece in a member as soon as it exists, so that shutdownCompositor can undo a run
// that throws halfway.
void StereoManager::initCompositor(Viewport* viewport, const String& materialName, Viewport*& outLeft,
                                   Viewport*& outRight)
{
    CompositorManager& compositors = CompositorManager::getSingleton();
    compositorViewport = viewport;
    // Must be asked before addCompositor, which makes a chain for a viewport that has none.
    createdCompositorChain = !compositors.hasCompositorChain(viewport);
    // Position -1 puts it at the end of the chain, after the effects already there.
    compositorInstance = compositors.addCompositor(viewport, kCompositor, -1);
    if (!compositorInstance)
        OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR, "Cannot create compositor, missing StereoManager resources",
                    "StereoManager::initCompositor");
    // A compositor is added disabled and gets its textures when enabled, so this comes before the
    // eye targets are looked up.
    compositors.setCompositorEnabled(viewport, kCompositor, true);

    MaterialPtr material = MaterialManager::getSingleton().getByName(materialName);
    if (!material)
        OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR, materialName + " not found, missing StereoManager resources",
                    "StereoManager::initCompositor");
    // A compositor without its output pass or its two eye targets is not
    // the stereo one.
    CompositionTargetPass* output = compositorInstance->getTechnique()->getOutputTargetPass();
    RenderTarget* leftTarget = compositorInstance->getRenderTarget("Stereo/Left");
    RenderTarget* rightTarget = compositorInstance->getRenderTarget("Stereo/Right");
    if (!output || output->getPasses().empty() || !leftTarget || !rightTarget || !leftTarget->getNumViewports() ||
        !rightTarget->getNumViewports())
        OGRE_EXCEPT(Exception::ERR_INTERNAL_ERROR, "Cannot create compositor, missing StereoManager resources",
                    "StereoManager::initCompositor");
    // The modes share one compositor and differ in this material: ANAGLYPH_RED_CYAN, for example,
    // puts "Stereo/RedCyanAnaglyph" on the first output pass.
    output->getPasses().front()->setMaterial(material);

    outLeft = leftTarget->getViewport(0);
    outRight = rightTarget->getViewport(0);

    // The listener needs its manager before it is registered, as events may arrive from then on.
    deviceLostListener.init(this);
    if (RenderSystem* renderSystem = Root::getSingleton().getRenderSystem()) {
        renderSystem->addListener(&deviceLostListener);
        deviceLostListenerRegistered = true;
    }
}

// Undoes whatever initCompositor got done, going by the members it set; a second call finds them
// cleared and does nothing.
void StereoManager::shutdownCompositor()
{
    if (compositorViewport) {
        CompositorManager& compositors = CompositorManager::getSingleton();
        // The instance is null when addCompositor failed, yet that call may have made the chain,
        // so the chain is dealt with outside this test.
        if (compositorInstance) {
            compositors.setCompositorEnabled(compositorViewport, kCompositor, false);
            compositors.removeCompositor(compositorViewport, kCompositor);
        }
        // A chain made for the stereo compositor goes with it, so the
        // viewport renders as it did before.
        if (createdCompositorChain && compositors.hasCompositorChain(compositorViewport))
            compositors.removeCompositorChain(compositorViewport);
    }
    if (deviceLostListenerRegistered) {
        if (RenderSystem* renderSystem = Root::getSingleton().getRenderSystem())
            renderSystem->removeListener(&deviceLostListener);
        deviceLostListenerRegistered = false;
    }
    // Cleared so that rendersInto no longer counts the viewport and a device event no longer
    // reaches for the instance.
    compositorInstance = nullptr;
    compositorViewport = nullptr;
    createdCompositorChain = false;
}

} // namespace Ogre

