#pragma once
// The X display the program's windows open on.

#include <string>

// Empty when the display named by DISPLAY can be opened; otherwise a sentence
// naming the display that could not be opened (or saying that DISPLAY names
// none).
std::string unopenableDisplayReason();
