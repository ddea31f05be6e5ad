// The per-phase scene manager, camera and viewport, and the remaining steps
// of a phase's set-up.

#include "app/ExampleApplication.h"

#include <Bites/OgreBitesConfigDialog.h>
#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlaySystem.h>

// Lets the user choose the settings in the engine's dialog. Cancelling returns false before any
// window is made and leaves mWindow as it was.
bool ExampleApplication::configure()
{
    if (!mRoot->showConfigDialog(OgreBites::getNativeConfigDialog()))
        return false;
    mWindow = mRoot->initialise(true, "OGRE Render Window");
    return true;
}

// Phases other than start-up and main get no scene manager, camera or viewport: these three steps
// return without touching a field.
void ExampleApplication::chooseSceneManager(int phase)
{
    if (phase != kMainPhase && phase != kStartupPhase)
        return;
    // Both phases use the same instance name, and a root refuses a second scene manager under a
    // name it still holds.
    Ogre::SceneManager* scene =
        mRoot->createSceneManager(Ogre::DefaultSceneManagerFactory::FACTORY_TYPE_NAME, "ExampleSMInstance");
    // The overlay system draws as a render queue listener; without this line overlays would not
    // appear in this scene.
    scene->addRenderQueueListener(mOverlaySystem);
    (phase == kMainPhase ? mSceneMgr : mSceneMgr2) = scene;
}

// A camera hangs from a scene node of its own, named after it with "Node";
// placing the camera means placing that node.
void ExampleApplication::createCamera(int phase)
{
    if (phase != kMainPhase && phase != kStartupPhase)
        return;
    Ogre::SceneManager* scene = phase == kMainPhase ? mSceneMgr : mSceneMgr2;
    const char* name = phase == kMainPhase ? "PlayerCam" : "STUPCam";
    Ogre::Camera* camera = scene->createCamera(name);
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode(std::string(name) + "Node");
    node->attachObject(camera);
    node->setPosition(0, 0, 500);
    // From z = 500 towards z = -300 the camera looks along -z.
    node->lookAt(Ogre::Vector3(0, 0, -300), Ogre::Node::TS_WORLD);
    camera->setNearClipDistance(5);
    (phase == kMainPhase ? mCamera : mCamera2) = camera;
}

// Needs the window and the camera of the same phase, so it runs after both exist.
void ExampleApplication::createViewports(int phase)
{
    if (phase != kMainPhase && phase != kStartupPhase)
        return;
    Ogre::RenderWindow* window = phase == kMainPhase ? mWindow : mWindow2;
    Ogre::Camera* camera = phase == kMainPhase ? mCamera : mCamera2;
    Ogre::Viewport* viewport = window->addViewport(camera, 0, 0, 0, 1, 1);
    viewport->setBackgroundColour(Ogre::ColourValue(0, 0, 0, 1));
    // Cast before dividing: 640 / 480 in integers would give 1 instead of about 1.33.
    camera->setAspectRatio(static_cast<float>(viewport->getActualWidth()) /
                           static_cast<float>(viewport->getActualHeight()));
}

void ExampleApplication::createResourceListener() {}

// Parses the scripts of the groups registered so far, so setupResources has to run first.
void ExampleApplication::loadResources() { Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups(); }

void ExampleApplication::destroyScene() {}

void ExampleApplication::createStartupListener()
{
    // The listener keeps working on this phase's window, camera and scene manager, so they must
    // exist by now. The root does not take ownership of a listener added to it.
    mFrameListener2 = new ExampleFrameListener(mWindow2, mCamera2, mSceneMgr2, false, false, false);
    mFrameListener2->showDebugOverlay(false);
    mRoot->addFrameListener(mFrameListener2);
}

void ExampleApplication::createFrameListener()
{
    mFrameListener = new ExampleFrameListener(mWindow, mCamera, mSceneMgr, false, false, false);
    mFrameListener->showDebugOverlay(false);
    mRoot->addFrameListener(mFrameListener);
}
