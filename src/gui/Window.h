#pragma once
// A window: one overlay panel holding buttons, text inputs and static texts,
// optionally with a title bar that drags it and a handle that resizes it.
// Child rectangles are relative to the window's top-left corner.

#include "Callback.h"

#include <OgreVector.h>

#include <string>
#include <vector>

namespace Ogre {
class OverlayContainer;
}

namespace PanelGUI {

class GUI;
class TextInput;

class Window {
public:
    // Made by GUI::createWindow.
    Window(const Ogre::Vector4& rectangle, const std::string& material, wt kind, const std::string& caption,
           GUI* gui);
    // Deletes the buttons and text inputs and takes the panel off the GUI's overlay.
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Button* createButton(const Ogre::Vector4& rectangle, const std::string& material, const std::string& caption,
                         Callback callback);
    TextInput* createTextInput(const Ogre::Vector4& rectangle, const std::string& material,
                               const std::string& value, unsigned maximumLength);
    void createStaticText(const Ogre::Vector4& rectangle, const std::string& text);

    // Moves the drawn panel and the hit-test rectangle together.
    void plimoSetPosition(float x, float y);

    // This window's share of GUI::injectMouse and GUI::injectKey.
    bool checkD(unsigned x, unsigned y, bool left);
    bool checkKey(const std::string& key, unsigned x, unsigned y);

    TextInput* activeTextInput;
    Button* resizeHandle;
    Button* activeButton; // the button last lit by the pointer
    Button* titleBar;
    unsigned x, y, width, height;
    GUI* gui;
    Ogre::OverlayContainer* panel;
    std::vector<Button*> buttons; // includes the resize handle and the title bar
    std::vector<TextInput*> textInputs;

private:
    void runCallback(Button* button, unsigned px, unsigned py);
    void dragTo(Button* bar, unsigned px, unsigned py);
    void resizeTo(unsigned px, unsigned py);
};

} // namespace PanelGUI
