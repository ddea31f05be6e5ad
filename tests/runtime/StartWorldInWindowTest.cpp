// The program with its start world in a private X server, the rain and the
// fog flashes stilled by the probe (trua_probe.cpp): the plaza's buildings on
// the first screenshot, then walking, turning and the depth mode with real
// key presses; the paved ground at the normal eye height; the helicopter
// view's box and the veil of the Euclidean flight, reached by clicks on the
// panel's view buttons.

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

int channelGap(const std::uint8_t* p, const std::uint8_t* q)
{
    return std::max({std::abs(p[0] - q[0]), std::abs(p[1] - q[1]), std::abs(p[2] - q[2])});
}

// Mean absolute channel difference of two shots over rows [from, to) of the height.
double meanDifference(const RgbImage& a, const RgbImage& b, double from, double to)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    double sum = 0;
    long n = 0;
    for (int y = static_cast<int>(from * a.height); y < static_cast<int>(to * a.height); ++y)
        for (int x = 0; x < a.width; ++x, ++n) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            sum += (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 3.0;
        }
    return n ? sum / n : 0;
}

// Share of the pixels of the rectangle that differ by more than 40 in a
// channel from both colours.
double unlikeBoth(const RgbImage& img, int x0, int y0, int x1, int y1, const std::uint8_t* c1, const std::uint8_t* c2)
{
    long n = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++total)
            if (channelGap(img.at(x, y), c1) > 40 && channelGap(img.at(x, y), c2) > 40)
                ++n;
    return total ? static_cast<double>(n) / total : 0;
}

// Share of the pixels of the rectangle that differ by more than 40 in a
// channel from the pixel three to the right: the edges of faces, windows and
// tiles. A flat patch has almost none.
double edgeShare(const RgbImage& img, int x0, int y0, int x1, int y1)
{
    long n = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x + 3 < x1; ++x, ++total)
            if (channelGap(img.at(x, y), img.at(x + 3, y)) > 40)
                ++n;
    return total ? static_cast<double>(n) / total : 0;
}

// Mean brightness of the rectangle's pixels (0 to 255).
double meanBrightness(const RgbImage& img, int x0, int y0, int x1, int y1)
{
    double sum = 0;
    long n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n)
            sum += (img.at(x, y)[0] + img.at(x, y)[1] + img.at(x, y)[2]) / 3.0;
    return n ? sum / n : 0;
}

// Share of the rectangle's pixels with a colour of their own: channels more
// than 30 apart (greys, white and black have none).
double colouredShare(const RgbImage& img, int x0, int y0, int x1, int y1)
{
    long n = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++total) {
            const std::uint8_t* p = img.at(x, y);
            if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 30)
                ++n;
        }
    return total ? static_cast<double>(n) / total : 0;
}

// A number as the report writes it: digits, a point, digits, maybe an exponent.
bool reportNumber(const std::string& t)
{
    const std::size_t point = t.find('.');
    if (point == std::string::npos || point + 1 >= t.size())
        return false;
    std::size_t i = 0;
    while (i < point && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i;
    if (i != point)
        return false;
    for (i = point + 1; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
    }
    if (i == point + 1)
        return false;
    if (i == t.size())
        return true;
    if (t[i++] != 'e')
        return false;
    if (i < t.size() && t[i] == '-')
        ++i;
    const std::size_t digits = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])))
        ++i;
    return i == t.size() && i > digits;
}

// Lines after "START WORLD BUILT" that end in the ground disc's re-anchoring
// report "<distance> <limit>", the distance beyond the limit.
int groundReanchorings(const std::string& out)
{
    const std::size_t built = out.find("START WORLD BUILT");
    if (built == std::string::npos)
        return 0;
    std::istringstream lines(out.substr(built));
    int n = 0;
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t blank = line.rfind(' ');
        if (blank == std::string::npos)
            continue;
        const std::size_t start = line.rfind(' ', blank == 0 ? 0 : blank - 1);
        const std::string limit = line.substr(blank + 1);
        std::string distance = line.substr(start == std::string::npos ? 0 : start + 1,
                                           blank - (start == std::string::npos ? 0 : start + 1));
        // The report may follow other output on its line ("REND a0.53 0.52").
        const std::size_t first = distance.find_first_of("0123456789.");
        distance.erase(0, first == std::string::npos ? distance.size() : first);
        if (reportNumber(distance) && reportNumber(limit) && std::stold(distance) > std::stold(limit) &&
            std::stold(limit) < 1)
            ++n;
    }
    return n;
}

class StartWorld : public ProgramInWindow {
protected:
    StartWorld() : ProgramInWindow(1024, 768, Rests{700, 400, 700}) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        useStagedBundle(std::string("startworld-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        linkScripts();
        start({KW_TRUA_PROBE_PATH, "--calm"});
        // Return leaves the title scene; pressed again until the world stands.
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
        // The line comes while the first world frame builds the rest of the
        // world; the loader's last picture stays on the screen until that
        // frame is drawn, seconds later on a busy machine.
        waitForFrames(2);
    }

    void TearDown() override
    {
        if (program) {
            EXPECT_EQ(quit(), 0) << err();
        }
    }
};

} // namespace

// What the first view of the plaza shows; a failure says what is missing.
::testing::AssertionResult plazaShown(const RgbImage& start)
{
    if (start.empty())
        return ::testing::AssertionFailure() << "no screenshot";
    // The sky high above the plaza and the ground at the bottom centre.
    const std::uint8_t* sky = start.at(512, 190);
    const std::uint8_t* ground = start.at(512, 760);
    // Below the greeting and between the portal slabs, the buildings in front
    // of the viewer stand: most pixels are neither sky nor ground.
    const double buildings = unlikeBoth(start, 280, 510, 740, 700, sky, ground);
    // Their faces are no flat patches: windows, storeys and face edges show.
    const double faces = edgeShare(start, 280, 510, 740, 700);
    // The sky has next to none (left of the minimap in the top-right corner).
    const double skyEdges = edgeShare(start, 300, 150, 660, 230);
    if (buildings > 0.5 && faces > 0.04 && skyEdges < 0.01)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the buildings in front " << buildings << " (over 0.5), the faces' texture "
                                         << faces << " (over 0.04), the smooth sky " << skyEdges << " (under 0.01)";
}

TEST_F(StartWorld, ThePlazaShowsItsBuildings)
{
    const RgbImage start = waitForShot("plaza", [](const RgbImage& s) { return bool(plazaShown(s)); });
    EXPECT_TRUE(plazaShown(start));
}

TEST_F(StartWorld, WalkTurnAndTheDepthMode)
{
    const RgbImage start = waitForStillShot("start");
    // F6: the depth mode hides the ground disc; F6 again brings it back.
    key("F6");
    const RgbImage depth =
        waitForShot("depth", [&](const RgbImage& s) { return meanDifference(start, s, 0.92, 1.0) > 10; });
    EXPECT_GT(meanDifference(start, depth, 0.92, 1.0), 10) << "the ground is hidden in the depth mode";
    key("F6");
    const RgbImage depthOff =
        waitForShot("depth-off", [&](const RgbImage& s) { return meanDifference(start, s, 0.92, 1.0) < 2; });
    EXPECT_LT(meanDifference(start, depthOff, 0.92, 1.0), 2) << "and shown again";

    // Right: the world turns, and with it the sky (the top band holds only
    // sky and the overlays, which stay).
    hold("Right", 1200);
    const RgbImage turned =
        waitForShot("turned", [&](const RgbImage& s) { return meanDifference(start, s, 0, 0.25) > 1.5; });
    EXPECT_GT(meanDifference(start, turned, 0, 0.25), 1.5) << "the sky turns";

    // Up, held in bursts until the ground disc has slid ten units away and
    // is put back under the viewer, which the program reports on its output.
    for (int i = 0; i < 30 && groundReanchorings(readFile(options.stdoutPath)) == 0; ++i)
        hold("Up", 4000);
    EXPECT_GT(groundReanchorings(readFile(options.stdoutPath)), 0) << "the ground re-anchoring line";
    const RgbImage walked =
        waitForShot("walked", [&](const RgbImage& s) { return meanDifference(turned, s, 0, 1) > 5; });
    EXPECT_GT(meanDifference(turned, walked, 0, 1), 5) << "the view after the walk";
}

// C brings the eye from the raised 5 down to the normal 1.5: the ground band
// at the bottom of the view, between the view buttons and the frame's right
// line, shows the floor's paving (many joints), not one smeared colour.
TEST_F(StartWorld, AtTheNormalEyeHeightTheGroundIsPaved)
{
    const RgbImage raised = shot("eye-raised");
    key("c");
    RgbImage low;
    bool paved = false;
    for (int i = 0; i < 20 && !paved; ++i) {
        low = shot("eye-normal");
        paved = meanDifference(raised, low, 0.8, 1.0) > 5 && edgeShare(low, 320, 614, 940, 768) > 0.015;
        if (!paved)
            pause(500);
    }
    EXPECT_GT(meanDifference(raised, low, 0.8, 1.0), 5) << "the eye came down";
    EXPECT_GT(edgeShare(low, 320, 614, 940, 768), 0.015) << "the ground band's paving (none when smeared)";
}

// The helicopter button (bottom left, second) shows the view from above with
// a translucent black box in the bottom-right corner; the Euclidean-flight
// button (first) then lays a light veil over everything, through which the
// world keeps its colours.
TEST_F(StartWorld, TheHelicopterViewsBoxAndTheEuclideanFlightsVeil)
{
    // The greeting in the middle of the view goes after a few seconds.
    auto yellowShare = [](const RgbImage& img) {
        long n = 0;
        for (int x = 200; x < 820; ++x) {
            const std::uint8_t* p = img.at(x, 490);
            n += p[0] > 200 && p[1] > 170 && p[2] < 150;
        }
        return n / 620.0;
    };
    RgbImage walking = shot("walking");
    for (int i = 0; i < 60 && yellowShare(walking) > 0.5; ++i) {
        pause(500);
        walking = shot("walking");
    }
    ASSERT_LT(yellowShare(walking), 0.5) << "the greeting has gone";

    // The buttons stand 20 px in from the corner of the window, 128 px high;
    // the Euclidean-flight button shows (blue) only in the helicopter view.
    const int buttonY = 768 - 128 + 20 + 50;
    auto flightButtonShown = [](const RgbImage& img) {
        const std::uint8_t* p = img.at(36, 664);
        return p[2] > p[0] + 40;
    };
    RgbImage helicopter = walking;
    for (int i = 0; i < 3 && !flightButtonShown(helicopter); ++i) {
        click(20 + 148 + 64, buttonY);
        for (int k = 0; k < 30 && !flightButtonShown(helicopter = shot("helicopter-view")); ++k)
            pause(500);
    }
    ASSERT_TRUE(flightButtonShown(helicopter)) << "the helicopter view";
    ASSERT_GT(meanDifference(walking, helicopter, 0, 1), 10) << "the view from above";
    // The box (320 x 130, 20 px in from the bottom-right corner) against the
    // view to its left and above it.
    const double box = meanBrightness(helicopter, 700, 630, 990, 740);
    const double around =
        (meanBrightness(helicopter, 600, 620, 675, 745) + meanBrightness(helicopter, 700, 560, 990, 610)) / 2;
    EXPECT_LT(box, 0.8 * around) << "the box " << box << ", around it " << around;
    EXPECT_GT(box, 20) << "translucent: the view shows through";
    // Its two lines of words stand light on the dark box.
    long light = 0;
    for (int y = 628; y < 668; ++y)
        for (int x = 690; x < 900; ++x) {
            const std::uint8_t* p = helicopter.at(x, y);
            light += p[0] > 200 && p[1] > 200 && p[2] > 200;
        }
    EXPECT_GT(light, 150) << "light letters in the box";

    // The world left of the box: blue and pink buildings, the plaza's paving.
    const double colours = colouredShare(helicopter, 300, 510, 680, 700);
    ASSERT_GT(colours, 0.05) << "the helicopter view has colours of its own";
    RgbImage flight = helicopter;
    for (int i = 0; i < 3 && meanDifference(helicopter, flight, 0, 1) <= 2; ++i) {
        click(20 + 10 + 64, buttonY);
        for (int k = 0; k < 30 && meanDifference(helicopter, flight = shot("euclidean-flight"), 0, 1) <= 2; ++k)
            pause(500);
    }
    ASSERT_GT(meanDifference(helicopter, flight, 0, 1), 2) << "the Euclidean flight";
    EXPECT_GT(colouredShare(flight, 300, 510, 680, 700), 0.5 * colours) << "the world's colours through the veil";
    EXPECT_GT(edgeShare(flight, 300, 510, 680, 700), 0.5 * edgeShare(helicopter, 300, 510, 680, 700))
        << "its shapes and the Klein ball's lines";
    EXPECT_LT(meanDifference(helicopter, flight, 0.66, 0.92), 60) << "a light veil, not a panel";
}
