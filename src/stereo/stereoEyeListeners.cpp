// The per-eye half of the stereo manager: the listeners that move and skew
// the camera around each eye's viewport update, the render targets rendered
// once per eye, and the re-attachment after a device restore.

#include "stereo/StereoManager.h"

#include "stereo/stereoCameraPose.h"

#include <OgreCamera.h>
#include <OgreCompositorInstance.h>
#include <OgreException.h>
#include <OgreRenderTarget.h>
#include <OgreSceneManager.h>
#include <OgreViewport.h>

#include <vector>

namespace Ogre {

void StereoManager::StereoCameraListener::init(StereoManager* stereoManager, Viewport* eyeViewport,
                                                bool isLeftCamera)
{
    manager = stereoManager;
    viewport = eyeViewport;
    isLeftEye = isLeftCamera;
    // Stays null until the first preViewportUpdate, so a post event without its pre event changes
    // nothing.
    camera = nullptr;
}

void StereoManager::StereoCameraListener::preViewportUpdate(const RenderTargetViewportEvent& evt)
{
    // Listeners hear of every viewport on the target, and both eyes may share one target, so each
    // listener answers only for its own.
    if (evt.source != viewport)
        return;
    camera = viewport->getCamera();
    if (!camera)
        return;
    // The application may have given the viewport another camera since init, and the manager's
    // other methods should work on the one in use.
    manager->setCamera(camera);

    SceneManager* scene = camera->getSceneManager();
    savedSceneMask = scene->getVisibilityMask();
    // The eye's mask can only narrow the scene's: a scene mask of 0xFF with a left mask of 0x0F
    // shows 0x0F.
    scene->setVisibilityMask((isLeftEye ? manager->leftMask : manager->rightMask) & savedSceneMask);

    // A spacing of 0.06 moves the left eye by -0.03 and the right eye by 0.03.
    const Real offset = (isLeftEye ? -0.5f : 0.5f) * manager->getEyesSpacing();

    // The application's own custom projection comes back after the eye.
    savedCustomProjection = camera->isCustomProjectionMatrixEnabled();
    // The matrix matters only if the application had set its own; otherwise postViewportUpdate
    // switches custom projection off and identity merely fills the place.
    savedProjection = savedCustomProjection ? camera->getProjectionMatrix() : Matrix4::IDENTITY;
    if (manager->customProjection) {
        camera->setCustomProjectionMatrix(true, isLeftEye ? manager->leftCustomProjection
                                                          : manager->rightCustomProjection);
    } else {
        savedFrustumOffset = camera->getFrustumOffset();
        // The skew runs against the shift, so both frusta meet at the focal plane: the left eye
        // moves by -0.03 and its frustum offset grows by 0.03. With an infinite focal length the
        // frusta stay parallel.
        if (!manager->focalLengthInfinite)
            camera->setFrustumOffset(savedFrustumOffset - Vector2(offset, 0));
    }

    // Saved before the move, in the same space that setCameraPosition writes, so the restore is
    // exact and no rounding error builds up over the frames.
    savedPosition = stereo::cameraPosition(camera);
    stereo::moveCameraInWorld(camera, offset * camera->getDerivedRight());

    // Comes after the shift and skew, so the dependent targets show this eye's view, and before
    // the viewport renders, so it can use their fresh contents.
    manager->updateAllDependentRenderTargets(isLeftEye);
    manager->chooseDebugPlaneMaterial(isLeftEye);
}

void StereoManager::StereoCameraListener::postViewportUpdate(const RenderTargetViewportEvent& evt)
{
    if (evt.source != viewport || !camera)
        return;
    // Follows the same branch as preViewportUpdate, so customProjection must not change between
    // the two: only that branch's saved values are current.
    if (manager->customProjection)
        camera->setCustomProjectionMatrix(savedCustomProjection, savedProjection);
    else
        camera->setFrustumOffset(savedFrustumOffset);
    stereo::setCameraPosition(camera, savedPosition);
    camera->getSceneManager()->setVisibilityMask(savedSceneMask);
}

void StereoManager::DeviceLostListener::eventOccurred(const String& eventName, const NameValuePairList*)
{
    // Other events are ignored, and so is a restore while no compositor is in use.
    if (eventName != "DeviceRestored" || !manager || !manager->compositorInstance)
        return;
    manager->shutdownListeners();
    manager->initListeners(manager->compositorInstance->getRenderTarget("Stereo/Left")->getViewport(0),
                           manager->compositorInstance->getRenderTarget("Stereo/Right")->getViewport(0));
}

// Either viewport may be null, which leaves that eye without a listener. With inverted eyes the
// left viewport shows the right eye. The viewports are kept so that shutdownListeners can find
// their targets.
void StereoManager::initListeners(Viewport* left, Viewport* right)
{
    if (left) {
        leftCameraListener.init(this, left, !eyesInverted);
        left->getTarget()->addListener(&leftCameraListener);
        leftViewport = left;
    }
    if (right) {
        rightCameraListener.init(this, right, eyesInverted);
        right->getTarget()->addListener(&rightCameraListener);
        rightViewport = right;
    }
}

// Reaches the targets through the viewports, so it must run while those still exist. A repeated
// call does nothing.
void StereoManager::shutdownListeners()
{
    if (leftViewport) {
        leftViewport->getTarget()->removeListener(&leftCameraListener);
        leftViewport = nullptr;
    }
    if (rightViewport) {
        rightViewport->getTarget()->removeListener(&rightCameraListener);
        rightViewport = nullptr;
    }
}

// Runs inside an eye's preViewportUpdate and renders each dependent target for that eye. Each
// viewport's mask is cut down to the eye's for the update and then put back, so 0xF0 with an eye
// mask of 0x30 renders with 0x30.
void StereoManager::updateAllDependentRenderTargets(bool isLeftEye)
{
    const uint32 mask = isLeftEye ? leftMask : rightMask;
    for (auto& dependency : renderTargetDependencies) {
        RenderTarget* target = dependency.first;
        const unsigned short count = target->getNumViewports();
        std::vector<uint32> masks(count);
        for (unsigned short i = 0; i < count; ++i) {
            Viewport* vp = target->getViewport(i);
            masks[i] = vp->getVisibilityMask();
            vp->setVisibilityMask(masks[i] & mask);
        }
        // The update renders before it returns, so the masks can be put back straight after it.
        target->update(true);
        for (unsigned short i = 0; i < count; ++i)
            target->getViewport(i)->setVisibilityMask(masks[i]);
    }
}

void StereoManager::addRenderTargetDependency(RenderTarget* target)
{
    // Adding a target twice would record the flag already switched off as its original one.
    if (renderTargetDependencies.count(target))
        return;
    // It would be updated from inside its own update, without end.
    if (rendersInto(target))
        OGRE_EXCEPT(Exception::ERR_INVALIDPARAMS,
                    "A render target the eyes are rendered into cannot be a dependent render target",
                    "StereoManager::addRenderTargetDependency");
    // The flag is read before it is cleared, since removal and shutdown put this value back.
    renderTargetDependencies[target] = target->isAutoUpdated();
    target->setAutoUpdated(false);
}

// Does nothing for a target that was not added. The map holds plain pointers, so a target has to
// be removed here before it is destroyed.
void StereoManager::removeRenderTargetDependency(RenderTarget* target)
{
    auto found = renderTargetDependencies.find(target);
    if (found == renderTargetDependencies.end())
        return;
    target->setAutoUpdated(found->second);
    renderTargetDependencies.erase(found);
}

} // namespace Ogre
