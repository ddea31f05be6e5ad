#pragma once
// The in-world listener on the headless engine: a 1024 x 768 stand-in window,
// fake input devices, the staged bundle's world media, and a frame driver
// with fixed frame times. The working folder is the bundle's Contents/MacOS
// while a test runs, as for the program.

#include "FakeDevices.h"
#include "HeadlessEngine.h"
#include "runtime/sdvListener.h"

#include <memory>
#include <string>

namespace Ogre {
class OverlaySystem;
class OverlayElement;
class Overlay;
}
class sdvMeshManager;

// The listener with its later-work hooks noted in the journal; the motion and
// control-point steps also run when realMotion is set.
class JournalListener : public sdvListener {
public:
    JournalListener(Ogre::RenderWindow* w, Ogre::Camera* c, Ogre::SceneManager* s, const InputDevices& d,
                    Journal& journal)
        : sdvListener(w, c, s, d), journal_(journal)
    {
    }
    bool processUnbufferedKeyInput(const Ogre::FrameEvent& evt) override
    {
        journal_.push_back("keys");
        pendingStep = stepFromKeys;
        keyDelaySeenByKeys = keyDelay;
        return sdvListener::processUnbufferedKeyInput(evt);
    }
    void scriptMode() override
    {
        journal_.push_back("script");
        if (realHooks)
            sdvListener::scriptMode();
    }
    void moveCamera() override
    {
        journal_.push_back("move");
        if (realMotion)
            sdvListener::moveCamera();
    }
    void checkPtoControl() override
    {
        journal_.push_back("controlPoints");
        if (realMotion)
            sdvListener::checkPtoControl();
    }
    void checkForInteraction() override
    {
        journal_.push_back("interact");
        if (realHooks)
            sdvListener::checkForInteraction();
    }
    void createHyperRover() override
    {
        journal_.push_back("rover");
        if (realHooks)
            sdvListener::createHyperRover();
    }
    void trua() override
    {
        if (buildsStartWorld)
            sdvListener::trua();
    }

    long double stepFromKeys = 0;
    bool buildsStartWorld = true; // false: the first world frame builds nothing
    bool realMotion = false; // the motion and control-point steps run, not only noted
    bool realHooks = false;  // the script, interaction and rover steps run, not only noted
    float keyDelaySeenByKeys = -1;

private:
    Journal& journal_;
};

class ListenerTest : public HeadlessEngineTest {
protected:
    ListenerTest();
    ~ListenerTest() override;

    // One call of the per-frame entry with this frame time.
    bool frame(float seconds);
    // Frames until the world stage has run its first frame.
    void reachWorld();
    static Ogre::OverlayElement* element(const std::string& name);
    static Ogre::Overlay* overlay(const std::string& name);

    Journal journal;
    FakeRenderWindow window{1024, 768};
    FakeKeyboard keyboard{journal};
    FakeMouse mouse{journal};
    FakeJoyStick joystick{journal};
    std::unique_ptr<Ogre::OverlaySystem> overlays;
    sdvMeshManager* meshManager = nullptr;
    Ogre::Camera* camera = nullptr;
    std::unique_ptr<JournalListener> listener;

private:
    std::string oldFolder_;
};
