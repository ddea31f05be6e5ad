// The screens a user reads, in the real program in a private X server, at
// window sizes from 640 x 480 to 1920 x 1080: the help page (its minute
// already over, it opens at the first control point; Return closes it), the
// manual ("Manual de Usuario"), the start world's card ("Informacion"), the
// eye height in its corner beside each of them, and the Garden's intro (a
// script that says GARDEN; a click closes it). Each is looked for where it
// stands: many small dark strokes on a light page, and a picture unlike the
// same place with the screen hidden.
//
// The program runs on a copy of the bundle (files linked to the staged
// bundle, the engine log and the added script its own).

#include "ProgramInWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>

namespace {

struct Region {
    int x0, y0, x1, y1;
};

double lightness(const std::uint8_t* p) { return (p[0] + p[1] + p[2]) / 3.0; }

int strokes(const RgbImage& a, const Region& r) { return darkStrokes(a, r.x0, r.y0, r.x1, r.y1); }

// The share of the region's pixels that are light: the page.
double lightShare(const RgbImage& a, const Region& r)
{
    if (a.empty())
        return 0;
    long light = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            light += lightness(a.at(x, y)) > 170;
    return static_cast<double>(light) / ((r.x1 - r.x0) * (r.y1 - r.y0));
}

// The greeting's yellow (it lies over the middle for its first seconds).
bool greetingIn(const RgbImage& a, const Region& r)
{
    for (int y = r.y0; y < r.y1; y += 4)
        for (int x = r.x0; x < r.x1; x += 4) {
            const std::uint8_t* p = a.at(x, y);
            if (p[0] > 200 && p[1] > 170 && p[2] < 140)
                return true;
        }
    return false;
}

double regionDifference(const RgbImage& a, const RgbImage& b, const Region& r)
{
    if (a.empty() || a.width != b.width || a.height != b.height)
        return 0;
    double sum = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            for (int c = 0; c < 3; ++c)
                sum += std::abs(a.at(x, y)[c] - b.at(x, y)[c]);
    return sum / (3.0 * (r.x1 - r.x0) * (r.y1 - r.y0));
}

// A page of text: many strokes (at least `least`) on a mostly light region.
bool pageShows(const RgbImage& a, const Region& r, int least)
{
    return strokes(a, r) >= least && lightShare(a, r) > 0.75 && !greetingIn(a, r);
}

// Pixels of the titles' coloured ink (dark, not grey) in rows y0 to y1.
int titleInk(const RgbImage& a, const Region& r, int y0, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const std::uint8_t* p = a.at(x, y);
            const int most = std::max({p[0], p[1], p[2]}), least = std::min({p[0], p[1], p[2]});
            n += most - least > 60 && lightness(p) < 110;
        }
    return n;
}

// The page stands upright: its title in the top quarter, none in the bottom one.
void expectTitleOnTop(const RgbImage& a, const Region& r, const std::string& what)
{
    const int quarter = (r.y1 - r.y0) / 4;
    const int top = titleInk(a, r, r.y0, r.y0 + quarter), bottom = titleInk(a, r, r.y1 - quarter, r.y1);
    EXPECT_GT(top, 100) << what;
    EXPECT_GT(top, 4 * bottom) << what << ": top " << top << ", bottom " << bottom;
}

struct WindowSize {
    int width, height;
};

// Pixels of the eye height's light yellow letters ("5 mts" at the start) in
// its box at the bottom-right corner, 150 x 32 pixels 20 px in from the
// window's edges.
int eyeHeightInk(const RgbImage& a)
{
    if (a.empty())
        return 0;
    int n = 0;
    for (int y = a.height - 52; y < a.height - 20; ++y)
        for (int x = a.width - 170; x < a.width - 20; ++x) {
            const std::uint8_t* p = a.at(x, y);
            n += p[0] > 200 && p[1] > 150 && p[2] < 140;
        }
    return n;
}

std::string sizeName(const WindowSize& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

class ReadingInWindow : public ProgramInWindow {
protected:
    ReadingInWindow(int width, int height) : ProgramInWindow(width, height) {}

    // Shots until one satisfies seen (or the timeout passes); the last one.
    RgbImage shotUntil(const std::string& name, const std::function<bool(const RgbImage&)>& seen,
                       int timeoutMs = 60000) const
    {
        RgbImage a = shot(name);
        for (int waited = 0; waited < timeoutMs && !seen(a); waited += 500) {
            pause(500);
            a = shot(name);
        }
        return a;
    }
};

class ReadingScreens : public ReadingInWindow, public ::testing::WithParamInterface<WindowSize> {
protected:
    ReadingScreens() : ReadingInWindow(GetParam().width, GetParam().height) {}

    // The screens' places: the manual and the help page over the middle 70 %
    // of the view, the card 300 x 380 pixels at the lower left.
    Region middle() const
    {
        const int w = GetParam().width, h = GetParam().height;
        return {w * 17 / 100, h * 17 / 100, w * 83 / 100, h * 83 / 100};
    }
    Region card() const { return {24, GetParam().height - 396, 316, GetParam().height - 24}; }

    // The eye height reads whole in its corner, whatever else shows: the
    // letters of "5 mts" leave 138 pixels of their ink at every size, none
    // covered by the compass rose or a page.
    static void expectEyeHeight(const RgbImage& a, const std::string& what)
    {
        const int ink = eyeHeightInk(a);
        EXPECT_GT(ink, 120) << what;
        EXPECT_LT(ink, 160) << what;
    }

    // The buttons' centres: the panel stands 20 px in from the corner.
    static constexpr int kButtonX = 20 + 5 + 90, kInfoY = 20 + 55 + 10, kManualY = 20 + 80 + 10;
};

} // namespace

TEST_P(ReadingScreens, TheHelpPageTheManualAndTheCardShowTheirText)
{
    ASSERT_TRUE(x.ok());
    const std::string size = sizeName(GetParam());
    ASSERT_TRUE(copyBundle("reading-screens-" + size));
    start({KW_TRUA_PROBE_PATH, "--calm", "--help-now"});
    ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();
    ASSERT_TRUE(waitFor("PTO CONTROL ACTIVE", 60000)) << "the first control point";

    // The help page, opened by the control point.
    const Region page = middle();
    const auto pageUp = [&page](const RgbImage& a) { return pageShows(a, page, 2000); };
    const RgbImage help = shotUntil("help-" + size, pageUp);
    EXPECT_TRUE(pageUp(help)) << "strokes " << strokes(help, page) << ", light " << lightShare(help, page);
    expectTitleOnTop(help, page, "the help page");
    expectEyeHeight(help, "over the help page");

    // Return closes it.
    key("Return");
    const RgbImage world = shotUntil("help-closed-" + size, [&](const RgbImage& a) { return !pageUp(a); });
    EXPECT_FALSE(pageUp(world)) << "strokes " << strokes(world, page);
    EXPECT_GT(regionDifference(help, world, page), 20) << "the page stood over the world";
    expectEyeHeight(world, "over the world");

    // "Manual de Usuario" opens the manual; a second press closes it.
    for (int i = 0; i < 5 && out().find("panelManualPressed Dentro") == std::string::npos; ++i)
        click(kButtonX, kManualY);
    ASSERT_NE(out().find("panelManualPressed Dentro"), std::string::npos) << "the manual button";
    const RgbImage manual = shotUntil("manual-" + size, pageUp);
    EXPECT_TRUE(pageUp(manual)) << "strokes " << strokes(manual, page) << ", light " << lightShare(manual, page);
    expectTitleOnTop(manual, page, "the manual");
    expectEyeHeight(manual, "over the manual");
    EXPECT_GT(regionDifference(manual, world, page), 20) << "the manual stands over the world";
    EXPECT_GT(regionDifference(manual, help, page), 3) << "the manual's own words";
    click(kButtonX, kManualY);
    const RgbImage noManual = shotUntil("manual-closed-" + size, [&](const RgbImage& a) { return !pageUp(a); });
    EXPECT_FALSE(pageUp(noManual));

    // "Informacion" shows the start world's card.
    const Region place = card();
    const auto cardUp = [&place](const RgbImage& a) { return pageShows(a, place, 600); };
    const RgbImage before = shot("card-hidden-" + size);
    EXPECT_FALSE(cardUp(before)) << "strokes " << strokes(before, place);
    RgbImage shown;
    for (int i = 0; i < 5 && !cardUp(shown); ++i) {
        click(kButtonX, kInfoY);
        shown = shotUntil("card-" + size, cardUp, 10000);
    }
    EXPECT_TRUE(cardUp(shown)) << "strokes " << strokes(shown, place) << ", light " << lightShare(shown, place);
    expectTitleOnTop(shown, place, "the card");
    expectEyeHeight(shown, "beside the card");
    EXPECT_GT(regionDifference(shown, before, place), 20) << "the card stands over the world";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, ReadingScreens, ::testing::Values(WindowSize{640, 480}, WindowSize{800, 600}, WindowSize{1024, 768},
                                           WindowSize{1280, 1024}, WindowSize{1920, 1080}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) { return sizeName(info.param); });

namespace {

class GardenIntro : public ReadingInWindow {
protected:
    GardenIntro() : ReadingInWindow(1024, 768) {}
};

} // namespace

TEST_F(GardenIntro, TheIntroSaysWhatTheWorldIsAndAClickClosesIt)
{
    ASSERT_TRUE(x.ok());
    ASSERT_TRUE(copyBundle("garden-intro"));
    std::ofstream(macOS + "/sdvScripts/gardenIntro.txt") << "// To the Garden.\n0090 GARDEN\n0000 end\n";
    start({KW_TRUA_PROBE_PATH, "--calm", "--script", "gardenIntro.txt"});
    ASSERT_TRUE(leaveTheTitle("START WORLD BUILT")) << err();

    // The intro panel: 60 % x 30 % of the window, from (20 %, 30 %).
    const Region panel{1024 * 21 / 100, 768 * 31 / 100, 1024 * 79 / 100, 768 * 59 / 100};
    const auto introUp = [&panel](const RgbImage& a) { return pageShows(a, panel, 800); };
    const RgbImage intro = shotUntil("garden-intro", introUp);
    EXPECT_TRUE(introUp(intro)) << "strokes " << strokes(intro, panel) << ", light " << lightShare(intro, panel);
    expectTitleOnTop(intro, panel, "the intro");
    EXPECT_EQ(out().find("Wall created!"), std::string::npos) << "nothing built behind the intro";

    // A click closes it.
    click(512, 700);
    const RgbImage closed = shotUntil("garden-intro-closed", [&](const RgbImage& a) { return !introUp(a); });
    EXPECT_FALSE(introUp(closed)) << "strokes " << strokes(closed, panel);
    EXPECT_GT(regionDifference(intro, closed, panel), 20) << "the intro stood over the world";
}
