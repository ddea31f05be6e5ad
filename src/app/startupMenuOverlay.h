#pragma once
// The start-up options overlay: the "sdv/OptionsAll" template shown on the
// overlay "OptionsAll", and the menu's three submenus bound to its elements.

#include "app/PlimoMenu.h"

#include <string>
#include <vector>

namespace Ogre {
class OverlayContainer;
}

// Creates and shows the overlay, fills menu with the submenus "Quality",
// "Resolution" and "FullScreen" and their options, and returns the options
// panel. videoModes are offered in their order, less those with "16-bit".
Ogre::OverlayContainer* buildStartupMenu(PlimoMenu& menu, OIS::Keyboard* keyboard,
                                         const std::vector<std::string>& videoModes);
