#pragma once
// A one-line text field: a panel and the text showing its value, with a
// material for the focused state and a maximum length for typed keys.

#include <OgreVector.h>

#include <string>

namespace Ogre {
class OverlayContainer;
class OverlayElement;
}

namespace PanelGUI {

class Window;

class TextInput {
public:
    // Made by Window::createTextInput.
    TextInput(const Ogre::Vector4& rectangle, const std::string& material, const std::string& value,
              unsigned maximumLength, Window* window);
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    void setValue(const std::string& value);
    // True when (px, py) lies OUTSIDE the rectangle moved by (ox, oy).
    bool in(unsigned px, unsigned py, unsigned ox, unsigned oy) const;

    Ogre::OverlayContainer* panel;
    Ogre::OverlayElement* caption;
    std::string normalMaterial;
    std::string activeMaterial;
    std::string value;
    unsigned x, y, width, height;
    unsigned maximumLength;
};

} // namespace PanelGUI
