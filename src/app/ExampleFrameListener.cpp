/*
 * Opens the input devices on a render window, passes buffered key events to virtual hooks and
 * gives the devices back when the window closes. One constructor creates an OIS input system and
 * keeps it in inputManager; the other borrows ready-made devices and leaves inputManager null.
 * That pointer decides whether windowClosed has something to release. Key events come in through
 * the callback set on the keyboard, window events through the registration with
 * WindowEventUtilities.
 */
#include "app/ExampleFrameListener.h"

#include <OgreLogManager.h>
#include <Overlay/OgreOverlay.h>
#include <OgreRenderWindow.h>

#include <cstdio>

ExampleFrameListener::ExampleFrameListener(Ogre::RenderWindow* win, Ogre::Camera* cam, Ogre::SceneManager* scene,
                                           bool, bool bufferedMouse, bool bufferedJoy)
    : camera(cam), window(win), sceneManager(scene)
{
    Ogre::LogManager::getSingleton().logMessage("*** Initializing OIS ***");
    std::size_t handle = 0;
    // OIS expects the window handle as decimal text in its parameter list, so the number is
    // fetched first and converted below.
    window->getCustomAttribute("WINDOW", &handle);
    OIS::ParamList params;
    params.insert({"WINDOW", std::to_string(handle)});
    // Never grab the desktop's keyboard or pointer: a crash or a debugger
    // stop must leave the desktop usable.
    params.insert({"x11_keyboard_grab", "false"});
    params.insert({"x11_mouse_grab", "false"});
    params.insert({"x11_mouse_hide", "false"});
    inputManager = OIS::InputManager::createInputSystem(params);

    std::printf("\n----- Creating Keyboard");
    keyboard = static_cast<OIS::Keyboard*>(inputManager->createInputObject(OIS::OISKeyboard, true, ""));
    keyboard->setEventCallback(this);
    std::printf("\n----- Creating Mouse");
    mouse = static_cast<OIS::Mouse*>(inputManager->createInputObject(OIS::OISMouse, bufferedMouse, ""));
    // A joystick is optional: OIS throws when it cannot provide one, and the null pointer then
    // tells the later code to pass over it.
    try {
        joystick = static_cast<OIS::JoyStick*>(inputManager->createInputObject(OIS::OISJoyStick, bufferedJoy, ""));
    } catch (...) {
        joystick = nullptr;
    }
    std::printf("\n----- Mouse and Keyboard Created !!!");

    // Called directly because no resize event has arrived yet, and the mouse needs its area before
    // it is first read.
    windowResized(window);
    showDebugOverlay(true);
    OgreBites::WindowEventUtilities::addWindowEventListener(window, this);
}

ExampleFrameListener::ExampleFrameListener(Ogre::RenderWindow* win, Ogre::Camera* cam, Ogre::SceneManager* scene,
                                           const InputDevices& devices)
    : camera(cam), window(win), sceneManager(scene), mouse(devices.mouse), keyboard(devices.keyboard),
      joystick(devices.joystick)
{
    if (keyboard)
        keyboard->setEventCallback(this);
    windowResized(window);
    OgreBites::WindowEventUtilities::addWindowEventListener(window, this);
}

ExampleFrameListener::~ExampleFrameListener()
{
    OgreBites::WindowEventUtilities::removeWindowEventListener(window, this);
    // Harmless when the window's close event came first: inputManager is null by then and the call
    // returns at once.
    windowClosed(window);
}

void ExampleFrameListener::windowResized(Ogre::RenderWindow* rw)
{
    unsigned int width, height, depth;
    int left, top;
    rw->getMetrics(width, height, depth, left, top);
    if (mouse) {
        // OIS declares width and height mutable, so they can be set through the const reference;
        // they bound the absolute pointer position.
        const OIS::MouseState& state = mouse->getMouseState();
        state.width = static_cast<int>(width);
        state.height = static_cast<int>(height);
    }
}

void ExampleFrameListener::windowClosed(Ogre::RenderWindow* rw)
{
    // Leaves borrowed devices to their owner, and makes a second call do nothing.
    if (rw != window || !inputManager)
        return;
    // The devices go before the input system that made them.
    inputManager->destroyInputObject(mouse);
    inputManager->destroyInputObject(keyboard);
    if (joystick)
        inputManager->destroyInputObject(joystick);
    OIS::InputManager::destroyInputSystem(inputManager);
    inputManager = nullptr;
    mouse = nullptr;
    keyboard = nullptr;
    joystick = nullptr;
}

bool ExampleFrameListener::frameEnded(const Ogre::FrameEvent&)
{
    updateStats();
    return true;
}

void ExampleFrameListener::setMeshManager(sdvMeshManager*) {}

bool ExampleFrameListener::updateOneFrame(const Ogre::FrameEvent&) { return true; }

bool ExampleFrameListener::keyPressed(const OIS::KeyEvent& e)
{
    std::printf("\nISHOULD FIRST BE HERE");
    // The hook's answer is dropped: OIS gets true even when an override returns false.
    injectKeyPressed(e);
    return true;
}

bool ExampleFrameListener::injectKeyPressed(const OIS::KeyEvent&) { return false; }

bool ExampleFrameListener::keyReleased(const OIS::KeyEvent& e)
{
    injectKeyReleased(e);
    return true;
}

bool ExampleFrameListener::injectKeyReleased(const OIS::KeyEvent&) { return false; }

void ExampleFrameListener::captureEvents()
{
    if (keyboard)
        keyboard->capture();
    else
        std::printf("valePito");
}

void ExampleFrameListener::showDebugOverlay(bool show)
{
    if (!statsOverlay)
        return;
    if (show)
        statsOverlay->show();
    else
        statsOverlay->hide();
}

void ExampleFrameListener::updateStats() {}
