#include "kw_surfacemedia.h"
#include "kw_mediawrite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace {

using kwmedia::Rgb;
using kwmedia::Rgba;

constexpr float kPi = 3.14159265f;

// ---- icons: shapes as signed distances (negative inside), in the icon's
// own coordinates x to the right and y down, both 0 to 1 ---------------------

struct P2 {
    float x, y;
};

// The distance from p to the segment ab, less half the stroke's width.
float stroke(P2 p, P2 a, P2 b, float width)
{
    const float bx = b.x - a.x, by = b.y - a.y;
    const float px = p.x - a.x, py = p.y - a.y;
    const float t = std::clamp((px * bx + py * by) / (bx * bx + by * by), 0.0f, 1.0f);
    return std::hypot(px - t * bx, py - t * by) - width / 2;
}

// An ellipse of centre c and radii r (close enough to a distance for an icon).
float ellipse(P2 p, P2 c, P2 r)
{
    return (std::hypot((p.x - c.x) / r.x, (p.y - c.y) / r.y) - 1) * std::min(r.x, r.y);
}

// A helicopter from the side, its nose to the left: cabin with a window,
// tail boom and fin, mast and rotor, skids on two struts.
float helicopter(P2 p)
{
    const float cabin = std::max(ellipse(p, {0.40f, 0.56f}, {0.21f, 0.14f}),
                                 -ellipse(p, {0.33f, 0.52f}, {0.085f, 0.065f}));
    float d = cabin;
    d = std::min(d, stroke(p, {0.56f, 0.53f}, {0.88f, 0.47f}, 0.06f));
    d = std::min(d, stroke(p, {0.88f, 0.48f}, {0.91f, 0.35f}, 0.05f));
    d = std::min(d, stroke(p, {0.42f, 0.43f}, {0.42f, 0.32f}, 0.045f));
    d = std::min(d, stroke(p, {0.12f, 0.30f}, {0.72f, 0.30f}, 0.04f));
    d = std::min(d, stroke(p, {0.22f, 0.81f}, {0.64f, 0.81f}, 0.04f));
    d = std::min(d, stroke(p, {0.31f, 0.68f}, {0.31f, 0.81f}, 0.035f));
    d = std::min(d, stroke(p, {0.53f, 0.68f}, {0.53f, 0.81f}, 0.035f));
    return d;
}

// A snowflake: six arms, two pairs of twigs on each, a ring at the heart.
float snowflake(P2 p)
{
    const P2 c{0.5f, 0.5f};
    float d = std::fabs(std::hypot(p.x - c.x, p.y - c.y) - 0.07f) - 0.02f;
    for (int k = 0; k < 6; ++k) {
        const float a = kPi / 2 + k * kPi / 3;
        const P2 tip{c.x + 0.37f * std::cos(a), c.y - 0.37f * std::sin(a)};
        d = std::min(d, stroke(p, c, tip, 0.05f));
        for (float along : {0.5f, 0.75f}) {
            const P2 root{c.x + along * 0.37f * std::cos(a), c.y - along * 0.37f * std::sin(a)};
            const float twig = 0.13f * (1.25f - along);
            for (float side : {-1.0f, 1.0f}) {
                const float b = a + side * kPi / 3;
                d = std::min(d, stroke(p, root, {root.x + twig * std::cos(b), root.y - twig * std::sin(b)}, 0.04f));
            }
        }
    }
    return d;
}

// A light shape with a dark rim on a clear ground, edges smoothed over a pixel.
void writeIcon(const std::string& path, const std::function<float(P2)>& shape)
{
    const std::uint32_t size = 128;
    const float pixel = 1.0f / size, rim = 2.5f * pixel;
    const Rgb ink{248, 250, 255}, edge{15, 25, 40};
    kwmedia::writeRgbaImage(path, size, [&](std::uint32_t x, std::uint32_t y) {
        const float d = shape({(x + 0.5f) * pixel, (y + 0.5f) * pixel});
        const float inside = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
        const float covered = std::clamp(0.5f - (d - rim) / pixel, 0.0f, 1.0f);
        if (covered <= 0)
            return Rgba{0, 0, 0, 0};
        const float t = inside / covered;
        auto mix = [t](std::uint8_t a, std::uint8_t b) { return kwmedia::clampByte(a + (b - a) * t + 0.5f); };
        return Rgba{mix(edge.r, ink.r), mix(edge.g, ink.g), mix(edge.b, ink.b), kwmedia::clampByte(covered * 255 + 0.5f)};
    });
}

// ---- the lamp head's pane: a warm light glowing brightest at its middle,
// in a thin bronze frame ----------------------------------------------------

Rgb lanternFace(std::uint32_t x, std::uint32_t y)
{
    const std::uint32_t size = 64, frame = 3;
    if (x < frame || y < frame || x >= size - frame || y >= size - frame)
        return {95, 65, 30};
    const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
    const float r = std::min(1.0f, 2 * std::hypot(dx, dy));
    const float t = r * r;
    return {kwmedia::clampByte(255 - 5 * t), kwmedia::clampByte(250 - 40 * t), kwmedia::clampByte(228 - 95 * t)};
}

} // namespace

void writeSurfaceMedia(const std::string& folder)
{
    writeIcon(folder + "/kwIconHelicopter.png", helicopter);
    writeIcon(folder + "/kwIconFreeze.png", snowflake);
    kwmedia::writeRgbImage(folder + "/kwLanternFace.png", 64, lanternFace);
}
