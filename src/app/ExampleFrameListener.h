#pragma once
// The common base of the application's frame listeners: it opens the input
// devices on a render window, receives that window's events and buffered key
// presses, and offers the hooks the application's frame loop calls.

#include <Bites/OgreWindowEventUtilities.h>
#include <OIS/OISInputManager.h>
#include <OIS/OISJoyStick.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <OgreFrameListener.h>
#include <OgreMath.h>
#include <OgreVector.h>

#include <string>

namespace Ogre {
class Camera;
class Overlay;
class RenderWindow;
class SceneManager;
}
class sdvMeshManager;

// Input devices made elsewhere (tests hand in their own); not owned.
struct InputDevices {
    OIS::Keyboard* keyboard = nullptr;
    OIS::Mouse* mouse = nullptr;
    OIS::JoyStick* joystick = nullptr;
};

class ExampleFrameListener : public Ogre::FrameListener,
                             public OgreBites::WindowEventListener,
                             public OIS::KeyListener {
public:
    // The keyboard is always buffered, whatever bufferedKeys says.
    ExampleFrameListener(Ogre::RenderWindow* window, Ogre::Camera* camera, Ogre::SceneManager* sceneManager,
                         bool bufferedKeys, bool bufferedMouse, bool bufferedJoy);
    // The same on devices that someone else made and releases; no input
    // system is created. The keyboard's events come to this listener.
    ExampleFrameListener(Ogre::RenderWindow* window, Ogre::Camera* camera, Ogre::SceneManager* sceneManager,
                         const InputDevices& devices);
    ~ExampleFrameListener() override;
    ExampleFrameListener(const ExampleFrameListener&) = delete;
    ExampleFrameListener& operator=(const ExampleFrameListener&) = delete;

    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;
    void windowResized(Ogre::RenderWindow* rw) override;
    // Releases the input devices when rw is this listener's window.
    void windowClosed(Ogre::RenderWindow* rw) override;

    virtual bool processUnbufferedKeyInput(const Ogre::FrameEvent& evt);
    virtual void setMeshManager(sdvMeshManager* meshManager);
    // Called by the application's loop once per pass.
    virtual bool updateOneFrame(const Ogre::FrameEvent& evt);

    bool keyPressed(const OIS::KeyEvent& e) override;
    virtual bool injectKeyPressed(const OIS::KeyEvent& e);
    bool keyReleased(const OIS::KeyEvent& e) override;
    virtual bool injectKeyReleased(const OIS::KeyEvent& e);

    void captureEvents();
    void showDebugOverlay(bool show);
    void updateStats();
    bool processUnbufferedMouseInput(const Ogre::FrameEvent& evt);
    void moveCamera();

    bool skipSampleFrame = false;
    bool freeMove = false;
    Ogre::Camera* camera;
    Ogre::Vector3 stepVector = Ogre::Vector3::ZERO;
    Ogre::RenderWindow* window;
    bool statsShown = true;
    std::string statusText;
    int screenshotCount = 0;
    float frameStep = 0;
    Ogre::Degree frameTurn{0};
    float keyDelay = 0;
    Ogre::Radian yawStep{0};
    Ogre::Radian pitchStep{0};
    int textureFiltering = 1; // 1 bilinear, 2 trilinear, 3 anisotropic
    int anisotropy = 1;
    int polygonModeIndex = 0; // 0 solid, 1 wireframe, 2 points
    Ogre::SceneManager* sceneManager;
    float walkSpeed = 40;
    Ogre::Degree turnSpeed{24};
    Ogre::Overlay* statsOverlay = nullptr;
    OIS::InputManager* inputManager = nullptr;
    OIS::Mouse* mouse = nullptr;
    OIS::Keyboard* keyboard = nullptr;
    OIS::JoyStick* joystick = nullptr;
    std::string chosenResolution;
    std::string chosenFullScreen;
    std::string chosenQuality;

private:
    bool anyUnbuffered() const;
};
