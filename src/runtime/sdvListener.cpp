#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "platform/plimoMacBundlePath.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreConfigFile.h>
#include <OgreResourceGroupManager.h>

sdvListener::sdvListener(Ogre::RenderWindow* window, Ogre::Camera* camera, Ogre::SceneManager* sceneManager)
    : ExampleFrameListener(window, camera, sceneManager, false, true, true)
{
}

sdvListener::~sdvListener() = default;

bool sdvListener::frameRenderingQueued(const Ogre::FrameEvent&) { return true; }

bool sdvListener::processUnbufferedKeyInput(const Ogre::FrameEvent&) { return true; }

void sdvListener::setMeshManager(sdvMeshManager* manager)
{
    meshManager = manager;
    shapeNode = manager ? manager->node : nullptr;
}

void sdvListener::setupSdvResources()
{
    const std::string base = macBundlePath_plimo() + "/Contents/MacOS/";
    Ogre::ConfigFile list;
    list.load(base + "resources.cfg", "\t:=", true);
    // As with the shell's own folders, every group lives in the global pool.
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    for (const char* group : {"SONDRAVELARES", "Custom"})
        if (!groups.resourceGroupExists(group))
            groups.createResourceGroup(group, true);
    for (const auto& [section, settings] : list.getSettingsBySection()) {
        if (section.empty())
            continue;
        if (!groups.resourceGroupExists(section))
            groups.createResourceGroup(section, true);
        for (const auto& [type, path] : settings)
            groups.addResourceLocation(base + path, type, section, false);
    }
    groups.initialiseResourceGroup("SONDRAVELARES");
    groups.initialiseResourceGroup("Custom");
}

// A green triangular prism a few units ahead of the viewer, from below to
// above the eye, to show the Klein view at work.
void sdvListener::addPrism()
{
    if (!meshManager)
        return;
    const long double mu = wexmu::getmu();
    auto* prism = new sdvExtrude("kleinPrism", 'y', 0.5, 1, 1, 10);
    prism->setMat("Sondravela/todoverde");
    prism->setHeight(2);
    prism->setDelta(1);
    prism->setTexPerFace(true);
    prism->setTexRepeat(1);
    prism->setBaseManually({PlimoVector4(6 * mu, -mu, 0, 1), PlimoVector4(7 * mu, -mu, -0.5L * mu, 1),
                            PlimoVector4(7 * mu, -mu, 0.5L * mu, 1)});
    prism->create();
    prism->draw(shapeNode, sceneManager);
    meshManager->add(prism, prism->name, true);
}

bool sdvListener::updateOneFrame(const Ogre::FrameEvent& evt)
{
    switch (mode) {
    case kMenuMode:
        setupSdvResources();
        addPrism();
        mode = kWorldMode;
        return true;
    case kWorldMode:
        return worldFrame(evt);
    default:
        return false;
    }
}

bool sdvListener::worldFrame(const Ogre::FrameEvent& evt)
{
    if (meshManager) {
        meshManager->prepareForWorking();
        sdvMainGlobals::Instance()->frameTime = evt.timeSinceLastFrame;
    }
    captureEvents();
    if (meshManager) {
        meshManager->updateAll();
        meshManager->moveAllCamera(PlimoVector4(0, 0, 0), true);
        meshManager->moveAllCameraAlt(PlimoVector4(0, 0, 0), true);
        meshManager->prepareForRendering();
    }
    return !(keyboard && keyboard->isKeyDown(OIS::KC_ESCAPE));
}
