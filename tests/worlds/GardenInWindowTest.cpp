// The Garden in a private X server, added to the start world: the billboard
// portal's script is replaced by one that says GARDEN; the viewer is steered
// to the portal with real key presses and E runs it. The first GARDEN shows
// the intro, the next E closes it, and the E after that (the eye lowered
// first) builds the garden.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the portal's script and the engine log its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <chrono>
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

class GardenInWindow : public ProgramInWindow {
protected:
    GardenInWindow() : ProgramInWindow(800, 600) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle("garden-window", {"sdvScripts/ugly.txt"}));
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
        return middleBrightness(s) > 180 && middleBrightness(s) > middleBrightness(before) + 20;
    });
    EXPECT_GT(middleBrightness(intro), 180) << "the intro panel in the middle of the window";
    EXPECT_GT(middleBrightness(intro), middleBrightness(before) + 20);
    EXPECT_EQ(out().find("Wall created!"), std::string::npos) << "nothing built behind the intro";

    // The next E closes it.
    key("e");
    const RgbImage closed = waitForShot("garden-intro-closed", [&](const RgbImage& s) {
        return meanDifference(before, s) < meanDifference(before, intro) &&
               middleBrightness(s) < middleBrightness(intro) - 20;
    });
    EXPECT_LT(meanDifference(before, closed), meanDifference(before, intro)) << "the world seen again";
    EXPECT_LT(middleBrightness(closed), middleBrightness(intro) - 20);
    EXPECT_EQ(count(out(), script), 1u) << "the closing press runs no script";

    // The eye back down (C): the start world left it high, and under the
    // Garden's larger mu a high eye brings the start world's far control
    // points within their range of the viewer, one after the other.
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
