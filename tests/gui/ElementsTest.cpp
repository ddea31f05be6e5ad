// Building the GUI: engine names, element types, parents, placement and the
// materials chosen at construction.

#include "GuiFixture.h"

#include "gui/PanelGUI.h"

#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

using namespace PanelGUI;

namespace {

// Builds windows, buttons, texts and pointers in a live Ogre overlay system and checks what came
// out, both the engine's elements and the toolkit's own fields. Elements are looked up by
// generated names that contain running counters, so the order of the create calls in a test
// decides which names its expectations must use. Apart from one pointer move no input is fed here;
// the last test deletes the GUI and asks the engine what remains.
struct ElementCase {
    const char* name;
    const char* type;
    const char* parent; // "" for a root of an overlay
    float left, top, width, height;
    const char* material;
    const char* caption;
};

} // namespace

TEST_F(GuiEngineTest, BuildsNamedElementTreeWithCountersRunningOnAcrossWindows)
{
    GUI gui(kFont, 15);
    EXPECT_EQ(gui.getPointerOverlay(), nullptr);
    // The window kind makes createWindow add two buttons of its own, which use up b0 and b1, so
    // the caller's first button becomes b2. The 16 x 16 handle sits in the lower right corner: 300
    // - 16 = 284 and 200 - 16 = 184.
    Window* w = gui.createWindow(Ogre::Vector4(10, 20, 300, 200), "gui.window", WT_TITLEBAR_RESIZE, "Title");
    Button* go = w->createButton(Ogre::Vector4(10, 30, 100, 20), "gui.button", "Go", Callback());
    w->createStaticText(Ogre::Vector4(5, 60, 180, 20), "Hello");
    w->createTextInput(Ogre::Vector4(10, 90, 120, 30), "gui.field", "abc", 8);
    w->createTextInput(Ogre::Vector4(10, 130, 120, 30), "gui.field", "", 8);
    // The fraction in 400.7 separates two values: the engine panel keeps it, while the window's
    // stored x drops it.
    Window* second = gui.createWindow(Ogre::Vector4(400.7f, 0, 100, 50), "gui.window", WT_PLAIN, "");
    second->createButton(Ogre::Vector4(0, 0, 50, 15), "gui.plain", "", Callback());

    // Positions are relative to the parent. Captions start 4 pixels in, and their top is half the
    // height left over by the 15 pixel font, rounded down: 22 gives 3, 20 gives 2, 30 gives 7 and
    // 16 gives 0. A button without caption text gets a plain Panel as its caption element, so it
    // carries no font.
    const ElementCase cases[] = {
        {"PanelGUI.w0", "Panel", "", 10, 20, 300, 200, "gui.window", ""},
        // resize handle first, then the title bar, then the caller's button
        {"PanelGUI.w0b0", "Panel", "PanelGUI.w0", 284, 184, 16, 16, "gui.window.resize", ""},
        {"PanelGUI.w0b0c", "Panel", "PanelGUI.w0b0", 4, 0, 16, 16, "", ""},
        {"PanelGUI.w0b1", "Panel", "PanelGUI.w0", 0, 0, 300, 22, "gui.window.titlebar", ""},
        {"PanelGUI.w0b1c", "TextArea", "PanelGUI.w0b1", 4, 3, 300, 22, "", "Title"},
        {"PanelGUI.w0b2", "Panel", "PanelGUI.w0", 10, 30, 100, 20, "gui.button", ""},
        {"PanelGUI.w0b2c", "TextArea", "PanelGUI.w0b2", 4, 2, 100, 20, "", "Go"},
        // static texts and text inputs share one counter
        {"PanelGUI.w00", "TextArea", "PanelGUI.w0", 5, 60, 180, 20, "", "Hello"},
        {"PanelGUI.w0t1", "Panel", "PanelGUI.w0", 10, 90, 120, 30, "gui.field", ""},
        {"PanelGUI.w0t1c", "TextArea", "PanelGUI.w0t1", 4, 7, 120, 30, "", "abc"},
        // a field that starts empty still gets a text element to type into
        {"PanelGUI.w0t2c", "TextArea", "PanelGUI.w0t2", 4, 7, 120, 30, "", ""},
        {"PanelGUI.w1", "Panel", "", 400.7f, 0, 100, 50, "gui.window", ""},
        {"PanelGUI.w1b3", "Panel", "PanelGUI.w1", 0, 0, 50, 15, "gui.plain", ""},
        // the font is taller than the button: the caption sits at the top
        {"PanelGUI.w1b3c", "Panel", "PanelGUI.w1b3", 4, 0, 50, 15, "", ""},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        Ogre::OverlayElement* e = element(c.name);
        // The fatal form is needed because the following lines dereference the element.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getTypeName(), c.type);
        EXPECT_EQ(e->getMetricsMode(), Ogre::GMM_PIXELS);
        if (*c.parent) {
            ASSERT_NE(e->getParent(), nullptr);
            EXPECT_EQ(e->getParent()->getName(), c.parent);
        } else {
            // An overlay's getChild looks only at its top-level containers, so this shows that the
            // window hangs directly on the GUI's overlay.
            EXPECT_EQ(gui.overlay->getChild(c.name), e);
        }
        EXPECT_FLOAT_EQ(e->getLeft(), c.left);
        EXPECT_FLOAT_EQ(e->getTop(), c.top);
        EXPECT_FLOAT_EQ(e->getWidth(), c.width);
        EXPECT_FLOAT_EQ(e->getHeight(), c.height);
        EXPECT_EQ(e->getMaterialName(), c.material);
        EXPECT_EQ(e->getCaption(), c.caption);
        if (std::string(c.type) == "TextArea") {
            EXPECT_EQ(e->getParameter("font_name"), kFont);
            EXPECT_EQ(e->getParameter("char_height"), "15");
        } else {
            // Ogre returns an empty string for a parameter that the element type does not have,
            // and panels have no font.
            EXPECT_EQ(e->getParameter("font_name"), "");
        }
        EXPECT_TRUE(e->isVisible());
    }

    EXPECT_EQ(gui.overlay->getName(), "PanelGUI");
    EXPECT_TRUE(gui.overlay->isVisible());
    ASSERT_EQ(w->buttons.size(), 3u);
    EXPECT_EQ(w->buttons[0], w->resizeHandle);
    EXPECT_EQ(w->buttons[1], w->titleBar);
    EXPECT_EQ(w->buttons[2], go);
    EXPECT_EQ(w->resizeHandle->callback.kind, CALLBACK_RESIZE);
    EXPECT_EQ(w->titleBar->callback.kind, CALLBACK_MOVE);
    EXPECT_EQ(w->textInputs.size(), 2u);
    EXPECT_EQ(second->x, 400u); // stored rectangles are truncated
    EXPECT_EQ(gui.windowCounter, 2u);
    // Handle, title bar, "Go" and the second window's button make four. The counter belongs to the
    // GUI and does not restart per window, which keeps element names unique.
    EXPECT_EQ(gui.buttonCounter, 4u);
    EXPECT_EQ(gui.textCounter, 3u);
}

TEST_F(GuiEngineTest, WindowKindsDecideTitleBarAndResizeHandle)
{
    GUI gui(kFont, 15);
    const struct {
        wt kind;
        bool titleBar, resizeHandle;
    } cases[] = {{WT_PLAIN, false, false}, {WT_TITLEBAR, true, false}, {WT_RESIZE, false, true},
                 {WT_TITLEBAR_RESIZE, true, true}};
    for (const auto& c : cases) {
        Window* w = gui.createWindow(Ogre::Vector4(0, 0, 100, 100), "gui.window", c.kind, "T");
        EXPECT_EQ(w->titleBar != nullptr, c.titleBar) << c.kind;
        EXPECT_EQ(w->resizeHandle != nullptr, c.resizeHandle) << c.kind;
        // Each bool counts as 0 or 1, so the sum also proves that no further button was added.
        EXPECT_EQ(w->buttons.size(), size_t(c.titleBar) + size_t(c.resizeHandle));
    }
}

TEST_F(GuiEngineTest, MaterialsChosenAtConstructionAndByInitialise)
{
    GUI gui(kFont, 15);
    Window* w = gui.createWindow(Ogre::Vector4(0, 0, 400, 400), "gui.window", WT_PLAIN, "");
    // At construction both pressed names start out equal to the unpressed ones. The call to
    // initialise then replaces the pressed material and builds its hover name by appending
    // ".active": "gui.pressed" gives "gui.pressed.active". The "gui.plain" row shows that this
    // step appends the suffix even where the constructor fell back to the plain name.
    const struct {
        const char* material;
        const char* pressed; // handed to initialise
        const char* hover;
        const char* pressedHover;
    } cases[] = {
        {"gui.button", "gui.pressed", "gui.button.active", "gui.pressed.active"},
        // no hover variant: the button lights with its own material
        {"gui.plain", "gui.plain", "gui.plain", "gui.plain.active"},
        {"", "", "", ".active"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material);
        Button* b = w->createButton(Ogre::Vector4(0, 0, 10, 20), c.material, "x", Callback());
        EXPECT_FALSE(b->pressed);
        EXPECT_TRUE(b->shown);
        EXPECT_EQ(b->normalMaterial, c.material);
        EXPECT_EQ(b->pressedMaterial, c.material);
        EXPECT_EQ(b->hoverMaterial, c.hover);
        EXPECT_EQ(b->pressedHoverMaterial, c.hover);
        EXPECT_EQ(b->panel->getMaterialName(), c.material);
        b->initialise(c.pressed);
        EXPECT_EQ(b->pressedMaterial, c.pressed);
        EXPECT_EQ(b->pressedHoverMaterial, c.pressedHover);
    }

    // Text inputs choose their focused material by the same rule as a button's hover material: the
    // ".active" variant if there is one, otherwise their own.
    TextInput* withVariant = w->createTextInput(Ogre::Vector4(0, 0, 50, 20), "gui.field", "", 4);
    TextInput* without = w->createTextInput(Ogre::Vector4(0, 0, 50, 20), "gui.plain", "", 4);
    EXPECT_EQ(withVariant->activeMaterial, "gui.field.active");
    EXPECT_EQ(without->activeMaterial, "gui.plain");
    EXPECT_EQ(without->normalMaterial, "gui.plain");
}

TEST_F(GuiEngineTest, HideAndShowActOnPanelAndCaptionOnly)
{
    GUI gui(kFont, 15);
    Window* w = gui.createWindow(Ogre::Vector4(0, 0, 400, 400), "gui.window", WT_PLAIN, "");
    Button* b = w->createButton(Ogre::Vector4(0, 0, 100, 20), "gui.button", "Go", Callback());
    b->hide();
    EXPECT_FALSE(b->panel->isVisible());
    EXPECT_FALSE(b->caption->isVisible());
    // The flag does not follow hide(), so it cannot be used to tell whether the button is visible.
    EXPECT_TRUE(b->shown);
    b->show();
    EXPECT_TRUE(b->panel->isVisible());
    EXPECT_TRUE(b->caption->isVisible());
}

TEST_F(GuiEngineTest, MousePointerHasItsOwnOverlayAboveTheWindows)
{
    GUI gui(kFont, 15);
    Ogre::OverlayContainer* p = gui.createMousePointer(Ogre::Vector2(30, 30), "gui.pointer");
    EXPECT_EQ(gui.getPointerOverlay(), p);
    EXPECT_EQ(p->getName(), "pg.mp");
    EXPECT_EQ(p->getMaterialName(), "gui.pointer");
    EXPECT_FLOAT_EQ(p->getWidth(), 30);
    Ogre::Overlay* o = Ogre::OverlayManager::getSingleton().getByName("PanelGUI.MP");
    ASSERT_NE(o, nullptr);
    // Ogre accepts overlay z-orders up to 650, so this is just below the limit.
    EXPECT_EQ(o->getZOrder(), 649);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->getChild("pg.mp"), p);

    gui.injectMouse(123, 45, false); // no window: only the pointer moves
    EXPECT_FLOAT_EQ(p->getLeft(), 123);
    EXPECT_FLOAT_EQ(p->getTop(), 45);
}

TEST_F(GuiEngineTest, DestroyingTheGuiDestroysItsButtonsAndTakesItsWindowsOffItsOverlay)
{
    // Allocated by hand so that the test can choose the moment of destruction and query the engine
    // afterwards. The overlay pointer is copied first because it cannot be read from the GUI once
    // that is deleted; the overlay itself outlives the GUI.
    auto* gui = new GUI(kFont, 15);
    Window* w = gui->createWindow(Ogre::Vector4(0, 0, 400, 400), "gui.window", WT_TITLEBAR, "T");
    w->createButton(Ogre::Vector4(0, 30, 100, 20), "gui.button", "Go", Callback());
    Ogre::Overlay* overlay = gui->overlay;
    delete gui;
    EXPECT_TRUE(overlay->get2DElements().empty());
    EXPECT_EQ(element("PanelGUI.w0b1"), nullptr);
    EXPECT_EQ(element("PanelGUI.w0b1c"), nullptr);
    EXPECT_EQ(element("PanelGUI.w0b0"), nullptr) << "the title bar is a button too";
    // The window's panel stays registered in the engine, but detached and emptied, whereas the
    // button elements are gone. The cast holds because a Panel is an OverlayContainer.
    ASSERT_NE(element("PanelGUI.w0"), nullptr);
    EXPECT_EQ(element("PanelGUI.w0")->getParent(), nullptr);
    EXPECT_TRUE(static_cast<Ogre::OverlayContainer*>(element("PanelGUI.w0"))->getChildren().empty());
}
