// The program with a small test world, in a private X server, walked and
// turned with real key presses: R, Y, Q, F6, the turn, the walk and Escape.

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The greeting's box: 640 x 240 pixels in the middle of the window. It stays
// 13 seconds of frames shorter than a second, and for good when every frame
// is longer; the pictures are compared around it.
bool inGreeting(const RgbImage& a, int x, int y)
{
    return std::abs(2 * x - a.width) < 640 && std::abs(2 * y - a.height) < 240;
}

// Share of the pixels around the greeting's box that differ by more than 40
// in a channel.
double changed(const RgbImage& a, const RgbImage& b)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    long n = 0, total = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (inGreeting(a, x, y))
                continue;
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            ++total;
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

// A key press waits beyond the toggle timer after it.
class WalkInWindow : public ProgramInWindow {
protected:
    WalkInWindow() : ProgramInWindow(1024, 768, Rests{700, 300, 700}) {}
    // The test ends the run itself; when it stops early the run is killed.
    void TearDown() override {}
};

} // namespace

TEST_F(WalkInWindow, KeysWalkTurnAndToggleInTheProbeWorld)
{
    ASSERT_TRUE(x.ok());
    useStagedBundle("walk-run");
    linkScripts();
    start({KW_WALK_PROBE_PATH});
    ASSERT_TRUE(leaveTheTitle("PROBE WORLD BUILT")) << err();
    // The checks start from the probe world once the greeting has shown over
    // it (the loader gone) and the picture stands still.
    constexpr long kGreeting = 640 * 240 * 7 / 10;
    const RgbImage greeting =
        waitForShot("greeting", [](const RgbImage& s) { return yellowPixels(s) >= kGreeting; });
    ASSERT_GE(yellowPixels(greeting), kGreeting) << "the greeting over the probe world";
    const RgbImage start = waitForStillShot("start");

    // Each check waits for the picture it expects after the key: one that
    // differs from the start in more than share of its pixels, or in less.
    auto unlikeStart = [&](const std::string& name, double share) {
        return waitForShot(name, [&](const RgbImage& s) { return changed(start, s) > share; });
    };
    auto likeStart = [&](const std::string& name, double share) {
        return waitForShot(name, [&](const RgbImage& s) { return changed(start, s) < share; });
    };
    key("r");
    EXPECT_GT(changed(start, unlikeStart("wire", 0.05)), 0.05) << "wire frame";
    key("r");
    key("r");
    EXPECT_LT(changed(start, likeStart("solid", 0.01)), 0.01) << "points, then solid again";

    key("y");
    EXPECT_TRUE(waitUntil([&] { return exists(work + "/screenshot_1.png"); })) << "the first screenshot file";
    EXPECT_FALSE(exists(work + "/screenshot_2.png"));
    key("y");
    EXPECT_TRUE(waitUntil([&] { return exists(work + "/screenshot_2.png"); })) << "the second screenshot file";

    key("q");
    EXPECT_GT(changed(start, unlikeStart("helicopter", 0.05)), 0.05) << "the helicopter view";
    key("q");
    EXPECT_LT(changed(start, likeStart("back", 0.01)), 0.01) << "back at the viewer's eye";

    key("F6");
    key("F6");
    EXPECT_LT(changed(start, likeStart("depth-twice", 0.01)), 0.01)
        << "F6 twice leaves the view as it was";

    hold("Right", 1000);
    const RgbImage turned = unlikeStart("turned", 0.05);
    EXPECT_GT(changed(start, turned), 0.05) << "the world turns";
    hold("Up", 3000);
    const RgbImage walked = waitForShot("walked", [&](const RgbImage& s) { return changed(turned, s) > 0.02; });
    EXPECT_GT(changed(turned, walked), 0.02) << "and is walked through";

    const int status = quit(std::chrono::seconds(60));
    EXPECT_EQ(status, 0) << err();
}
