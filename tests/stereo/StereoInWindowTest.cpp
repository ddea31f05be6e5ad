// Each stereo mode in a real window under Xvfb: the probe shows a white
// board that only the left eye sees on the left and one that only the right
// eye sees on the right; the screenshot shows how the mode combines them.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <sstream>

namespace {

struct Origin {
    int x = 0, y = 0;
};

Origin windowOrigin(const XvfbSession& x)
{
    std::string shell;
    x.xdotool({"search", "--name", "KleinWalk stereo probe", "getwindowgeometry", "--shell"}, &shell);
    Origin o;
    std::istringstream in(shell);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("X=", 0) == 0)
            o.x = std::stoi(line.substr(2));
        if (line.rfind("Y=", 0) == 0)
            o.y = std::stoi(line.substr(2));
    }
    return o;
}

// Window areas, 400 x 300: inside the left board, inside the right board,
// and the black gap between them.
struct Area {
    int x0, x1;
};
const Area kLeftBoard{60, 150}, kRightBoard{250, 340}, kGap{185, 215};
const int kTop = 90, kBottom = 210;

struct View {
    const RgbImage& shot;
    Origin at;

    double share(Area a, int r, int g, int b) const
    {
        return 1.0 - shot.differingShare(at.x + a.x0, at.y + kTop, at.x + a.x1, at.y + kBottom, r, g, b, 40);
    }
    bool white(int x, int y) const
    {
        const auto* p = shot.at(at.x + x, at.y + y);
        return p[0] > 200 && p[1] > 200 && p[2] > 200;
    }
    bool black(int x, int y) const
    {
        const auto* p = shot.at(at.x + x, at.y + y);
        return p[0] < 55 && p[1] < 55 && p[2] < 55;
    }
    // The share of the area's pixels that are white exactly where the
    // parity of cell(x, y) is `phase`, black elsewhere.
    double pattern(Area a, const std::function<int(int, int)>& cell, int phase) const
    {
        long good = 0, total = 0;
        for (int y = kTop; y < kBottom; ++y)
            for (int x = a.x0; x < a.x1; ++x, ++total)
                good += (cell(x, y) % 2 == phase) ? white(x, y) : black(x, y);
        return static_cast<double>(good) / total;
    }
};

// Each eye's board shows on the cells of one parity, the other eye's on the
// other parity; the gap stays black.
::testing::AssertionResult interlaced(const View& v, const std::function<int(int, int)>& cell)
{
    for (int phase : {0, 1}) {
        const double left = v.pattern(kLeftBoard, cell, phase);
        const double right = v.pattern(kRightBoard, cell, 1 - phase);
        if (left > 0.97 && right > 0.97 && v.share(kGap, 0, 0, 0) > 0.97)
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no interlaced pattern (phase 0: " << v.pattern(kLeftBoard, cell, 0)
                                         << " / " << v.pattern(kRightBoard, cell, 1) << ")";
}

struct ModeCase {
    const char* mode;
    std::function<::testing::AssertionResult(const View&)> check;
};
void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.mode;
}

::testing::AssertionResult colours(const View& v, int lr, int lg, int lb, int rr, int rg, int rb)
{
    const double l = v.share(kLeftBoard, lr, lg, lb), r = v.share(kRightBoard, rr, rg, rb),
                 g = v.share(kGap, 0, 0, 0);
    if (l > 0.97 && r > 0.97 && g > 0.97)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "left board " << l << ", right board " << r << ", gap " << g;
}

const ModeCase kModes[] = {
    {"ANAGLYPH_RED_CYAN", [](const View& v) { return colours(v, 255, 0, 0, 0, 255, 255); }},
    {"ANAGLYPH_YELLOW_BLUE", [](const View& v) { return colours(v, 255, 255, 0, 0, 0, 255); }},
    {"INTERLACED_VERTICAL", [](const View& v) { return interlaced(v, [](int x, int) { return x; }); }},
    {"INTERLACED_HORIZONTAL", [](const View& v) { return interlaced(v, [](int, int y) { return y; }); }},
    {"INTERLACED_CHECKBOARD", [](const View& v) { return interlaced(v, [](int x, int y) { return x + y; }); }},
    // Two viewports side by side, 200 wide each, with a narrower view: each
    // shows the inner part of its own eye's board only.
    {"DUALOUTPUT",
     [](const View& v) {
         const double leftEye = v.share({10, 60}, 255, 255, 255), leftNoRight = v.share({140, 190}, 0, 0, 0),
                      rightNoLeft = v.share({210, 260}, 0, 0, 0), rightEye = v.share({340, 390}, 255, 255, 255);
         if (leftEye > 0.97 && leftNoRight > 0.97 && rightNoLeft > 0.97 && rightEye > 0.97)
             return ::testing::AssertionSuccess();
         return ::testing::AssertionFailure() << leftEye << " " << leftNoRight << " " << rightNoLeft << " "
                                              << rightEye;
     }},
    // Without its material the mode is not set up: both boards in plain white.
    {"MISSING_MATERIAL", [](const View& v) { return colours(v, 255, 255, 255, 255, 255, 255); }},
};

class StereoInWindowTest : public ::testing::TestWithParam<ModeCase> {};

} // namespace

TEST_P(StereoInWindowTest, ShowsEachEyesBoardAsTheModeCombinesThem)
{
    const std::string mode = GetParam().mode;
    XvfbSession x(800, 600);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    const std::string out = artefactDir() + "/stereo_" + mode + ".out";
    Process::Options options;
    options.env = x.environment();
    options.stdoutPath = out;
    options.stderrPath = artefactDir() + "/stereo_" + mode + ".err";
    Process probe({KW_STEREO_PROBE_PATH, mode, "600"}, options);
    ASSERT_TRUE(waitForText(out, "stereo probe ready 400 300")) << readFile(options.stderrPath);
    const std::string said = readFile(out);
    if (mode == "MISSING_MATERIAL") {
        EXPECT_NE(said.find("init failed: Stereo/CheckboardInterlace not found, missing StereoManager resources\n"),
                  std::string::npos)
            << said;
        EXPECT_NE(said.find("mode after failure: NONE\n"), std::string::npos) << said;
        EXPECT_NE(said.find("compositor chain: no\n"), std::string::npos) << said;
    } else if (mode != "DUALOUTPUT") {
        EXPECT_NE(said.find("after device restore, eyes on the compositor's targets: yes\n"), std::string::npos)
            << said;
    }

    const Origin at = windowOrigin(x);
    const std::string png = artefactDir() + "/stereo_" + mode + ".png";
    const RgbImage shot =
        x.screenshotWhen(png, [&](const RgbImage& s) { return bool(GetParam().check(View{s, at})); });
    ASSERT_FALSE(shot.empty()) << "no screenshot";
    EXPECT_TRUE(GetParam().check(View{shot, at})) << "see " << png;
    probe.kill(SIGTERM);
    EXPECT_GE(probe.wait(std::chrono::seconds(10)), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, StereoInWindowTest, ::testing::ValuesIn(kModes));
