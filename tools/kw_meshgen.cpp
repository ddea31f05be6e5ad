/*
 * Builds three meshes in memory from sines and cosines and writes each into the given folder. Each
 * builder fills a vertex list and an index list, which save() measures for bounds and hands to
 * kwmedia::writeMesh. Triangles run counter-clockwise seen from the side their normals point to,
 * so a change of vertex order must keep that.
 */
#include "kw_meshgen.h"
#include "kw_meshwrite.h"

#include <OgreDefaultHardwareBufferManager.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using Vertex = kwmedia::MeshVertex;

// Three consecutive indices make one triangle. They are 16 bits wide, so a mesh can hold at most
// 65536 vertices.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> triangles;
};

// Here path is the folder; writeMesh joins it with name, which also names the mesh resource.
void save(const std::string& path, const std::string& name, const MeshData& data, const std::string& material)
{
    Ogre::AxisAlignedBox box;
    float radius = 0;
    for (const Vertex& v : data.vertices) {
        box.merge(Ogre::Vector3(v.x, v.y, v.z));
        // The radius is measured from the origin, not from the centre of the box.
        radius = std::fmax(radius, std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z));
    }
    kwmedia::writeMesh(path, name, data.vertices.data(), data.vertices.size(), data.triangles.data(),
                       data.triangles.size(), material, box, radius);
}

// A sphere of radius 1 about the origin, latitude by longitude.
MeshData unitSphere(int rings, int segments)
{
    MeshData m;
    const float pi = 3.14159265f;
    for (int r = 0; r <= rings; ++r) {
        const float phi = pi * r / rings;
        // Runs to segments inclusive: the last column repeats the first one's positions but has u
        // = 1, so the texture does not run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * pi * s / segments;
            const float x = std::sin(phi) * std::cos(theta), y = std::cos(phi), z = std::sin(phi) * std::sin(theta);
            m.vertices.push_back({x, y, z, x, y, z, static_cast<float>(s) / segments, static_cast<float>(r) / rings});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A row holds segments + 1 vertices, so b lies directly below a. With 48 segments, r =
            // 1 and s = 0 give a = 49, b = 98 and the triangles (49, 50, 98) and (98, 50, 99).
            const auto a = static_cast<std::uint16_t>(r * (segments + 1) + s);
            const auto b = static_cast<std::uint16_t>(a + segments + 1);
            m.triangles.insert(m.triangles.end(), {a, static_cast<std::uint16_t>(a + 1), b, b,
                                                   static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(b + 1)});
        }
    return m;
}

// A flat eight-pointed star in the plane y = 0, seen from both sides, its
// first point along +x; the long points reach 1, the short ones 0.55.
MeshData compassRose()
{
    MeshData m;
    const float pi = 3.14159265f;
    // Each side has its own 17 vertices because the normals differ; the second centre is index 17.
    for (float side : {1.0f, -1.0f}) {
        const auto centre = static_cast<std::uint16_t>(m.vertices.size());
        m.vertices.push_back({0, 0, 0, 0, side, 0, 0.5f, 0.5f});
        for (int i = 0; i < 16; ++i) {
            const float a = 2 * pi * i / 16;
            // Multiples of 4 are tested first because they are even too: i = 4 gives 1, i = 6
            // gives 0.55, i = 5 the notch at 0.18.
            const float r = i % 4 == 0 ? 1.0f : (i % 2 == 0 ? 0.55f : 0.18f);
            const float x = r * std::cos(a), z = r * std::sin(a);
            // North (i = 0) gets the red corner of the texture.
            const float u = i == 0 ? 0.1f : 0.5f + 0.4f * x, v = i == 0 ? 0.1f : 0.5f + 0.4f * z;
            m.vertices.push_back({x, 0, z, 0, side, 0, u, v});
        }
        for (int i = 0; i < 16; ++i) {
            const auto a = static_cast<std::uint16_t>(centre + 1 + i);
            const auto b = static_cast<std::uint16_t>(centre + 1 + (i + 1) % 16);
            if (side > 0)
                m.triangles.insert(m.triangles.end(), {centre, b, a});
            else
                m.triangles.insert(m.triangles.end(), {centre, a, b});
        }
    }
    return m;
}

// The base under the early grounds: a disc of radius 1 in the plane y = 0,
// facing up, in 32 segments.
MeshData baseDisc()
{
    MeshData m;
    m.vertices.push_back({0, 0, 0, 0, 1, 0, 0.5f, 0.5f});
    for (int i = 0; i < 32; ++i) {
        const float a = static_cast<float>(i) * 2 * 3.14159265f / 32;
        const float x = std::cos(a), z = std::sin(a);
        m.vertices.push_back({x, 0, z, 0, 1, 0, 0.5f + 0.5f * x, 0.5f + 0.5f * z});
    }
    // Index 0 is the centre and the rim is 1 to 32; the modulo closes the disc, i = 31 giving (0,
    // 1, 32).
    for (int i = 0; i < 32; ++i)
        m.triangles.insert(m.triangles.end(),
                           {0, static_cast<std::uint16_t>(1 + (i + 1) % 32), static_cast<std::uint16_t>(1 + i)});
    return m;
}

} // namespace

void writeMeshes(const std::string& folder)
{
    // writeMesh reaches this manager through its singleton, so it must be constructed before the
    // first save and outlast the last.
    Ogre::DefaultHardwareBufferManager buffers;
    save(folder, "kleinSphere.mesh", unitSphere(24, 48), "sdv/kleinSphere");
    save(folder, "cuatrovientos.mesh", compassRose(), "sdv/compassRose");
    save(folder, "sdvBasebas.mesh", baseDisc(), "sdvBaseBasebas");
}
