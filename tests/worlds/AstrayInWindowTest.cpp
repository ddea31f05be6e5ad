// The Astray labyrinth in a private X server: a script of the bundle runs the
// world key word ASTRAY over the start world, the labyrinth is seen from
// inside its central room and from the helicopter view above (both level
// colours), and the home button brings the viewer back to the start world.
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the test's script and the engine log its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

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

class AstrayInWindow : public ProgramInWindow {
protected:
    AstrayInWindow() : ProgramInWindow(800, 600) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle("astray-window"));
        std::ofstream(macOS + "/sdvScripts/toTheLabyrinth.txt") << "0090 ASTRAY\n0000 end\n";
        start({KW_TRUA_PROBE_PATH, "--calm", "--script", "toTheLabyrinth.txt"});
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
    }

    // A picture of a world, the loader gone: little of its dark backdrop.
    static bool worldShown(const RgbImage& s)
    {
        return s.differingShare(0, 0, s.width, s.height, 8, 10, 26, 12) > 0.6;
    }
};

} // namespace

TEST_F(AstrayInWindow, TheScriptBuildsTheLabyrinthAndTheHomeButtonLeadsBack)
{
    // The script's key word tears the start world down and builds the labyrinth.
    ASSERT_TRUE(waitForOutput("F/MU: 1.36806")) << readFile(options.stderrPath);
    ASSERT_TRUE(waitForLog("INT DESTROY 04"));
    EXPECT_EQ(out().find("no sky-box material"), std::string::npos);

    // Inside the central room: its ochre walls all round (the minimap covers
    // the top right corner).
    const Colours inside = colours(
        waitForShot("astray-inside", [](const RgbImage& s) { return worldShown(s) && colours(s).ochre > 0.1; }));
    EXPECT_GT(inside.ochre, 0.1) << "the central room's walls";

    // From the helicopter view above (the button bottom left, second), the
    // rooms of the third level show too, in their own colour. Each click
    // waits for its picture before the next.
    Colours above;
    for (int i = 0; i < 6 && above.violet < 0.005; ++i) {
        if (i == 0)
            click(20 + 148 + 64, 600 - 128 + 64);
        else
            click(20 + 5 + 50, 20 + 255 + 10); // "Subir": the helicopter higher
        above = colours(waitForShot(
            "astray-above", [](const RgbImage& s) { return colours(s).violet >= 0.005; }, 20000));
    }
    EXPECT_GT(above.ochre, 0.005) << "the first two levels from above";
    EXPECT_GT(above.violet, 0.005) << "the third level from above";

    // The home button ("Zocalo!") runs trua.txt: the start world again; a
    // click the program does not take is made again.
    for (int i = 0; i < 6 && !waitForOutputCount("START WORLD BUILT", 2, i == 0 ? 0 : 60000); ++i)
        click(20 + 95 + 45, 20 + 30 + 10);
    ASSERT_TRUE(waitForOutputCount("START WORLD BUILT", 2)) << "back in the start world";
    EXPECT_EQ(count(out(), "START WORLD BUILT"), 2u) << "back in the start world";
    const Colours home = colours(waitForShot(
        "start-world-again", [](const RgbImage& s) { return worldShown(s) && colours(s).violet < 0.001; }));
    EXPECT_LT(home.violet, 0.001) << "no third-level room left";
}
