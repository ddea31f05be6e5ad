#include "kw_ombramedia.h"
#include "kw_mediawrite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// ---- mesh text files ------------------------------------------------------

struct V3 {
    float x, y, z;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

struct V2 {
    float u, v;
};

// A model with y up: triangles with their own corners, texture corners and
// face normals. Written with the file's up axis third: a vertex (x, y, z) is
// the record "x:z:y".
class TextMesh {
public:
    void tri(V3 a, V3 b, V3 c, V2 ta, V2 tb, V2 tc)
    {
        const V3 n = cross(b - a, c - a);
        const float len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (!(len > 1e-9f))
            return; // a degenerate corner of a lathe
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {a, b, c});
        texCoords_.insert(texCoords_.end(), {ta, tb, tc});
        faces_.push_back({first, {n.x / len, n.y / len, n.z / len}});
    }
    // a, b, c, d around the quad.
    void quad(V3 a, V3 b, V3 c, V3 d, V2 ta, V2 tb, V2 tc, V2 td)
    {
        tri(a, b, c, ta, tb, tc);
        tri(a, c, d, ta, tc, td);
    }
    void quad(V3 a, V3 b, V3 c, V3 d, V2 flat) { quad(a, b, c, d, flat, flat, flat, flat); }

    void write(const std::string& path, const std::string& comment) const
    {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(5);
        out << "*COMMENT:" << comment << "\n";
        for (std::size_t i = 0; i < vertices_.size(); ++i)
            out << "*MESH_VERTEX:" << i << ":" << vertices_[i].x << ":" << vertices_[i].z << ":" << vertices_[i].y
                << "\n";
        for (std::size_t i = 0; i < texCoords_.size(); ++i)
            out << "*MESH_TVERT:" << i << ":" << texCoords_[i].u << ":" << texCoords_[i].v << ":0.00000\n";
        for (std::size_t f = 0; f < faces_.size(); ++f) {
            const int a = faces_[f].first;
            const V3 n = faces_[f].normal;
            out << "*MESH_FACEDECL:" << f << ":A:" << a << ":B:" << a + 1 << ":C:" << a + 2 << "\n";
            out << "*MESH_FACENORMAL:" << f << ":" << n.x << ":" << n.z << ":" << n.y << "\n";
            out << "*MESH_TFACE:" << f << ":" << a << ":" << a + 1 << ":" << a + 2 << "\n";
        }
        kwmedia::writeTextFile(path, out.str());
    }

private:
    struct Face {
        int first;
        V3 normal;
    };
    std::vector<V3> vertices_;
    std::vector<V2> texCoords_;
    std::vector<Face> faces_;
};

// How a facade texture of four bays by four storeys lies on the faces: its
// lower row holds the ground floor, the three above it the upper floors.
struct Facade {
    float bay;     // model units a bay
    float storey;  // model units a storey
    V2 plain;      // a texel of plain wall, for roofs and ledges
};

// The four side faces of an axis-aligned box from y0 to y1, textured with the
// facade rows [rowTop, rowTop + (y1 - y0) / storey) counted from the texture's
// top (rows 0 to 2: upper floors, row 3: the ground floor); top and bottom plain.
void facadeBox(TextMesh& m, float hx, float hz, float y0, float y1, const Facade& f, float rowTop)
{
    const float v0 = rowTop / 4, v1 = (rowTop + (y1 - y0) / f.storey) / 4;
    const V3 c[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
    for (int i = 0; i < 4; ++i) {
        const V3 a = c[i], b = c[(i + 1) % 4];
        const float width = std::fabs(b.x - a.x) + std::fabs(b.z - a.z);
        const float u1 = width / (4 * f.bay);
        m.quad({a.x, y1, a.z}, {b.x, y1, b.z}, {b.x, y0, b.z}, {a.x, y0, a.z}, {0, v0}, {u1, v0}, {u1, v1},
               {0, v1});
    }
    m.quad({-hx, y1, -hz}, {-hx, y1, hz}, {hx, y1, hz}, {hx, y1, -hz}, f.plain);
    m.quad({-hx, y0, -hz}, {hx, y0, -hz}, {hx, y0, hz}, {-hx, y0, hz}, f.plain);
}

// A plain box of any extent, every face one texel.
void plainBox(TextMesh& m, V3 lo, V3 hi, V2 t)
{
    const V3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z},
                     {lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    const int faces[6][4] = {{0, 1, 2, 3}, {7, 6, 5, 4}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    for (const auto& q : faces)
        m.quad(p[q[0]], p[q[1]], p[q[2]], p[q[3]], t);
}

// A tower of storeys: the ground floor, then blocks of up to three upper
// floors, each block set back a little and standing on a ledge.
void tower(TextMesh& m, float hx, float hz, float y0, int storeys, const Facade& f, float ledge)
{
    facadeBox(m, hx, hz, y0, y0 + f.storey, f, 3);
    float y = y0 + f.storey;
    for (int done = 1; done < storeys;) {
        const int n = std::min(3, storeys - done);
        plainBox(m, {-hx - ledge, y, -hz - ledge}, {hx + ledge, y + f.storey * 0.08f, hz + ledge}, f.plain);
        facadeBox(m, hx, hz, y, y + n * f.storey, f, 3.0f - n);
        y += n * f.storey;
        done += n;
    }
    // The parapet.
    plainBox(m, {-hx - ledge, y, -hz - ledge}, {hx + ledge, y + f.storey * 0.3f, hz + ledge}, f.plain);
}

// A surface of revolution about the y axis through (cx, cz): the profile's
// points (radius, height) from bottom to top, n segments; the texture runs
// repeats times around (from uBase) and down the profile over [v0, v1].
void lathe(TextMesh& m, float cx, float cz, const std::vector<V2>& profile, int n, float repeats, float v0, float v1,
           float uBase = 0)
{
    for (std::size_t k = 0; k + 1 < profile.size(); ++k) {
        const V2 lo = profile[k], hi = profile[k + 1];
        const float tl = v1 - (v1 - v0) * k / (profile.size() - 1);
        const float th = v1 - (v1 - v0) * (k + 1) / (profile.size() - 1);
        for (int s = 0; s < n; ++s) {
            const float a0 = 2 * kPi * s / n, a1 = 2 * kPi * (s + 1) / n;
            const float u0 = uBase + repeats * s / n, u1 = uBase + repeats * (s + 1) / n;
            const V3 p00{cx + lo.u * std::cos(a0), lo.v, cz + lo.u * std::sin(a0)};
            const V3 p10{cx + lo.u * std::cos(a1), lo.v, cz + lo.u * std::sin(a1)};
            const V3 p11{cx + hi.u * std::cos(a1), hi.v, cz + hi.u * std::sin(a1)};
            const V3 p01{cx + hi.u * std::cos(a0), hi.v, cz + hi.u * std::sin(a0)};
            m.quad(p00, p01, p11, p10, {u0, tl}, {u0, th}, {u1, th}, {u1, tl});
        }
    }
}

// A closed cylinder (or cone frustum) about a vertical axis.
void column(TextMesh& m, float cx, float cz, float r0, float r1, float y0, float y1, int n, V2 t)
{
    lathe(m, cx, cz, {{0, y0}, {r0, y0}, {r1, y1}, {0, y1}}, n, 0, t.v, t.v, t.u);
}

// A wheel: a closed cylinder about the z axis.
void wheel(TextMesh& m, float cx, float cy, float cz, float r, float halfWidth, V2 tyre, V2 hub)
{
    const int n = 10;
    for (int s = 0; s < n; ++s) {
        const float a0 = 2 * kPi * s / n, a1 = 2 * kPi * (s + 1) / n;
        const V3 o0{cx + r * std::cos(a0), cy + r * std::sin(a0), cz - halfWidth};
        const V3 o1{cx + r * std::cos(a1), cy + r * std::sin(a1), cz - halfWidth};
        const V3 i0{o0.x, o0.y, cz + halfWidth}, i1{o1.x, o1.y, cz + halfWidth};
        m.quad(o0, o1, i1, i0, tyre);
        m.tri({cx, cy, cz - halfWidth}, o1, o0, hub, hub, hub);
        m.tri({cx, cy, cz + halfWidth}, i0, i1, hub, hub, hub);
    }
}

// A six-faced solid from its bottom and top rings (each four corners in the
// same turning order), every face one texel, the top its own.
void hexahedron(TextMesh& m, const V3 (&bottom)[4], const V3 (&top)[4], V2 sides, V2 lid)
{
    for (int i = 0; i < 4; ++i)
        m.quad(bottom[i], bottom[(i + 1) % 4], top[(i + 1) % 4], top[i], sides);
    m.quad(top[0], top[1], top[2], top[3], lid);
    m.quad(bottom[3], bottom[2], bottom[1], bottom[0], sides);
}

// ---- the models ------------------------------------------------------------

// Texels of the car texture: body shades from light (top) to dark (below),
// glass, tyre, chrome and lamps.
const V2 kBodyTop{0.25f, 0.08f}, kBodySide{0.25f, 0.25f}, kBodyLow{0.25f, 0.42f};
const V2 kGlass{0.75f, 0.25f}, kTyre{0.25f, 0.75f}, kChrome{0.65f, 0.65f}, kHeadLamp{0.85f, 0.65f},
    kTailLamp{0.85f, 0.85f};

// A box-shaped car body part with its top lighter than its sides.
void bodyBox(TextMesh& m, V3 lo, V3 hi)
{
    const V3 b[4] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {lo.x, lo.y, hi.z}};
    const V3 t[4] = {{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    hexahedron(m, b, t, kBodySide, kBodyTop);
}

// A cabin: a frustum from the bottom box to the narrower top box, glass
// sides, a body-coloured roof.
void cabin(TextMesh& m, float x0, float x1, float tx0, float tx1, float y0, float y1, float hz, float thz)
{
    const V3 b[4] = {{x0, y0, -hz}, {x1, y0, -hz}, {x1, y0, hz}, {x0, y0, hz}};
    const V3 t[4] = {{tx0, y1, -thz}, {tx1, y1, -thz}, {tx1, y1, thz}, {tx0, y1, thz}};
    hexahedron(m, b, t, kGlass, kBodyTop);
}

void lamps(TextMesh& m, float front, float back, float y, float hz)
{
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * (hz - 0.1f);
        plainBox(m, {front - 0.01f, y - 0.04f, z - 0.07f}, {front + 0.02f, y + 0.04f, z + 0.07f}, kHeadLamp);
        plainBox(m, {back - 0.02f, y - 0.04f, z - 0.07f}, {back + 0.01f, y + 0.04f, z + 0.07f}, kTailLamp);
    }
}

// The hover car: a wedge body with a bubble cabin, side pods and a fin; it
// drives along +x.
TextMesh naveCoche()
{
    TextMesh m;
    const V3 b[4] = {{-1, 0.16f, -0.42f}, {0.95f, 0.18f, -0.3f}, {0.95f, 0.18f, 0.3f}, {-1, 0.16f, 0.42f}};
    const V3 t[4] = {{-0.95f, 0.46f, -0.4f}, {0.7f, 0.36f, -0.34f}, {0.7f, 0.36f, 0.34f}, {-0.95f, 0.46f, 0.4f}};
    hexahedron(m, b, t, kBodySide, kBodyTop);
    cabin(m, -0.5f, 0.45f, -0.35f, 0.15f, 0.42f, 0.68f, 0.32f, 0.22f);
    for (float side : {-1.0f, 1.0f})
        plainBox(m, {-0.85f, 0.1f, side > 0 ? 0.4f : -0.5f}, {0.6f, 0.24f, side > 0 ? 0.5f : -0.4f}, kBodyLow);
    const V3 fb[4] = {{-1, 0.46f, -0.03f}, {-0.7f, 0.46f, -0.03f}, {-0.7f, 0.46f, 0.03f}, {-1, 0.46f, 0.03f}};
    const V3 ft[4] = {{-1, 0.72f, -0.02f}, {-0.9f, 0.72f, -0.02f}, {-0.9f, 0.72f, 0.02f}, {-1, 0.72f, 0.02f}};
    hexahedron(m, fb, ft, kBodySide, kBodyTop);
    for (float x : {-0.62f, 0.58f})
        for (float z : {-0.44f, 0.44f})
            wheel(m, x, 0.16f, z, 0.16f, 0.06f, kTyre, kChrome);
    lamps(m, 0.95f, -1, 0.28f, 0.3f);
    return m;
}

// The saloon car: a long body with a hood, a trunk, a glass house, chrome
// bumpers, tail fins and four wheels; it drives along +x.
TextMesh buick()
{
    TextMesh m;
    bodyBox(m, {-1, 0.14f, -0.4f}, {1, 0.4f, 0.4f});
    cabin(m, -0.45f, 0.35f, -0.3f, 0.15f, 0.4f, 0.7f, 0.38f, 0.32f);
    plainBox(m, {0.98f, 0.1f, -0.42f}, {1.03f, 0.2f, 0.42f}, kChrome);
    plainBox(m, {-1.03f, 0.1f, -0.42f}, {-0.98f, 0.2f, 0.42f}, kChrome);
    for (float side : {-1.0f, 1.0f}) {
        const float z0 = side * 0.3f, z1 = side * 0.4f;
        const V3 fb[4] = {{-1, 0.4f, std::min(z0, z1)}, {-0.55f, 0.4f, std::min(z0, z1)},
                          {-0.55f, 0.4f, std::max(z0, z1)}, {-1, 0.4f, std::max(z0, z1)}};
        const V3 ft[4] = {{-1, 0.52f, std::min(z0, z1)}, {-0.9f, 0.52f, std::min(z0, z1)},
                          {-0.9f, 0.52f, std::max(z0, z1)}, {-1, 0.52f, std::max(z0, z1)}};
        hexahedron(m, fb, ft, kBodySide, kBodyTop);
        plainBox(m, {-0.95f, 0.24f, side * 0.4f - 0.005f}, {0.95f, 0.27f, side * 0.4f + 0.005f}, kChrome);
    }
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.4f, 0.4f})
            wheel(m, x, 0.15f, z, 0.15f, 0.06f, kTyre, kChrome);
    lamps(m, 1, -1, 0.32f, 0.4f);
    return m;
}

// The promoter: a lettered board on two posts, a light box on its top.
TextMesh promoter()
{
    TextMesh m;
    const V2 plain{0.02f, 0.02f};
    // the board, both faces carrying the whole panel
    const float y0 = 0.3f, y1 = 0.9f, hz = 0.05f;
    m.quad({-1, y1, hz}, {1, y1, hz}, {1, y0, hz}, {-1, y0, hz}, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    m.quad({1, y1, -hz}, {-1, y1, -hz}, {-1, y0, -hz}, {1, y0, -hz}, {0, 0}, {1, 0}, {1, 1}, {0, 1});
    m.quad({-1, y1, -hz}, {1, y1, -hz}, {1, y1, hz}, {-1, y1, hz}, plain);
    m.quad({-1, y0, hz}, {1, y0, hz}, {1, y0, -hz}, {-1, y0, -hz}, plain);
    m.quad({-1, y1, -hz}, {-1, y1, hz}, {-1, y0, hz}, {-1, y0, -hz}, plain);
    m.quad({1, y1, hz}, {1, y1, -hz}, {1, y0, -hz}, {1, y0, hz}, plain);
    plainBox(m, {-1.02f, y1, -hz - 0.02f}, {1.02f, y1 + 0.05f, hz + 0.02f}, plain);
    for (float x : {-0.6f, 0.6f})
        plainBox(m, {x - 0.04f, 0, -0.04f}, {x + 0.04f, y0, 0.04f}, plain);
    return m;
}

// Housing: a slab of twelve storeys, four bays on its long face, with a
// water tank and a lift house on the roof.
TextMesh habitacional()
{
    TextMesh m;
    const Facade f{0.034f, 0.075f, {0.02f, 0.02f}};
    tower(m, 0.13f, 0.085f, 0, 12, f, 0.006f);
    const float roof = 12 * 0.075f + 0.075f * 0.3f;
    plainBox(m, {-0.05f, roof, -0.03f}, {0.02f, roof + 0.05f, 0.03f}, f.plain);
    column(m, 0.07f, 0, 0.025f, 0.025f, roof, roof + 0.07f, 8, f.plain);
    return m;
}

// Business: a tall office tower on a wide podium of shops, a crown and a mast.
TextMesh negocios()
{
    TextMesh m;
    const Facade f{0.03f, 0.06f, {0.02f, 0.02f}};
    facadeBox(m, 0.13f, 0.1f, 0, 0.06f, f, 3); // the shops
    plainBox(m, {-0.14f, 0.06f, -0.11f}, {0.14f, 0.07f, 0.11f}, f.plain);
    tower(m, 0.09f, 0.07f, 0.07f, 13, f, 0.004f);
    const float top = 0.07f + 13 * 0.06f + 0.06f * 0.3f;
    plainBox(m, {-0.07f, top, -0.055f}, {0.07f, top + 0.04f, 0.055f}, f.plain);
    column(m, 0, 0, 0.006f, 0.003f, top + 0.04f, 1.0f, 6, f.plain);
    return m;
}

// The saucer: a pavilion, a slender shaft and a flying saucer with a ring of
// windows, a dome and an antenna.
TextMesh ovni()
{
    TextMesh m;
    const V2 plain{0.02f, 0.02f};
    lathe(m, 0, 0, {{0, 0}, {0.12f, 0}, {0.12f, 0.08f}, {0.1f, 0.1f}, {0, 0.1f}}, 16, 4, 0.75f, 1);
    column(m, 0, 0, 0.045f, 0.035f, 0.1f, 0.72f, 10, plain);
    lathe(m, 0, 0, {{0, 0.7f}, {0.12f, 0.72f}, {0.22f, 0.78f}, {0.2f, 0.82f}, {0.1f, 0.86f}, {0, 0.86f}}, 24, 6, 0, 0.75f);
    lathe(m, 0, 0, {{0.08f, 0.86f}, {0.075f, 0.9f}, {0.055f, 0.93f}, {0.03f, 0.945f}, {0, 0.95f}}, 16, 4, 0, 0.1f);
    column(m, 0, 0, 0.004f, 0.002f, 0.95f, 1.0f, 4, plain);
    return m;
}

// The pantheon: three steps, a ring of twelve columns, an entablature, a
// drum, a dome and a lantern.
TextMesh pantos()
{
    TextMesh m;
    const V2 plain{0.02f, 0.02f};
    for (int s = 0; s < 3; ++s) {
        const float h = 0.14f - 0.012f * s;
        plainBox(m, {-h, 0.02f * s, -h}, {h, 0.02f * (s + 1), h}, plain);
    }
    lathe(m, 0, 0, {{0.09f, 0.06f}, {0.09f, 0.42f}}, 12, 4, 0.75f, 1); // the cella behind the columns
    for (int c = 0; c < 12; ++c) {
        const float a = 2 * kPi * c / 12;
        column(m, 0.12f * std::cos(a), 0.12f * std::sin(a), 0.011f, 0.009f, 0.06f, 0.42f, 8, plain);
    }
    lathe(m, 0, 0, {{0, 0.42f}, {0.135f, 0.42f}, {0.135f, 0.48f}, {0, 0.48f}}, 24, 6, 0.75f, 0.8f);
    lathe(m, 0, 0, {{0.11f, 0.48f}, {0.11f, 0.6f}}, 24, 6, 0.75f, 1); // the drum's windows
    std::vector<V2> dome;
    for (int k = 0; k <= 8; ++k) {
        const float a = 0.5f * kPi * k / 8;
        dome.push_back({0.115f * std::cos(a), 0.6f + 0.3f * std::sin(a)});
    }
    lathe(m, 0, 0, dome, 24, 0, 0.02f, 0.02f, 0.02f);
    lathe(m, 0, 0, {{0, 0.9f}, {0.025f, 0.9f}, {0.025f, 0.96f}, {0.01f, 0.99f}, {0, 1}}, 8, 0, 0.02f, 0.02f, 0.02f);
    return m;
}

// The factory: a brick hall of two storeys under a saw-tooth roof of north
// lights, an office wing and a tall chimney.
TextMesh fabrica()
{
    TextMesh m;
    const Facade f{0.05f, 0.1f, {0.02f, 0.02f}};
    const float hx = 0.2f, hz = 0.14f, h = 0.2f;
    facadeBox(m, hx, hz, 0, 0.1f, f, 3);
    facadeBox(m, hx, hz, 0.1f, h, f, 2);
    const int teeth = 4;
    const V2 glass{0.5f, 0.3f};
    for (int t = 0; t < teeth; ++t) {
        const float x0 = -hx + 2 * hx * t / teeth, x1 = -hx + 2 * hx * (t + 1) / teeth;
        m.quad({x0, h, -hz}, {x0, h, hz}, {x1, h + 0.07f, hz}, {x1, h + 0.07f, -hz}, f.plain); // the slope
        m.quad({x1, h + 0.07f, -hz}, {x1, h + 0.07f, hz}, {x1, h, hz}, {x1, h, -hz}, glass);   // the north light
        m.tri({x0, h, hz}, {x1, h, hz}, {x1, h + 0.07f, hz}, f.plain, f.plain, f.plain);
        m.tri({x0, h, -hz}, {x1, h + 0.07f, -hz}, {x1, h, -hz}, f.plain, f.plain, f.plain);
    }
    // the office wing in front
    plainBox(m, {-0.12f, 0, hz}, {0.04f, 0.12f, hz + 0.05f}, f.plain);
    // the chimney with a band near its top
    lathe(m, 0.14f, -0.09f, {{0, 0}, {0.04f, 0}, {0.026f, 1.0f}, {0, 1.0f}}, 12, 0, 0.02f, 0.02f, 0.02f);
    column(m, 0.14f, -0.09f, 0.032f, 0.032f, 0.9f, 0.93f, 12, f.plain);
    return m;
}

// ---- textures --------------------------------------------------------------

using kwmedia::clampByte;
using kwmedia::Rgba;

// A fixed pseudo-random value in [0, 1) of a cell.
float hash(std::uint32_t a, std::uint32_t b)
{
    std::uint32_t h = a * 374761393u + b * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65536.0f;
}

// Facades of four bays by four storeys, 64 pixels a cell: the lower row the
// ground floor (a door or a shop window), the upper rows windows, some of
// them lit. Grey, tinted by the materials.
enum class FacadeKind { flats, offices, factory };

Rgba facadeTexel(std::uint32_t x, std::uint32_t y, FacadeKind kind)
{
    const std::uint32_t cell = 64, cx = x % cell, cy = y % cell, bay = x / cell, storey = y / cell;
    const Rgba wall{205, 200, 190, 255}, frame{70, 70, 75, 255}, dark{40, 50, 70, 255}, lit{250, 220, 130, 255};
    const bool litWindow = hash(bay, storey + static_cast<std::uint32_t>(kind) * 7) < 0.35f;
    if (cy < 3)
        return {150, 146, 140, 255}; // the storey's floor line
    if (storey == 3) {               // the ground floor
        if (kind == FacadeKind::factory)
            return cx > 8 && cx < 56 && cy > 12 ? Rgba{90, 80, 70, 255} : wall; // gates
        const bool door = bay % 2 == 1;
        if (cx > 6 && cx < 58 && cy > 10 && cy < 60)
            return (door ? (cx > 24 && cx < 40) : true) ? (cx == 32 || cy == 30 ? frame : lit) : wall;
        return wall;
    }
    switch (kind) {
    case FacadeKind::flats: {
        if (cx >= 14 && cx < 50 && cy >= 12 && cy < 48)
            return cx == 32 || cy == 30 || cx == 14 || cx == 49 || cy == 12 || cy == 47 ? frame : litWindow ? lit : dark;
        if (cy >= 48 && cy < 56 && cx >= 8 && cx < 56)
            return frame; // the balcony
        return wall;
    }
    case FacadeKind::offices: {
        if (cx < 4)
            return frame; // the mullion
        if (cy >= 10 && cy < 58)
            return litWindow ? Rgba{200, 215, 230, 255} : Rgba{60, 85, 115, 255};
        return {120, 125, 130, 255};
    }
    case FacadeKind::factory: {
        // bricks with a tall window of small panes
        if (cx >= 12 && cx < 52 && cy >= 8 && cy < 58)
            return (cx - 12) % 10 < 2 || (cy - 8) % 10 < 2 ? frame : Rgba{120, 140, 150, 255};
        const std::uint32_t course = y / 6, shifted = x + (course % 2) * 6;
        if (y % 6 == 0 || shifted % 12 == 0)
            return {200, 195, 185, 255};
        return {170, 90, 70, 255};
    }
    }
    return wall;
}

// The car texture's quarters: body shades (top left, tinted by the material),
// glass (top right), tyres (bottom left), chrome and lamps (bottom right).
Rgba carTexel(std::uint32_t x, std::uint32_t y)
{
    const float u = (x + 0.5f) / 64, v = (y + 0.5f) / 64;
    if (v < 0.5f && u < 0.5f)
        return {clampByte(255 - 180 * v), clampByte(255 - 180 * v), clampByte(255 - 180 * v), 255};
    if (v < 0.5f)
        return {45, 60, 80, 255};
    if (u < 0.5f)
        return {25, 25, 25, 255};
    if (u < 0.75f)
        return {210, 210, 215, 255};
    return v < 0.75f ? Rgba{255, 240, 170, 255} : Rgba{220, 30, 30, 255};
}

} // namespace

void writeOmbraMedia(const std::string& folder)
{
    naveCoche().write(folder + "/navecoche01.ASE", "the hover car, driving along +x, y up");
    buick().write(folder + "/buick01.ase", "the saloon car, driving along +x, y up");
    promoter().write(folder + "/promoter01.ASE", "the promoter's board on two posts, y up");
    habitacional().write(folder + "/habitacional03.ASE", "housing of twelve storeys, y up");
    negocios().write(folder + "/negocios01.ASE", "an office tower on a podium of shops, y up");
    ovni().write(folder + "/ovni01.ASE", "a saucer on a shaft, y up");
    pantos().write(folder + "/pantos01.ASE", "a domed pantheon, y up");
    fabrica().write(folder + "/fabrica01.ASE", "a saw-tooth factory hall with a chimney, y up");

    kwmedia::writeRgbaImage(folder + "/kwOmbraFlats.png", 256, [](std::uint32_t x, std::uint32_t y) {
        return facadeTexel(x, y, FacadeKind::flats);
    });
    kwmedia::writeRgbaImage(folder + "/kwOmbraOffices.png", 256, [](std::uint32_t x, std::uint32_t y) {
        return facadeTexel(x, y, FacadeKind::offices);
    });
    kwmedia::writeRgbaImage(folder + "/kwOmbraFactory.png", 256, [](std::uint32_t x, std::uint32_t y) {
        return facadeTexel(x, y, FacadeKind::factory);
    });
    kwmedia::writeRgbaImage(folder + "/kwOmbraCar.png", 64, carTexel);
}
