/*
 * Sets up the world a listener test runs in and drives it frame by frame. The constructor changes
 * process-wide state, the environment and the working folder, and the destructor returns to the
 * old folder. Tests call frame() or reachWorld() and then look at the journal, the scene or the
 * overlays.
 */
#include "ListenerFixture.h"

#include "ProcessState.h"

#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <climits>
#include <cstdlib>
#include <unistd.h>

ListenerTest::ListenerTest() : overlays(std::make_unique<Ogre::OverlaySystem>())
{
    resetProcessState();
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd))
        oldFolder_ = cwd;
    setenv("KLEINWALK_BUNDLE", KW_BUNDLE_DIR, 1);
    // A failure noted here does not stop the constructor; the rest is still built.
    if (chdir(KW_BUNDLE_DIR "/Contents/MacOS") != 0)
        ADD_FAILURE() << "no staged bundle at " KW_BUNDLE_DIR;
    Ogre::SceneNode* shapes = scene()->getRootSceneNode()->createChildSceneNode("sdvNode");
    meshManager = new sdvMeshManager(shapes);
    camera = scene()->createCamera("PlayerCam");
    scene()->getRootSceneNode()->createChildSceneNode("PlayerCamNode")->attachObject(camera);
    listener = std::make_unique<JournalListener>(&window, camera, scene(), InputDevices{&keyboard, &mouse, &joystick},
                                                 journal);
    listener->setMeshManager(meshManager);
}

ListenerTest::~ListenerTest()
{
    // The listener goes first, since it holds the mesh manager and the camera; the engine, in the
    // base class, outlives this body.
    listener.reset();
    delete meshManager;
    overlays.reset();
    resetProcessState();
    if (!oldFolder_.empty() && chdir(oldFolder_.c_str()) != 0)
        ADD_FAILURE() << "cannot return to " << oldFolder_;
}

bool ListenerTest::frame(float seconds)
{
    Ogre::FrameEvent event;
    event.timeSinceLastEvent = event.timeSinceLastFrame = seconds;
    return listener->updateOneFrame(event);
}

// One frame of no length, four of 0.25 s, which add up to 1 s, and a short one after that.
void ListenerTest::reachWorld()
{
    frame(0);
    for (int i = 0; i < 4; ++i)
        frame(0.25f);
    frame(0.02f);
}

Ogre::OverlayElement* ListenerTest::element(const std::string& name)
{
    auto& om = Ogre::OverlayManager::getSingleton();
    // Asks first, because getOverlayElement() throws for an unknown name.
    return om.hasOverlayElement(name) ? om.getOverlayElement(name) : nullptr;
}

Ogre::Overlay* ListenerTest::overlay(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getByName(name);
}
