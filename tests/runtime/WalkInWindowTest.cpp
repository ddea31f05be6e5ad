// The program with a small test world, in a private X server, walked and
// turned with real key presses: R, Y, Q, F6, the turn, the walk and Escape.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>
#include <thread>

namespace {

const std::string kMacOS = KW_BUNDLE_DIR "/Contents/MacOS";
const std::string kWindowName = "OGRE Render Window";

// Share of the pixels in rows [y0, y1) that differ by more than 40 in a channel.
double changed(const RgbImage& a, const RgbImage& b, double from = 0, double to = 1)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    long n = 0, total = 0;
    for (int y = static_cast<int>(from * a.height); y < static_cast<int>(to * a.height); ++y)
        for (int x = 0; x < a.width; ++x, ++total) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            if (std::abs(p[0] - q[0]) > 40 || std::abs(p[1] - q[1]) > 40 || std::abs(p[2] - q[2]) > 40)
                ++n;
        }
    return total ? static_cast<double>(n) / total : 0;
}

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

class Walk {
public:
    explicit Walk(const XvfbSession& x) : x_(x) {}
    // A press long enough for the frame that polls the keys to see it, then
    // a wait beyond the toggle timer.
    int key(const std::string& k) const
    {
        const int status = x_.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", k});
        pause(150);
        x_.xdotool({"keyup", k});
        pause(700);
        return status;
    }
    void holdKey(const std::string& k, int ms) const
    {
        x_.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", k});
        pause(ms);
        x_.xdotool({"keyup", k});
        pause(300);
    }
    RgbImage shot(const std::string& name) const { return x_.screenshot(artefactDir() + "/walk-" + name + ".png"); }

private:
    const XvfbSession& x_;
};

} // namespace

TEST(WalkInWindow, KeysWalkTurnAndToggleInTheProbeWorld)
{
    XvfbSession x(1024, 768);
    ASSERT_TRUE(x.ok());
    const std::string work = artefactDir() + "/walk-run";
    std::system(("rm -rf '" + work + "' && mkdir -p '" + work + "' && ln -s '" + kMacOS + "/sdvScripts' '" + work +
                 "/sdvScripts'")
                    .c_str());
    Process::Options options;
    options.workingDir = work;
    options.env = x.environment();
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.env["ASAN_OPTIONS"] = std::string(asan && *asan ? std::string(asan) + ":" : "") + "alloc_dealloc_mismatch=0";
    options.env["KLEINWALK_BUNDLE"] = KW_BUNDLE_DIR;
    options.stdoutPath = work + "/run.out";
    options.stderrPath = work + "/run.err";
    Process program({KW_WALK_PROBE_PATH}, options);
    ASSERT_TRUE(waitForText(options.stdoutPath, "setup D0ne", 60000)) << readFile(options.stderrPath);
    pause(1500);
    const Walk walk(x);
    ASSERT_EQ(walk.key("Return"), 0);
    ASSERT_TRUE(waitForText(options.stdoutPath, "PROBE WORLD BUILT", 60000)) << readFile(options.stderrPath);
    // The greeting stays 13 seconds; the checks below compare whole screens
    // over more than that, so they start once it has gone.
    pause(15000);

    const RgbImage start = walk.shot("start");
    walk.key("r");
    const RgbImage wire = walk.shot("wire");
    EXPECT_GT(changed(start, wire), 0.05) << "wire frame";
    walk.key("r");
    walk.key("r");
    EXPECT_LT(changed(start, walk.shot("solid")), 0.01) << "points, then solid again";

    walk.key("y");
    EXPECT_TRUE(exists(work + "/screenshot_1.png"));
    EXPECT_FALSE(exists(work + "/screenshot_2.png"));
    walk.key("y");
    EXPECT_TRUE(exists(work + "/screenshot_2.png"));

    walk.key("q");
    const RgbImage heli = walk.shot("helicopter");
    EXPECT_GT(changed(start, heli), 0.05) << "the helicopter view";
    walk.key("q");
    EXPECT_LT(changed(start, walk.shot("back")), 0.01) << "back at the viewer's eye";

    walk.key("F6");
    walk.key("F6");
    EXPECT_LT(changed(start, walk.shot("depth-twice")), 0.01) << "F6 twice leaves the view as it was";

    walk.holdKey("Right", 1000);
    const RgbImage turned = walk.shot("turned");
    EXPECT_GT(changed(start, turned), 0.05) << "the world turns";
    walk.holdKey("Up", 3000);
    EXPECT_GT(changed(turned, walk.shot("walked")), 0.02) << "and is walked through";

    x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "Escape"});
    const int status = program.wait(std::chrono::seconds(60));
    x.xdotool({"keyup", "Escape"});
    EXPECT_EQ(status, 0) << readFile(options.stderrPath);
}
