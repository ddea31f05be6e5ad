// The helicopter view and the Euclidean flight in a private X server, ended
// by sending the camera home: a world switch made in the helicopter view, and
// O during the flight. After each the flags, the buttons, the corner box and
// the camera agree: Q shows the helicopter view at the first press, and C
// never puts the eye inside the rover's box.
//
// The probe reports the view state on every change ("VIEW ..." lines, see
// trua_probe.cpp).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>


namespace {

// The walking view at the start world's home pose, after a world switch or O.
const char* const kWalking = "VIEW heli 0 flight 0 camera 0.0 0.0 0.0 rover 0 box rover heliButton 0s freeze 0h "
                             "top other";

std::string lastView(const std::string& out)
{
    const std::size_t at = out.rfind("\nVIEW ");
    if (at == std::string::npos)
        return "";
    const std::size_t end = out.find('\n', at + 1);
    return out.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

// The share of the picture in the brown of the rover's box walls, which fill
// the view when the eye stands inside the box.
double boxBrownShare(const RgbImage& a)
{
    std::size_t brown = 0;
    const std::size_t n = a.pixels.size() / 3;
    for (std::size_t i = 0; i < n; ++i) {
        const int r = a.pixels[3 * i], g = a.pixels[3 * i + 1], b = a.pixels[3 * i + 2];
        brown += r >= 90 && r - g >= 30 && g - b >= 25 && b < 60;
    }
    return n ? static_cast<double>(brown) / static_cast<double>(n) : 1;
}

class ViewStatesInWindow : public ProgramInWindow {
protected:
    ViewStatesInWindow() : ProgramInWindow(800, 600) {}

    void startProbe(const std::vector<std::string>& extra)
    {
        ASSERT_TRUE(x.ok());
        ASSERT_TRUE(copyBundle(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        linkScripts();
        std::vector<std::string> argv{KW_TRUA_PROBE_PATH, "--calm", "--view-report"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        start(argv);
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
    }

    // Presses k until the view report changes, a press the program did not
    // take made again; the report it changed to.
    std::string pressForView(const std::string& k)
    {
        for (int i = 0; i < 6; ++i) {
            const std::string before = lastView(out());
            const std::size_t from = out().size();
            key(k);
            if (waitForOutput("\nVIEW ", from, 20000) && lastView(out()) != before)
                return settledView();
        }
        return "no press of " + k + " taken";
    }
    // Clicks (wx, wy) until the report holds want, a click the program did
    // not take made again.
    ::testing::AssertionResult clickForView(int wx, int wy, const std::string& want)
    {
        for (int i = 0; i < 6; ++i) {
            const std::size_t from = out().size();
            click(wx, wy);
            if (waitForOutput(want, from, 20000))
                return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no click at " << wx << ", " << wy << " gave \"" << want
                                             << "\"; the last report: " << lastView(out());
    }
    // The last report once the frames after it have added none (a key's
    // frame may be followed by the rover's or the dialog's).
    std::string settledView()
    {
        std::string view = lastView(out());
        for (int i = 0; i < 20; ++i) {
            pause(300);
            const std::string now = lastView(out());
            if (now == view)
                break;
            view = now;
        }
        return view;
    }

    // After the camera went home: walking, the eye outside the rover's box
    // when C moves it, and Q showing the helicopter view at once.
    void expectWalkingThenHelicopterAtTheFirstQ(const std::string& label)
    {
        EXPECT_EQ(settledView().rfind(kWalking, 0), 0u) << label << ": " << lastView(out());
        const RgbImage walking = waitForStillShot(label + "-walking");

        // C moves the eye between its two heights.
        const std::string moved = pressForView("c");
        EXPECT_NE(moved.find(" rover 0 "), std::string::npos) << label << ": " << moved;
        EXPECT_NE(moved.find(" camera 0.0 0.0 0.0 "), std::string::npos) << label << ": " << moved;
        const RgbImage high = waitForStillShot(label + "-other-eye-height");
        EXPECT_LT(boxBrownShare(walking), 0.05) << label << ": the eye sees the world, not a box around it";
        EXPECT_LT(boxBrownShare(high), 0.05) << label << ": the eye sees the world, not a box around it";
        EXPECT_GT(meanDifference(walking, high), 1) << label << ": the eye sees from another height";

        const std::string above = pressForView("q");
        EXPECT_EQ(above.rfind("VIEW heli 1 flight 0 ", 0), 0u) << label << ": " << above;
        EXPECT_NE(above.find(" rover 1 "), std::string::npos) << label << ": " << above;
        EXPECT_EQ(above.find(" camera 0.0 0.0 0.0 "), std::string::npos) << label << ": " << above;
        const RgbImage heli = waitForStillShot(label + "-helicopter-view");
        EXPECT_GT(meanDifference(high, heli), 3) << label << ": the view from above";
    }
};

// The window's panel stands 20 px in from the top-left corner; the freeze
// and helicopter buttons 128 px squares along the bottom edge.
constexpr int kZocaloX = 20 + 95 + 45, kZocaloY = 20 + 30 + 10;
constexpr int kFreezeX = 20 + 10 + 64, kHelicopterX = 20 + 148 + 64, kBottomButtonsY = 600 - 128 + 64;

} // namespace

TEST_F(ViewStatesInWindow, AWorldSwitchInTheHelicopterViewEndsIt)
{
    startProbe({"--script", "ugly.txt"});
    ASSERT_TRUE(waitForOutput("UGLY WORLD BUILT")) << err();
    const std::string above = pressForView("q");
    ASSERT_EQ(above.rfind("VIEW heli 1 ", 0), 0u) << above;
    waitForStillShot("ugly-helicopter-view");

    // "Zocalo!" outside the start world runs trua.txt: the start world is
    // torn down and built again, its camera step at the eye.
    const std::size_t builds = count(out(), "START WORLD BUILT");
    for (int i = 0; i < 6 && !waitForOutputCount("START WORLD BUILT", builds + 1, i == 0 ? 0 : 30000); ++i)
        click(kZocaloX, kZocaloY);
    ASSERT_TRUE(waitForOutputCount("START WORLD BUILT", builds + 1)) << err();
    expectWalkingThenHelicopterAtTheFirstQ("after-the-switch");
    EXPECT_EQ(err().find("exception"), std::string::npos) << err();
}

TEST_F(ViewStatesInWindow, OInTheEuclideanFlightEndsItAndTheHelicopterView)
{
    startProbe({});
    ASSERT_TRUE(clickForView(kHelicopterX, kBottomButtonsY, "VIEW heli 1 flight 0 "));
    ASSERT_TRUE(clickForView(kFreezeX, kBottomButtonsY, "VIEW heli 1 flight 1 "));
    const std::string flying = settledView();
    EXPECT_NE(flying.find(" heliButton 1h freeze 1s top flight "), std::string::npos) << flying;
    waitForStillShot("euclidean-flight");

    const std::string home = pressForView("o");
    EXPECT_EQ(home.rfind(kWalking, 0), 0u) << home;
    expectWalkingThenHelicopterAtTheFirstQ("after-o");
    EXPECT_EQ(err().find("exception"), std::string::npos) << err();
}
