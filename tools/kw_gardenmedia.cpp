// The Garden worlds' textures. The PNG files go through the engine's image
// codec; the floor texture must be a TGA file, which that codec cannot
// encode, so it is written here as an uncompressed 24-bit TGA.

#include "kw_gardenmedia.h"
#include "kw_mediawrite.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using kwmedia::Rgba;

using Painter = std::function<Rgba(float u, float v)>; // u, v in [0, 1), v down

std::uint8_t clamp8(float v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

Rgba rgb(float r, float g, float b, float a = 255)
{
    return {clamp8(r), clamp8(g), clamp8(b), clamp8(a)};
}

// A repeatable value noise in [0, 1]: a hash on the lattice, smoothly
// interpolated, wrapping every `period` cells so that the textures tile.
float lattice(int x, int y, int period, std::uint32_t seed)
{
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float noise(float u, float v, int period, std::uint32_t seed)
{
    const float x = u * period, y = v * period;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = lattice(x0, y0, period, seed), b = lattice(x0 + 1, y0, period, seed);
    const float c = lattice(x0, y0 + 1, period, seed), d = lattice(x0 + 1, y0 + 1, period, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Three octaves.
float turbulence(float u, float v, int period, std::uint32_t seed)
{
    return (noise(u, v, period, seed) * 4 + noise(u, v, period * 2, seed + 1) * 2 + noise(u, v, period * 4, seed + 2)) /
           7;
}

std::vector<Rgba> paint(std::uint32_t size, const Painter& at)
{
    std::vector<Rgba> pixels;
    pixels.reserve(size * size);
    for (std::uint32_t y = 0; y < size; ++y)
        for (std::uint32_t x = 0; x < size; ++x)
            pixels.push_back(at((x + 0.5f) / size, (y + 0.5f) / size));
    return pixels;
}

void writePng(const std::string& path, std::uint32_t size, const Painter& at)
{
    const std::vector<Rgba> pixels = paint(size, at);
    kwmedia::writeRgbaImage(path, size,
                            [&pixels, size](std::uint32_t x, std::uint32_t y) { return pixels[y * size + x]; });
}

// Uncompressed true-colour TGA, 24 bits, first row at the top.
void writeTga(const std::string& path, std::uint32_t size, const Painter& at)
{
    const std::vector<Rgba> pixels = paint(size, at);
    std::uint8_t header[18] = {};
    header[2] = 2; // uncompressed true colour
    header[12] = static_cast<std::uint8_t>(size & 0xff);
    header[13] = static_cast<std::uint8_t>(size >> 8);
    header[14] = header[12];
    header[15] = header[13];
    header[16] = 24;   // bits per pixel
    header[17] = 0x20; // top-left origin
    std::vector<std::uint8_t> data(header, header + sizeof header);
    for (const Rgba& c : pixels) {
        data.push_back(c.b);
        data.push_back(c.g);
        data.push_back(c.r);
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

// Rust: orange-brown scale with dark pits; the darker kind has vertical runs.
Rgba rust(float u, float v, bool dark)
{
    const float t = turbulence(u, v, 4, dark ? 31u : 17u);
    const float pits = noise(u, v, 32, dark ? 5u : 3u);
    float r = 150 + 90 * t, g = 70 + 50 * t, b = 30 + 20 * t;
    if (dark) {
        const float runs = noise(u * 0.125f, v, 16, 9u) * noise(u, v * 0.125f + u, 8, 11u);
        r = r * 0.7f - 40 * runs;
        g = g * 0.65f - 20 * runs;
        b = b * 0.7f;
    }
    if (pits > 0.8f) {
        r *= 0.55f;
        g *= 0.5f;
        b *= 0.5f;
    }
    return rgb(r, g, b);
}

// One puff of smoke: white, its alpha falling off from the centre.
Rgba puff(float u, float v)
{
    const float dx = u - 0.5f, dy = v - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy) * 2;
    const float a = r >= 1 ? 0 : (1 - r) * (1 - r) * (0.7f + 0.3f * noise(u, v, 4, 61u));
    return rgb(255, 255, 255, 255 * a);
}

// The sky's sides: a pale green haze at the horizon, a clear green-blue
// overhead; the top and bottom faces plain.
Rgba skySide(float u, float v)
{
    if (v > 0.5f)
        return rgb(170, 200, 175);
    const float k = v / 0.5f;
    const float cloud = turbulence(u, v, 4, 71u) * (1 - k) * 0.4f;
    return rgb(110 + 90 * k + 80 * cloud, 170 + 55 * k + 60 * cloud, 170 + 40 * k + 60 * cloud);
}

// The floor: moss and small stones.
Rgba ground(float u, float v)
{
    const float t = turbulence(u, v, 4, 81u);
    const float stones = noise(u, v, 16, 83u);
    if (stones > 0.78f)
        return rgb(140 + 40 * t, 135 + 40 * t, 120 + 30 * t);
    return rgb(60 + 40 * t, 100 + 60 * t, 50 + 30 * t);
}

} // namespace

void writeGardenMedia(const std::string& out)
{
    writePng(out + "/kwRust02.png", 128, [](float u, float v) { return rust(u, v, false); });
    writePng(out + "/kwRust03.png", 128, [](float u, float v) { return rust(u, v, true); });
    writePng(out + "/kwGardenPuff.png", 64, puff);
    for (const char* side : {"_fr", "_bk", "_lf", "_rt"})
        writePng(out + "/kwGardenSky" + side + ".png", 64, skySide);
    writePng(out + "/kwGardenSky_up.png", 64, [](float, float) { return rgb(110, 170, 170); });
    writePng(out + "/kwGardenSky_dn.png", 64, [](float, float) { return rgb(170, 200, 175); });
    writeTga(out + "/sondravela-base3.tga", 128, ground);
}
