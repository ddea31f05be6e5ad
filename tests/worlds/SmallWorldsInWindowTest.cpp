// DEADWORLD and ASSINTERIOR from an interaction script in a real window: the
// viewer is steered to the start world's billboard portal with real key
// presses and E runs its script, which here adds the cemetery, waits, and
// adds the furnished room, both on top of the start world. One screenshot
// after each key word and one turned round towards the room; Escape then
// ends the run.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle; the portal's script and the engine log its own).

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

class SmallWorldsInWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        work = artefactDir() + "/small-worlds-window";
        const std::string bundle = work + "/KleinWalk.app";
        macOS = bundle + "/Contents/MacOS";
        const std::string copy = "rm -rf '" + work + "' && mkdir -p '" + work + "' && cp -rs '" KW_BUNDLE_DIR "' '" +
                                 bundle + "' && rm -f '" + macOS + "/Ogre.log' '" + macOS + "/sdvScripts/ugly.txt'";
        ASSERT_EQ(std::system(copy.c_str()), 0);
        // Six two-second waits between the key words: time for the picture.
        std::ofstream(macOS + "/sdvScripts/ugly.txt")
            << "0090 DEADWORLD\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n"
               "0090 ASSINTERIOR\n0000 end\n";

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
    RgbImage shot(const std::string& name) const { return x.screenshot(work + "/" + name + ".png"); }

    // Turns until the portal lies ahead (+x), walks, presses E; until the
    // script's path shows in the output.
    bool enterThePortal()
    {
        std::string turnLeft = "Left", turnRight = "Right";
        double lastAngle = 0;
        bool turned = false;
        for (int i = 0; i < 200 && out().find("/sdvScripts/ugly.txt") == std::string::npos; ++i) {
            double px = 0, pz = 0;
            if (!lastPortalReport(out(), px, pz))
                return false;
            const double angle = std::atan2(pz, px) * 180 / M_PI;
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
            before = shot("start-world");
            key("e");
            pause(1200);
        }
        return out().find("/sdvScripts/ugly.txt") != std::string::npos;
    }

    XvfbSession x{800, 600};
    std::string work, macOS;
    Process::Options options;
    std::unique_ptr<Process> program;
    RgbImage before;
    bool finished = false;
};

} // namespace

TEST_F(SmallWorldsInWindow, DeadworldThenAssinteriorOnTopOfTheStartWorld)
{
    ASSERT_TRUE(enterThePortal()) << "the script path of the billboard portal";

    // DEADWORLD: the plaza at the start world's mu, four fields, no teardown.
    ASSERT_TRUE(waitForText(options.stdoutPath, "-->DEADWORLD", 60000)) << readFile(options.stderrPath);
    pause(3000);
    const RgbImage cemetery = shot("deadworld");
    std::string text = out();
    const std::size_t dead = text.find("-->DEADWORLD");
    EXPECT_NE(text.find("realdistances not Tru barot   : (-3.97491, 1.89398) ", dead), std::string::npos);
    EXPECT_EQ(readFile(macOS + "/Ogre.log").find("INT DESTROY"), std::string::npos) << "no teardown";
    EXPECT_EQ(count(text, "START WORLD BUILT"), 1u);

    // ASSINTERIOR: the room, the stormy sky, the registry reset.
    ASSERT_TRUE(waitForText(options.stdoutPath, "ASITN1", 60000)) << readFile(options.stderrPath);
    pause(3000);
    const RgbImage room = shot("assinterior");
    text = out();
    const std::size_t asitn = text.find("ASITN1");
    EXPECT_NE(text.find("key word ASSINTERIOR"), std::string::npos);
    EXPECT_NE(text.find("1psys1", asitn), std::string::npos);
    EXPECT_EQ(text.find("2psys1", asitn), std::string::npos) << "the start world's rain stands: not made again";
    for (const char* model : {"astint-buro01.ASE", "astint-lavabo01.ASE"})
        EXPECT_NE(text.find(model, asitn), std::string::npos) << model;
    EXPECT_GT(meanDifference(before, room), 3) << "another sky, and the view from the world's origin";
    EXPECT_FALSE(cemetery.empty());

    // The run goes on: frames after the reset; turned round (about half a
    // turn), the room behind the camera.
    for (int i = 0; i < 5; ++i)
        hold("Left", 700);
    EXPECT_GT(meanDifference(room, shot("assinterior-behind")), 3) << "the view turned round";
    x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "Escape"});
    const int status = program->wait(std::chrono::seconds(90));
    x.xdotool({"keyup", "Escape"});
    finished = status != -1;
    EXPECT_EQ(status, 0) << readFile(options.stderrPath);
}
