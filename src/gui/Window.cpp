/*
 * Draws a window as one overlay panel and shares out mouse and key events among its children.
 * checkD lights the button under the pointer, and on a left press either runs that button's
 * callback or moves the text focus; checkKey then edits the focused field. Dragging and resizing
 * are callbacks too, carried by the title bar and the resize handle that the constructor makes.
 * The window's x, y, width and height drive every hit test, so code that moves or resizes the
 * panel must update them as well. Child rectangles stay relative to the window and need no change
 * when it moves.
 */
#include "Window.h"

#include "Button.h"
#include "GUI.h"
#include "TextInput.h"
#include "pixels.h"

#include <OgreResourceGroupManager.h>
#include <OgreStringConverter.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>

namespace PanelGUI {

namespace {

// Size of the resize handle in the bottom-right corner, and the smallest
// window that still keeps it inside.
const unsigned kHandleSize = 16;
const float kTitleBarHeight = 22;

void setMaterial(Ogre::OverlayElement* element, const std::string& material)
{
    element->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
}

// Sets the kind alone, which is enough for moving and resizing: those branches of runCallback read
// neither the function nor the listener.
Callback callbackOfKind(std::uint8_t kind)
{
    Callback c;
    c.kind = kind;
    return c;
}

} // namespace

Window::Window(const Ogre::Vector4& rectangle, const std::string& material, wt kind, const std::string& caption,
               GUI* gui_)
    : activeTextInput(nullptr), resizeHandle(nullptr), activeButton(nullptr), titleBar(nullptr),
      x(toPixel(rectangle.x)), y(toPixel(rectangle.y)), width(toPixel(rectangle.z)), height(toPixel(rectangle.w)),
      gui(gui_), panel(nullptr)
{
    // The counter gives each window its own engine name, and the names of text fields and static
    // texts are built on it.
    const std::string name = "PanelGUI.w" + Ogre::StringConverter::toString(gui->windowCounter++);
    panel = static_cast<Ogre::OverlayContainer*>(gui->createOverlay(
        name, Ogre::Vector2(rectangle.x, rectangle.y), Ogre::Vector2(rectangle.z, rectangle.w), material, "", true));
    const float handle = static_cast<float>(kHandleSize);
    // This comparison relies on the order of the wt values: each kind placed after WT_TITLEBAR
    // gets a handle. The handle is made before the title bar, so it comes first in buttons and
    // wins a hit where the two overlap.
    if (kind > WT_TITLEBAR)
        resizeHandle = createButton(Ogre::Vector4(rectangle.z - handle, rectangle.w - handle, handle, handle),
                                    material + ".resize", "", callbackOfKind(CALLBACK_RESIZE));
    if (kind == WT_TITLEBAR || kind == WT_TITLEBAR_RESIZE)
        titleBar = createButton(Ogre::Vector4(0, 0, rectangle.z, kTitleBarHeight), material + ".titlebar", caption,
                                callbackOfKind(CALLBACK_MOVE));
}

// Needs the GUI's overlay to be still there. The panel is only taken off the overlay, not
// destroyed here.
Window::~Window()
{
    for (Button* b : buttons)
        delete b;
    for (TextInput* t : textInputs)
        delete t;
    gui->overlay->remove2D(panel);
}

Button* Window::createButton(const Ogre::Vector4& rectangle, const std::string& material, const std::string& caption,
                             Callback callback)
{
    Button* b = new Button(rectangle, material, caption, callback, this);
    buttons.push_back(b);
    return b;
}

TextInput* Window::createTextInput(const Ogre::Vector4& rectangle, const std::string& material,
                                   const std::string& value, unsigned maximumLength)
{
    TextInput* t = new TextInput(rectangle, material, value, maximumLength, this);
    textInputs.push_back(t);
    return t;
}

void Window::createStaticText(const Ogre::Vector4& rectangle, const std::string& text)
{
    // Static texts are not recorded in the window, so they take no part in hit tests and cannot be
    // changed through it later.
    const std::string name = panel->getName() + Ogre::StringConverter::toString(gui->textCounter++);
    Ogre::OverlayElement* e = gui->createOverlay(name, Ogre::Vector2(rectangle.x, rectangle.y),
                                                 Ogre::Vector2(rectangle.z, rectangle.w), "", text, false);
    panel->addChild(e);
    e->show();
}

// The panel gets the exact floats, while the hit test drops the fraction: 10.7 is tested from
// pixel 10.
void Window::plimoSetPosition(float px, float py)
{
    panel->setPosition(px, py);
    x = toPixel(px);
    y = toPixel(py);
}

// Returns true once the pointer is inside a visible window, even over bare background, so the
// event counts as taken. Buttons are tried before text fields, each in creation order, and the
// first hit ends the search.
bool Window::checkD(unsigned px, unsigned py, bool left)
{
    if (!panel->isVisible())
        return false;
    if (!pointInRect(px, py, x, y, width, height)) {
        // activeButton keeps its pointer after being unlit, so activate(false) can reach the same
        // button many times.
        if (activeButton)
            activeButton->activate(false);
        return false;
    }
    if (activeButton)
        activeButton->activate(false);

    for (Button* b : buttons) {
        // in() is true outside the rectangle, so this skips buttons the pointer is not on.
        if (b->in(px, py, x, y))
            continue;
        if (activeButton)
            activeButton->activate(false);
        activeButton = b;
        b->activate(true);
        // Without the left button this is only hovering: the button is lit, but focus and
        // callbacks are left alone.
        if (!left)
            return true;
        if (activeTextInput) {
            setMaterial(activeTextInput->panel, activeTextInput->normalMaterial);
            activeTextInput = nullptr;
        }
        // The callback runs last, so a handler finds the highlight and the text focus already
        // settled.
        runCallback(b, px, py);
        return true;
    }
    if (!left)
        return true;

    for (TextInput* t : textInputs) {
        if (t->in(px, py, x, y))
            continue;
        // Only one field looks focused at a time.
        if (activeTextInput && activeTextInput != t)
            setMaterial(activeTextInput->panel, activeTextInput->normalMaterial);
        activeTextInput = t;
        setMaterial(t->panel, t->activeMaterial);
        return true;
    }
    // A press on bare background drops the focus. A press outside the window returned earlier and
    // leaves it as it was.
    if (activeTextInput) {
        setMaterial(activeTextInput->panel, activeTextInput->normalMaterial);
        activeTextInput = nullptr;
    }
    return true;
}

// A function or listener that is null is passed over, and a kind without a case does nothing;
// checkD still reports the press as taken.
void Window::runCallback(Button* button, unsigned px, unsigned py)
{
    const Callback& c = button->callback;
    switch (c.kind) {
    case CALLBACK_FUNCTION:
        if (c.function)
            c.function(button);
        break;
    case CALLBACK_LISTENER:
        if (c.listener)
            c.listener->onButtonPress(button);
        break;
    case CALLBACK_MOVE:
        dragTo(button, px, py);
        break;
    case CALLBACK_RESIZE:
        resizeTo(px, py);
        break;
    default:
        break;
    }
}

// With a bar of 200 by 22 pixels the halves are 100 and 11, so a pointer at (150, 40) puts the
// window at (50, 29). A pointer at x 60 would give a negative position, which unsigned values
// cannot hold, so x becomes 0.
void Window::dragTo(Button* bar, unsigned px, unsigned py)
{
    // The bar's centre follows the pointer; the window stops at the left and
    // top edges of the screen instead of wrapping round.
    const unsigned halfW = bar->width / 2;
    const unsigned halfH = bar->height / 2;
    x = px >= halfW ? px - halfW : 0;
    y = py >= halfH ? py - halfH : 0;
    panel->setPosition(static_cast<Ogre::Real>(x), static_cast<Ogre::Real>(y));
}

// Relies on checkD having found the pointer inside the window, so that px - x and py - y cannot
// wrap. With x 100 and the pointer at 292 the width becomes 200 and the handle moves to 184, which
// puts the pointer at its middle.
void Window::resizeTo(unsigned px, unsigned py)
{
    // The pointer stays 8 pixels inside the new bottom-right corner, on the
    // handle; the window never shrinks below the handle itself.
    const unsigned w = px - x + 8;
    const unsigned h = py - y + 8;
    width = w < kHandleSize ? kHandleSize : w;
    height = h < kHandleSize ? kHandleSize : h;
    panel->setDimensions(static_cast<Ogre::Real>(width), static_cast<Ogre::Real>(height));
    if (resizeHandle) {
        resizeHandle->x = width - kHandleSize;
        resizeHandle->y = height - kHandleSize;
        resizeHandle->panel->setPosition(static_cast<Ogre::Real>(resizeHandle->x),
                                         static_cast<Ogre::Real>(resizeHandle->y));
    }
    if (titleBar) {
        // The stored width must follow the drawn one, because both the hit test and the centring
        // in dragTo read it.
        titleBar->width = width;
        titleBar->panel->setWidth(static_cast<Ogre::Real>(width));
    }
}

// Keys reach a field only while the pointer is over its window, whichever field has the focus.
bool Window::checkKey(const std::string& key, unsigned px, unsigned py)
{
    if (!panel->isVisible() || !pointInRect(px, py, x, y, width, height) || !activeTextInput)
        return false;
    TextInput* t = activeTextInput;
    // "!b" stands for backspace and is never added as text; on an empty value it changes nothing
    // but is still taken.
    if (key == "!b") {
        std::string shorter = t->value;
        if (!shorter.empty())
            shorter.pop_back();
        t->setValue(shorter);
        return true;
    }
    // A full field swallows the key, so it is not offered to another window. The limit applies
    // here only: the constructor and setValue accept longer values.
    if (t->value.size() >= t->maximumLength)
        return true;
    t->setValue(t->value + key);
    return true;
}

} // namespace PanelGUI
