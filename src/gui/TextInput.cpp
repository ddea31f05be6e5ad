/*
 * Builds a text field from two overlay elements, a panel and a caption hung inside it, and keeps
 * its value and hit rectangle beside them. Window creates and deletes the fields, swaps their two
 * materials as focus moves and edits the value through setValue, so that the stored string and the
 * drawn text stay equal. The rectangle is relative to the window, whose position is added at each
 * hit test.
 */
#include "TextInput.h"

#include "GUI.h"
#include "Window.h"
#include "pixels.h"

#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>
#include <Overlay/OgreOverlayContainer.h>

namespace PanelGUI {

TextInput::TextInput(const Ogre::Vector4& rectangle, const std::string& material, const std::string& value_,
                     unsigned maximumLength_, Window* window)
    : panel(nullptr), caption(nullptr), normalMaterial(material), activeMaterial(material), value(value_),
      x(toPixel(rectangle.x)), y(toPixel(rectangle.y)), width(toPixel(rectangle.z)),
      height(toPixel(rectangle.w)), maximumLength(maximumLength_)
{
    // Without an ".active" variant both material names stay equal, so focusing the field changes
    // nothing on screen.
    if (Ogre::MaterialManager::getSingleton().resourceExists(
            material + ".active", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME))
        activeMaterial += ".active";
    GUI* gui = window->gui;
    const std::string name = window->panel->getName() + "t" + Ogre::StringConverter::toString(gui->textCounter++);
    const Ogre::Vector2 size(rectangle.z, rectangle.w);
    panel = static_cast<Ogre::OverlayContainer*>(
        gui->createOverlay(name, Ogre::Vector2(rectangle.x, rectangle.y), size, material, "", false));
    // Always a text element, so that a field that starts empty shows what is typed.
    caption = gui->createTextOverlay(
        name + "c", Ogre::Vector2(4, static_cast<Ogre::Real>(captionTop(height, gui->fontSize))), size, value);
    window->panel->addChild(panel);
    panel->show();
    panel->addChild(caption);
    caption->show();
}

void TextInput::setValue(const std::string& v)
{
    value = v;
    caption->setCaption(value);
}

bool TextInput::in(unsigned px, unsigned py, unsigned ox, unsigned oy) const
{
    // Callers skip the field when this is true.
    return !pointInRect(px, py, x + ox, y + oy, width, height);
}

} // namespace PanelGUI
