#include "kw_astraygen.h"
#include "kw_mediawrite.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

using Grey = kwmedia::Rgb;

void write(const std::string& path, std::uint32_t size, const std::function<Grey(float, float)>& at)
{
    kwmedia::writeRgbImage(path, size, [&at, size](std::uint32_t x, std::uint32_t y) {
        return at((x + 0.5f) / size, (y + 0.5f) / size);
    });
}

// A room's wall, wrapped once around its five faces and once up its height:
// light plaster in courses, a dark seam at each of the five corners and a
// dark band at the floor and at the top.
Grey wall(float u, float v)
{
    const float face = u * 5 - std::floor(u * 5);
    if (face < 0.025f || face > 0.975f || v < 0.02f || v > 0.98f)
        return {55, 55, 55};
    const float course = v * 20 - std::floor(v * 20);
    if (course < 0.08f)
        return {150, 150, 150};
    const float grain = 0.5f + 0.5f * std::sin(40 * u + 13 * v) * std::sin(7 * v);
    const auto g = static_cast<std::uint8_t>(215 + 25 * grain);
    return {g, g, g};
}

// The portals: bright rings on a dark ground.
Grey portal(float u, float v)
{
    const float r = std::hypot(u - 0.5f, v - 0.5f);
    const float ring = 0.5f + 0.5f * std::cos(r * 60);
    const auto g = static_cast<std::uint8_t>(40 + 215 * ring * ring);
    return {g, g, g};
}

} // namespace

void writeAstrayTextures(const std::string& folder)
{
    write(folder + "/kwAstrayWall.png", 128, wall);
    write(folder + "/kwAstrayPortal.png", 64, portal);
}
