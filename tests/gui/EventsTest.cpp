// Feeding the GUI: hit tests, lighting, callbacks, dragging and resizing
// windows, and typing into text inputs.

#include "GuiFixture.h"

#include "gui/PanelGUI.h"

#include <Overlay/OgreOverlayContainer.h>

#include <vector>

using namespace PanelGUI;

namespace {

// Feeds pointer and key events at screen coordinates into a GUI and checks who reacts. The fixture
// supplies one plain window; tests add buttons and fields placed relative to it, so screen
// positions are the window's origin plus the element's offset. Presses are collected either by the
// recorder, through the listener interface, or by a global list, through plain function callbacks.
// The injecting calls return whether the event was taken, and the steps within a test build on the
// state left by earlier ones.
struct Recorder : PanelGUIListener {
    std::vector<Button*> presses;
    void onButtonPress(Button* b) override { presses.push_back(b); }
};

// Global because a plain function pointer cannot carry a reference to the test that installed it.
std::vector<Button*> functionPresses;
void recordPress(Button* b) { functionPresses.push_back(b); }
// As a callback this toggles the button's pressed flag on each click, which lets a test walk
// through both states.
void flipPress(Button* b) { b->proceedPresss(); }

Callback functionCallback(void (*f)(Button*))
{
    Callback c;
    c.kind = CALLBACK_FUNCTION;
    c.function = f;
    return c;
}

// One window at (100, 50) of 300 x 200.
class GuiEventsTest : public GuiEngineTest {
protected:
    GuiEventsTest() : gui(kFont, 15)
    {
        window = gui.createWindow(Ogre::Vector4(100, 50, 300, 200), "gui.window", WT_PLAIN, "");
        // The list outlives a single test while the fixture is built anew for each one, so presses
        // left by an earlier test have to be dropped here.
        functionPresses.clear();
    }
    GUI gui;
    Window* window;
    Recorder recorder;
};

} // namespace

TEST_F(GuiEventsTest, HitTestsIncludeEveryEdgeAndFollowTheWindow)
{
    // The button and the text input share one rectangle so that a single table can check both hit
    // tests. The last two arguments of in() are the window's origin, here 100 and 50.
    Button* b = window->createButton(Ogre::Vector4(10, 20, 30, 40), "gui.button", "", Callback());
    TextInput* t = window->createTextInput(Ogre::Vector4(10, 20, 30, 40), "gui.field", "", 4);
    // the button covers x 110..140 and y 70..110 on screen
    const struct {
        unsigned x, y;
        bool inside;
    } cases[] = {
        {110, 70, true},  {140, 110, true}, {140, 70, true},  {110, 110, true}, {125, 90, true},
        {109, 90, false}, {141, 90, false}, {125, 69, false}, {125, 111, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(b->in(c.x, c.y, 100, 50), !c.inside) << c.x << "," << c.y; // true means outside
        EXPECT_EQ(t->in(c.x, c.y, 100, 50), !c.inside) << c.x << "," << c.y;
    }

    // the window's own rectangle, edges included: 100..400 by 50..250
    const struct {
        // The far edges are origin plus size, 100 + 300 and 50 + 200, and still belong to the
        // window; one pixel further does not.
        unsigned x, y;
        bool taken;
    } windowCases[] = {{100, 50, true}, {400, 250, true}, {99, 50, false}, {100, 251, false}, {401, 100, false}};
    for (const auto& c : windowCases)
        EXPECT_EQ(gui.injectMouse(c.x, c.y, false), c.taken) << c.x << "," << c.y;

    // The window now covers 20..320 by 20..220, and the button starts at (30, 40), exactly the
    // point tried next. The point (110, 250) lay on the lower edge of the old rectangle, so
    // rejecting it shows that the old position is no longer used.
    window->plimoSetPosition(20, 20);
    EXPECT_FLOAT_EQ(window->panel->getLeft(), 20);
    EXPECT_FLOAT_EQ(window->panel->getTop(), 20);
    EXPECT_TRUE(gui.injectMouse(30, 40, false));
    EXPECT_EQ(window->activeButton, b);
    EXPECT_FALSE(gui.injectMouse(110, 250, false)); // below the moved window
}

TEST_F(GuiEventsTest, LitAndPressedStatesPickTheMaterial)
{
    // The button covers 100..200 by 50..70 on screen. Of the three points below, one is on it, one
    // is elsewhere in the window and one is outside the window, which must also unlight it.
    Button* b = window->createButton(Ogre::Vector4(0, 0, 100, 20), "gui.button", "Go", functionCallback(flipPress));
    b->initialise("gui.pressed");
    const unsigned on[2] = {150, 60}, off[2] = {150, 200}, outside[2] = {10, 10};
    const struct {
        const unsigned* at;
        bool left;
        const char* material;
        bool pressed;
    } steps[] = {
        {on, false, "gui.button.active", false},
        {off, false, "gui.button", false},
        // the click flips the button but the lit material stays until the next event
        {on, true, "gui.button.active", true},
        {on, false, "gui.pressed.active", true},
        {off, false, "gui.pressed", true},
        {on, false, "gui.pressed.active", true},
        {outside, false, "gui.pressed", true},
        {on, true, "gui.pressed.active", false},
        {on, false, "gui.button.active", false},
    };
    for (const auto& s : steps) {
        gui.injectMouse(s.at[0], s.at[1], s.left);
        EXPECT_EQ(b->panel->getMaterialName(), s.material) << s.at[0] << "," << s.at[1] << " left " << s.left;
        EXPECT_EQ(b->pressed, s.pressed);
    }
    EXPECT_EQ(window->activeButton, b); // unlit, but still the active button

    // a button without a material never gets one
    Button* bare = window->createButton(Ogre::Vector4(0, 100, 100, 20), "", "", Callback());
    // The first point lights the button and the second unlights it, so both material changes are
    // tried.
    gui.injectMouse(150, 160, false);
    gui.injectMouse(150, 200, false);
    EXPECT_EQ(bare->panel->getMaterialName(), "");
}

TEST_F(GuiEventsTest, ClicksRunTheCallbackOfTheFirstButtonHit)
{
    Button* first = window->createButton(Ogre::Vector4(0, 0, 100, 50), "gui.button", "A", Callback(&recorder));
    // On screen A spans x 100..200 and B 150..250. The point at 160 lies in both and goes to A,
    // which was created first; 240 reaches only B.
    Button* overlapped = window->createButton(Ogre::Vector4(50, 0, 100, 50), "gui.button", "B",
                                              functionCallback(recordPress));
    Button* nothing = window->createButton(Ogre::Vector4(0, 100, 50, 50), "gui.button", "C", Callback());
    Callback unknown;
    unknown.kind = 9;
    window->createButton(Ogre::Vector4(100, 100, 50, 50), "gui.button", "D", unknown);

    EXPECT_TRUE(gui.injectMouse(160, 60, false)); // a move runs nothing
    EXPECT_TRUE(recorder.presses.empty());
    EXPECT_TRUE(gui.injectMouse(160, 60, true)); // where both overlap: the first
    EXPECT_TRUE(gui.injectMouse(160, 60, true)); // every left event runs it again
    EXPECT_EQ(recorder.presses, (std::vector<Button*>{first, first}));
    EXPECT_TRUE(functionPresses.empty());

    EXPECT_TRUE(gui.injectMouse(240, 60, true));
    EXPECT_EQ(functionPresses, std::vector<Button*>{overlapped});

    overlapped->hide(); // hidden buttons are still hit
    EXPECT_TRUE(gui.injectMouse(240, 60, true));
    EXPECT_EQ(functionPresses.size(), 2u);

    // kind 0 and unknown kinds do nothing
    EXPECT_TRUE(gui.injectMouse(110, 160, true));
    // A button is recorded as the active one when hit, whether or not its callback does anything.
    EXPECT_EQ(window->activeButton, nothing);
    EXPECT_TRUE(gui.injectMouse(210, 160, true));
    // Button D was created without keeping its pointer, so it is recognised by its caption.
    EXPECT_EQ(window->activeButton->caption->getCaption(), "D");
    EXPECT_EQ(recorder.presses.size(), 2u);
    EXPECT_EQ(functionPresses.size(), 2u);

    // callbacks whose target is missing do nothing
    Callback noFunction;
    noFunction.kind = CALLBACK_FUNCTION;
    window->createButton(Ogre::Vector4(200, 100, 50, 50), "gui.button", "E", noFunction);
    window->createButton(Ogre::Vector4(250, 100, 50, 50), "gui.button", "F", Callback(nullptr));
    // The event still counts as taken, because the return value depends on the window being hit
    // and not on a callback having run.
    EXPECT_TRUE(gui.injectMouse(320, 160, true));
    EXPECT_TRUE(gui.injectMouse(370, 160, true));
}

TEST_F(GuiEventsTest, WindowsAreAskedInOrderAndHiddenOnesTakeNothing)
{
    // Same rectangle as the fixture's window but created later, so it is reached only once the
    // first is hidden. With both hidden the event is reported as not taken.
    Window* behind = gui.createWindow(Ogre::Vector4(100, 50, 300, 200), "gui.window", WT_PLAIN, "");
    Button* front = window->createButton(Ogre::Vector4(0, 0, 50, 50), "gui.button", "A", Callback(&recorder));
    Button* back = behind->createButton(Ogre::Vector4(0, 0, 50, 50), "gui.button", "B", Callback(&recorder));

    EXPECT_TRUE(gui.injectMouse(110, 60, true));
    window->panel->hide();
    EXPECT_TRUE(gui.injectMouse(110, 60, true));
    behind->panel->hide();
    EXPECT_FALSE(gui.injectMouse(110, 60, true));
    EXPECT_EQ(recorder.presses, (std::vector<Button*>{front, back}));
}

TEST_F(GuiEventsTest, TitleBarDragsTheWindowByItsCentre)
{
    Window* w = gui.createWindow(Ogre::Vector4(500, 300, 200, 100), "gui.window", WT_TITLEBAR, "Drag");
    Button* inside = w->createButton(Ogre::Vector4(10, 40, 20, 20), "gui.button", "", Callback(&recorder));
    // a caller's button under the bar comes after it and is never hit there
    w->createButton(Ogre::Vector4(0, 0, 200, 22), "gui.button", "", Callback(&recorder));
    // bar 200 x 22: the window goes to pointer - (100, 11)
    const struct {
        unsigned x, y;
        unsigned wx, wy;
    } drags[] = {
        {650, 310, 550, 299},
        {640, 305, 540, 294},
        {560, 300, 460, 289},
    };
    for (const auto& d : drags) {
        EXPECT_TRUE(gui.injectMouse(d.x, d.y, true));
        EXPECT_EQ(w->x, d.wx);
        EXPECT_EQ(w->y, d.wy);
        EXPECT_FLOAT_EQ(w->panel->getLeft(), float(d.wx));
        EXPECT_FLOAT_EQ(w->panel->getTop(), float(d.wy));
    }
    // The window now stands at (460, 289), which puts the button at 470..490 by 329..349. Finding
    // only this press in the recorder also proves that the button under the bar never fired during
    // the drags.
    EXPECT_TRUE(gui.injectMouse(475, 339, true)); // the buttons follow the window
    EXPECT_EQ(recorder.presses, std::vector<Button*>{inside});

    Window* corner = gui.createWindow(Ogre::Vector4(0, 0, 200, 100), "gui.window", WT_TITLEBAR, "");
    window->panel->hide(); // out of the way
    EXPECT_TRUE(gui.injectMouse(10, 5, true));
    // Centring the bar on (10, 5) would need the origin (-90, -6). Positions are unsigned, so they
    // have to stop at 0 instead of wrapping round to huge values.
    EXPECT_EQ(corner->x, 0u);
    EXPECT_EQ(corner->y, 0u);
}

TEST_F(GuiEventsTest, ResizeHandleResizesTheWindowAndCarriesItsBars)
{
    // The fixture's window has the same rectangle and is asked first, so it would take the events.
    window->panel->hide();
    Window* w = gui.createWindow(Ogre::Vector4(100, 50, 300, 200), "gui.window", WT_TITLEBAR_RESIZE, "Size");
    // handle at (384..400, 234..250) on screen; each step stays on it
    const struct {
        unsigned x, y;
        unsigned width, height;
    } steps[] = {{392, 242, 300, 200}, {396, 246, 304, 204}, {402, 252, 310, 210}, {396, 246, 304, 204}};
    for (const auto& s : steps) {
        EXPECT_TRUE(gui.injectMouse(s.x, s.y, true));
        EXPECT_EQ(w->width, s.width);
        EXPECT_EQ(w->height, s.height);
        EXPECT_FLOAT_EQ(w->panel->getWidth(), float(s.width));
        EXPECT_FLOAT_EQ(w->panel->getHeight(), float(s.height));
        EXPECT_EQ(w->resizeHandle->x, s.width - 16);
        EXPECT_EQ(w->resizeHandle->y, s.height - 16);
        EXPECT_FLOAT_EQ(w->resizeHandle->panel->getLeft(), float(s.width - 16));
        EXPECT_FLOAT_EQ(w->resizeHandle->panel->getTop(), float(s.height - 16));
        EXPECT_EQ(w->titleBar->width, s.width);
        EXPECT_FLOAT_EQ(w->titleBar->panel->getWidth(), float(s.width));
    }
    EXPECT_EQ(w->activeButton, w->resizeHandle);

    // the window never shrinks below its handle
    w->panel->hide();
    Window* small = gui.createWindow(Ogre::Vector4(0, 0, 20, 20), "gui.window", WT_RESIZE, "");
    // The handle covers 4..20, so this is its top left corner. The formula gives 4 + 8 = 12, which
    // is raised to the handle's 16 and leaves the handle at offset 0.
    EXPECT_TRUE(gui.injectMouse(4, 4, true));
    EXPECT_EQ(small->width, 16u);
    EXPECT_EQ(small->height, 16u);
    EXPECT_EQ(small->resizeHandle->x, 0u);
}

TEST_F(GuiEventsTest, TextInputTakesFocusAndKeysUpToItsLength)
{
    TextInput* t = window->createTextInput(Ogre::Vector4(10, 10, 100, 20), "gui.field", "ab", 3);
    TextInput* other = window->createTextInput(Ogre::Vector4(10, 40, 100, 20), "gui.field", "", 3);
    Button* b = window->createButton(Ogre::Vector4(10, 100, 100, 20), "gui.button", "", Callback());
    // A point inside the first field, which covers 110..210 by 60..80 on screen; the second field
    // covers y 90..110 and the button y 150..170.
    const unsigned fx = 150, fy = 70;

    EXPECT_FALSE(gui.injectKey("c", fx, fy)); // no focus yet
    EXPECT_TRUE(gui.injectMouse(fx, fy, false));
    EXPECT_EQ(window->activeTextInput, nullptr); // moves do not focus
    EXPECT_TRUE(gui.injectMouse(fx, fy, true));
    EXPECT_EQ(window->activeTextInput, t);
    EXPECT_EQ(t->panel->getMaterialName(), "gui.field.active");

    // "!b" is the key string for backspace; other strings are appended whole. With "ab" and a
    // limit of 3, "xyz" passes the test because 2 is below 3, and the value grows to five
    // characters. Backspace on an empty value changes nothing but still counts as taken.
    const struct {
        const char* key;
        const char* value;
    } keys[] = {
        {"c", "abc"},
        {"d", "abc"},  // full: the key is used up
        {"!b", "ab"},
        {"xyz", "abxyz"}, // the length is tested before appending
        {"!b", "abxy"}, {"!b", "abx"}, {"!b", "ab"}, {"!b", "a"}, {"!b", ""},
        {"!b", ""},
        {"1", "1"},
    };
    for (const auto& k : keys) {
        EXPECT_TRUE(gui.injectKey(k.key, fx, fy)) << k.key;
        EXPECT_EQ(t->value, k.value);
        EXPECT_EQ(t->caption->getCaption(), k.value);
    }
    EXPECT_FALSE(gui.injectKey("2", 10, 10)); // pointer off the window
    // The value was "1" before the rejected key, so ending up empty after one backspace also shows
    // that "2" was not stored.
    EXPECT_TRUE(gui.injectBackspace(fx, fy));
    EXPECT_EQ(t->value, "");

    // focus moves to the other field, which alone looks focused
    EXPECT_TRUE(gui.injectMouse(fx, 100, true));
    EXPECT_EQ(window->activeTextInput, other);
    EXPECT_EQ(t->panel->getMaterialName(), "gui.field");
    EXPECT_EQ(other->panel->getMaterialName(), "gui.field.active");
    // The pointer is over the first field here, yet the key goes to the second: the position
    // selects the window, and the focus within it selects the field.
    EXPECT_TRUE(gui.injectKey("q", fx, fy));
    EXPECT_EQ(other->caption->getCaption(), "q");

    // a click on empty window space or on a button takes the focus away
    EXPECT_TRUE(gui.injectMouse(350, 200, true));
    EXPECT_EQ(window->activeTextInput, nullptr);
    EXPECT_EQ(other->panel->getMaterialName(), "gui.field");
    EXPECT_FALSE(gui.injectKey("z", fx, fy));
    // Focus is given back first, so that the following click on the button has something to take
    // away.
    EXPECT_TRUE(gui.injectMouse(fx, 100, true));
    EXPECT_TRUE(gui.injectMouse(fx, 160, true));
    EXPECT_EQ(window->activeButton, b);
    EXPECT_EQ(window->activeTextInput, nullptr);
    EXPECT_EQ(other->panel->getMaterialName(), "gui.field");
}
