/*
 * Drives PlimoMenu with made-up key events and hand-fed time, then reads the outcome through
 * getOptionSelected and the menu's public fields. Left and right change the option of the current
 * submenu, up and down change the submenu, and both wrap. The tests pass time in through update,
 * which runs down keyLock; a key takes effect only after that lock has run out, so
 * injectKeyPressed and update have to alternate.
 */
#include "app/PlimoMenu.h"

#include <gtest/gtest.h>

namespace {

OIS::KeyEvent key(OIS::KeyCode code) { return OIS::KeyEvent(nullptr, code, 0); }

// The start-up menu's three submenus, without overlay elements.
class StartupMenu : public ::testing::Test {
protected:
    PlimoMenu menu;
    void SetUp() override
    {
        for (const char* name : {"Quality", "Resolution", "FullScreen"})
            menu.addSubmenu(name, nullptr, nullptr, nullptr);
        for (const char* q : {"0", "2", "4"})
            menu.addOption("Quality", q);
        menu.addOption("Resolution", "1024 x  768");
        menu.addOption("FullScreen", "No");
        menu.addOption("FullScreen", "Yes");
        menu.update(PlimoMenu::kStartLock + 0.01f); // past the start lock
    }
    // One accepted key: the lock it sets is let run out.
    void press(OIS::KeyCode code)
    {
        // A key sent while the lock still runs would be ignored, and the later expectations would
        // fail for a misleading reason. A failed ASSERT_LE leaves only press, not the test that
        // called it.
        ASSERT_LE(menu.keyLock, 0);
        menu.injectKeyPressed(0, key(code));
        menu.update(PlimoMenu::kKeyLock + 0.001f);
    }
};

} // namespace

TEST_F(StartupMenu, DefaultsAreTheFirstOptions)
{
    EXPECT_EQ(menu.currentSubmenu, 0);
    EXPECT_EQ(menu.getOptionSelected("Quality"), "0");
    EXPECT_EQ(menu.getOptionSelected("Resolution"), "1024 x  768");
    EXPECT_EQ(menu.getOptionSelected("FullScreen"), "No");
    EXPECT_EQ(menu.getOptionSelected("Colour"), PlimoMenu::kNoSuchSubmenu);
}

TEST_F(StartupMenu, OptionsAndSubmenusWrapBothWays)
{
    // Each row gives the keys, then the submenu index and options expected after them. Up from
    // submenu 0 wraps to 2, FullScreen, where right turns "No" into "Yes"; three times right in
    // Quality goes 0, 2, 4 and back to 0.
    const struct {
        std::vector<OIS::KeyCode> keys;
        int current;
        const char* quality;
        const char* fullScreen;
    } cases[] = {
        {{OIS::KC_RIGHT}, 0, "2", "No"},
        {{OIS::KC_RIGHT, OIS::KC_RIGHT, OIS::KC_RIGHT}, 0, "0", "No"},
        {{OIS::KC_LEFT}, 0, "4", "No"},
        {{OIS::KC_UP}, 2, "0", "No"},
        {{OIS::KC_UP, OIS::KC_RIGHT}, 2, "0", "Yes"},
        {{OIS::KC_DOWN, OIS::KC_DOWN, OIS::KC_DOWN}, 0, "0", "No"},
        {{OIS::KC_DOWN, OIS::KC_RIGHT}, 1, "0", "No"}, // one resolution: stays
        {{OIS::KC_A, OIS::KC_RIGHT}, 0, "2", "No"},    // other keys only lock
    };
    for (const auto& c : cases) {
        // Assigning a new menu drops the previous row's choices; SetUp then refills it and runs
        // out the start lock, which press requires.
        menu = PlimoMenu();
        SetUp();
        for (auto k : c.keys)
            press(k);
        EXPECT_EQ(menu.currentSubmenu, c.current) << c.keys.size();
        EXPECT_EQ(menu.getOptionSelected("Quality"), c.quality) << c.keys.size();
        EXPECT_EQ(menu.getOptionSelected("FullScreen"), c.fullScreen) << c.keys.size();
    }
}

TEST(PlimoMenuLock, KeysWaitForTheStartLockWithoutRestartingIt)
{
    PlimoMenu menu;
    menu.addSubmenu("Quality", nullptr, nullptr, nullptr);
    for (const char* q : {"0", "2", "4"})
        menu.addOption("Quality", q);
    // 0.15 s of menu time, summed over passes, with a key in between.
    menu.update(0.1f);
    menu.injectKeyPressed(0, key(OIS::KC_RIGHT));
    menu.update(0.05f);
    // This key comes at 0.15 s. If it set a fresh 0.09 s lock, that would last until 0.24 s and
    // the key sent at 0.21 s below would be lost.
    menu.injectKeyPressed(0, key(OIS::KC_RIGHT));
    EXPECT_EQ(menu.getOptionSelected("Quality"), "0");
    menu.update(0.06f); // 0.21 s: the start lock is over
    menu.injectKeyPressed(0, key(OIS::KC_RIGHT));
    EXPECT_EQ(menu.getOptionSelected("Quality"), "2");
    EXPECT_FLOAT_EQ(menu.keyLock, PlimoMenu::kKeyLock);
    menu.update(0.08f); // within 0.09 s of the accepted key
    menu.injectKeyPressed(0, key(OIS::KC_RIGHT));
    EXPECT_EQ(menu.getOptionSelected("Quality"), "2");
    menu.update(0.02f);
    menu.injectKeyPressed(0, key(OIS::KC_RIGHT));
    EXPECT_EQ(menu.getOptionSelected("Quality"), "4");
}

TEST(PlimoMenuGuards, EmptyMenusAndSubmenusReadNothing)
{
    PlimoMenu empty;
    empty.update(1);
    for (auto k : {OIS::KC_RIGHT, OIS::KC_LEFT, OIS::KC_UP, OIS::KC_DOWN}) {
        empty.injectKeyPressed(0, key(k));
        empty.update(1);
    }
    EXPECT_EQ(empty.currentSubmenu, -1);
    EXPECT_EQ(empty.getOptionSelected("Resolution"), PlimoMenu::kNoSuchSubmenu);

    PlimoMenu menu;
    menu.addSubmenu("Resolution", nullptr, nullptr, nullptr); // no video mode offered
    menu.update(1);
    for (auto k : {OIS::KC_RIGHT, OIS::KC_LEFT}) {
        menu.injectKeyPressed(0, key(k));
        menu.update(1);
    }
    EXPECT_EQ(menu.getOptionSelected("Resolution"), "");
    // The submenu exists, so it becomes current and is not reported as kNoSuchSubmenu, but with no
    // options the arrow keys must leave its selection at -1.
    EXPECT_EQ(menu.submenus[0].selected, -1);
}
