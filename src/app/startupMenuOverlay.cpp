/*
 * Builds the start-up menu on screen from an overlay template and fills a PlimoMenu with its three
 * submenus. The elements are found by composed names, so the paths here and the template must
 * agree. The submenu names are also the keys by which the start-up listener asks for the
 * selections.
 */
#include "app/startupMenuOverlay.h"

#include "app/renderOptions.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

namespace {

// Child names are the parent's full name plus a suffix: "BeforeStartOver" and "/allOptions" give
// "BeforeStartOver/allOptions". The cast is unchecked, so the suffix must name a container.
Ogre::OverlayContainer* childContainer(Ogre::OverlayContainer* parent, const std::string& suffix)
{
    return static_cast<Ogre::OverlayContainer*>(parent->getChild(parent->getName() + suffix));
}

} // namespace

Ogre::OverlayContainer* buildStartupMenu(PlimoMenu& menu, OIS::Keyboard* keyboard,
                                         const std::vector<std::string>& videoModes)
{
    auto& overlays = Ogre::OverlayManager::getSingleton();
    // Overlay names are unique and a second create with this one throws, so the menu is built once
    // per overlay manager.
    Ogre::Overlay* overlay = overlays.create("OptionsAll");
    // The template must already be parsed, which means the resource groups are initialised before
    // this call.
    auto* root = static_cast<Ogre::OverlayContainer*>(
        overlays.createOverlayElementFromTemplate("sdv/OptionsAll", "Panel", "BeforeStartOver", false));
    overlay->add2D(root);
    root->show();
    Ogre::OverlayContainer* optionsPanel = childContainer(root, "/allOptions");
    overlay->show();

    menu.initialise("sdv/justGreyHigh", "sdv/justGrey", keyboard);
    const struct {
        const char* name;
        const char* panel;
        const char* value;
        const char* holder;
        const char* label;
    } submenus[] = {
        {"Quality", "/allQuality", "/allQualityText", "/fixedQuality", "/fixedQualityText"},
        {"Resolution", "/allResolution", "/allResolutionText", "/fixedResolution", "/fixedResolutionText"},
        {"FullScreen", "/allFullscreen", "/allFullscreenText", "/fixedFullscreen", "/fixedFullscreenText"},
    };
    // Each submenu pairs a panel and its value text with a label inside a separate fixed holder.
    for (const auto& s : submenus) {
        Ogre::OverlayContainer* panel = childContainer(optionsPanel, s.panel);
        Ogre::OverlayContainer* holder = childContainer(optionsPanel, s.holder);
        menu.addSubmenu(s.name, panel->getChild(panel->getName() + s.value), panel,
                        holder->getChild(holder->getName() + s.label));
    }
    // Options are added by submenu name, so these strings must match the table above. The values
    // are the ones StartupChoices allows for fsaa.
    for (const char* quality : {"0", "2", "4"})
        menu.addOption("Quality", quality);
    for (const auto& mode : menuVideoModes(videoModes))
        menu.addOption("Resolution", mode);
    menu.addOption("FullScreen", "No");
    menu.addOption("FullScreen", "Yes");
    return optionsPanel;
}
