// The start world's greeting saved by an older editor, in Latin-1: in a real
// window it shows with its letters in the middle area when the world stands,
// and the run goes on past it to an ordinary end.
//
// The program runs on a copy of the bundle whose greeting is a file of the
// test's own.

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace {

class GreetingInWindow : public ProgramInWindow {
protected:
    GreetingInWindow() : ProgramInWindow(800, 600) {}
};

} // namespace

TEST_F(GreetingInWindow, ALatin1GreetingShowsAndTheRunGoesOn)
{
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(copyBundle("greeting-latin1", {"sdvScripts/Greetings.txt"}));
    std::ofstream(macOS + "/sdvScripts/Greetings.txt", std::ios::binary)
        << "Bienvenido al Z\xF3" "calo.||Caf\xE9 y m\xE1s, se\xF1or.";
    linkScripts();
    start({KW_TRUA_PROBE_PATH, "--calm", "--portal-report"});
    ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();

    // The middle area (640 x 240 in the middle of the window) in the
    // greeting's yellow, its words dark on it.
    const auto words = [](const RgbImage& s) { return darkStrokes(s, 80, 180, 720, 420); };
    const RgbImage greeting = waitForShot(
        "greeting", [&](const RgbImage& s) { return yellowPixels(s) >= 640 * 240 * 0.7 && words(s) > 100; });
    EXPECT_GE(yellowPixels(greeting), 640 * 240 * 0.7) << "the greeting's area";
    EXPECT_GT(words(greeting), 100) << "its words";

    // Frames go on being drawn after it, and the run ends as usual.
    EXPECT_TRUE(waitForMore("PORTAL AT", 3));
    const int status = quit();
    finished = true;
    EXPECT_EQ(status, 0) << err();
    EXPECT_EQ(err().find("exception"), std::string::npos) << err();
    EXPECT_EQ(readFile(macOS + "/Ogre.log").find("could not be shown"), std::string::npos);
}
