// The minimap and the compass over the top-right corner of the view. Each is
// drawn into a texture of its own, in the frames where what it shows has
// changed, by a camera looking straight down from above the viewer and turned
// with the viewer's heading, and shown on a screen rectangle whose material
// carries that texture. Visibility
// masks keep each camera to its own things: the main view sees the world
// (1), the minimap the footprints and its floor (2), the compass the rose and
// the heading arrow (4). The screens, which every mask sees, and the manual
// are hidden while the textures are drawn.

#include "runtime/sdvListener.h"

#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRectangle2D.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <cstdio>

namespace {

constexpr Ogre::uint8 kMapQueue = 99;
constexpr Ogre::uint8 kCompassQueue = 104; // the depth buffer is cleared as it starts
constexpr Ogre::uint32 kMainMask = 1, kMapMask = 2, kCompassMask = 4;
constexpr float kMapHeight = 30, kCompassHeight = 2;

// A texture the size of the window for a camera to draw into, in the default
// group; its render target, or null where there is no render system to draw
// with (the texture is then not made).
Ogre::RenderTexture* windowSizedTarget(const std::string& name, Ogre::RenderWindow* window, Ogre::TexturePtr& texture)
{
    if (!Ogre::Root::getSingleton().getRenderSystem()) {
        std::fprintf(stderr, "KleinWalk: no render system to draw %s with: the corner view stays empty\n",
                     name.c_str());
        return nullptr;
    }
    texture = Ogre::TextureManager::getSingleton().createManual(
        name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, Ogre::TEX_TYPE_2D, window->getWidth(),
        window->getHeight(), 0, Ogre::PF_R8G8B8, Ogre::TU_RENDERTARGET);
    const Ogre::HardwarePixelBufferSharedPtr& buffer = texture->getBuffer();
    Ogre::RenderTexture* target = buffer ? buffer->getRenderTarget() : nullptr;
    if (!target)
        std::fprintf(stderr, "KleinWalk: the render system gives the texture %s nothing to draw into: "
                             "the corner view stays empty\n", name.c_str());
    return target;
}

// A camera on a node of its own (named after it with "Node").
Ogre::Camera* cameraAbove(Ogre::SceneManager* scene, const std::string& name, const Ogre::Camera* mainCamera)
{
    Ogre::Camera* camera = scene->createCamera(name);
    camera->setAspectRatio(mainCamera->getAspectRatio());
    camera->setNearClipDistance(0.1f);
    camera->setFarClipDistance(4000);
    scene->getRootSceneNode()->createChildSceneNode(name + "Node", Ogre::Vector3(0, 20, 0))->attachObject(camera);
    return camera;
}

Ogre::Viewport* addCornerView(Ogre::RenderTexture* target, Ogre::Camera* camera, const Ogre::ColourValue& background,
                              Ogre::uint32 mask)
{
    if (!target)
        return nullptr;
    Ogre::Viewport* view = target->addViewport(camera, 0, 0, 0, 1, 1);
    view->setClearEveryFrame(true, Ogre::FBT_COLOUR | Ogre::FBT_DEPTH);
    view->setBackgroundColour(background);
    view->setOverlaysEnabled(false);
    view->setSkiesEnabled(false);
    view->setShadowsEnabled(false);
    view->setVisibilityMask(mask);
    target->setAutoUpdated(true);
    return view;
}

// The rectangle over the top-right corner, on the node, its material showing
// the texture. Null when the material is missing.
Ogre::Rectangle2D* cornerScreen(Ogre::SceneNode* node, const std::string& materialName, const Ogre::TexturePtr& texture,
                                Ogre::uint8 queue)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(
        materialName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!material) {
        std::fprintf(stderr, "KleinWalk: the material %s is missing: %s shows nothing\n", materialName.c_str(),
                     node->getName().c_str());
        return nullptr;
    }
    // The texture lives in the default group, which the material's own
    // group does not search: it is put on the first unit here.
    for (Ogre::Technique* technique : material->getTechniques()) {
        if (!texture || technique->getNumPasses() == 0)
            continue;
        Ogre::Pass* pass = technique->getPass(0);
        Ogre::TextureUnitState* unit =
            pass->getNumTextureUnitStates() > 0 ? pass->getTextureUnitState(0) : pass->createTextureUnitState();
        unit->setTexture(texture);
    }
    material->load();
    auto* screen = OGRE_NEW Ogre::Rectangle2D(true); // the listener deletes it as it goes
    screen->setCorners(0.3f, 1, 1, 0.3f);
    screen->setCastShadows(false);
    screen->setRenderQueueGroup(queue);
    screen->setBoundingBox(Ogre::AxisAlignedBox(-100000, -100000, -100000, 100000, 100000, 100000));
    screen->setMaterial(material);
    node->attachObject(screen);
    return screen;
}

// An entity of a mesh of the bundle; null, with a message, when the mesh
// cannot be read.
Ogre::Entity* bundleEntity(Ogre::SceneManager* scene, const std::string& name, const std::string& mesh)
{
    try {
        return name.empty() ? scene->createEntity(mesh) : scene->createEntity(name, mesh);
    } catch (const Ogre::Exception& e) {
        std::fprintf(stderr, "KleinWalk: the mesh %s cannot be used (%s): the corner view goes without it\n",
                     mesh.c_str(), e.getDescription().c_str());
        return nullptr;
    }
}

Ogre::SceneNode* rootChild(Ogre::SceneManager* scene, const std::string& name)
{
    return scene->getRootSceneNode()->createChildSceneNode(name, Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
}

// Straight down from the height, the top of the picture turned by the yaw.
void lookDown(Ogre::Camera* camera, float height, const Ogre::Radian& yaw)
{
    Ogre::SceneNode* node = camera ? camera->getParentSceneNode() : nullptr;
    if (!node)
        return;
    node->setPosition(0, height, 0);
    node->setOrientation(Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3::UNIT_X));
    node->yaw(yaw, Ogre::Node::TS_PARENT);
}

} // namespace

void sdvListener::createGoogleMapa()
{
    Ogre::TexturePtr mapTexture;
    Ogre::RenderTexture* mapTarget = windowSizedTarget("RttTex", window, mapTexture);
    mapCamera = cameraAbove(sceneManager, "googleMapaCamera", camera);
    if (camera->getViewport())
        camera->getViewport()->setVisibilityMask(kMainMask);
    mapView = addCornerView(mapTarget, mapCamera, Ogre::ColourValue(1, 1, 0.9f, 1), kMapMask);
    mapScreen = cornerScreen(rootChild(sceneManager, "MiniScreenNode"), "Sondravela/googleMapaMat",
                             mapTexture, kMapQueue);
    if (mapTarget)
        mapTarget->addListener(this);

    Ogre::TexturePtr compassTexture;
    Ogre::RenderTexture* compassTarget = windowSizedTarget("RttTexCompass", window, compassTexture);
    compassCamera = cameraAbove(sceneManager, "googleMapaCameraCompass", camera);
    compassView = addCornerView(compassTarget, compassCamera, Ogre::ColourValue(1, 1, 1, 0), kCompassMask);
    if (!miniRoseNode) {
        Ogre::Entity* rose = bundleEntity(sceneManager, "NEWcuatrovientos", "cuatrovientosNew.mesh");
        Ogre::Entity* arrow = rose ? bundleEntity(sceneManager, "NEWtriangvientos", "cuatrovientosNew.mesh") : nullptr;
        if (arrow) {
            rose->setRenderQueueGroup(kCompassQueue);
            miniRoseNode = rootChild(sceneManager, "NEWcuatrovientosNode");
            miniRoseNode->attachObject(rose);
            rose->setVisibilityFlags(kCompassMask);
            miniRoseNode->translate(0, -0.5f, 0, Ogre::Node::TS_PARENT);

            arrow->setRenderQueueGroup(kCompassQueue);
            miniArrowNode = rootChild(sceneManager, "NEWtriangvientosNode");
            miniArrowNode->attachObject(arrow);
            arrow->setVisibilityFlags(kCompassMask);
            arrow->setMaterialName("triangnewMat", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
            miniArrowNode->translate(0, -1, 0, Ogre::Node::TS_PARENT);
        } else if (rose) {
            sceneManager->destroyEntity(rose);
        }
    }
    compassScreenNode = rootChild(sceneManager, "MiniScreenNodeComp");
    compassScreen = cornerScreen(compassScreenNode, "Sondravela/googleMapaCompass", compassTexture,
                                 kCompassQueue);
    if (compassTarget)
        compassTarget->addListener(this);

    if (!mapFloorNode) {
        if (Ogre::Entity* floor = bundleEntity(sceneManager, "", "sdvPisoRojo.mesh")) {
            mapFloorNode = rootChild(sceneManager, "pisoRojo");
            mapFloorNode->attachObject(floor);
            floor->setVisibilityFlags(kMapMask);
            mapFloorNode->setScale(10, 10, 10);
        }
    }
}

// What the corner cameras see: the screens and the manual, hidden while
// they draw, left out.
CornerSight::Scene sdvListener::cornerScene() const
{
    return CornerSight::Scene{sceneManager, meshManager->shapes,
                              {mapScreen ? mapScreen->getParentSceneNode() : nullptr, compassScreenNode, manualNode},
                              &footprintBatch};
}

void sdvListener::cornerViewsStep()
{
    const float yaw = viewerYaw().valueRadians();
    if (mapView)
        mapView->setAutoUpdated(mapSight.changed(cornerScene(), kMapMask, yaw));
    if (compassView)
        compassView->setAutoUpdated(compassSight.changed(cornerScene(), kCompassMask, yaw));
}

void sdvListener::cornerViewsUnderLoader()
{
    if (mapView) {
        mapView->setAutoUpdated(false);
        mapSight.forget();
    }
    if (compassView)
        compassView->setAutoUpdated(compassSight.changed(cornerScene(), kCompassMask, viewerYaw().valueRadians()));
}

void sdvListener::forgetCornerTargets()
{
    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (!textures)
        return;
    for (const char* name : {"RttTex", "RttTexCompass"}) {
        Ogre::TexturePtr texture =
            textures->getByName(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        const Ogre::HardwarePixelBufferSharedPtr& buffer =
            texture ? texture->getBuffer() : Ogre::HardwarePixelBufferSharedPtr();
        if (Ogre::RenderTexture* target = buffer ? buffer->getRenderTarget() : nullptr)
            target->removeListener(this);
    }
}

// The main camera's heading: the yaw of its orientation (its node's, on
// which it hangs).
Ogre::Radian sdvListener::viewerYaw() const
{
    const Ogre::SceneNode* node = camera ? camera->getParentSceneNode() : nullptr;
    return node ? node->getOrientation().getYaw() : Ogre::Radian(0);
}

void sdvListener::preRenderTargetUpdate(const Ogre::RenderTargetEvent& event)
{
    if (mapView && event.source == mapView->getTarget())
        footprintBatch.refresh();
    if (mapScreen)
        mapScreen->setVisible(false);
    if (compassScreenNode)
        compassScreenNode->setVisible(false, true);
    const Ogre::Radian yaw = viewerYaw();
    lookDown(mapCamera, kMapHeight, yaw);
    lookDown(compassCamera, kCompassHeight, yaw);
    // The arrow turns with the compass camera, so that it keeps pointing up
    // on the compass screen.
    if (miniArrowNode)
        miniArrowNode->setOrientation(Ogre::Quaternion(yaw, Ogre::Vector3::UNIT_Y));
    if (manualNode)
        manualNode->setVisible(false, true);
}

void sdvListener::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    if (mapScreen)
        mapScreen->setVisible(true);
    if (compassScreenNode)
        compassScreenNode->setVisible(true, true);
    if (manualNode)
        manualNode->setVisible(manualShown, true);
}

// The compass lies over everything: its queue starts on a cleared depth
// buffer, in the compass texture and in the main view alike. In a loader
// frame the window's queues under the overlays' are covered by the opaque
// loader and are skipped.
void sdvListener::renderQueueStarted(Ogre::uint8 queueGroupId, const Ogre::String&, bool& skipThisInvocation)
{
    skipThisInvocation = false;
    if (drawingUnderLoader && queueGroupId < Ogre::RENDER_QUEUE_OVERLAY) {
        const Ogre::Viewport* view = sceneManager->getCurrentViewport();
        skipThisInvocation = view && view->getTarget() == window;
        return;
    }
    if (queueGroupId != kCompassQueue)
        return;
    if (Ogre::RenderSystem* renderSystem = Ogre::Root::getSingleton().getRenderSystem())
        renderSystem->clearFrameBuffer(Ogre::FBT_DEPTH, Ogre::ColourValue::Black, 1.0f, 0);
}
