// The Garden in a private X server, added to the start world: the billboard
// portal's script is replaced by one that says GARDEN; the viewer is steered
// to the portal with real key presses and E runs it. The first GARDEN shows
// the intro, the next E closes it, and the E after that (the eye lowered
// first) builds the garden.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the portal's script and the engine log its own).

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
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

// Mean brightness of the middle of the screen, where the intro panel stands.
double middleBrightness(const RgbImage& a)
{
    if (a.empty())
        return 0;
    double sum = 0;
    long n = 0;
    for (int y = a.height * 38 / 100; y < a.height * 52 / 100; ++y)
        for (int x = a.width * 30 / 100; x < a.width * 70 / 100; ++x, ++n) {
            const std::uint8_t* p = a.at(x, y);
            sum += (p[0] + p[1] + p[2]) / 3.0;
        }
    return n ? sum / static_cast<double>(n) : 0;
}

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class GardenInWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        work = artefactDir() + "/garden-window";
        bundle = work + "/KleinWalk.app";
        macOS = bundle + "/Contents/MacOS";
        const std::string copy = "rm -rf '" + work + "' && mkdir -p '" + work + "' && cp -rs '" KW_BUNDLE_DIR "' '" +
                                 bundle + "' && rm -f '" + macOS + "/Ogre.log' '" + macOS + "/sdvScripts/ugly.txt'";
        ASSERT_EQ(std::system(copy.c_str()), 0);
        std::ofstream(macOS + "/sdvScripts/ugly.txt") << "// The billboard portal, to the Garden.\n0090 GARDEN\n0000 end\n";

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
        if (!program)
            return;
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "Escape"});
        const int status = program->wait(std::chrono::seconds(90));
        x.xdotool({"keyup", "Escape"});
        EXPECT_EQ(status, 0) << "Escape ends the run: " << readFile(options.stderrPath);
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

    XvfbSession x{800, 600};
    std::string work, bundle, macOS;
    Process::Options options;
    std::unique_ptr<Process> program;
};

} // namespace

TEST_F(GardenInWindow, TheIntroThenItsClosingThenTheGarden)
{
    // Steer: turn until the portal lies ahead (+x), walk, press E; until the
    // script's path shows.
    const std::string script = "/sdvScripts/ugly.txt";
    std::string turnLeft = "Left", turnRight = "Right";
    double lastAngle = 0;
    bool turned = false;
    RgbImage before; // the last view before E
    for (int i = 0; i < 200 && out().find(script) == std::string::npos; ++i) {
        double px = 0, pz = 0;
        ASSERT_TRUE(lastPortalReport(out(), px, pz));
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
    ASSERT_NE(out().find(script), std::string::npos) << "the script path of the billboard portal";

    // The first GARDEN: the intro, and no garden.
    pause(1500);
    const RgbImage intro = shot("garden-intro");
    EXPECT_GT(middleBrightness(intro), 180) << "the intro panel in the middle of the window";
    EXPECT_GT(middleBrightness(intro), middleBrightness(before) + 20);
    EXPECT_EQ(out().find("Wall created!"), std::string::npos) << "nothing built behind the intro";

    // The next E closes it.
    key("e");
    pause(1500);
    const RgbImage closed = shot("garden-intro-closed");
    EXPECT_LT(meanDifference(before, closed), meanDifference(before, intro)) << "the world seen again";
    EXPECT_LT(middleBrightness(closed), middleBrightness(intro) - 20);
    EXPECT_EQ(count(out(), script), 1u) << "the closing press runs no script";

    // The eye back down (C): the start world left it high, and under the
    // Garden's larger mu a high eye brings the start world's far control
    // points within their range of the viewer, one after the other.
    key("c");
    pause(1000);

    // The next E runs the portal's script again: now the garden grows.
    for (int i = 0; i < 5 && out().find("Wall created!") == std::string::npos; ++i) {
        key("e");
        pause(1500);
    }
    ASSERT_NE(out().find("Wall created!"), std::string::npos) << readFile(options.stderrPath);
    ASSERT_TRUE(waitForText(options.stdoutPath, "Plant9", 30000));
    pause(3000);
    const std::string o = out();
    EXPECT_LT(o.find("1psys1", o.find(script)), o.find("Wall created!")) << "the smoke before the walls";
    EXPECT_NE(o.find("4psys1", o.find(script)), std::string::npos) << "the smoke made and attached";
    const std::string afterBuild = o.substr(o.find("Wall created!"));
    EXPECT_LE(count(afterBuild, "PTO CONTROL ACTIVE"), 2u) << "the view settles in the garden";
    const RgbImage garden = shot("garden");
    EXPECT_GT(meanDifference(closed, garden), 3) << "the garden's sky, fog, stems and walls around the viewer";
    EXPECT_EQ(count(out(), "START WORLD BUILT"), 1u) << "no teardown";
}
