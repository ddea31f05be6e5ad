/*
 * Puts an overlay system on top of the headless engine and loads the GUI tests' media into the
 * group GuiTest before a test body runs, so tests can create widgets by material and font name and
 * look the resulting elements up by name.
 */
#include "GuiFixture.h"

#include <OgreResourceGroupManager.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

// The overlay system is made first because it brings the font manager, which has to exist when the
// group's font definitions are parsed.
GuiEngineTest::GuiEngineTest() : overlays_(std::make_unique<Ogre::OverlaySystem>())
{
    // A group outside the global pool: the toolkit must find its materials
    // whichever group holds them.
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    const char* group = "GuiTest";
    groups.createResourceGroup(group, false);
    groups.addResourceLocation(KW_GUI_TEST_MEDIA, "FileSystem", group);
    groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", group);
    groups.initialiseResourceGroup(group);
}

GuiEngineTest::~GuiEngineTest() = default;

Ogre::OverlayElement* GuiEngineTest::element(const std::string& name)
{
    // The check comes first since getOverlayElement throws for an unknown name.
    auto& om = Ogre::OverlayManager::getSingleton();
    return om.hasOverlayElement(name) ? om.getOverlayElement(name) : nullptr;
}
