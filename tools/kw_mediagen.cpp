// The project's media generator: draws the textures the authored materials
// use and writes them as PNG through the engine's image codec, and builds the
// few meshes the runtime names and writes them through the engine's mesh
// serializer.
//   kw_mediagen <output folder>
// Writes every file into that one folder; the build then places each where
// its materials or meshes are found.

#include "kw_astraygen.h"
#include "kw_interiorgen.h"
#include "kw_gardenmedia.h"
#include "kw_meshgen.h"
#include "kw_minimapgen.h"
#include "kw_smallworldmedia.h"
#include "kw_mediawrite.h"
#include "kw_ombramedia.h"
#include "kw_readingmedia.h"
#include "kw_surfacemedia.h"

#include <OgreImage.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>

#include <cmath>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr int kLoaderFrames = 8;

using kwmedia::Rgb;
using kwmedia::Rgba;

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

// at(u, v), both in [0, 1)
void writeRgbaTexture(const std::string& path, std::uint32_t size, const std::function<Rgba(float, float)>& at)
{
    kwmedia::writeRgbaImage(path, size, [&at, size](std::uint32_t x, std::uint32_t y) {
        return at((x + 0.5f) / size, (y + 0.5f) / size);
    });
}

constexpr float kPi = 3.14159265f;

// The loader's emblem, frame k of n: a ring of eight dots, one of them lit,
// turning one dot per frame.
Rgba loaderFrame(float u, float v, int k, int n)
{
    const float dx = u - 0.5f, dy = v - 0.5f;
    for (int i = 0; i < n; ++i) {
        const float a = 2 * kPi * i / n;
        const float cx = 0.32f * std::cos(a), cy = 0.32f * std::sin(a);
        if ((dx - cx) * (dx - cx) + (dy - cy) * (dy - cy) < 0.08f * 0.08f)
            return i == k ? Rgba{255, 210, 80, 255} : Rgba{90, 100, 140, 255};
    }
    return {0, 0, 0, 0};
}

// The sky's faces: deep blue overhead, pale at the horizon, grey below.
Rgba skySide(float, float v)
{
    const float t = v; // 0 at the top edge, 1 at the bottom
    if (t > 0.5f)
        return {150, 150, 155, 255};
    const float k = t / 0.5f;
    return {static_cast<std::uint8_t>(60 + 150 * k), static_cast<std::uint8_t>(100 + 120 * k),
            static_cast<std::uint8_t>(190 + 50 * k), 255};
}
Rgba skyUp(float, float) { return {60, 100, 190, 255}; }
Rgba skyDown(float, float) { return {150, 150, 155, 255}; }

// The mouse pointer: a white arrow with a dark rim, its tip at the top left.
Rgba arrowPointer(float u, float v)
{
    const bool inside = u <= v && u + v * 0.5f <= 0.9f && v <= 0.9f;
    const bool rim = inside && (u >= v - 0.08f || u + v * 0.5f >= 0.82f || v >= 0.82f || u < 0.06f);
    if (!inside)
        return {0, 0, 0, 0};
    return rim ? Rgba{20, 20, 20, 255} : Rgba{250, 250, 250, 255};
}

// The question pointer: a yellow disc with a dark hook and dot.
Rgba questionPointer(float u, float v)
{
    const float dx = u - 0.5f, dy = v - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > 0.48f)
        return {0, 0, 0, 0};
    const float hx = u - 0.5f, hy = v - 0.36f;
    const float hr = std::sqrt(hx * hx + hy * hy);
    const bool hook = (hr > 0.11f && hr < 0.18f && !(hy > 0 && hx < 0)) ||
                      (std::fabs(u - 0.5f) < 0.035f && v > 0.5f && v < 0.64f);
    const bool dot = (u - 0.5f) * (u - 0.5f) + (v - 0.76f) * (v - 0.76f) < 0.05f * 0.05f;
    return hook || dot ? Rgba{40, 30, 10, 255} : Rgba{250, 205, 40, 255};
}

// A view frame: a clear square with a rim of one texel and corner marks of
// two (the frame spans most of the window, so each texel is a few pixels).
Rgba viewFrame(float u, float v, Rgba colour)
{
    const float edge = std::fmin(std::fmin(u, 1 - u), std::fmin(v, 1 - v));
    const bool corner = (u < 0.12f || u > 0.88f) && (v < 0.12f || v > 0.88f) && edge < 0.008f;
    if (edge < 0.004f || corner)
        return colour;
    return {0, 0, 0, 0};
}

// The compass rose's face: white with a red north point (drawn on the mesh's
// texture coordinates).
Rgb roseFace(std::uint32_t x, std::uint32_t y)
{
    return x < 64 && y < 64 ? Rgb{200, 40, 40} : Rgb{235, 235, 235};
}

// Facades: grey patterns that the world materials tint. Each has a dark rim,
// so that the edges of a face show wherever the texture spans one face.
std::uint8_t grey(int v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

Rgb shade(int v)
{
    return {grey(v), grey(v), grey(v)};
}

bool rim(std::uint32_t x, std::uint32_t y, std::uint32_t size)
{
    return x < 3 || y < 3 || x >= size - 3 || y >= size - 3;
}

// A running bond: courses of blocks, every other course offset by half a
// block, with joints of their own shade and blocks of a few shades.
struct Bond {
    std::uint32_t course, block; // pixels
    int rimShade, jointShade, blockShade, blockStep, blockShades;
};

Rgb runningBond(std::uint32_t x, std::uint32_t y, const Bond& b)
{
    if (rim(x, y, 128))
        return shade(b.rimShade);
    const std::uint32_t course = y / b.course, shifted = x + (course % 2) * (b.block / 2);
    const std::uint32_t joint = b.course >= 16 ? 2 : 1;
    if (y % b.course < joint || shifted % b.block < joint)
        return shade(b.jointShade);
    const std::uint32_t shades = static_cast<std::uint32_t>(b.blockShades);
    const auto variant = static_cast<int>((course * 7 + shifted / b.block * 13) % shades);
    return shade(b.blockShade - variant * b.blockStep);
}

// Ashlar: courses of long pale blocks with grey joints.
Rgb facadeStone(std::uint32_t x, std::uint32_t y)
{
    return runningBond(x, y, {16, 32, 50, 110, 215, 8, 5});
}

// Bricks: a small bond with pale mortar.
Rgb facadeBrick(std::uint32_t x, std::uint32_t y)
{
    return runningBond(x, y, {8, 16, 45, 235, 170, 12, 4});
}

// A wall with a four by four grid of dark windows.
Rgb facadeWindows(std::uint32_t x, std::uint32_t y)
{
    if (rim(x, y, 128))
        return shade(40);
    const std::uint32_t cx = x % 32, cy = y % 32;
    if (cx >= 9 && cx < 23 && cy >= 7 && cy < 25)
        return cx == 16 || cy == 16 ? shade(150) : shade(70);
    return shade(225);
}

// Large panels with a frame at their joints.
Rgb facadePanel(std::uint32_t x, std::uint32_t y)
{
    if (rim(x, y, 128))
        return shade(40);
    if (x % 64 < 3 || y % 64 < 3)
        return shade(90);
    return shade(200 + static_cast<int>((x / 64 + y / 64) % 2) * 25);
}

// Fluted columns: vertical bands of light and shadow.
Rgb facadeColumn(std::uint32_t x, std::uint32_t y)
{
    if (rim(x, y, 128))
        return shade(55);
    const double band = std::cos((x % 16) / 16.0 * 2 * 3.14159265358979);
    return shade(180 + static_cast<int>(50 * band) - static_cast<int>(y % 64 < 2) * 60);
}

// Roof tiles: rows of rounded tiles.
Rgb roofTiles(std::uint32_t x, std::uint32_t y)
{
    if (rim(x, y, 128))
        return shade(40);
    const double arch = std::sin((x % 16) / 16.0 * 3.14159265358979);
    return shade(120 + static_cast<int>(100 * arch * (1 - (y % 12) / 16.0)));
}


// A 5 x 7 lettering for the portal signs: the letters the signs use.
struct Glyph {
    char letter;
    const char* rows[7];
};
const Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
};

bool glyphInk(char letter, int column, int row)
{
    for (const Glyph& g : kGlyphs)
        if (g.letter == letter)
            return g.rows[row][column] == '#';
    return false;
}

// A portal sign: the word in dark capitals across the middle of a light
// panel with a dark rim, one cell of blank between letters. The slabs carry
// the texture once per face with u running up the face and v across it, so
// the panel is drawn in the face's own terms: across = v, up = u. The faces
// are about one and a half times as wide as they are high; the letter cells
// are stretched to match, so that the letters stand square on the slab.
Rgba signPanel(float u, float v, const char* word, Rgba ink)
{
    const float aspect = 1.5f;
    const float across = v, down = 1 - u;
    if (across < 0.03f || across > 0.97f || down < 0.03f * aspect || down > 1 - 0.03f * aspect)
        return ink;
    const int letters = static_cast<int>(std::char_traits<char>::length(word));
    const int cells = letters * 6 - 1;
    const float cell = 0.84f / cells, row = cell * aspect;
    const float left = 0.08f, top = 0.5f - 3.5f * row;
    const int column = static_cast<int>(std::floor((across - left) / cell));
    const int line = static_cast<int>(std::floor((down - top) / row));
    if (column >= 0 && column < cells && line >= 0 && line < 7 && column % 6 < 5 &&
        glyphInk(word[column / 6], column % 6, line))
        return ink;
    return {235, 230, 215, 255};
}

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
            kwmedia::writeRgbImage(out + "/kwFloorTiles.png", 128, floorTile);
            kwmedia::writeRgbImage(out + "/kwCubeGrid.png", 128, cubeGrid);
            kwmedia::writeRgbImage(out + "/kwWhite.png", 8, white);
            kwmedia::writeRgbImage(out + "/kwPlain.png", 8, white);
            for (int k = 0; k < kLoaderFrames; ++k)
                writeRgbaTexture(out + "/kwLoader_" + std::to_string(k) + ".png", 128,
                                 [k](float u, float v) { return loaderFrame(u, v, k, kLoaderFrames); });
            for (const char* side : {"_fr", "_bk", "_lf", "_rt"})
                writeRgbaTexture(out + "/kwSky" + side + ".png", 64, skySide);
            writeRgbaTexture(out + "/kwSky_up.png", 64, skyUp);
            writeRgbaTexture(out + "/kwSky_dn.png", 64, skyDown);
            writeRgbaTexture(out + "/kwPointer.png", 64, arrowPointer);
            writeRgbaTexture(out + "/kwQuestionPointer.png", 64, questionPointer);
            writeRgbaTexture(out + "/kwRoverFrame.png", 256,
                             [](float u, float v) { return viewFrame(u, v, {120, 230, 255, 200}); });
            writeRgbaTexture(out + "/kwCamaroFrame.png", 256,
                             [](float u, float v) { return viewFrame(u, v, {255, 170, 60, 200}); });
            writeReadingMedia(out);
            kwmedia::writeRgbImage(out + "/kwRose.png", 128, roseFace);
            kwmedia::writeRgbImage(out + "/kwFacadeStone.png", 128, facadeStone);
            kwmedia::writeRgbImage(out + "/kwFacadeBrick.png", 128, facadeBrick);
            kwmedia::writeRgbImage(out + "/kwFacadeWindows.png", 128, facadeWindows);
            kwmedia::writeRgbImage(out + "/kwFacadePanel.png", 128, facadePanel);
            kwmedia::writeRgbImage(out + "/kwFacadeColumn.png", 128, facadeColumn);
            kwmedia::writeRgbImage(out + "/kwRoofTiles.png", 128, roofTiles);
            writeRgbaTexture(out + "/kwSignOmbra.png", 256,
                             [](float u, float v) { return signPanel(u, v, "OMBRA", {70, 30, 100, 255}); });
            writeRgbaTexture(out + "/kwSignAstray.png", 256,
                             [](float u, float v) { return signPanel(u, v, "ASTRAY", {30, 60, 130, 255}); });
            writeAstrayTextures(out);
            writeRgbaTexture(out + "/kwSignTrua.png", 256,
                             [](float u, float v) { return signPanel(u, v, "TRUA", {120, 80, 20, 255}); });
            writeMeshes(out);
            writeMinimapMedia(out);
            writeInteriorMedia(out);
            writeSmallWorldMedia(out);
            writeGardenMedia(out);
            writeOmbraMedia(out);
            writeSurfaceMedia(out);
        }
        delete log;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kw_mediagen: %s\n", e.what());
        return 1;
    }
    return 0;
}
