// The pages a user reads, as the build draws them into the staged bundle's
// textures and the program's image codec reads them back: a light page with
// many dark letter strokes in lines of text, and a coloured title at the top.

#include "StagedTextures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Page {
    const char* file;
    int strokes; // at least this many letter strokes
    int lines;   // at least this many lines of text in the left half, the title among them
};

const Page kPages[] = {
    {"kwManual.png", 3000, 15}, {"kwHelp.png", 1000, 8},        {"kwCardZocalo.png", 400, 8},
    {"kwCardUgly.png", 400, 8}, {"kwCardLaberinto.png", 400, 8}, {"kwCardOmbra.png", 300, 6},
    {"kwIntro.png", 400, 5},
};

float lightness(const Ogre::ColourValue& c) { return (c.r + c.g + c.b) / 3; }

class ReadingMedia : public StagedTextureTest, public ::testing::WithParamInterface<Page> {
protected:
    ReadingMedia() : StagedTextureTest("reading-media.log") {}
};

} // namespace

TEST_P(ReadingMedia, ThePageCarriesLinesOfDarkLettersUnderAColouredTitle)
{
    const Ogre::Image image = read(GetParam().file);
    const auto w = static_cast<int>(image.getWidth()), h = static_cast<int>(image.getHeight());
    ASSERT_GT(w, 200);
    ASSERT_GT(h, 200);
    int strokes = 0, lines = 0, titleInk = 0;
    long ink = 0, paper = 0, clear = 0;
    bool inLine = false;
    // Inside the page's rim.
    for (int y = 8; y < h - 8; ++y) {
        bool rowInk = false;
        float last = 1;
        for (int x = 8; x < w - 8; ++x) {
            const Ogre::ColourValue c = image.getColourAt(x, y, 0);
            const float l = lightness(c);
            clear += c.a < 1;
            strokes += last > 0.67f && l < 0.43f;
            ink += l < 0.4f;
            paper += l > 0.8f;
            rowInk = rowInk || (x < w / 2 && l < 0.4f);
            const float most = std::max({c.r, c.g, c.b}), least = std::min({c.r, c.g, c.b});
            titleInk += y < h / 5 && most - least > 0.25f && l < 0.45f;
            last = l;
        }
        lines += rowInk && !inLine;
        inLine = rowInk;
    }
    const double area = static_cast<double>(w - 16) * (h - 16);
    EXPECT_GE(strokes, GetParam().strokes) << "letter strokes";
    EXPECT_GE(lines, GetParam().lines) << "lines of text";
    EXPECT_GT(ink / area, 0.01) << "text pixels";
    EXPECT_LT(ink / area, 0.3) << "a page, not a dark panel";
    EXPECT_GT(paper / area, 0.6) << "a light page";
    EXPECT_GT(titleInk, 100) << "the title's coloured letters at the top";
    EXPECT_EQ(clear, 0) << "an opaque page";
}

INSTANTIATE_TEST_SUITE_P(Pages, ReadingMedia, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<Page>& info) {
                             const std::string file = info.param.file;
                             return file.substr(2, file.size() - 6);
                         });
