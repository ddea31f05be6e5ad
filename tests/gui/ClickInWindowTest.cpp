// The toolkit in a real window under Xvfb: the pointer is moved and clicked
// with xdotool, the listener reports the press, and the screen shows the
// pressed material on the clicked button, the hover material on the other and
// the captions in the font.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace {

struct Geometry {
    int x = 0, y = 0;
};

Geometry windowPosition(const XvfbSession& x, const std::string& id)
{
    std::string shell;
    x.xdotool({"getwindowgeometry", "--shell", id}, &shell);
    Geometry g;
    std::istringstream in(shell);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("X=", 0) == 0)
            g.x = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            g.y = std::stoi(line.substr(2));
    }
    return g;
}

// Flat colours of the test materials (emissive terms times 255).
struct Colour {
    int r, g, b;
};
const Colour kPressed{25, 217, 25};  // gui.pressed
const Colour kHover{229, 229, 25};   // gui.button.active

} // namespace

TEST(GuiInRealWindow, ClickPressesTheButtonUnderThePointer)
{
    XvfbSession x(800, 600);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    const std::string out = artefactDir() + "/gui_probe.out";
    Process::Options options;
    options.env = x.environment();
    options.stdoutPath = out;
    options.stderrPath = artefactDir() + "/gui_probe.err";
    Process probe({KW_GUI_PROBE_PATH, "600"}, options);
    ASSERT_TRUE(waitForText(out, "gui probe ready 400 300")) << readFile(options.stderrPath);

    std::string ids;
    ASSERT_EQ(x.xdotool({"search", "--name", "KleinWalk gui probe"}, &ids), 0);
    const std::string id = ids.substr(0, ids.find('\n'));
    const Geometry at = windowPosition(x, id);

    // Button A covers (40, 60)-(180, 160) of the window, B (220, 60)-(360, 160).
    auto moveTo = [&](int wx, int wy) {
        return x.xdotool({"mousemove", std::to_string(at.x + wx), std::to_string(at.y + wy)});
    };
    ASSERT_EQ(moveTo(200, 250), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(moveTo(110, 110), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(x.xdotool({"click", "1"}), 0);
    ASSERT_TRUE(waitForText(out, "pressed A")) << readFile(out);
    EXPECT_EQ(readFile(out).find("pressed B"), std::string::npos);

    // Leaving A for B unlights A, which now shows its pressed state, and lights B.
    ASSERT_EQ(moveTo(290, 110), 0);
    // Upper parts of both buttons, clear of the captions and the pointer.
    auto shown = [&](const RgbImage& s) {
        const double a =
            s.differingShare(at.x + 110, at.y + 65, at.x + 170, at.y + 95, kPressed.r, kPressed.g, kPressed.b, 12);
        const double b =
            s.differingShare(at.x + 230, at.y + 65, at.x + 280, at.y + 95, kHover.r, kHover.g, kHover.b, 12);
        return a < 0.02 && b < 0.02;
    };
    const RgbImage shot = x.screenshotWhen(artefactDir() + "/gui_probe.png", shown);
    ASSERT_FALSE(shot.empty());
    EXPECT_TRUE(shown(shot)) << "see " << artefactDir() << "/gui_probe.png";
    // The caption "A" is drawn in the font, 4 pixels in and centred in height.
    const double caption = shot.differingShare(at.x + 44, at.y + 102, at.x + 60, at.y + 120, kPressed.r,
                                               kPressed.g, kPressed.b, 40);
    EXPECT_GT(caption, 0.05) << "no caption text on the pressed button";
    probe.kill(SIGTERM);
    EXPECT_GE(probe.wait(std::chrono::seconds(10)), 0);
}
