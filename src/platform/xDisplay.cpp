#include "platform/xDisplay.h"

#include <X11/Xlib.h>

#include <cstdlib>

std::string unopenableDisplayReason()
{
    // Opened and closed again: the render system opens its own connection.
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return {};
    }
    const char* name = std::getenv("DISPLAY");
    if (!name)
        return "no X display to show a window on: DISPLAY is not set";
    if (!*name)
        return "no X display to show a window on: DISPLAY is empty";
    return "cannot open the X display \"" + std::string(name) + "\" to show a window on";
}
