/*
 * Computes two triangle meshes and three square pictures from formulas and writes them as files
 * into one folder. Each model is assembled in a MeshText: frustum and plate append points and
 * texture points, tie them into faces by the indices handed back, and text() finally turns the
 * lists into numbered records. The pictures take another path: a colour function of (u, v) is
 * handed to texture(), which samples it once per pixel. Nothing is random or kept between calls,
 * so the shapes and pictures depend only on the constants here.
 */
#include "kw_smallworldmedia.h"
#include "kw_mediawrite.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct V3 {
    double x, y, z;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// A zero-length input gives straight up instead of a division by zero. This does occur: where a
// frustum closes to a point, one triangle of each side quad has two equal corners and its cross
// product is zero.
V3 unit(V3 a)
{
    const double l = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return l > 0 ? a * (1 / l) : V3{0, 1, 0};
}

// A model in the mesh text records: vertices, triangles with one normal
// each, texture vertices and texture faces. Built with y up; the records
// carry y and z exchanged, as the reader expects.
class MeshText {
public:
    // Returns the index that faces use for this point. Points are only appended and equal ones are
    // not merged, so an index stays valid for the life of the mesh.
    int vertex(V3 p)
    {
        vertices_.push_back(p);
        return static_cast<int>(vertices_.size()) - 1;
    }
    int texel(double u, double v)
    {
        texels_.push_back({u, v});
        return static_cast<int>(texels_.size()) - 1;
    }
    void triangle(std::array<int, 3> corners, std::array<int, 3> texels)
    {
        // The corners must already have been added, because the normal is computed from their
        // positions here. Their order decides which way it points: swapping two corners reverses
        // it.
        const V3 a = vertices_[corners[0]], b = vertices_[corners[1]], c = vertices_[corners[2]];
        faces_.push_back(corners);
        normals_.push_back(unit(cross(b - a, c - a)));
        texFaces_.push_back(texels);
    }
    void quad(std::array<int, 4> c, std::array<int, 4> t)
    {
        triangle({c[0], c[1], c[2]}, {t[0], t[1], t[2]});
        triangle({c[0], c[2], c[3]}, {t[0], t[2], t[3]});
    }

    // A prism or frustum of n sides between two horizontal rings: radius r0
    // about `bottom`, r1 about `top` (0 closes to a point), turned by phase
    // degrees; caps where asked. The texture wraps once around and runs vRepeat
    // times up.
    void frustum(V3 bottom, V3 top, double r0, double r1, int n, double phase, bool capBottom, bool capTop,
                 double vRepeat = 1)
    {
        std::vector<int> low, high, lowT, highT;
        // Runs to n inclusive, so the first edge is stored twice, with u = 0 and u = 1. For n = 4
        // the columns get u = 0, 0.25, 0.5, 0.75 and 1; sharing the first column would squeeze the
        // whole picture backwards into the last side.
        for (int k = 0; k <= n; ++k) {
            const double a = (phase + 360.0 * k / n) * kPi / 180;
            const V3 d{std::cos(a), 0, std::sin(a)};
            low.push_back(vertex(bottom + d * r0));
            high.push_back(vertex(top + d * r1));
            // v grows downwards along the side: vRepeat at the lower ring and 0 at the upper one.
            lowT.push_back(texel(static_cast<double>(k) / n, vRepeat));
            highT.push_back(texel(static_cast<double>(k) / n, 0));
        }
        for (int k = 0; k < n; ++k)
            quad({low[k], high[k], high[k + 1], low[k + 1]}, {lowT[k], highT[k], highT[k + 1], lowT[k + 1]});
        const int centreT = texel(0.5, 0.5);
        if (capBottom) {
            const int c = vertex(bottom);
            for (int k = 0; k < n; ++k)
                triangle({c, low[k + 1], low[k]}, {centreT, lowT[k + 1], lowT[k]});
        }
        // With r1 = 0 the upper ring is a single point, so a cap would consist of empty triangles
        // only.
        if (capTop && r1 > 0) {
            const int c = vertex(top);
            for (int k = 0; k < n; ++k)
                triangle({c, high[k], high[k + 1]}, {centreT, highT[k], highT[k + 1]});
        }
    }

    // A flat plate: the outline (a, b) in the plane through `origin` spanned
    // by the horizontal direction `along` and up, `thickness` thick. The
    // outline must be star-shaped about its mean point.
    void plate(const std::vector<std::array<double, 2>>& outline, V3 origin, V3 along, double thickness)
    {
        const V3 up{0, 1, 0};
        // Half the thickness to either side of the plane, so the outline lies in the middle of the
        // plate. The length of `along` is not normalised and would stretch the outline.
        const V3 side = unit(cross(along, up)) * (thickness / 2);
        std::array<double, 2> mean{0, 0};
        // The mean of the outline's points is the hub of both triangle fans, hence the star shape
        // asked for: otherwise fan triangles would fold over each other. The statue's wing has its
        // hub at about (0.82, 2.68).
        for (const auto& p : outline)
            mean = {mean[0] + p[0] / outline.size(), mean[1] + p[1] / outline.size()};
        auto at = [&](const std::array<double, 2>& p) { return origin + along * p[0] + up * p[1]; };
        const std::size_t n = outline.size();
        std::vector<int> front, back, tex;
        for (const auto& p : outline) {
            front.push_back(vertex(at(p) + side));
            back.push_back(vertex(at(p) - side));
            // The picture spans 2 units along and 4 units up, so the wing's highest point, b =
            // 3.95, gets v = 0.0125.
            tex.push_back(texel(p[0] / 2, 1 - p[1] / 4));
        }
        const int cf = vertex(at(mean) + side), cb = vertex(at(mean) - side);
        const int ct = texel(mean[0] / 2, 1 - mean[1] / 4);
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t j = (k + 1) % n;
            triangle({cf, front[k], front[j]}, {ct, tex[k], tex[j]});
            triangle({cb, back[j], back[k]}, {ct, tex[j], tex[k]});
            // Front and back share their texture points, so the narrow edge repeats the outline's
            // colours across its thickness.
            quad({front[k], back[k], back[j], front[j]}, {tex[k], tex[k], tex[j], tex[j]});
        }
    }

    std::string text(const std::string& comment) const
    {
        std::ostringstream out;
        // Fixed notation matters: a cosine that should be 0 comes out near 1e-17, and the default
        // format would print it with an exponent.
        out.setf(std::ios::fixed);
        out.precision(5);
        out << "*COMMENT:" << comment << "\n";
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const V3& p = vertices_[i];
            // z is written before y here and in the normals below; the two places must change
            // together or the normals no longer fit the shape.
            out << "*MESH_VERTEX:" << i << ':' << p.x << ':' << p.z << ':' << p.y << "\n";
        }
        for (std::size_t i = 0; i < faces_.size(); ++i)
            out << "*MESH_FACEDECL:" << i << ":A:" << faces_[i][0] << ":B:" << faces_[i][1] << ":C:" << faces_[i][2]
                << "\n";
        for (std::size_t i = 0; i < normals_.size(); ++i) {
            const V3& n = normals_[i];
            out << "*MESH_FACENORMAL:" << i << ':' << n.x << ':' << n.z << ':' << n.y << "\n";
        }
        for (std::size_t i = 0; i < texels_.size(); ++i)
            out << "*MESH_TVERT:" << i << ':' << texels_[i][0] << ':' << texels_[i][1] << ":0.00000\n";
        for (std::size_t i = 0; i < texFaces_.size(); ++i)
            out << "*MESH_TFACE:" << i << ':' << texFaces_[i][0] << ':' << texFaces_[i][1] << ':' << texFaces_[i][2]
                << "\n";
        return out.str();
    }

private:
    // Faces, normals and texture faces grow together in triangle(), so one index means the same
    // triangle in all three lists.
    std::vector<V3> vertices_;
    std::vector<std::array<int, 3>> faces_;
    std::vector<V3> normals_;
    std::vector<std::array<double, 2>> texels_;
    std::vector<std::array<int, 3>> texFaces_;
};

// The statue: a crouching winged idol on a square pedestal, its face and
// the tentacles under it towards -z; 4 units tall (the wing tips).
MeshText statue()
{
    MeshText m;
    // Radii reach to the corners. Turned by 45 degrees, the four-sided ring has its sides parallel
    // to x and z, at 1.3 * cos 45 = 0.92 from the axis.
    m.frustum({0, 0, 0}, {0, 0.5, 0}, 1.3, 1.15, 4, 45, true, false);
    m.frustum({0, 0.5, 0}, {0, 0.62, 0}, 1.22, 1.22, 4, 45, false, true);
    // Only the x of the positions is multiplied by s. Each frustum still builds its own ring in
    // the usual direction, so the left copy's corner order is not reversed as it would be by
    // mirroring finished triangles.
    for (const double s : {-1.0, 1.0}) {
        m.frustum({0.38 * s, 0.62, 0.05}, {0.32 * s, 1.3, -0.05}, 0.27, 0.3, 6, 0, false, true); // legs
        m.frustum({0.45 * s, 1.35, -0.45}, {0.62 * s, 2.3, -0.05}, 0.12, 0.16, 6, 0, true, true); // arms
        m.frustum({0.18 * s, 2.92, -0.58}, {0.18 * s, 3.02, -0.6}, 0.08, 0.06, 6, 0, true, true);  // eyes
        // The direction leads outwards and towards +z, away from the face; the heights in the
        // outline are absolute, since the origin has y = 0.
        m.plate({{0, 2.0}, {0.2, 3.2}, {0.8, 3.95}, {1.5, 3.5}, {1.65, 2.5}, {1.1, 1.9}, {0.5, 1.7}},
                {0.3 * s, 0, 0.45}, unit({0.8 * s, 0, 0.6}), 0.06); // wings
    }
    m.frustum({0, 1.2, 0}, {0, 2.5, -0.1}, 0.7, 0.55, 8, 22.5, true, false);    // body
    m.frustum({0, 2.5, -0.15}, {0, 3.2, -0.25}, 0.42, 0.5, 8, 22.5, true, false); // head
    // Starts with the centre, radius, side count and phase that the head ended with, so the two
    // surfaces meet without a gap.
    m.frustum({0, 3.2, -0.25}, {0, 3.55, -0.15}, 0.5, 0.15, 8, 22.5, false, true);
    for (int i = 0; i < 6; ++i) { // the tentacles, hanging from the face
        // x runs from -0.25 to 0.25. The lower ends are spread by 1.3 and every second one is set
        // back by 0.04: i = 0 ends at x = -0.325, z = -0.8 and i = 1 at x = -0.195, z = -0.76.
        const double x = -0.25 + 0.1 * i;
        m.frustum({1.3 * x, 1.85, -0.8 + 0.04 * (i % 2)}, {x, 2.75, -0.48}, 0.025, 0.07, 4, 45, true, true);
    }
    return m;
}

// The tower: a slender, leaning and twisting pentagonal spire of six stages
// with collars, on a plinth, with three buttresses and a needle; 10 units
// tall and under a unit wide.
MeshText tower()
{
    MeshText m;
    m.frustum({0, 0, 0}, {0, 0.5, 0}, 0.75, 0.65, 5, 0, true, true, 0.5);
    // Seven entries for six stages, since stage s reads entries s and s + 1; both arrays must keep
    // the same length.
    const double heights[] = {0.5, 2.2, 3.7, 5.1, 6.4, 7.6, 8.7};
    const double radii[] = {0.45, 0.4, 0.34, 0.28, 0.22, 0.16, 0.1};
    // The offset grows with the square of s, so the axis bends more the higher it gets: 0.012 at s
    // = 1, but 0.432 at s = 6.
    auto centre = [](int s, double y) { return V3{0.012 * s * s, y, -0.008 * s * s}; };
    for (int s = 0; s < 6; ++s) {
        // A stage keeps one phase from bottom to top; the twist happens in steps of 14 degrees
        // between stages. The collar over each joint is wider and turned by 7 degrees, halfway
        // between its neighbours, which covers the corners of both.
        const double phase = 14.0 * s;
        m.frustum(centre(s, heights[s]), centre(s + 1, heights[s + 1]), radii[s], radii[s + 1], 5, phase, false,
                  false, 2);
        m.frustum(centre(s + 1, heights[s + 1] - 0.05), centre(s + 1, heights[s + 1] + 0.05),
                  radii[s + 1] + 0.08, radii[s + 1] + 0.06, 5, phase + 7, true, true, 0.2);
    }
    // Continues the twist (6 * 14 = 84 degrees) from the top of the last collar and closes to a
    // point.
    m.frustum(centre(6, heights[6] + 0.05), {0.5, 10.0, -0.35}, 0.09, 0, 5, 84, false, false, 2);
    for (int k = 0; k < 3; ++k) {
        const double a = (90 + 120.0 * k) * kPi / 180;
        const V3 d{std::cos(a), 0, std::sin(a)};
        m.frustum(d * 0.95, centre(1, 2.0) + d * 0.38, 0.07, 0.04, 4, 45 + 120.0 * k, true, true, 2);
    }
    return m;
}

using kwmedia::Rgb;

std::uint8_t clamp(double v) { return kwmedia::clampByte(v); }

void texture(const std::string& path, std::uint32_t size, const std::function<Rgb(double, double)>& at)
{
    // Samples at pixel centres, so u and v stay strictly between 0 and 1.
    kwmedia::writeRgbImage(path, size,
                           [&at, size](std::uint32_t x, std::uint32_t y) { return at((x + 0.5) / size, (y + 0.5) / size); });
}

bool onRim(double u, double v, double width)
{
    return u < width || v < width || u > 1 - width || v > 1 - width;
}

// Marble panels under a frieze of dark squares.
Rgb hallWall(double u, double v)
{
    // The tests run from the outermost feature inwards and the first match wins. At 128 pixels a
    // rim of 0.02 covers three pixels on each side.
    if (onRim(u, v, 0.02))
        return {70, 65, 60};
    if (v < 0.14) {
        // Eight cells across, the square filling the middle 0.6 of each.
        const bool square = std::fmod(u * 8, 1) > 0.2 && std::fmod(u * 8, 1) < 0.8 && v > 0.04 && v < 0.1;
        return square ? Rgb{90, 80, 70} : Rgb{200, 190, 170};
    }
    // The joint under the frieze and the upright one at u = 0.5, from 0.495 to 0.505.
    if (std::fabs(v - 0.15) < 0.008 || std::fabs(std::fmod(u * 2, 1) - 0.5) > 0.49)
        return {110, 100, 90};
    // The product of the sines is near zero along winding curves; a narrow band around them is
    // darkened by 55, which gives the veins.
    const double vein = std::sin(u * 40 + 6 * std::sin(v * 9)) * std::sin(v * 23 + 3 * u);
    const double k = std::fabs(vein) < 0.05 ? 55 : 0;
    return {clamp(232 - k), clamp(226 - k), clamp(212 - k)};
}

std::uint32_t hash(std::uint32_t x, std::uint32_t y)
{
    // Unsigned arithmetic wraps by definition, so the star pattern is the same on each run and
    // platform.
    std::uint32_t h = x * 73856093u ^ y * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

// A night sky: deep blue with stars of a few sizes.
Rgb ceilingSky(double u, double v)
{
    // The grid of 256 cells equals the size this picture is written at, giving each pixel its own
    // hash. At a larger size the stars would become blocks; at a smaller one some would be
    // skipped.
    const auto x = static_cast<std::uint32_t>(u * 256), y = static_cast<std::uint32_t>(v * 256);
    // Of 1000 possible values, 4 give a bright star and the next 6 a dim one, about 1 pixel in 100
    // together.
    const std::uint32_t h = hash(x, y) % 1000;
    if (h < 4)
        return {250, 245, 210};
    if (h < 10)
        return {150, 150, 190};
    // Five large stars at fixed places, about three pixels in radius.
    for (const auto& s : {std::array<double, 2>{0.2, 0.3}, {0.7, 0.25}, {0.45, 0.7}, {0.85, 0.8}, {0.15, 0.85}})
        if ((u - s[0]) * (u - s[0]) + (v - s[1]) * (v - s[1]) < 0.012 * 0.012)
            return {255, 250, 220};
    const double k = 1 - 0.4 * v;
    return {clamp(12 * k), clamp(18 * k), clamp(70 * k)};
}

// An engraved slab: orbits about a sun, a planet on each.
Rgb engraving(double u, double v)
{
    const Rgb stone{205, 200, 185}, cut{110, 104, 95};
    if (onRim(u, v, 0.03))
        return cut;
    const double dx = u - 0.5, dy = v - 0.5, r = std::sqrt(dx * dx + dy * dy);
    if (r < 0.06)
        return cut;
    for (int k = 1; k <= 5; ++k) {
        // Radii from 0.135 to 0.435. With a planet of 0.018 the outermost reaches 0.453, short of
        // the rim that begins 0.47 from the centre.
        const double orbit = 0.06 + 0.075 * k;
        if (std::fabs(r - orbit) < 0.005)
            return cut;
        // About 120 degrees further for each orbit, so neighbouring planets do not line up.
        const double a = k * 2.1;
        const double px = 0.5 + orbit * std::cos(a), py = 0.5 + orbit * std::sin(a);
        if ((u - px) * (u - px) + (v - py) * (v - py) < 0.018 * 0.018)
            return cut;
    }
    return stone;
}

} // namespace

void writeSmallWorldMedia(const std::string& folder)
{
    kwmedia::writeTextFile(folder + "/cutichico.ase", statue().text("the Tessels statue: a crouching winged idol on a pedestal"));
    kwmedia::writeTextFile(folder + "/rylehtower0102.ASE", tower().text("the Ryleh tower: a leaning pentagonal spire"));
    texture(folder + "/kwUraniaWall.png", 128, hallWall);
    texture(folder + "/kwUraniaCeiling.png", 256, ceilingSky);
    texture(folder + "/kwUraniaEngraving.png", 256, engraving);
}
