// A real window with one GUI window of two buttons, fed by an OIS mouse.
// Prints "gui probe ready <width> <height>" once the first frame is drawn and
// "pressed <caption> at <x> <y>" whenever the listener sees a press; each
// press also flips the button. Runs until killed or the given seconds pass.

#include "ProbeWindow.h"
#include "WhiteTexture.h"
#include "gui/PanelGUI.h"

#include <Ogre.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlaySystem.h>
#include <ois/OIS.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

// One object sits at both ends of the click path: OIS calls the mouse methods, inject() hands the
// position to the GUI, and the GUI reports a hit back through onButtonPress. The callback carries
// no position, so the last one is kept here for the printout.
class Clicks : public PanelGUI::PanelGUIListener, public OIS::MouseListener {
public:
    explicit Clicks(PanelGUI::GUI& gui) : gui_(gui) {}

    void onButtonPress(PanelGUI::Button* button) override
    {
        button->proceedPresss();
        std::printf("pressed %s at %u %u\n", button->caption->getCaption().asUTF8().c_str(), lastX_, lastY_);
        // Flushed at once, or a reader at the other end of a pipe would not see the line until the
        // buffer fills or the probe ends.
        std::fflush(stdout);
    }
    bool mouseMoved(const OIS::MouseEvent& e) override
    {
        inject(e, false);
        // True lets OIS go on with the events still queued in this capture; false would end the
        // processing early.
        return true;
    }
    bool mousePressed(const OIS::MouseEvent& e, OIS::MouseButtonID id) override
    {
        if (id == OIS::MB_Left)
            inject(e, true);
        return true;
    }
    bool mouseReleased(const OIS::MouseEvent&, OIS::MouseButtonID) override { return true; }

private:
    void inject(const OIS::MouseEvent& e, bool left)
    {
        // Stored before the GUI is told, so that a press reported from within injectMouse prints
        // this click's position and not the previous one.
        lastX_ = static_cast<unsigned>(e.state.X.abs);
        lastY_ = static_cast<unsigned>(e.state.Y.abs);
        gui_.injectMouse(lastX_, lastY_, left);
    }
    PanelGUI::GUI& gui_;
    unsigned lastX_ = 0, lastY_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number gives 0 seconds, not the default 30.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    try {
        ProbeWindow probe("KleinWalk gui probe", 400, 300, "gui probe ready", seconds);
        Ogre::RenderWindow* window = probe.window();
        // Has to exist before the resource groups are initialised further down, so that the font
        // definitions can be parsed.
        auto* overlays = new Ogre::OverlaySystem();
        Ogre::SceneManager* scene = probe.root().createSceneManager();
        // Overlays are drawn on render queue events, so without this registration the GUI would
        // not appear.
        scene->addRenderQueueListener(overlays);
        Ogre::Camera* camera = scene->createCamera("probe");
        window->addViewport(camera)->setBackgroundColour(Ogre::ColourValue(0, 0, 0));

        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(KW_GUI_TEST_MEDIA, "FileSystem", "General");
        groups.addResourceLocation("/usr/share/fonts/truetype/dejavu", "FileSystem", "General");
        createWhiteTexture("General");
        groups.initialiseAllResourceGroups();

        auto* gui = new PanelGUI::GUI("GuiTestSans", 16);
        Clicks clicks(*gui);
        PanelGUI::Window* panel =
            gui->createWindow(Ogre::Vector4(0, 0, 400, 300), "gui.window", PanelGUI::WT_PLAIN, "");
        PanelGUI::Button* a = panel->createButton(Ogre::Vector4(40, 60, 140, 100), "gui.button", "A",
                                                  PanelGUI::Callback(&clicks));
        PanelGUI::Button* b = panel->createButton(Ogre::Vector4(220, 60, 140, 100), "gui.button", "B",
                                                  PanelGUI::Callback(&clicks));
        a->initialise("gui.pressed");
        b->initialise("gui.pressed");
        gui->createMousePointer(Ogre::Vector2(12, 12), "gui.pointer");

        std::size_t handle = 0;
        window->getCustomAttribute("WINDOW", &handle);
        std::ostringstream handleText;
        handleText << handle;
        OIS::ParamList params;
        // OIS takes the native window id as decimal text, hence the string stream.
        params.insert({"WINDOW", handleText.str()});
        // Without the grabs the pointer can leave the window and other programs keep their input
        // while the probe runs.
        params.insert({"x11_keyboard_grab", "false"});
        params.insert({"x11_mouse_grab", "false"});
        params.insert({"x11_mouse_hide", "false"});
        OIS::InputManager* input = OIS::InputManager::createInputSystem(params);
        // The true asks for buffered input; without it OIS would not call the listener.
        auto* mouse = static_cast<OIS::Mouse*>(input->createInputObject(OIS::OISMouse, true));
        mouse->setEventCallback(&clicks);
        const OIS::MouseState& state = mouse->getMouseState();
        // OIS clamps the absolute position to this size. Its default of 50 by 50 would stop the
        // pointer above the buttons, which start at y = 60. Both fields are mutable, so they can
        // be set through the const reference.
        state.width = static_cast<int>(window->getWidth());
        state.height = static_cast<int>(window->getHeight());

        while (probe.nextFrame()) {
            // Delivers the queued events to the listener before returning, so a press is handled
            // before the frame drawn next.
            mouse->capture();
            probe.render();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The order matters: the mouse goes before the input system that made it, the GUI before
        // the overlay system, and the listener is unregistered before it is deleted. The probe,
        // declared first in the block, is destroyed after all of them.
        input->destroyInputObject(mouse);
        OIS::InputManager::destroyInputSystem(input);
        delete gui;
        scene->removeRenderQueueListener(overlays);
        delete overlays;
    } catch (const std::exception& e) {
        std::cerr << "gui probe failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
