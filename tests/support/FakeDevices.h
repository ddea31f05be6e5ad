/*
 * Lets the listener run without a display or real devices. The window only reports the size and
 * active state it was built with. The three input devices append their name to one journal at each
 * capture, so a test can read the order in which they were polled among whatever else is noted
 * there. They hold the journal by reference, so it must outlive them.
 */
#pragma once
// Stand-ins for the main window and the input devices of the in-world
// listener: a render window of a given size that draws nothing, and a
// keyboard, mouse and joystick that note each capture in a shared journal.

#include <OIS/OISJoyStick.h>
#include <OIS/OISKeyboard.h>
#include <OIS/OISMouse.h>
#include <OgreRenderWindow.h>

#include <set>
#include <string>
#include <vector>

class FakeRenderWindow : public Ogre::RenderWindow {
public:
    // Sets the base class's fields directly, because create() and resize() do nothing here; the
    // size stays as given.
    FakeRenderWindow(unsigned width, unsigned height)
    {
        mName = "FakeRenderWindow";
        mWidth = width;
        mHeight = height;
        mActive = true;
    }
    void create(const Ogre::String&, unsigned, unsigned, bool, const Ogre::NameValuePairList*) override {}
    void destroy() override {}
    void resize(unsigned, unsigned) override {}
    void reposition(int, int) override {}
    // A window that never closes: code that stops on a closed window keeps running.
    bool isClosed() const override { return false; }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override {}
    bool requiresTextureFlipping() const override { return false; }
};

using Journal = std::vector<std::string>;

class FakeKeyboard : public OIS::Keyboard {
public:
    explicit FakeKeyboard(Journal& journal) : OIS::Keyboard("fake", true, 0, nullptr), journal_(journal) {}
    void setBuffered(bool) override {}
    void capture() override { journal_.push_back("keyboard"); }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}
    bool isKeyDown(OIS::KeyCode key) const override { return down.count(key) > 0; }
    const std::string& getAsString(OIS::KeyCode) override { return name_; }
    // Fills all 256 entries from the same set that isKeyDown() reads, so both ways of asking
    // agree: with only code 17 in the set, keys[17] is 1 and the others are 0.
    void copyKeyStates(char keys[256]) const override
    {
        for (int i = 0; i < 256; ++i)
            keys[i] = down.count(static_cast<OIS::KeyCode>(i)) ? 1 : 0;
    }
    // The keys held down, edited by the test; capture() does not change it, so a key stays down
    // until it is taken out.
    std::set<OIS::KeyCode> down;

private:
    Journal& journal_;
    std::string name_;
};

class FakeMouse : public OIS::Mouse {
public:
    explicit FakeMouse(Journal& journal) : OIS::Mouse("fake", true, 0, nullptr), journal_(journal) {}
    void setBuffered(bool) override {}
    void capture() override { journal_.push_back("mouse"); }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

private:
    Journal& journal_;
};

class FakeJoyStick : public OIS::JoyStick {
public:
    explicit FakeJoyStick(Journal& journal) : OIS::JoyStick("fake", true, 0, nullptr), journal_(journal) {}
    void setBuffered(bool) override {}
    void capture() override { journal_.push_back("joystick"); }
    OIS::Interface* queryInterface(OIS::Interface::IType) override { return nullptr; }
    void _initialize() override {}

private:
    Journal& journal_;
};
