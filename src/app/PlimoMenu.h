#pragma once
// A small keyboard-driven menu over overlay elements: submenus stacked one
// above the other, each showing one of its options. Right and Left change the
// option of the current submenu, Down and Up change the current submenu.

#include <OIS/OISKeyboard.h>

#include <string>
#include <vector>

namespace Ogre {
class OverlayContainer;
class OverlayElement;
}

struct MENUoption {
    std::string text;
};

struct MENUsubmenu {
    std::string name;
    int selected = -1; // index of the shown option, -1 while there is none
    Ogre::OverlayContainer* panel = nullptr;   // its material marks the current submenu
    Ogre::OverlayElement* valueText = nullptr; // shows the selected option
    Ogre::OverlayElement* labelText = nullptr; // shows the submenu's name
    std::vector<MENUoption> options;
};

class PlimoMenu {
public:
    // What getOptionSelected answers for a name no submenu has.
    static constexpr const char* kNoSuchSubmenu = "QWOW_NONE";
    static constexpr float kStartLock = 0.2f; // seconds keys are ignored at start
    static constexpr float kKeyLock = 0.09f;  // seconds keys are ignored after a key

    void initialise(const std::string& highlight, const std::string& normal, OIS::Keyboard* keys);
    void addSubmenu(const std::string& name, Ogre::OverlayElement* valueText, Ogre::OverlayContainer* panel,
                    Ogre::OverlayElement* labelText);
    void addOption(const std::string& submenu, const std::string& text);
    // The selected option's text; empty for a submenu that has no option.
    std::string getOptionSelected(const std::string& name) const;

    void nextOption();
    void backOption();
    void nextSubmenu();
    void backSubmenu();
    bool injectKeyPressed(float frameTime, const OIS::KeyEvent& event);
    void update(float frameTime);

    std::string highlightMaterial; // panel of the current submenu
    std::string normalMaterial;    // panels of the others
    int currentSubmenu = -1;       // 0 once a submenu has been added
    std::vector<MENUsubmenu> submenus;
    OIS::Keyboard* keyboard = nullptr; // kept for the owner; the menu reads no keys itself
    float keyLock = kStartLock;        // seconds; keys are ignored while it is above 0

private:
    void showSelected(const MENUsubmenu& submenu);
    void moveCurrent(int step);
    void moveOption(int step);
};
