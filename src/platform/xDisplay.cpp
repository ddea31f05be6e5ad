/*
 * Opens one X connection and keeps it in a function-level static, whose destructor closes it at
 * normal program end.
 */
#include "platform/xDisplay.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace {

// The program's own connection, closed as the program ends.
struct HeldDisplay {
    Display* display = nullptr;
    ~HeldDisplay()
    {
        if (display)
            XCloseDisplay(display);
    }
};

} // namespace

std::string unopenableDisplayReason()
{
    static HeldDisplay held;
    // A failed attempt leaves the pointer null, so a later call tries again; after a success the
    // same connection is reused.
    if (!held.display)
        held.display = XOpenDisplay(nullptr);
    if (held.display)
        return {};
    const char* name = std::getenv("DISPLAY");
    if (!name)
        return "no X display to show a window on: DISPLAY is not set";
    if (!*name)
        return "no X display to show a window on: DISPLAY is empty";
    return "cannot open the X display \"" + std::string(name) + "\" to show a window on";
}
