/*
 * Builds a button from two overlay elements, a panel and a caption inside it, and keeps the toggle
 * state that decides which material the panel shows. The constructor names and attaches both
 * elements, proceedPresss only flips the state, and activate turns state and hover into a
 * material. Until initialise is called the pressed materials equal the unpressed ones, so a toggle
 * changes nothing visible.
 */
#include "Button.h"

#include "GUI.h"
#include "Window.h"
#include "pixels.h"

#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

namespace PanelGUI {

Button::Button(const Ogre::Vector4& rectangle, const std::string& material, const std::string& captionText,
               Callback callback_, Window* window)
    : pressed(false), normalMaterial(material), hoverMaterial(material), pressedMaterial(material),
      pressedHoverMaterial(material), shown(true), panel(nullptr), caption(nullptr), callback(),
      x(toPixel(rectangle.x)), y(toPixel(rectangle.y)), width(toPixel(rectangle.z)), height(toPixel(rectangle.w))
{
    // Without an ".active" material, hover keeps the plain one and lighting the button changes
    // nothing.
    if (Ogre::MaterialManager::getSingleton().resourceExists(
            material + ".active", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME)) {
        hoverMaterial += ".active";
        pressedHoverMaterial += ".active";
    }
    // The window's gui and panel must be set by now. The GUI-wide counter gives each button its
    // own number, as the overlay manager refuses duplicate element names.
    GUI* gui = window->gui;
    const std::string name = window->panel->getName() + "b" + Ogre::StringConverter::toString(gui->buttonCounter++);
    const Ogre::Vector2 size(rectangle.z, rectangle.w);
    // An empty caption makes createOverlay return a panel, which is what the cast relies on.
    panel = static_cast<Ogre::OverlayContainer*>(
        gui->createOverlay(name, Ogre::Vector2(rectangle.x, rectangle.y), size, material, "", false));
    caption = gui->createOverlay(name + "c",
                                 Ogre::Vector2(4, static_cast<Ogre::Real>(captionTop(height, gui->fontSize))),
                                 size, "", captionText, false);
    window->panel->addChild(panel);
    panel->show();
    panel->addChild(caption);
    caption->show();
    callback = callback_;
}

Button::~Button()
{
    // The button made its panel and caption, so it destroys them: detached
    // but alive, they would keep pointing at an overlay that the engine frees
    // before its elements. The caption goes first, while its panel still
    // holds it; then the panel leaves its window and goes.
    auto& overlays = Ogre::OverlayManager::getSingleton();
    if (caption) {
        // An element that is already detached has no parent and is just destroyed.
        if (Ogre::OverlayContainer* parent = caption->getParent())
            parent->removeChild(caption->getName());
        overlays.destroyOverlayElement(caption);
    }
    if (panel) {
        if (Ogre::OverlayContainer* parent = panel->getParent())
            parent->removeChild(panel->getName());
        overlays.destroyOverlayElement(panel);
    }
}

void Button::initialise(const std::string& pressed_)
{
    pressedMaterial = pressed_;
    pressedHoverMaterial = pressed_ + ".active";
}

void Button::proceedPresss()
{
    pressed = !pressed;
}

void Button::hide()
{
    panel->hide();
    caption->hide();
}

void Button::show()
{
    panel->show();
    caption->show();
}

void Button::activate(bool lit)
{
    // The guard tests the unpressed name even for a pressed button, so an empty normalMaterial
    // leaves the panel of an unlit button as it was.
    const std::string& guard = lit ? hoverMaterial : normalMaterial;
    if (guard.empty())
        return;
    const std::string& shownMaterial =
        lit ? (pressed ? pressedHoverMaterial : hoverMaterial) : (pressed ? pressedMaterial : normalMaterial);
    panel->setMaterialName(shownMaterial, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}

bool Button::in(unsigned px, unsigned py, unsigned ox, unsigned oy) const
{
    return !pointInRect(px, py, x + ox, y + oy, width, height);
}

} // namespace PanelGUI
