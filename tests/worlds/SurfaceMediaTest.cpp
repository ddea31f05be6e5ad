// The generated textures of the panel's view buttons, the street lamps and
// the portal signs, read back as the program's image codec reads them.

#include "StagedTextures.h"

#include <algorithm>
#include <string>

namespace {

class SurfaceMedia : public StagedTextureTest {
protected:
    SurfaceMedia() : StagedTextureTest("surface-media.log") {}
};

float brightness(const Ogre::ColourValue& c) { return (c.r + c.g + c.b) / 3; }

} // namespace

// An icon: light strokes with a dark rim on a clear ground.
TEST_F(SurfaceMedia, TheViewButtonsIconsAreLightShapesOnAClearGround)
{
    for (const char* file : {"kwIconHelicopter.png", "kwIconFreeze.png"}) {
        const Ogre::Image icon = read(file);
        ASSERT_EQ(icon.getWidth(), 128u) << file;
        long clear = 0, ink = 0, rim = 0;
        for (std::uint32_t y = 0; y < 128; ++y)
            for (std::uint32_t x = 0; x < 128; ++x) {
                const Ogre::ColourValue c = icon.getColourAt(x, y, 0);
                if (c.a < 0.02f)
                    ++clear;
                else if (c.a > 0.98f && brightness(c) > 0.9f)
                    ++ink;
                else if (c.a > 0.98f && brightness(c) < 0.25f)
                    ++rim;
            }
        const double all = 128.0 * 128.0;
        EXPECT_EQ(icon.getColourAt(0, 0, 0).a, 0) << file << ": the corner is clear";
        EXPECT_GT(clear / all, 0.4) << file << ": the button's colour shows around the shape";
        EXPECT_GT(ink / all, 0.08) << file << ": the shape";
        EXPECT_GT(rim / all, 0.03) << file << ": the shape's dark rim";
    }
}

// A lamp's pane: light everywhere inside its thin frame, no grid across it.
TEST_F(SurfaceMedia, TheLampFaceIsALightPaneInAThinFrame)
{
    const Ogre::Image face = read("kwLanternFace.png");
    const std::uint32_t size = static_cast<std::uint32_t>(face.getWidth());
    ASSERT_GE(size, 32u);
    const std::uint32_t frame = size / 16;
    float darkest = 1;
    for (std::uint32_t y = frame; y < size - frame; ++y)
        for (std::uint32_t x = frame; x < size - frame; ++x)
            darkest = std::min(darkest, brightness(face.getColourAt(x, y, 0)));
    EXPECT_GT(darkest, 0.7f) << "no dark line crosses the pane";
    EXPECT_LT(brightness(face.getColourAt(0, size / 2, 0)), 0.5f) << "the frame";
}

// On a slab the texture runs u up each face and v across it (image x up,
// image y from left to right): the word must lie along v, the tops of its
// letters towards high u. "TRUA" shows which way round: its T, broad at the
// top and one stroke wide at the foot, comes first from the left.
TEST_F(SurfaceMedia, TheSignsLetteringRunsAcrossTheFaceAndStandsUpright)
{
    for (const char* file : {"kwSignTrua.png", "kwSignOmbra.png", "kwSignAstray.png"}) {
        const Ogre::Image sign = read(file);
        const std::uint32_t size = static_cast<std::uint32_t>(sign.getWidth());
        const Ogre::ColourValue rim = sign.getColourAt(0, 0, 0);
        auto ink = [&](std::uint32_t x, std::uint32_t y) {
            const Ogre::ColourValue c = sign.getColourAt(x, y, 0);
            return std::abs(c.r - rim.r) + std::abs(c.g - rim.g) + std::abs(c.b - rim.b) < 0.1f;
        };
        // The lettering's extent inside the rim: x (up the face) and y (across).
        const std::uint32_t upInset = size / 16, acrossInset = size / 32;
        std::uint32_t upLow = size, upHigh = 0, acrossLow = size, acrossHigh = 0;
        for (std::uint32_t y = acrossInset; y < size - acrossInset; ++y)
            for (std::uint32_t x = upInset; x < size - upInset; ++x)
                if (ink(x, y)) {
                    upLow = std::min(upLow, x);
                    upHigh = std::max(upHigh, x);
                    acrossLow = std::min(acrossLow, y);
                    acrossHigh = std::max(acrossHigh, y);
                }
        ASSERT_LT(upLow, upHigh) << file << ": lettering drawn";
        EXPECT_GT(acrossHigh - acrossLow, 2 * (upHigh - upLow)) << file << ": the word runs across the face";
        if (std::string(file) != "kwSignTrua.png")
            continue;
        // The first letter's cell: a fifth of the lettering's width from the left.
        const std::uint32_t letterEnd = acrossLow + (acrossHigh - acrossLow) / 5;
        long top = 0, foot = 0;
        for (std::uint32_t y = acrossLow; y <= letterEnd; ++y) {
            top += ink(upHigh, y);
            foot += ink(upLow, y);
        }
        EXPECT_GT(top, 3 * foot) << file << ": the T stands on its foot at the left end";
    }
}
