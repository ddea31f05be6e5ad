#pragma once
// The root of the overlay GUI: the overlay "PanelGUI" that holds every window
// panel, the windows themselves, the mouse pointer and the font of every text.
// Positions and sizes are pixels of the render window, origin top left.

#include "Callback.h"

#include <OgreVector.h>

#include <string>
#include <vector>

namespace Ogre {
class Overlay;
class OverlayContainer;
class OverlayElement;
}

namespace PanelGUI {

class Window;

class GUI {
public:
    // Creates and shows the overlay "PanelGUI". An OverlaySystem must exist.
    GUI(const std::string& fontName, unsigned fontSize);
    // Deletes the windows; the engine keeps the overlays and the pointer.
    ~GUI();
    GUI(const GUI&) = delete;
    GUI& operator=(const GUI&) = delete;

    // rectangle: x, y, width, height in pixels of the render window.
    Window* createWindow(const Ogre::Vector4& rectangle, const std::string& material, wt kind,
                         const std::string& caption);
    // A pointer element of the given size drawn on its own overlay above the windows.
    Ogre::OverlayContainer* createMousePointer(const Ogre::Vector2& size, const std::string& material);
    Ogre::OverlayContainer* getPointerOverlay() const { return pointer; }

    // The element factory: a "Panel", or a "TextArea" in the GUI's font when
    // the caption is not empty, in pixel metrics. With add it becomes a 2D
    // root of the GUI's overlay and is shown; otherwise the caller attaches it.
    Ogre::OverlayElement* createOverlay(const std::string& name, const Ogre::Vector2& position,
                                        const Ogre::Vector2& size, const std::string& material,
                                        const std::string& caption, bool add);
    // Always a "TextArea" in the GUI's font, even for an empty caption (for
    // texts that are filled in later).
    Ogre::OverlayElement* createTextOverlay(const std::string& name, const Ogre::Vector2& position,
                                            const Ogre::Vector2& size, const std::string& caption);

    // Moves the pointer to (x, y) and hands the event to the windows in
    // creation order; true when one took it.
    bool injectMouse(unsigned x, unsigned y, bool left);
    // Hands a key to the windows in creation order; (x, y) is the pointer.
    bool injectKey(const std::string& key, unsigned x, unsigned y);
    bool injectBackspace(unsigned x, unsigned y);

    Ogre::Overlay* overlay;
    std::vector<Window*> windows;
    Ogre::OverlayContainer* pointer;
    std::string fontName;
    unsigned fontSize;
    // Engine-name counters; never reset, shared by all windows.
    unsigned windowCounter;
    unsigned buttonCounter;
    unsigned textCounter;

private:
    void setText(Ogre::OverlayElement* element, const std::string& caption) const;
};

} // namespace PanelGUI
