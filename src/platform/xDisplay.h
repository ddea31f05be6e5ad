#pragma once
// The X display the program's windows open on. The program holds a
// connection of its own to it from the first check to the end of the run:
// the render system's connections close with the options window and open
// again for the main window, and a server whose last client leaves resets
// (xvfb-run, xinit, a kiosk session), which the main window would race.

#include <string>

// Empty when the display named by DISPLAY is open: the first call opens it,
// and the connection is held until the program ends. Otherwise a sentence
// naming the display that could not be opened (or saying that DISPLAY names
// none).
std::string unopenableDisplayReason();
