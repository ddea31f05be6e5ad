#pragma once
// A toggle button: a panel with a caption, four materials chosen by its
// pressed state and whether the pointer lights it, and a callback.

#include "Callback.h"

#include <OgreVector.h>

#include <string>

namespace Ogre {
class OverlayContainer;
class OverlayElement;
}

namespace PanelGUI {

class Window;

class Button {
public:
    // Made by Window::createButton.
    Button(const Ogre::Vector4& rectangle, const std::string& material, const std::string& caption,
           Callback callback, Window* window);
    // Takes the panel and the caption out of their window and destroys them.
    ~Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    // Sets the pressed material and derives the pressed hover material by
    // appending ".active"; both must exist when they are shown.
    void initialise(const std::string& pressedMaterial);
    // Flips the toggle state; the next hover update shows it.
    void proceedPresss();
    // Hide or show the panel and the caption; neither touches `shown`.
    void hide();
    void show();
    // Shows the material for the pressed state, lit or not.
    void activate(bool lit);
    // True when (px, py) lies OUTSIDE the rectangle moved by (ox, oy).
    bool in(unsigned px, unsigned py, unsigned ox, unsigned oy) const;

    bool pressed;
    std::string normalMaterial;
    std::string hoverMaterial;
    std::string pressedMaterial;
    std::string pressedHoverMaterial;
    bool shown; // kept by owners to remember what they hid
    Ogre::OverlayContainer* panel;
    Ogre::OverlayElement* caption;
    Callback callback;
    unsigned x, y, width, height;
};

} // namespace PanelGUI
