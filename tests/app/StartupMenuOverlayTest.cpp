// The start-up menu over the bundle's own overlay template and materials.

#include "app/startupMenuOverlay.h"

#include "HeadlessEngine.h"

#include <OgreResourceGroupManager.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>

#include <memory>

namespace {

class StartupMenuOverlay : public HeadlessEngineTest {
protected:
    // Created with the fixture, so its OverlayManager already exists when SetUp initialises the
    // group; that manager is what parses .overlay scripts.
    std::unique_ptr<Ogre::OverlaySystem> overlays = std::make_unique<Ogre::OverlaySystem>();
    PlimoMenu menu;

    void SetUp() override
    {
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.createResourceGroup("BeforeStart", true);
        groups.addResourceLocation(KW_BUNDLE_DIR "/Contents/MacOS/mediaBeforeStart", "FileSystem", "BeforeStart");
        groups.initialiseResourceGroup("BeforeStart");
    }
    // Runs before the fixture's members are destroyed, so menu outlives the overlay elements and
    // must not touch them afterwards.
    void TearDown() override { overlays.reset(); }

    Ogre::OverlayElement* element(const std::string& name)
    {
        return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
    }
};

} // namespace

TEST_F(StartupMenuOverlay, BindsTheTemplatesChildrenAndShowsTheChoices)
{
    Ogre::OverlayContainer* panel =
        buildStartupMenu(menu, nullptr, {" 640 x  480", "800 x 600 @ 16-bit colour", "1024 x  768"});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "BeforeStartOver/allOptions");
    menu.update(0);

    const std::string base = "BeforeStartOver/allOptions/";
    // Paths are relative to base: the fixed* panels hold a row's label, the all* panels its
    // current choice.
    const struct {
        const char* label;
        const char* value;
        const char* labelText;
        const char* valueText;
    } rows[] = {
        {"fixedQuality/fixedQualityText", "allQuality/allQualityText", "Quality", "0"},
        {"fixedResolution/fixedResolutionText", "allResolution/allResolutionText", "Resolution", " 640 x  480"},
        {"fixedFullscreen/fixedFullscreenText", "allFullscreen/allFullscreenText", "FullScreen", "No"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(element(base + row.label)->getCaption(), row.labelText);
        EXPECT_EQ(element(base + row.value)->getCaption(), row.valueText);
    }

    // An assertion rather than an expectation, because the next line indexes submenus[1], the
    // Resolution row.
    ASSERT_EQ(menu.submenus.size(), 3u);
    EXPECT_EQ(menu.submenus[1].options.size(), 2u); // the 16-bit mode is left out
    menu.update(1);
    menu.nextSubmenu();
    // No update follows nextSubmenu, so the step itself must move the High material from the first
    // row to the second.
    EXPECT_EQ(element(base + "allQuality")->getMaterialName(), "sdv/justGrey");
    EXPECT_EQ(element(base + "allResolution")->getMaterialName(), "sdv/justGreyHigh");
    menu.nextOption();
    // With the 16-bit mode dropped, one step from " 640 x  480" lands on the third mode passed in,
    // and caption and stored selection must agree.
    EXPECT_EQ(element(base + "allResolution/allResolutionText")->getCaption(), "1024 x  768");
    EXPECT_EQ(menu.getOptionSelected("Resolution"), "1024 x  768");
}
