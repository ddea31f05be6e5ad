#include "kw_interiorgen.h"
#include "kw_mediawrite.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// ---- mesh text files -------------------------------------------------------

// A point of the file: x and y across the floor, z up (the reader exchanges
// y and z).
struct P {
    double x, y, z;
};

P operator-(const P& a, const P& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

P unitNormal(const P& a, const P& b, const P& c)
{
    const P u = b - a, v = c - a;
    P n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (length > 0)
        n = {n.x / length, n.y / length, n.z / length};
    return n;
}

// A model made of quads, each two triangles with the texture square on it.
class Model {
public:
    void quad(const P& a, const P& b, const P& c, const P& d)
    {
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {a, b, c, d});
        const P n = unitNormal(a, b, c);
        faces_.push_back({first, first + 1, first + 2});
        faces_.push_back({first, first + 2, first + 3});
        normals_.push_back(n);
        normals_.push_back(n);
    }

    // An upright box from (x0, y0, z0) to (x1, y1, z1), faces outwards.
    void box(double x0, double x1, double y0, double y1, double z0, double z1)
    {
        quad({x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}); // -y
        quad({x1, y1, z0}, {x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}); // +y
        quad({x0, y1, z0}, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}); // -x
        quad({x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}); // +x
        quad({x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}); // top
        quad({x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}, {x0, y0, z0}); // bottom
    }

    void save(const std::string& path, const char* comment) const
    {
        std::FILE* out = std::fopen(path.c_str(), "w");
        if (!out)
            throw std::runtime_error("cannot write " + path);
        std::fprintf(out, "*COMMENT:%s\n", comment);
        for (std::size_t i = 0; i < vertices_.size(); ++i)
            std::fprintf(out, "*MESH_VERTEX:%zu:%.4f:%.4f:%.4f\n", i, vertices_[i].x, vertices_[i].y, vertices_[i].z);
        for (std::size_t i = 0; i < faces_.size(); ++i)
            std::fprintf(out, "*MESH_FACEDECL:%zu:A:%d:B:%d:C:%d\n", i, faces_[i][0], faces_[i][1], faces_[i][2]);
        for (std::size_t i = 0; i < normals_.size(); ++i)
            std::fprintf(out, "*MESH_FACENORMAL:%zu:%.4f:%.4f:%.4f\n", i, normals_[i].x, normals_[i].y,
                         normals_[i].z);
        std::fputs("*MESH_TVERT:0:0:0:0\n*MESH_TVERT:1:1:0:0\n*MESH_TVERT:2:1:1:0\n*MESH_TVERT:3:0:1:0\n", out);
        for (std::size_t i = 0; i < faces_.size(); ++i)
            std::fprintf(out, "*MESH_TFACE:%zu:%s\n", i, i % 2 == 0 ? "0:1:2" : "0:2:3");
        const bool ok = std::ferror(out) == 0;
        if (std::fclose(out) != 0 || !ok)
            throw std::runtime_error("cannot write " + path);
    }

private:
    std::vector<P> vertices_;
    std::vector<std::array<int, 3>> faces_;
    std::vector<P> normals_;
};

// Four square legs of side s standing at (±x, ±y), from the floor to height h.
void legs(Model& m, double x, double y, double s, double h)
{
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            m.box(sx * x - s / 2, sx * x + s / 2, sy * y - s / 2, sy * y + s / 2, 0, h);
}

// A writing bureau: a top on a pedestal of three drawers and two legs.
Model bureau()
{
    Model m;
    m.box(-1, 1, -0.45, 0.45, 0.72, 0.77);
    m.box(-0.95, -0.45, -0.42, 0.42, 0, 0.72);
    m.box(0.85, 0.93, -0.40, -0.32, 0, 0.72);
    m.box(0.85, 0.93, 0.32, 0.40, 0, 0.72);
    m.box(-0.45, 0.85, 0.34, 0.38, 0.5, 0.72); // modesty panel
    for (const auto& drawer : {std::array<double, 2>{0.08, 0.27}, {0.30, 0.49}, {0.52, 0.69}}) {
        m.box(-0.92, -0.48, -0.45, -0.42, drawer[0], drawer[1]);
        const double middle = (drawer[0] + drawer[1]) / 2;
        m.box(-0.76, -0.64, -0.48, -0.45, middle - 0.015, middle + 0.015);
    }
    return m;
}

// A bed: frame on four legs, mattress, pillow and headboard (x = -1).
Model bed()
{
    Model m;
    legs(m, 0.9, 0.62, 0.08, 0.2);
    m.box(-0.97, 0.97, -0.7, 0.7, 0.2, 0.35);
    m.box(-0.96, 0.96, -0.67, 0.67, 0.35, 0.5);
    m.box(-1.0, -0.94, -0.7, 0.7, 0.1, 1.0);
    m.box(-0.9, -0.62, -0.5, 0.5, 0.5, 0.6);
    return m;
}

// The bedspread: the bed's extent, built a seventh of the bed's unit lower
// than where it lies, since it is placed that much above the bed.
Model bedspread()
{
    Model m;
    const double lift = 1.0 / 7;
    m.box(-0.58, 1.0, -0.71, 0.71, 0.505 - lift, 0.54 - lift);
    m.box(-0.58, 1.0, -0.73, -0.71, 0.3 - lift, 0.54 - lift);
    m.box(-0.58, 1.0, 0.71, 0.73, 0.3 - lift, 0.54 - lift);
    m.box(0.98, 1.0, -0.71, 0.71, 0.3 - lift, 0.505 - lift);
    return m;
}

// An iron stove: body on feet, top plate with two hot plates, oven door with
// its handle, and a flue pipe.
Model stove()
{
    Model m;
    legs(m, 0.42, 0.32, 0.08, 0.1);
    m.box(-0.5, 0.5, -0.4, 0.4, 0.1, 0.8);
    m.box(-0.55, 0.55, -0.45, 0.45, 0.8, 0.85);
    m.box(-0.4, -0.1, -0.3, 0.0, 0.85, 0.88);
    m.box(0.1, 0.4, -0.3, 0.0, 0.85, 0.88);
    m.box(-0.35, 0.35, -0.43, -0.4, 0.2, 0.6);
    m.box(-0.2, 0.2, -0.47, -0.43, 0.52, 0.55);
    m.box(0.2, 0.34, 0.1, 0.24, 0.85, 1.6);
    return m;
}

// A table: top, apron and four legs.
Model table()
{
    Model m;
    m.box(-0.8, 0.8, -0.5, 0.5, 0.72, 0.77);
    m.box(-0.72, 0.72, -0.42, 0.42, 0.64, 0.72);
    legs(m, 0.72, 0.42, 0.07, 0.72);
    return m;
}

// A wardrobe: plinth, body, cornice and two doors with handles.
Model wardrobe()
{
    Model m;
    m.box(-0.6, 0.6, -0.3, 0.3, 0, 0.05);
    m.box(-0.6, 0.6, -0.3, 0.3, 0.05, 0.97);
    m.box(-0.63, 0.63, -0.33, 0.33, 0.97, 1.0);
    m.box(-0.58, -0.01, -0.31, -0.3, 0.08, 0.94);
    m.box(0.01, 0.58, -0.31, -0.3, 0.08, 0.94);
    m.box(-0.06, -0.04, -0.34, -0.31, 0.45, 0.6);
    m.box(0.04, 0.06, -0.34, -0.31, 0.45, 0.6);
    return m;
}

// A chair: four legs, seat, two back posts and two back rails (+y).
Model chair()
{
    Model m;
    legs(m, 0.2, 0.2, 0.05, 0.42);
    m.box(-0.24, 0.24, -0.24, 0.24, 0.42, 0.47);
    m.box(-0.23, -0.17, 0.17, 0.23, 0.47, 1.0);
    m.box(0.17, 0.23, 0.17, 0.23, 0.47, 1.0);
    m.box(-0.17, 0.17, 0.18, 0.22, 0.85, 0.96);
    m.box(-0.17, 0.17, 0.18, 0.22, 0.62, 0.68);
    return m;
}

// A WC: pedestal, bowl, seat ring, cistern with lid and flush button (+y).
Model toilet()
{
    Model m;
    m.box(-0.15, 0.15, -0.25, 0.1, 0, 0.3);
    m.box(-0.2, 0.2, -0.4, 0.15, 0.3, 0.4);
    m.box(-0.21, 0.21, -0.42, -0.34, 0.4, 0.43);
    m.box(-0.21, 0.21, 0.07, 0.15, 0.4, 0.43);
    m.box(-0.21, -0.13, -0.34, 0.07, 0.4, 0.43);
    m.box(0.13, 0.21, -0.34, 0.07, 0.4, 0.43);
    m.box(-0.22, 0.22, 0.15, 0.3, 0.3, 0.76);
    m.box(-0.24, 0.24, 0.13, 0.32, 0.76, 0.8);
    m.box(-0.04, 0.04, 0.2, 0.26, 0.8, 0.82);
    return m;
}

// A curtain: a rod and sixteen folds hanging in a zigzag.
Model curtain()
{
    Model m;
    m.box(-1.05, 1.05, -0.02, 0.02, 1.95, 1.99);
    const int folds = 16;
    for (int i = 0; i < folds; ++i) {
        const double x0 = -1 + 2.0 * i / folds, x1 = -1 + 2.0 * (i + 1) / folds;
        const double y0 = i % 2 == 0 ? -0.04 : 0.04, y1 = -y0;
        m.quad({x0, y0, 0.05}, {x1, y1, 0.05}, {x1, y1, 1.93}, {x0, y0, 1.93});
    }
    return m;
}

// A washbasin: pedestal, basin with its four rims, splashback and tap (+y).
Model washbasin()
{
    Model m;
    m.box(-0.1, 0.1, -0.1, 0.1, 0, 0.7);
    m.box(-0.3, 0.3, -0.25, 0.2, 0.7, 0.74);
    m.box(-0.3, 0.3, -0.25, -0.21, 0.74, 0.85);
    m.box(-0.3, 0.3, 0.16, 0.2, 0.74, 0.85);
    m.box(-0.3, -0.26, -0.21, 0.16, 0.74, 0.85);
    m.box(0.26, 0.3, -0.21, 0.16, 0.74, 0.85);
    m.box(-0.3, 0.3, 0.2, 0.23, 0.74, 1.0);
    m.box(-0.02, 0.02, 0.12, 0.16, 0.85, 0.95);
    m.box(-0.02, 0.02, 0.04, 0.16, 0.93, 0.95);
    return m;
}

// ---- textures --------------------------------------------------------------

using kwmedia::clampByte;
using kwmedia::Rgb;

void writeTexture(const std::string& path, std::uint32_t size, const std::function<Rgb(double, double)>& at)
{
    kwmedia::writeRgbImage(path, size,
                           [&at, size](std::uint32_t x, std::uint32_t y) { return at((x + 0.5) / size, (y + 0.5) / size); });
}

// A smooth pseudo-random field on the unit square (sums of waves), about -1 to 1.
double waves(double u, double v, int seed)
{
    double sum = 0;
    for (int k = 1; k <= 4; ++k) {
        const double f = 2.0 * k + seed % 3;
        sum += std::sin(f * 6.2831853 * u + seed + k * 1.3) * std::cos(f * 6.2831853 * v + 2 * k + seed * 0.7) / k;
    }
    return sum / 1.6;
}

// Wood: long wavy grain across u.
Rgb wood(double u, double v)
{
    const double ring = std::sin((v * 14 + 0.6 * waves(u, v, 1)) * 6.2831853);
    const double grain = 0.5 + 0.5 * ring;
    return {clampByte(150 + 45 * grain), clampByte(100 + 30 * grain), clampByte(55 + 18 * grain)};
}

// A patchwork quilt: squares of four colours with pale seams.
Rgb quilt(double u, double v)
{
    const int cells = 6;
    const double cu = u * cells, cv = v * cells;
    if (cu - std::floor(cu) < 0.05 || cv - std::floor(cv) < 0.05)
        return {230, 225, 205};
    static const Rgb patches[] = {{170, 40, 50}, {50, 80, 150}, {215, 170, 60}, {70, 130, 80}};
    const int which = (static_cast<int>(cu) * 3 + static_cast<int>(cv) * 5) % 4;
    return patches[which];
}

// Curtain cloth: soft vertical stripes of wine red.
Rgb curtainCloth(double u, double)
{
    const double stripe = 0.5 + 0.5 * std::cos(u * 8 * 6.2831853);
    return {clampByte(120 + 50 * stripe), clampByte(25 + 15 * stripe), clampByte(40 + 20 * stripe)};
}

// Cast iron: dark grey with a faint mottle.
Rgb castIron(double u, double v)
{
    const double mottle = waves(u, v, 4);
    return {clampByte(55 + 12 * mottle), clampByte(55 + 12 * mottle), clampByte(60 + 12 * mottle)};
}

// Glazed porcelain: white with a light sheen across it.
Rgb porcelain(double u, double v)
{
    const double sheen = std::exp(-std::pow((u + v - 0.8) * 3, 2));
    return {clampByte(225 + 30 * sheen), clampByte(228 + 27 * sheen), clampByte(232 + 23 * sheen)};
}

// A stormy sky: heavy dark clouds, a little lighter towards the horizon.
Rgb stormSide(double u, double v, int seed)
{
    const double cloud = waves(u, v * 0.7, seed);
    const double horizon = v; // v grows downwards
    return {clampByte(45 + 40 * horizon + 22 * cloud), clampByte(45 + 38 * horizon + 20 * cloud),
            clampByte(60 + 40 * horizon + 24 * cloud)};
}

} // namespace

void writeInteriorMedia(const std::string& folder)
{
    const struct {
        const char* file;
        Model (*make)();
        const char* comment;
    } models[] = {
        {"astint-buro01.ASE", bureau, "a writing bureau with three drawers"},
        {"astint-cama01.ASE", bed, "a bed with headboard, mattress and pillow"},
        {"astint-colcha01.ASE", bedspread, "the bedspread of the bed"},
        {"astint-cortina01.ASE", curtain, "a curtain of sixteen folds on its rod"},
        {"astint-estufa01.ASE", stove, "an iron stove with its flue pipe"},
        {"astint-lavabo01.ASE", washbasin, "a washbasin on its pedestal"},
        {"astint-mesa01.ASE", table, "a table on four legs"},
        {"astint-mueble01.ASE", wardrobe, "a wardrobe of two doors"},
        {"astint-silla01.ASE", chair, "a chair with a railed back"},
        {"astint-wc01.ASE", toilet, "a WC with its cistern"},
    };
    for (const auto& model : models)
        model.make().save(folder + "/" + model.file, model.comment);

    writeTexture(folder + "/kwWood.png", 128, wood);
    writeTexture(folder + "/kwQuilt.png", 128, quilt);
    writeTexture(folder + "/kwCurtainCloth.png", 64, curtainCloth);
    writeTexture(folder + "/kwCastIron.png", 64, castIron);
    writeTexture(folder + "/kwPorcelain.png", 64, porcelain);
    const char* sides[] = {"_fr", "_bk", "_lf", "_rt"};
    for (int i = 0; i < 4; ++i)
        writeTexture(folder + "/kwSkyStorm" + sides[i] + ".png", 64,
                     [i](double u, double v) { return stormSide(u, v, 5 + i); });
    writeTexture(folder + "/kwSkyStorm_up.png", 64, [](double u, double v) { return stormSide(u, v * 0.2, 11); });
    writeTexture(folder + "/kwSkyStorm_dn.png", 64, [](double, double) { return Rgb{70, 68, 72}; });
}
