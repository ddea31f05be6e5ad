/*
 * Declares a frame listener whose updateOneFrame hands over to menuFrame while menuMode is 1, and
 * whose false result ends the start-up phase. Key events and frames meet in the public state
 * below: the frame stores its time and builds the menu, and the key handler uses both and sets the
 * flag the frame checks.
 */
#pragma once
// The listener of the start-up window: shows the options menu, lets the
// arrow keys change it and ends the first phase when Enter is pressed,
// leaving the three choices in the base's chosen* fields.

#include "app/ExampleFrameListener.h"
#include "app/PlimoMenu.h"

#include <OgreRenderQueueListener.h>
#include <OgreRenderTargetListener.h>

namespace Ogre {
class OverlayContainer;
}

class plimoStartupListener : public ExampleFrameListener,
                             public OIS::MouseListener,
                             public OIS::JoyStickListener,
                             public Ogre::RenderTargetListener,
                             public Ogre::RenderQueueListener {
public:
    plimoStartupListener(Ogre::RenderWindow* window, Ogre::Camera* camera, Ogre::SceneManager* sceneManager);
    ~plimoStartupListener() override;

    bool processUnbufferedKeyInput(const Ogre::FrameEvent& evt) override;
    bool updateOneFrame(const Ogre::FrameEvent& evt) override;
    bool menuFrame(const Ogre::FrameEvent& evt);
    bool injectKeyPressed(const OIS::KeyEvent& e) override;
    bool injectKeyReleased(const OIS::KeyEvent& e) override;

    // Mouse and joystick events are accepted and change nothing: the menu is worked by keys alone.
    bool mousePressed(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }
    bool mouseMoved(const OIS::MouseEvent&) override { return true; }
    bool buttonPressed(const OIS::JoyStickEvent&, int) override { return true; }
    bool buttonReleased(const OIS::JoyStickEvent&, int) override { return true; }
    bool axisMoved(const OIS::JoyStickEvent&, int) override { return true; }
    bool sliderMoved(const OIS::JoyStickEvent&, int) override { return true; }
    bool povMoved(const OIS::JoyStickEvent&, int) override { return true; }

    // True until menuFrame has built the menu, so the overlay and its elements are created once.
    bool firstMenuFrame = true;
    // 1 shows the menu; another value makes updateOneFrame return false.
    int menuMode = 1;
    // Panel that holds the submenus, returned by buildStartupMenu and owned by the overlay system.
    Ogre::OverlayContainer* optionsPanel = nullptr;
    // Null until the first menu frame; the destructor does not delete it.
    PlimoMenu* menu = nullptr;
    // Seconds, from the latest frame event; key events carry no time, so injectKeyPressed passes
    // this one on.
    float lastFrameTime = 0;
    // Set by an Enter event and never reset here, so the listener stays finished.
    bool choicesTaken = false;

private:
    void storeChoices();
};
