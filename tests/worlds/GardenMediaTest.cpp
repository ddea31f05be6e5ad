// The Garden's generated textures as the program's image codec reads them:
// the floor texture is a TGA file written by hand, the others PNG files.

#include "StagedTextures.h"

namespace {

class GardenMedia : public StagedTextureTest {
protected:
    GardenMedia() : StagedTextureTest("garden-media.log") {}
};

} // namespace

TEST_F(GardenMedia, TheFloorTextureIsATgaOfMoss)
{
    const Ogre::Image floor = read("sondravela-base3.tga");
    ASSERT_EQ(floor.getWidth(), 128u);
    ASSERT_EQ(floor.getHeight(), 128u);
    // Mostly moss: green above red and blue on average.
    double green = 0, other = 0;
    for (std::uint32_t y = 0; y < 128; ++y)
        for (std::uint32_t x = 0; x < 128; ++x) {
            const Ogre::ColourValue c = floor.getColourAt(x, y, 0);
            green += c.g;
            other += (c.r + c.b) / 2;
        }
    EXPECT_GT(green, other * 1.2);
}

TEST_F(GardenMedia, TheSkyHasSixFacesAndTheStemsTheirTextures)
{
    for (const char* face : {"fr", "bk", "lf", "rt", "up", "dn"}) {
        const Ogre::Image side = read(std::string("kwGardenSky_") + face + ".png");
        EXPECT_EQ(side.getWidth(), 64u) << face;
    }
    for (const char* file : {"kwRust02.png", "kwRust03.png"})
        EXPECT_EQ(read(file).getWidth(), 128u) << file;
    const Ogre::Image puff = read("kwGardenPuff.png");
    EXPECT_EQ(puff.getColourAt(0, 0, 0).a, 0) << "clear at the corner";
    EXPECT_GT(puff.getColourAt(32, 32, 0).a, 0.5f) << "dense in the middle";
}
