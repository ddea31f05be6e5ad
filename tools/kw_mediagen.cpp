// The project's media generator: draws the textures the authored materials
// use and writes them as PNG through the engine's image codec.
//   kw_mediagen <output folder>
// Writes every texture into that one folder; the build then places each
// where its materials are found.

#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

void writeTexture(const std::string& path, std::uint32_t size, const std::function<Rgb(std::uint32_t, std::uint32_t)>& at)
{
    Ogre::Image image(Ogre::PF_BYTE_RGB, size, size);
    for (std::uint32_t y = 0; y < size; ++y)
        for (std::uint32_t x = 0; x < size; ++x) {
            const Rgb c = at(x, y);
            std::uint8_t* p = image.getData(x, y);
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    image.save(path);
}

// Floor tiles: a checker of two stone greys with darker joints.
Rgb floorTile(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t tile = 32;
    if (x % tile == 0 || y % tile == 0)
        return {60, 58, 55};
    const bool light = ((x / tile) + (y / tile)) % 2 == 0;
    return light ? Rgb{170, 165, 150} : Rgb{120, 118, 110};
}

// A pale face with a dark grid, four cells a side.
Rgb cubeGrid(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t cell = 32;
    if (x % cell < 2 || y % cell < 2)
        return {40, 40, 70};
    return {200, 200, 215};
}

// White, for materials that give a plain colour to it.
Rgb white(std::uint32_t, std::uint32_t) { return {255, 255, 255}; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kw_mediagen <output folder>\n");
        return 2;
    }
    const std::string out = argv[1];
    try {
        auto* log = new Ogre::LogManager();
        log->createLog("kw_mediagen.log", true, false, true);
        {
            Ogre::Root root("", "", "");
            root.loadPlugin(KW_OGRE_PLUGIN_DIR "/Codec_STBI");
            writeTexture(out + "/kwFloorTiles.png", 128, floorTile);
            writeTexture(out + "/kwCubeGrid.png", 128, cubeGrid);
            writeTexture(out + "/kwWhite.png", 8, white);
        }
        delete log;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kw_mediagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
