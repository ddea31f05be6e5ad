// The start world's billboard portal in a private X server: the viewer is
// steered to it with real key presses, E runs its script, whose world key
// word tears the start world down and builds the Ugly world; the helicopter
// button shows the rover and "Salir?" ends the run.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the engine log its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

double meanBrightness(const RgbImage& a)
{
    double sum = 0;
    for (std::uint8_t v : a.pixels)
        sum += v;
    return a.pixels.empty() ? 0 : sum / static_cast<double>(a.pixels.size());
}

class PortalInWindow : public ProgramInWindow {
protected:
    PortalInWindow() : ProgramInWindow(800, 600) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle("portal-window"));
        linkScripts();
        start({KW_TRUA_PROBE_PATH, "--calm", "--portal-report"});
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
        ASSERT_TRUE(waitForOutput("PORTAL AT")) << err();
    }

    int status = -1;
};

} // namespace

TEST_F(PortalInWindow, EnterTheBillboardPortalThenHelicopterViewThenQuit)
{
    // Steer to the portal and press E, until the script's path shows.
    const std::string script = "/sdvScripts/ugly.txt";
    RgbImage startWorld; // the last view before E
    ASSERT_TRUE(enterThePortal(script, startWorld)) << "the script path of the billboard portal";

    // The key word tears the start world down behind the loader and builds the Ugly world.
    ASSERT_TRUE(waitForLog("INT DESTROY 04"));
    const std::string log = readFile(macOS + "/Ogre.log");
    EXPECT_LT(log.find("INT DESTROY 01"), log.find("INT DESTROY 04")) << "the teardown's lines in order";
    ASSERT_TRUE(waitForOutput("UGLY WORLD BUILT")) << readFile(options.stderrPath);
    EXPECT_NE(readFile(macOS + "/Ogre.log").find("UGLY05"), std::string::npos) << "the Ugly world's last step";
    EXPECT_EQ(count(out(), "START WORLD BUILT"), 1u) << "no second start world";
    const RgbImage ugly = waitForShot("ugly-world", [&](const RgbImage& s) {
        return meanDifference(startWorld, s) > 3 && meanBrightness(s) > 40;
    });
    EXPECT_GT(meanDifference(startWorld, ugly), 3) << "another world stands around the viewer";
    EXPECT_GT(meanBrightness(ugly), 40) << "the Ugly world's unlit materials are seen without lights";

    // The helicopter button (bottom left, second) shows the rover; a click
    // the program does not take is made again.
    const RgbImage before = shot("before-helicopter");
    for (int i = 0; i < 8 && !waitForOutput("roverCam111", 0, i == 0 ? 0 : 20000); ++i)
        click(20 + 148 + 64, 600 - 128 + 64);
    EXPECT_TRUE(waitForOutput("roverCam111")) << "the rover drawn in the helicopter view";
    const RgbImage above =
        waitForShot("helicopter", [&](const RgbImage& s) { return meanDifference(before, s) > 3; });
    EXPECT_GT(meanDifference(before, above), 3) << "the view from above";

    // "Salir?" ends the run.
    for (int i = 0; i < 8 && !finished; ++i) {
        click(20 + 5 + 45, 20 + 30 + 10); // the panel stands 20 px in from the corner
        status = program->wait(std::chrono::seconds(15));
        finished = status != -1;
    }
    ASSERT_TRUE(finished) << "the run ends on \"Salir?\"";
    EXPECT_EQ(status, 0) << readFile(options.stderrPath);
}
