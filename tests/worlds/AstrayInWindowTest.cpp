// The Astray labyrinth in a private X server: a script of the bundle runs the
// world key word ASTRAY over the start world, the labyrinth is seen from
// inside its central room and from the helicopter view above (both level
// colours), and the home button brings the viewer back to the start world.
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the test's script and the engine log its own).

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

const std::string kWindowName = "OGRE Render Window";

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Shares of the picture in the labyrinth's two colours: the ochre of the
// first two levels, the violet of the third.
struct Colours {
    double ochre = 0, violet = 0;
};

Colours colours(const RgbImage& image)
{
    Colours c;
    if (image.empty())
        return c;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.at(x, y);
            const int r = p[0], g = p[1], b = p[2];
            if (r > 140 && g > 70 && g < r - 40 && b < g - 40)
                c.ochre += 1;
            if (r > 110 && b > 110 && g < r - 60 && g < b - 60)
                c.violet += 1;
        }
    const double n = static_cast<double>(image.width) * image.height;
    c.ochre /= n;
    c.violet /= n;
    return c;
}

class AstrayInWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        work = artefactDir() + "/astray-window";
        const std::string bundle = work + "/KleinWalk.app";
        macOS = bundle + "/Contents/MacOS";
        const std::string copy = "rm -rf '" + work + "' && mkdir -p '" + work + "' && cp -rs '" KW_BUNDLE_DIR "' '" +
                                 bundle + "' && rm -f '" + macOS + "/Ogre.log'";
        ASSERT_EQ(std::system(copy.c_str()), 0);
        std::ofstream(macOS + "/sdvScripts/toTheLabyrinth.txt") << "0090 ASTRAY\n0000 end\n";

        options.workingDir = work;
        options.env = x.environment();
        const char* asan = std::getenv("ASAN_OPTIONS");
        options.env["ASAN_OPTIONS"] =
            std::string(asan && *asan ? std::string(asan) + ":" : "") + "alloc_dealloc_mismatch=0";
        options.env["KLEINWALK_BUNDLE"] = bundle;
        options.stdoutPath = work + "/run.out";
        options.stderrPath = work + "/run.err";
        program = std::make_unique<Process>(
            std::vector<std::string>{KW_TRUA_PROBE_PATH, "--calm", "--script", "toTheLabyrinth.txt"}, options);
        ASSERT_TRUE(waitForText(options.stdoutPath, "setup D0ne", 90000)) << readFile(options.stderrPath);
        pause(1500);
        for (int i = 0; i < 10 && !waitForText(options.stdoutPath, "START WORLD BUILT", i == 0 ? 0 : 15000); ++i)
            key("Return");
        ASSERT_TRUE(waitForText(options.stdoutPath, "START WORLD BUILT", 1000)) << readFile(options.stderrPath);
    }

    void TearDown() override
    {
        if (!program || finished)
            return;
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "Escape"});
        program->wait(std::chrono::seconds(90));
        x.xdotool({"keyup", "Escape"});
    }

    std::string out() const { return readFile(options.stdoutPath); }
    void key(const std::string& k) const
    {
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", k});
        pause(150);
        x.xdotool({"keyup", k});
        pause(500);
    }
    // A left click at window pixel (wx, wy), the pointer moved there first.
    void click(int wx, int wy) const
    {
        std::string ids, shell;
        x.xdotool({"search", "--name", kWindowName}, &ids);
        x.xdotool({"getwindowgeometry", "--shell", ids.substr(0, ids.find('\n'))}, &shell);
        int ox = 0, oy = 0;
        std::istringstream in(shell);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("X=", 0) == 0)
                ox = std::stoi(line.substr(2));
            if (line.rfind("Y=", 0) == 0)
                oy = std::stoi(line.substr(2));
        }
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync"});
        x.xdotool({"mousemove", std::to_string(ox + wx - 20), std::to_string(oy + wy)});
        pause(300);
        x.xdotool({"mousemove", std::to_string(ox + wx), std::to_string(oy + wy)});
        pause(300);
        x.xdotool({"click", "1"});
        pause(700);
    }
    RgbImage shot(const std::string& name) const { return x.screenshot(work + "/" + name + ".png"); }

    XvfbSession x{800, 600};
    std::string work, macOS;
    Process::Options options;
    std::unique_ptr<Process> program;
    bool finished = false;
};

} // namespace

TEST_F(AstrayInWindow, TheScriptBuildsTheLabyrinthAndTheHomeButtonLeadsBack)
{
    // The script's key word tears the start world down and builds the labyrinth.
    ASSERT_TRUE(waitForText(options.stdoutPath, "F/MU: 1.36806", 120000)) << readFile(options.stderrPath);
    ASSERT_TRUE(waitForText(macOS + "/Ogre.log", "INT DESTROY 04", 1000));
    pause(5000);
    EXPECT_EQ(out().find("no sky-box material"), std::string::npos);

    // Inside the central room: its ochre walls all round.
    const Colours inside = colours(shot("astray-inside"));
    EXPECT_GT(inside.ochre, 0.2) << "the central room's walls";

    // From the helicopter view above (the button bottom left, second), the
    // rooms of the third level show too, in their own colour.
    Colours above;
    for (int i = 0; i < 6 && above.violet < 0.005; ++i) {
        if (i == 0)
            click(20 + 148 + 64, 600 - 128 + 64);
        else
            click(20 + 5 + 50, 20 + 255 + 10); // "Subir": the helicopter higher
        pause(2500);
        above = colours(shot("astray-above"));
    }
    EXPECT_GT(above.ochre, 0.005) << "the first two levels from above";
    EXPECT_GT(above.violet, 0.005) << "the third level from above";

    // The home button ("Zocalo!") runs trua.txt: the start world again.
    for (int i = 0; i < 6 && count(out(), "START WORLD BUILT") < 2; ++i) {
        click(20 + 95 + 45, 20 + 30 + 10);
        for (int s = 0; s < 30 && count(out(), "START WORLD BUILT") < 2; ++s)
            pause(1000);
    }
    EXPECT_EQ(count(out(), "START WORLD BUILT"), 2u) << "back in the start world";
    pause(3000);
    const Colours home = colours(shot("start-world-again"));
    EXPECT_LT(home.violet, 0.001) << "no third-level room left";
}
