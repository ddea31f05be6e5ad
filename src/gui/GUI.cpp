/*
 * Owns the windows, makes the overlay elements they are built from, and passes mouse and key input
 * to them. Windows are offered an event in order of creation, and the first whose check returns
 * true ends the search, so later windows do not see it. Elements are measured in pixels, and one
 * made without the add flag must be attached by its caller before it can be drawn.
 */
#include "GUI.h"

#include "Window.h"

#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreStringConverter.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

namespace PanelGUI {

GUI::GUI(const std::string& fontName_, unsigned fontSize_)
    : overlay(nullptr), pointer(nullptr), fontName(fontName_), fontSize(fontSize_), windowCounter(0),
      buttonCounter(0), textCounter(0)
{
    // Ogre rejects a second overlay of the same name, so two GUI objects cannot exist side by
    // side.
    overlay = Ogre::OverlayManager::getSingleton().create("PanelGUI");
    overlay->show();
}

GUI::~GUI()
{
    // Windows made by createWindow belong to the GUI; a caller that deleted one would leave a
    // dangling pointer here.
    for (Window* w : windows)
        delete w;
    windows.clear();
}

Window* GUI::createWindow(const Ogre::Vector4& rectangle, const std::string& material, wt kind,
                          const std::string& caption)
{
    Window* w = new Window(rectangle, material, kind, caption, this);
    windows.push_back(w);
    return w;
}

Ogre::OverlayContainer* GUI::createMousePointer(const Ogre::Vector2& size, const std::string& material)
{
    Ogre::Overlay* pointerOverlay = Ogre::OverlayManager::getSingleton().create("PanelGUI.MP");
    // A separate overlay with a high order draws the pointer over the windows, whose overlay keeps
    // Ogre's lower default.
    pointerOverlay->setZOrder(649);
    pointer = static_cast<Ogre::OverlayContainer*>(
        createOverlay("pg.mp", Ogre::Vector2(0, 0), size, material, "", false));
    pointerOverlay->add2D(pointer);
    pointerOverlay->show();
    pointer->show();
    return pointer;
}

namespace {

Ogre::OverlayElement* makeElement(const std::string& type, const std::string& name, const Ogre::Vector2& position,
                                  const Ogre::Vector2& size, const std::string& material)
{
    Ogre::OverlayElement* e = Ogre::OverlayManager::getSingleton().createOverlayElement(type, name);
    // Pixel metrics are set first so that the dimensions and position below are taken as pixels.
    e->setMetricsMode(Ogre::GMM_PIXELS);
    e->setDimensions(size.x, size.y);
    e->setPosition(position.x, position.y);
    if (!material.empty())
        e->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    return e;
}

} // namespace

void GUI::setText(Ogre::OverlayElement* element, const std::string& caption) const
{
    // A text lays out its glyphs when it is next updated; the font must be
    // loaded by then, or the text stays empty until its caption changes.
    // Without a render system (headless use) nothing is drawn and a font's
    // texture cannot be made, so the font is left for later.
    if (Ogre::Root::getSingleton().getRenderSystem()) {
        Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(
            fontName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        if (font)
            font->load();
    }
    element->setCaption(caption);
    element->setParameter("font_name", fontName);
    element->setParameter("char_height", Ogre::StringConverter::toString(fontSize));
}

Ogre::OverlayElement* GUI::createTextOverlay(const std::string& name, const Ogre::Vector2& position,
                                             const Ogre::Vector2& size, const std::string& caption)
{
    // This makes a text area even for an empty caption, where createOverlay would make a panel
    // that has no font. Use it for a text that starts empty and is filled later.
    Ogre::OverlayElement* e = makeElement("TextArea", name, position, size, "");
    setText(e, caption);
    return e;
}

Ogre::OverlayElement* GUI::createOverlay(const std::string& name, const Ogre::Vector2& position,
                                         const Ogre::Vector2& size, const std::string& material,
                                         const std::string& caption, bool add)
{
    // The caption alone decides the type: "OK" gives a text area, an empty string a panel.
    const bool text = !caption.empty();
    Ogre::OverlayElement* e = makeElement(text ? "TextArea" : "Panel", name, position, size, material);
    if (text)
        setText(e, caption);
    if (add) {
        // Only containers can be roots of an overlay; a text stays with the caller.
        if (auto* c = dynamic_cast<Ogre::OverlayContainer*>(e)) {
            overlay->add2D(c);
            c->show();
        }
    }
    return e;
}

bool GUI::injectMouse(unsigned x, unsigned y, bool left)
{
    // The pointer follows the mouse whether or not a window takes the event, with its top left
    // corner at (x, y).
    if (pointer)
        pointer->setPosition(static_cast<Ogre::Real>(x), static_cast<Ogre::Real>(y));
    for (Window* w : windows)
        if (w->checkD(x, y, left))
            return true;
    return false;
}

bool GUI::injectKey(const std::string& key, unsigned x, unsigned y)
{
    for (Window* w : windows)
        if (w->checkKey(key, x, y))
            return true;
    return false;
}

bool GUI::injectBackspace(unsigned x, unsigned y)
{
    // Backspace travels as the key "!b", so windows receive it through checkKey like other keys.
    return injectKey("!b", x, y);
}

} // namespace PanelGUI
