// The start world's billboard portal in a private X server: the viewer is
// steered to it with real key presses, E runs its script, whose world key
// word tears the start world down and builds the Ugly world; the helicopter
// button shows the rover and "Salir?" ends the run.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the engine log its own).

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

const std::string kWindowName = "OGRE Render Window";

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The last "PORTAL AT x z" line of the output; false when there is none.
bool lastPortalReport(const std::string& out, double& x, double& z)
{
    const std::size_t at = out.rfind("PORTAL AT ");
    if (at == std::string::npos)
        return false;
    std::istringstream in(out.substr(at + 10));
    return static_cast<bool>(in >> x >> z);
}

double meanDifference(const RgbImage& a, const RgbImage& b)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

double meanBrightness(const RgbImage& a)
{
    double sum = 0;
    for (std::uint8_t v : a.pixels)
        sum += v;
    return a.pixels.empty() ? 0 : sum / static_cast<double>(a.pixels.size());
}

struct WindowOrigin {
    int x = 0, y = 0;
};

class PortalInWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        work = artefactDir() + "/portal-window";
        bundle = work + "/KleinWalk.app";
        macOS = bundle + "/Contents/MacOS";
        const std::string copy = "rm -rf '" + work + "' && mkdir -p '" + work + "' && cp -rs '" KW_BUNDLE_DIR "' '" +
                                 bundle + "' && rm -f '" + macOS + "/Ogre.log'";
        ASSERT_EQ(std::system(copy.c_str()), 0);
        std::system(("ln -s '" + macOS + "/sdvScripts' '" + work + "/sdvScripts'").c_str());

        options.workingDir = work;
        options.env = x.environment();
        const char* asan = std::getenv("ASAN_OPTIONS");
        options.env["ASAN_OPTIONS"] =
            std::string(asan && *asan ? std::string(asan) + ":" : "") + "alloc_dealloc_mismatch=0";
        options.env["KLEINWALK_BUNDLE"] = bundle;
        options.stdoutPath = work + "/run.out";
        options.stderrPath = work + "/run.err";
        program = std::make_unique<Process>(
            std::vector<std::string>{KW_TRUA_PROBE_PATH, "--calm", "--portal-report"}, options);
        ASSERT_TRUE(waitForText(options.stdoutPath, "setup D0ne", 90000)) << readFile(options.stderrPath);
        pause(1500);
        for (int i = 0; i < 10 && !waitForText(options.stdoutPath, "START WORLD BUILT", i == 0 ? 0 : 15000); ++i)
            key("Return");
        ASSERT_TRUE(waitForText(options.stdoutPath, "PORTAL AT", 60000)) << readFile(options.stderrPath);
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

    void key(const std::string& k) const { hold(k, 150); }
    void hold(const std::string& k, int ms) const
    {
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", k});
        pause(ms);
        x.xdotool({"keyup", k});
        pause(500);
    }
    WindowOrigin origin() const
    {
        std::string ids, shell;
        x.xdotool({"search", "--name", kWindowName}, &ids);
        x.xdotool({"getwindowgeometry", "--shell", ids.substr(0, ids.find('\n'))}, &shell);
        WindowOrigin o;
        std::istringstream in(shell);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("X=", 0) == 0)
                o.x = std::stoi(line.substr(2));
            if (line.rfind("Y=", 0) == 0)
                o.y = std::stoi(line.substr(2));
        }
        return o;
    }
    // A left click at window pixel (wx, wy), the pointer moved there first.
    void click(int wx, int wy) const
    {
        const WindowOrigin o = origin();
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync"});
        x.xdotool({"mousemove", std::to_string(o.x + wx - 20), std::to_string(o.y + wy)});
        pause(300);
        x.xdotool({"mousemove", std::to_string(o.x + wx), std::to_string(o.y + wy)});
        pause(300);
        x.xdotool({"click", "1"});
        pause(700);
    }
    RgbImage shot(const std::string& name) const { return x.screenshot(work + "/" + name + ".png"); }

    XvfbSession x{800, 600};
    std::string work, bundle, macOS;
    Process::Options options;
    std::unique_ptr<Process> program;
    bool finished = false;
    int status = -1;
};

} // namespace

TEST_F(PortalInWindow, EnterTheBillboardPortalThenHelicopterViewThenQuit)
{
    // Steer: turn until the portal lies ahead (+x), walk, press E; until the
    // script's path shows.
    const std::string script = "/sdvScripts/ugly.txt";
    std::string turnLeft = "Left", turnRight = "Right";
    double lastAngle = 0;
    bool turned = false;
    RgbImage startWorld; // the last view before E
    for (int i = 0; i < 200 && out().find(script) == std::string::npos; ++i) {
        double px = 0, pz = 0;
        ASSERT_TRUE(lastPortalReport(out(), px, pz));
        const double angle = std::atan2(pz, px) * 180 / M_PI;
        // A turn that made the bearing worse means the keys turn the other way.
        if (turned && std::abs(angle) > std::abs(lastAngle) + 1 && std::abs(angle) < 170)
            std::swap(turnLeft, turnRight);
        turned = false;
        if (std::hypot(px, pz) > 2 && std::abs(angle) > 12) {
            hold(angle > 0 ? turnRight : turnLeft, std::abs(angle) > 45 ? 600 : 200);
            turned = true;
        } else if (std::hypot(px, pz) > 2.5) {
            hold("Up", 1500);
        }
        lastAngle = angle;
        startWorld = shot("start-world");
        key("e");
        pause(1200); // the next report
    }
    ASSERT_NE(out().find(script), std::string::npos) << "the script path of the billboard portal";

    // The key word tears the start world down behind the loader and builds the Ugly world.
    ASSERT_TRUE(waitForText(macOS + "/Ogre.log", "INT DESTROY 04", 120000));
    const std::string log = readFile(macOS + "/Ogre.log");
    EXPECT_LT(log.find("INT DESTROY 01"), log.find("INT DESTROY 04")) << "the teardown's lines in order";
    ASSERT_TRUE(waitForText(options.stdoutPath, "UGLY WORLD BUILT", 120000)) << readFile(options.stderrPath);
    EXPECT_NE(readFile(macOS + "/Ogre.log").find("UGLY05"), std::string::npos) << "the Ugly world's last step";
    EXPECT_EQ(count(out(), "START WORLD BUILT"), 1u) << "no second start world";
    pause(3000);
    const RgbImage ugly = shot("ugly-world");
    EXPECT_GT(meanDifference(startWorld, ugly), 3) << "another world stands around the viewer";
    EXPECT_GT(meanBrightness(ugly), 40) << "the Ugly world's unlit materials are seen without lights";

    // The helicopter button (bottom left, second) shows the rover.
    const RgbImage before = shot("before-helicopter");
    for (int i = 0; i < 8 && out().find("roverCam111") == std::string::npos; ++i) {
        click(20 + 148 + 64, 600 - 128 + 64);
        pause(2000);
    }
    EXPECT_NE(out().find("roverCam111"), std::string::npos) << "the rover drawn in the helicopter view";
    EXPECT_GT(meanDifference(before, shot("helicopter")), 3) << "the view from above";

    // "Salir?" ends the run.
    for (int i = 0; i < 8 && !finished; ++i) {
        click(20 + 5 + 45, 20 + 30 + 10); // the panel stands 20 px in from the corner
        status = program->wait(std::chrono::seconds(15));
        finished = status != -1;
    }
    ASSERT_TRUE(finished) << "the run ends on \"Salir?\"";
    EXPECT_EQ(status, 0) << readFile(options.stderrPath);
}
