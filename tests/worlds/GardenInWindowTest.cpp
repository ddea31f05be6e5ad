// The Garden in a private X server, added to the start world: the billboard
// portal's script is replaced by one that says GARDEN; the viewer is steered
// to the portal with real key presses and E runs it. The first GARDEN shows
// the intro, the next E closes it, and the E after that (the eye lowered
// first) builds the garden. The Garden's walls are then seen from the low
// eye, with no control point of the start world taken.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the portal's script and the engine log its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

namespace {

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

// The letters' strokes in the same place.
int middleLetters(const RgbImage& a)
{
    return darkStrokes(a, a.width * 30 / 100, a.height * 38 / 100, a.width * 70 / 100, a.height * 52 / 100);
}

class GardenInWindow : public ProgramInWindow {
protected:
    GardenInWindow() : ProgramInWindow(800, 600) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle(folder, {"sdvScripts/ugly.txt"}));
        std::ofstream(macOS + "/sdvScripts/ugly.txt")
            << "// The billboard portal, to the Garden.\n0090 GARDEN\n0000 end\n";
        start({KW_TRUA_PROBE_PATH, "--calm", "--portal-report"});
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
        ASSERT_TRUE(waitForOutput("PORTAL AT")) << err();
    }

    void TearDown() override
    {
        if (program) {
            EXPECT_EQ(quit(), 0) << "Escape ends the run: " << err();
        }
    }

    std::string folder = "garden-window";
};

} // namespace

TEST_F(GardenInWindow, TheIntroThenItsClosingThenTheGarden)
{
    // Steer to the portal and press E, until the script's path shows.
    const std::string script = "/sdvScripts/ugly.txt";
    RgbImage before; // the last view before E
    ASSERT_TRUE(enterThePortal(script, before)) << "the script path of the billboard portal";

    // The first GARDEN: the intro, and no garden.
    const RgbImage intro = waitForShot("garden-intro", [&](const RgbImage& s) {
        return middleBrightness(s) > 180 && middleLetters(s) > middleLetters(before) + 300;
    });
    EXPECT_GT(middleBrightness(intro), 180) << "the intro panel in the middle of the window";
    EXPECT_GT(middleLetters(intro), middleLetters(before) + 300) << "the intro's words";
    EXPECT_EQ(out().find("Wall created!"), std::string::npos) << "nothing built behind the intro";

    // The next E closes it, once the second of the interaction's cooldown
    // has run out (two once-a-second portal reports): a press before it is
    // read and ignored.
    ASSERT_TRUE(waitForMore("PORTAL AT", 2));
    key("e");
    const RgbImage closed = waitForShot("garden-intro-closed", [&](const RgbImage& s) {
        return meanDifference(before, s) < meanDifference(before, intro) && middleLetters(s) < middleLetters(intro) / 4;
    });
    EXPECT_LT(meanDifference(before, closed), meanDifference(before, intro)) << "the world seen again";
    EXPECT_LT(middleLetters(closed), middleLetters(intro) / 4);
    EXPECT_EQ(count(out(), script), 1u) << "the closing press runs no script";

    // The eye back down (C): the start world left it high.
    key("c");
    pause(1000);

    // The next E runs the portal's script again (its path shows a second
    // time): now the garden grows. A press the program does not take is
    // made again.
    for (int i = 0; i < 5 && !waitForOutputCount(script, 2, i == 0 ? 0 : 20000); ++i)
        key("e");
    ASSERT_TRUE(waitForOutput("Wall created!")) << readFile(options.stderrPath);
    ASSERT_TRUE(waitForOutput("Plant9"));
    // Three portal reports: the seconds of frames the view has to settle.
    ASSERT_TRUE(waitForMore("PORTAL AT", 3));
    const std::string o = out();
    EXPECT_LT(o.find("1psys1", o.find(script)), o.find("Wall created!")) << "the smoke before the walls";
    EXPECT_NE(o.find("4psys1", o.find(script)), std::string::npos) << "the smoke made and attached";
    const std::string afterBuild = o.substr(o.find("Wall created!"));
    EXPECT_LE(count(afterBuild, "PTO CONTROL ACTIVE"), 2u) << "the view settles in the garden";
    const RgbImage garden = waitForShot("garden", [&](const RgbImage& s) { return meanDifference(closed, s) > 3; });
    EXPECT_GT(meanDifference(closed, garden), 3) << "the garden's sky, fog, stems and walls around the viewer";
    EXPECT_EQ(count(out(), "START WORLD BUILT"), 1u) << "no teardown";
}

namespace {

// Share of the picture below its top bar in the colour of the Garden's walls:
// their grey plaster tinted by (0.35, 0.35, 0.38), a dark blue-grey.
double wallShare(const RgbImage& a)
{
    if (a.empty())
        return 0;
    long n = 0, walls = 0;
    for (int y = a.height / 8; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x, ++n) {
            const std::uint8_t* p = a.at(x, y);
            const int r = p[0], g = p[1], b = p[2];
            walls += r >= 60 && r <= 100 && std::abs(r - g) <= 4 && b - r >= 3 && b - r <= 14;
        }
    return n ? static_cast<double>(walls) / static_cast<double>(n) : 0;
}

class GardenWallsInWindow : public GardenInWindow {
protected:
    GardenWallsInWindow() { folder = "garden-walls-window"; }

    // Takes shots until done(shot) holds or timeoutMs passes; the last shot.
    template <typename Done>
    RgbImage shotUntil(const std::string& name, int timeoutMs, Done done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        RgbImage last = shot(name);
        while (!done(last) && std::chrono::steady_clock::now() < end) {
            pause(500);
            last = shot(name);
        }
        return last;
    }
};

} // namespace

TEST_F(GardenWallsInWindow, TheWallsStandAroundTheLowEyeAfterGardenOnTheStartWorld)
{
    const std::string script = "/sdvScripts/ugly.txt";
    RgbImage before;
    ASSERT_TRUE(enterThePortal(script, before)) << "the script path of the billboard portal";
    const RgbImage intro =
        shotUntil("garden-walls-intro", 30000, [](const RgbImage& a) { return middleBrightness(a) > 180; });
    ASSERT_GT(middleBrightness(intro), 180) << "the intro";
    key("e"); // closes it
    shotUntil("garden-walls-intro-closed", 30000, [&](const RgbImage& a) {
        return middleBrightness(a) < middleBrightness(intro) - 20;
    });
    // The next E, still by the portal, builds the garden at the high eye
    // the start world left.
    for (int i = 0; i < 5 && !waitFor("Wall created!", 3000); ++i)
        key("e");
    ASSERT_TRUE(waitFor("Wall created!", 1000)) << readFile(options.stderrPath);
    const RgbImage high = shotUntil("garden-walls-high-eye", 30000, [&](const RgbImage& a) {
        return meanDifference(a, before) > 3; // the garden's sky and fog
    });

    // The eye down to 1.5 with C: the start world's control points, made at
    // its own mu, stay out of play, and the walls ring the viewer.
    key("c");
    const RgbImage low =
        shotUntil("garden-walls-low-eye", 60000, [](const RgbImage& a) { return wallShare(a) > 0.05; });
    EXPECT_GT(wallShare(low), 0.05) << "the walls' colour in the view";
    EXPECT_GT(meanDifference(low, high), 1) << "the view from the low eye";
    const std::string o = out();
    EXPECT_EQ(o.find("PTO CONTROL ACTIVE", o.find("Wall created!")), std::string::npos)
        << "no control point taken in the Garden";
    EXPECT_EQ(count(o, "START WORLD BUILT"), 1u) << "no teardown";
}
