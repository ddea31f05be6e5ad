// Construction, lifecycle and the engine hooks that do no work of their own.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "gui/GUI.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvMeshManager.h"

#include <OgreRectangle2D.h>
#include <OgreRenderWindow.h>

#include <cstdio>

sdvListener::sdvListener(Ogre::RenderWindow* window_, Ogre::Camera* camera_, Ogre::SceneManager* sceneManager_)
    : ExampleFrameListener(window_, camera_, sceneManager_, false, true, true)
{
    construct();
}

sdvListener::sdvListener(Ogre::RenderWindow* window_, Ogre::Camera* camera_, Ogre::SceneManager* sceneManager_,
                         const InputDevices& devices)
    : ExampleFrameListener(window_, camera_, sceneManager_, devices)
{
    construct();
}

void sdvListener::construct()
{
    mouseLookRate = turnSpeed * 0.005f;
    walkSpeed = 2;
    if (mouse)
        mouse->setEventCallback(this);
    if (joystick)
        joystick->setEventCallback(this);
    hyperSpeed = 4 * wexmu::getmu(); // read once: later worlds' mu does not change the pace
    homePose = presetPoseA;
    registerCompositors();
}

// The engine objects made here go with the scene manager and the engine,
// which follow at once. What this listener made itself goes with it: the
// GUI, the corner views' and the manual's screens and the rover's camera
// model. The corner views' textures outlive the listener (the engine root
// goes last) and call their listeners as they go: this one leaves them first.
sdvListener::~sdvListener()
{
    forgetCornerTargets();
    delete scripter;
    delete roverCamShape;
    delete overlayGui;
    // Each screen leaves its node as it goes.
    OGRE_DELETE mapScreen;
    OGRE_DELETE compassScreen;
    for (Ogre::Rectangle2D* screen : manualScreens)
        OGRE_DELETE screen;
}

bool sdvListener::frameRenderingQueued(const Ogre::FrameEvent&) { return true; }

void sdvListener::setMeshManager(sdvMeshManager* manager)
{
    meshManager = manager;
    shapeRootNode = manager ? manager->node : nullptr;
}

void sdvListener::preRenderQueues() {}
void sdvListener::postRenderQueues() {}
void sdvListener::renderQueueEnded(Ogre::uint8, const Ogre::String&, bool&) {}

// No compositor is registered; the first viewport is only asked for.
void sdvListener::registerCompositors()
{
    if (window && window->getNumViewports() > 0)
        (void)window->getViewport(0);
}

void sdvListener::playsound(const std::string& name, const Ogre::Vector3&, bool)
{
    std::printf("\nplaysound");
    for (const std::string& known : knownSounds)
        if (known == name)
            std::printf("\n%s", name.c_str());
}

void sdvListener::stopsound(const std::string&) {}

bool sdvListener::uglyMenu(const Ogre::FrameEvent&) { return true; }
bool sdvListener::gardenMenu(const Ogre::FrameEvent&) { return true; }
bool sdvListener::astrayMenu(const Ogre::FrameEvent&) { return true; }
bool sdvListener::sandboxMenu(const Ogre::FrameEvent&) { return true; }
