// The real-window harness itself: a private Xvfb, a GL window in it, a
// screenshot that shows the window's clear colour, and xdotool reaching it.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <csignal>

TEST(XvfbHarness, OpensAGlWindowAndCapturesIt)
{
    XvfbSession x(800, 600);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    const std::string out = artefactDir() + "/probe.out";
    Process::Options options;
    options.env = x.environment();
    options.stdoutPath = out;
    options.stderrPath = artefactDir() + "/probe.err";
    Process probe({KW_PROBE_PATH, "600"}, options);
    ASSERT_TRUE(waitForText(out, "window open 320 240")) << readFile(options.stderrPath);

    auto size = x.windowSize("KleinWalk probe");
    EXPECT_EQ(size.first, 320);
    EXPECT_EQ(size.second, 240);

    std::string position;
    ASSERT_EQ(x.xdotool({"search", "--name", "KleinWalk probe", "getwindowgeometry"}, &position), 0);
    // Somewhere on screen a 320x240 block of the clear colour (204, 51, 25).
    auto matching = [](const RgbImage& shot) {
        long n = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int xx = 0; xx < shot.width; ++xx) {
                const auto* p = shot.at(xx, y);
                if (std::abs(p[0] - 204) < 6 && std::abs(p[1] - 51) < 6 && std::abs(p[2] - 25) < 6)
                    ++n;
            }
        return n;
    };
    const RgbImage shot = x.screenshotWhen(artefactDir() + "/probe.png",
                                           [&](const RgbImage& s) { return matching(s) > 320L * 240 * 9 / 10; });
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(shot.width, 800);
    EXPECT_GT(matching(shot), 320L * 240 * 9 / 10);
    probe.kill(SIGTERM);
    EXPECT_GE(probe.wait(std::chrono::seconds(10)), 0);
}
