/*
 * Runs the options menu of the start-up window frame by frame. The first frame builds the menu
 * from the current render system's video modes; later frames read input and update it. Enter is
 * noticed either as a held key in menuFrame or as an event in injectKeyPressed, and both ways copy
 * the selections through storeChoices before the loop is told to stop.
 */
#include "app/plimoStartupListener.h"

#include "app/startupMenuOverlay.h"

#include <OgreRenderSystem.h>
#include <OgreRoot.h>

#include <cstdio>

plimoStartupListener::plimoStartupListener(Ogre::RenderWindow* window, Ogre::Camera* camera,
                                           Ogre::SceneManager* sceneManager)
    : ExampleFrameListener(window, camera, sceneManager, false, true, true)
{
}

// The menu and its overlay live as long as the overlay system that owns the
// elements; the listener releases only what its base holds.
plimoStartupListener::~plimoStartupListener() = default;

bool plimoStartupListener::processUnbufferedKeyInput(const Ogre::FrameEvent&) { return true; }

bool plimoStartupListener::updateOneFrame(const Ogre::FrameEvent& evt)
{
    skipSampleFrame = true;
    // With menuMode at any value but 1 there is nothing to show, and the first call ends the
    // phase.
    if (menuMode == 1)
        return menuFrame(evt);
    return false;
}

bool plimoStartupListener::menuFrame(const Ogre::FrameEvent& evt)
{
    if (firstMenuFrame) {
        std::vector<std::string> videoModes;
        const Ogre::ConfigOptionMap& options = Ogre::Root::getSingleton().getRenderSystem()->getConfigOptions();
        auto mode = options.find("Video Mode");
        // A render system without this option leaves the list empty, and the Resolution submenu
        // then gets no entries.
        if (mode != options.end())
            videoModes = mode->second.possibleValues;
        menu = new PlimoMenu;
        optionsPanel = buildStartupMenu(*menu, keyboard, videoModes);
        firstMenuFrame = false;
    }
    lastFrameTime = evt.timeSinceLastFrame;
    captureEvents();
    menu->update(lastFrameTime);
    // The polled key ends the phase in this same frame; keyboard may be null, hence the test.
    if (keyboard && keyboard->isKeyDown(OIS::KC_RETURN)) {
        std::printf("\nENTER PRESSED");
        storeChoices();
        return false;
    }
    return !choicesTaken;
}

bool plimoStartupListener::injectKeyPressed(const OIS::KeyEvent& e)
{
    std::printf("\nISHOULDBE HERE ---- Key Pressed Inject");
    // menu is null until the first menuFrame, and a key event may come before that.
    if (menu)
        menu->injectKeyPressed(lastFrameTime, e);
    if (e.key == OIS::KC_RETURN) {
        std::printf("\nENTER PRESSED");
        storeChoices();
        // The return value here does not end the phase; menuFrame does, by returning false once
        // this flag is set.
        choicesTaken = true;
    }
    return true;
}

bool plimoStartupListener::injectKeyReleased(const OIS::KeyEvent&) { return true; }

void plimoStartupListener::storeChoices()
{
    if (!menu)
        return;
    chosenResolution = menu->getOptionSelected("Resolution");
    chosenFullScreen = menu->getOptionSelected("FullScreen");
    chosenQuality = menu->getOptionSelected("Quality");
}
