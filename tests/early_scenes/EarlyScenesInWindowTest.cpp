// Each early builder in a real window under Xvfb: the shapes drawn from the
// origin at the program's eye height (the viewer room's carpets, below and
// above the viewer, looking down), kept as a screenshot in the test artefacts
// (early_scene_<builder>.png), neither blank nor of one colour. The builders
// run at the worlds' mu of 0.24: at 0.5 the tower, 25 world units out, is a
// speck on the rim of the ball, and at 0.24 a thin tower far ahead.

#include "XvfbSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <csignal>
#include <ostream>
#include <sstream>
#include <string>

namespace {

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

Geometry windowGeometry(const XvfbSession& x, const std::string& name)
{
    std::string ids;
    Geometry g;
    if (x.xdotool({"search", "--name", name}, &ids) != 0)
        return g;
    std::string shell;
    x.xdotool({"getwindowgeometry", "--shell", ids.substr(0, ids.find('\n'))}, &shell);
    std::istringstream in(shell);
    std::string line;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const int value = std::stoi(line.substr(eq + 1));
        if (key == "X")
            g.x = value;
        else if (key == "Y")
            g.y = value;
        else if (key == "WIDTH")
            g.width = value;
        else if (key == "HEIGHT")
            g.height = value;
    }
    return g;
}

struct Shot {
    const char* builder;
    double least;      // share of the window the shapes cover at least
    const char* pitch; // degrees the camera looks up from +x
    const char* yaw = "0"; // degrees it turns to the left first
    const char* mu = "0.24";
};

void PrintTo(const Shot& s, std::ostream* os) { *os << s.builder; }

class EarlySceneInWindow : public ::testing::TestWithParam<Shot> {};

} // namespace

TEST_P(EarlySceneInWindow, ShowsItsShapesFromTheOrigin)
{
    const std::string builder = GetParam().builder;
    XvfbSession x(800, 600);
    ASSERT_TRUE(x.ok()) << "Xvfb did not start";
    const std::string out = artefactDir() + "/early_scene_" + builder + ".out";
    Process::Options options;
    options.env = x.environment();
    // The engine's image codec frees with a mismatched deallocator: the
    // engine's affair, not the probe's.
    const char* asan = std::getenv("ASAN_OPTIONS");
    options.env["ASAN_OPTIONS"] = std::string(asan && *asan ? std::string(asan) + ":" : "") + "alloc_dealloc_mismatch=0";
    options.stdoutPath = out;
    options.stderrPath = artefactDir() + "/early_scene_" + builder + ".err";
    Process probe({KW_EARLY_SCENE_PROBE_PATH, builder, "600", GetParam().mu, GetParam().pitch, GetParam().yaw},
                  options);
    ASSERT_TRUE(waitForText(out, "early scene ready 640 480")) << readFile(options.stderrPath);

    const Geometry at = windowGeometry(x, "KleinWalk early scene probe");
    ASSERT_EQ(at.width, 640);
    ASSERT_EQ(at.height, 480);
    const int x0 = at.x, y0 = at.y, x1 = at.x + at.width, y1 = at.y + at.height;
    // Not blank: much of the window differs from the clear colour (25, 25, 76).
    auto drawn = [&](const RgbImage& s) { return s.differingShare(x0, y0, x1, y1, 25, 25, 76, 12); };
    // Not one flat colour either: faces, edges and textures.
    auto varied = [&](const RgbImage& s) {
        const std::uint8_t* c = s.at(x0 + at.width / 2, y0 + at.height / 4);
        return s.differingShare(x0, y0, x1, y1, c[0], c[1], c[2], 12);
    };
    const RgbImage shot = x.screenshotWhen(artefactDir() + "/early_scene_" + builder + ".png", [&](const RgbImage& s) {
        return drawn(s) > GetParam().least && varied(s) > std::min(GetParam().least, 0.02);
    });
    ASSERT_FALSE(shot.empty());
    EXPECT_GT(drawn(shot), GetParam().least) << "see " << artefactDir() << "/early_scene_" << builder << ".png";
    EXPECT_GT(varied(shot), std::min(GetParam().least, 0.02));
    probe.kill(SIGTERM);
    EXPECT_GE(probe.wait(std::chrono::seconds(10)), 0);
}

INSTANTIATE_TEST_SUITE_P(Early, EarlySceneInWindow,
                         ::testing::Values(Shot{"createViewerRoom", 0.02, "-60"}, Shot{"createFirstRoom", 0.2, "0"},
                                           Shot{"createTesselRooms", 0.2, "0"}, Shot{"createEntrance", 0.02, "0"},
                                           Shot{"createQuorvaBuild", 0.0003, "0"}, Shot{"createStreet", 0.02, "0"},
                                           Shot{"createPerpStreet", 0.02, "-30", "60"}, Shot{"createComplex", 0.02, "-20", "180"},
                                           Shot{"createExplanada", 0.001, "0"}, Shot{"createBuilding", 0.0003, "0"},
                                           Shot{"createBuildingOld", 0.0003, "0", "0", "0.1"}, Shot{"createSpires", 0.0003, "10", "45"},
                                           Shot{"createExplodeBuild", 0.001, "10", "75"}, Shot{"createBard", 0.001, "-20", "45"},
                                           Shot{"createNeubauten1", 0.001, "0", "-60"}, Shot{"createAnuncio", 0.0003, "0", "27"},
                                           Shot{"createSdvGround", 0.2, "-10"}, Shot{"createGround", 0.2, "-30"},
                                           Shot{"createEasyGround", 0.2, "-30"}, Shot{"createSky", 0.1, "-10"}),
                         [](const ::testing::TestParamInfo<Shot>& i) { return std::string(i.param.builder); });
