/*
 * Keeps a list of submenus, each with its own selected option, and shows that state through
 * overlay captions and panel materials. Keys move either the selection or the current submenu, and
 * both wrap around at the ends. update has to be called regularly: it refreshes the captions and
 * runs down keyLock, which starts above 0 and blocks injectKeyPressed until it has expired.
 */
#include "app/PlimoMenu.h"

#include <Overlay/OgreOverlayContainer.h>

void PlimoMenu::initialise(const std::string& highlight, const std::string& normal, OIS::Keyboard* keys)
{
    highlightMaterial = highlight;
    normalMaterial = normal;
    keyboard = keys;
}

void PlimoMenu::addSubmenu(const std::string& name, Ogre::OverlayElement* valueText, Ogre::OverlayContainer* panel,
                           Ogre::OverlayElement* labelText)
{
    MENUsubmenu submenu;
    submenu.name = name;
    submenu.panel = panel;
    submenu.valueText = valueText;
    submenu.labelText = labelText;
    submenus.push_back(submenu);
    // Each addition makes the first submenu current again; panel materials are left as they are.
    currentSubmenu = 0;
}

void PlimoMenu::addOption(const std::string& submenu, const std::string& text)
{
    for (auto& s : submenus)
        if (s.name == submenu) {
            // Selects the first option again on each addition, which also replaces the initial -1
            // with a valid index.
            s.selected = 0;
            s.options.push_back({text});
        }
}

std::string PlimoMenu::getOptionSelected(const std::string& name) const
{
    // The empty test must come first, since selected is still -1 in a submenu without options.
    for (const auto& s : submenus)
        if (s.name == name)
            return s.options.empty() ? std::string() : s.options[static_cast<std::size_t>(s.selected)].text;
    return kNoSuchSubmenu;
}

void PlimoMenu::showSelected(const MENUsubmenu& submenu)
{
    if (submenu.valueText && !submenu.options.empty())
        submenu.valueText->setCaption(submenu.options[static_cast<std::size_t>(submenu.selected)].text);
}

void PlimoMenu::moveOption(int step)
{
    if (submenus.empty())
        return;
    MENUsubmenu& s = submenus[static_cast<std::size_t>(currentSubmenu)];
    const int count = static_cast<int>(s.options.size());
    if (count == 0)
        return;
    // Adding count keeps the left side from going negative: with 3 options, stepping back from 0
    // gives (0 - 1 + 3) % 3 = 2.
    s.selected = (s.selected + step + count) % count;
    showSelected(s);
}

void PlimoMenu::moveCurrent(int step)
{
    if (submenus.empty())
        return;
    const int count = static_cast<int>(submenus.size());
    const int previous = currentSubmenu;
    currentSubmenu = (currentSubmenu + step + count) % count;
    // The old panel is reset before the new one is marked, so a lone submenu, being both, ends up
    // highlighted.
    if (auto* panel = submenus[static_cast<std::size_t>(previous)].panel)
        panel->setMaterialName(normalMaterial);
    if (auto* panel = submenus[static_cast<std::size_t>(currentSubmenu)].panel)
        panel->setMaterialName(highlightMaterial);
}

void PlimoMenu::nextOption() { moveOption(+1); }
void PlimoMenu::backOption() { moveOption(-1); }
void PlimoMenu::nextSubmenu() { moveCurrent(+1); }
void PlimoMenu::backSubmenu() { moveCurrent(-1); }

bool PlimoMenu::injectKeyPressed(float, const OIS::KeyEvent& event)
{
    if (keyLock > 0)
        return false;
    // Any accepted key starts the lock, even one the menu has no action for.
    keyLock = kKeyLock;
    switch (event.key) {
    case OIS::KC_RIGHT: nextOption(); break;
    case OIS::KC_LEFT: backOption(); break;
    case OIS::KC_DOWN: nextSubmenu(); break;
    case OIS::KC_UP: backSubmenu(); break;
    default: break;
    }
    return true;
}

void PlimoMenu::update(float frameTime)
{
    for (const auto& s : submenus) {
        showSelected(s);
        if (s.labelText)
            s.labelText->setCaption(s.name);
    }
    if (keyLock > 0)
        keyLock -= frameTime;
}
