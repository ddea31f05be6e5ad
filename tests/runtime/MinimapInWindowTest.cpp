// The minimap and the compass of the start world in a private X server, the
// rain and the fog flashes stilled by the probe (trua_probe.cpp): the two
// corner views as the program reports them, the minimap's background, the
// rose that turns with the world under an arrow that keeps its direction,
// the manual kept out of the minimap, and the green footprint of the
// billboard portal once the viewer stands before it.
//
// In the 800 x 600 window both corner screens span x 520 to 800 and y 0 to
// 210, their middle at (660, 105).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kWidth = 800, kHeight = 600;
constexpr int kCornerLeft = 520, kCornerBottom = 210, kMiddleX = 660, kMiddleY = 105;

struct Box {
    int x0, y0, x1, y1;
};

template <class Test> long countWhere(const RgbImage& img, const Box& b, Test test)
{
    long n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
            const std::uint8_t* p = img.at(x, y);
            n += test(p[0], p[1], p[2]) ? 1 : 0;
        }
    return n;
}

// The rose's one blue point.
bool blue(int r, int g, int b)
{
    return b > 140 && b > r + 80 && b > g + 60;
}

// The orange heading arrow, over the cream background or the light red floor.
bool orange(int r, int g, int b)
{
    return r > 200 && g > 60 && g < 170 && b < 60;
}

bool green(int r, int g, int b)
{
    return g > 120 && g > r + 50 && g > b + 40;
}

// The centre of the blue pixels of the corner, relative to its middle;
// false when there are none.
bool bluePoint(const RgbImage& img, double& dx, double& dy)
{
    double sx = 0, sy = 0;
    long n = 0;
    for (int y = 0; y < kCornerBottom; ++y)
        for (int x = kCornerLeft; x < kWidth; ++x) {
            const std::uint8_t* p = img.at(x, y);
            if (blue(p[0], p[1], p[2])) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    if (n < 20)
        return false;
    dx = sx / n - kMiddleX;
    dy = sy / n - kMiddleY;
    return true;
}

// A black footprint seen through the compass.
bool dark(int r, int g, int b)
{
    return std::max({r, g, b}) < 60;
}

// Of the pixels orange in either shot within the box, the share orange in
// both; pixels dark in either are left out: the compass multiplies the
// minimap, so a black footprint (the rover's, where the viewer stands)
// turning under the arrow blackens it there.
double orangeOverlap(const RgbImage& a, const RgbImage& b, const Box& box)
{
    long both = 0, either = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            if (dark(p[0], p[1], p[2]) || dark(q[0], q[1], q[2]))
                continue;
            const bool inA = orange(p[0], p[1], p[2]), inB = orange(q[0], q[1], q[2]);
            both += inA && inB;
            either += inA || inB;
        }
    return either ? static_cast<double>(both) / either : 0;
}

// Share of the box's pixels that differ by more than 40 in a channel.
double changedShare(const RgbImage& a, const RgbImage& b, const Box& box)
{
    long n = 0, total = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x, ++total) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            if (std::abs(p[0] - q[0]) > 40 || std::abs(p[1] - q[1]) > 40 || std::abs(p[2] - q[2]) > 40)
                ++n;
        }
    return total ? static_cast<double>(n) / total : 0;
}

class MinimapInWindow : public ProgramInWindow {
protected:
    MinimapInWindow() : ProgramInWindow(kWidth, kHeight, Rests{500, 500, 1000}) {}

    void SetUp() override
    {
        ASSERT_TRUE(x.ok());
        useStagedBundle(std::string("minimap-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        linkScripts();
        start({KW_TRUA_PROBE_PATH, "--calm", "--portal-report", "--minimap-report"});
        ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
        ASSERT_TRUE(waitForOutput("MAIN VIEW")) << err();
    }

    // A picture of the corner drawn: the minimap's background and the rose's blue point.
    RgbImage cornerShot(const std::string& name) const
    {
        return waitForStillShot(name, [](const RgbImage& s) {
            double dx = 0, dy = 0;
            return s.differingShare(770, 70, 798, 175, 255, 255, 230, 12) < 0.02 && bluePoint(s, dx, dy);
        });
    }

    void TearDown() override
    {
        if (program) {
            EXPECT_EQ(quit(), 0) << err();
        }
    }
};

} // namespace

TEST_F(MinimapInWindow, TheCornerShowsItsBackgroundAndTurningTurnsTheRoseNotTheArrow)
{
    const std::string o = out();
    EXPECT_NE(o.find("CORNER VIEW RttTex General 800x600 PF_R8G8B8 mipmaps 0 rendertarget 1 auto 1 viewports 1 "
                     "camera googleMapaCamera mask 2 background 1 1 0.9 1 clears 1 overlays 0 skies 0 shadows 0"),
              std::string::npos)
        << o.substr(o.find("CORNER VIEW") == std::string::npos ? 0 : o.find("CORNER VIEW"), 600);
    EXPECT_NE(o.find("CORNER VIEW RttTexCompass General 800x600 PF_R8G8B8 mipmaps 0 rendertarget 1 auto 1 "
                     "viewports 1 camera googleMapaCameraCompass mask 4 background 1 1 1 0 clears 1 overlays 0 "
                     "skies 0 shadows 0"),
              std::string::npos);
    EXPECT_NE(o.find("MAIN VIEW mask 1"), std::string::npos);

    const RgbImage start = cornerShot("start");
    ASSERT_FALSE(start.empty());
    // Right of the rose and clear of the overlays: the minimap's own
    // background (1, 1, 0.9), through the compass's white.
    EXPECT_LT(start.differingShare(770, 70, 798, 175, 255, 255, 230, 12), 0.02) << "the minimap's background";
    // The world's first direction is the way the viewer looks: the rose's
    // blue point stands straight above the middle.
    double dx = 0, dy = 0;
    ASSERT_TRUE(bluePoint(start, dx, dy)) << "the rose's blue point";
    EXPECT_LT(dy, -50);
    EXPECT_LT(std::abs(dx), 12);
    // The arrow in the middle, pointing up: orange up to its tip, above the
    // middle, and nowhere beside the tip.
    const Box arrow{kMiddleX - 25, kMiddleY - 35, kMiddleX + 25, kMiddleY + 15};
    EXPECT_GT(countWhere(start, {kMiddleX - 2, kMiddleY - 20, kMiddleX + 2, kMiddleY - 14}, orange), 18);
    EXPECT_EQ(countWhere(start, {kMiddleX - 20, kMiddleY - 30, kMiddleX - 10, kMiddleY - 14}, orange) +
                  countWhere(start, {kMiddleX + 10, kMiddleY - 30, kMiddleX + 20, kMiddleY - 14}, orange),
              0);

    // Degrees between the rose's blue point in a shot and at the start; -1 without one.
    auto roseTurn = [&](const RgbImage& s) {
        double tx = 0, ty = 0;
        if (!bluePoint(s, tx, ty))
            return -1.0;
        const double degrees = std::fmod(std::abs(std::atan2(tx, -ty) - std::atan2(dx, -dy)) * 180 / M_PI, 360.0);
        return std::min(degrees, 360 - degrees);
    };
    hold("Right", 1200);
    const RgbImage turned = waitForShot("turned", [&](const RgbImage& s) { return roseTurn(s) > 15; });
    ASSERT_GE(roseTurn(turned), 0) << "the rose's blue point after the turn";
    EXPECT_GT(roseTurn(turned), 15) << "the rose turns with the world";
    EXPECT_GT(orangeOverlap(start, turned, arrow), 0.9) << "the arrow keeps its direction";
}

TEST_F(MinimapInWindow, TheManualNeverShowsInsideTheMinimap)
{
    const RgbImage before = cornerShot("before-manual");
    // "Manual de Usuario": the panel stands 20 px in from the corner. A click
    // the program does not take is made again.
    for (int i = 0; i < 5 && !waitForOutput("panelManualPressed Dentro", 0, i == 0 ? 0 : 20000); ++i)
        click(20 + 5 + 90, 20 + 80 + 10);
    ASSERT_TRUE(waitForOutput("panelManualPressed Dentro")) << "the manual button";
    // In the main view the manual lies over the middle, below the greeting.
    const Box manual{150, 440, 500, 500};
    const RgbImage open =
        waitForShot("manual", [&](const RgbImage& s) { return changedShare(before, s, manual) > 0.5; });
    EXPECT_GT(changedShare(before, open, manual), 0.5) << "the manual in the main view";
    // The minimap right of the manual's place in the main view: where the
    // manual would lie if the minimap camera drew it.
    EXPECT_LT(changedShare(before, open, {690, 5, 798, 205}), 0.005) << "no manual in the minimap";
}

TEST_F(MinimapInWindow, BeforeTheBillboardPortalItsFootprintShowsGreen)
{
    const Box corner{kCornerLeft + 5, 5, kWidth - 2, kCornerBottom - 5};
    // Far away at the rim of the map the portal is a sliver at most.
    EXPECT_LT(countWhere(cornerShot("far"), corner, green), 10);
    // Steer: turn until the portal lies ahead (+x), then walk, until it is
    // near; a turn that made the bearing worse means the keys turn the
    // other way.
    ASSERT_TRUE(waitForOutput("PORTAL AT"));
    std::string turnLeft = "Left", turnRight = "Right";
    double lastAngle = 0, px = 0, pz = 0;
    bool turned = false;
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(waitForMore("PORTAL AT")) << "the next report";
        ASSERT_TRUE(lastPortalReport(out(), px, pz));
        const double angle = std::atan2(pz, px) * 180 / M_PI;
        if (turned && std::abs(angle) > std::abs(lastAngle) + 1 && std::abs(angle) < 170)
            std::swap(turnLeft, turnRight);
        turned = false;
        if (std::hypot(px, pz) < 5)
            break;
        if (std::abs(angle) > 10) {
            hold(angle > 0 ? turnRight : turnLeft, std::abs(angle) > 45 ? 600 : 200);
            turned = true;
        } else {
            hold("Up", std::hypot(px, pz) > 7 ? 1200 : 300);
        }
        lastAngle = angle;
    }
    ASSERT_LT(std::hypot(px, pz), 5) << "the viewer before the portal";
    // Near, a bar pointing at the viewer (the slab is seen from its end).
    const RgbImage near = waitForShot("near", [&](const RgbImage& s) { return countWhere(s, corner, green) > 30; });
    EXPECT_GT(countWhere(near, corner, green), 30) << "the portal's footprint";
}
