// DEADWORLD and ASSINTERIOR from an interaction script in a real window: the
// viewer is steered to the start world's billboard portal with real key
// presses and E runs its script, which here adds the cemetery, waits, and
// adds the furnished room, both on top of the start world. One screenshot
// after each key word and one turned round towards the room; Escape then
// ends the run.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle; the portal's script and the engine log its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace {

class SmallWorldsInWindow : public ProgramInWindow {
protected:
    SmallWorldsInWindow() : ProgramInWindow(800, 600) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle("small-worlds-window", {"sdvScripts/ugly.txt"}));
        // Six two-second waits between the key words: time for the picture.
        std::ofstream(macOS + "/sdvScripts/ugly.txt")
            << "0090 DEADWORLD\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n0011 0:0:0\n"
               "0090 ASSINTERIOR\n0000 end\n";
        start({KW_TRUA_PROBE_PATH, "--calm", "--portal-report"});
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
        ASSERT_TRUE(waitForOutput("PORTAL AT")) << err();
    }

    RgbImage before;
};

} // namespace

TEST_F(SmallWorldsInWindow, DeadworldThenAssinteriorOnTopOfTheStartWorld)
{
    ASSERT_TRUE(enterThePortal("/sdvScripts/ugly.txt", before)) << "the script path of the billboard portal";

    // DEADWORLD: the plaza at the start world's mu, four fields, no teardown.
    ASSERT_TRUE(waitForOutput("-->DEADWORLD")) << readFile(options.stderrPath);
    const std::size_t dead = out().find("-->DEADWORLD");
    EXPECT_TRUE(waitForOutput("realdistances not Tru barot   : (-3.97491, 1.89398) ", dead));
    // Key words build within one frame; two more portal reports, a frame
    // drawn after the build.
    ASSERT_TRUE(waitForMore("PORTAL AT", 2));
    const RgbImage cemetery = shot("deadworld");
    EXPECT_EQ(readFile(macOS + "/Ogre.log").find("INT DESTROY"), std::string::npos) << "no teardown";
    EXPECT_EQ(count(out(), "START WORLD BUILT"), 1u);

    // ASSINTERIOR: the room, the stormy sky, the registry reset; the last
    // piece of furniture read ends its build.
    ASSERT_TRUE(waitForOutput("ASITN1")) << readFile(options.stderrPath);
    const std::size_t asitn = out().find("ASITN1");
    EXPECT_TRUE(waitForOutput("astint-lavabo01.ASE", asitn));
    ASSERT_TRUE(waitForMore("PORTAL AT", 2));
    const RgbImage room = waitForShot("assinterior", [&](const RgbImage& s) { return meanDifference(before, s) > 3; });
    const std::string text = out();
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
    const RgbImage behind =
        waitForShot("assinterior-behind", [&](const RgbImage& s) { return meanDifference(room, s) > 3; });
    EXPECT_GT(meanDifference(room, behind), 3) << "the view turned round";
    const int status = quit();
    finished = status != -1;
    EXPECT_EQ(status, 0) << readFile(options.stderrPath);
}
