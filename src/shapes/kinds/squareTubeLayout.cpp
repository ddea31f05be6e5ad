/*
 * Builds a square tube from rings of four corners and unfolds it into quads that share no
 * vertices. A caller starts with the ring from square, grows it with appendRing, and hands the
 * projected points back to be split into segments. Positions, texture coordinates, normals and
 * triangles all rely on the vertex order in kOffsets, so a change there has to be carried through
 * the rest.
 */
#include "shapes/kinds/squareTubeLayout.h"

#include <OgrePlane.h>

namespace squareTube {

namespace {
// Render-position offsets of the 16 vertices of one segment from its ring
// start: face k runs corner k, next ring's corner k, next ring's corner k + 1,
// corner k + 1 (corner 4 is corner 0).
constexpr std::size_t kOffsets[kVerticesPerSegment] = {0, 4, 5, 1, 1, 5, 6, 2, 2, 6, 7, 3, 3, 7, 4, 0};
}

std::vector<PlimoVector4> square(char axis, long double d)
{
    switch (axis) {
    case 'x':
        return {{0, d, d}, {0, d, -d}, {0, -d, -d}, {0, -d, d}};
    case 'z':
        return {{d, d, 0}, {d, -d, 0}, {-d, -d, 0}, {-d, d, 0}};
    // This is the default square mirrored in x: its ring runs the other way round, which also
    // reverses the winding of the quads built on it.
    case 'y':
        return {{-d, 0, d}, {-d, 0, -d}, {d, 0, -d}, {d, 0, d}};
    default:
        return {{d, 0, d}, {d, 0, -d}, {-d, 0, -d}, {-d, 0, d}};
    }
}

void appendRing(std::vector<PlimoVector4>& vertices, const sdvMatrix4& t)
{
    // Needs a ring in place already: with fewer than four vertices the unsigned subtraction wraps.
    // The start stays fixed while the vector grows, so all four corners come from the old last
    // ring.
    const std::size_t ring = vertices.size() - kCorners;
    for (std::size_t k = 0; k < kCorners; ++k)
        vertices.push_back((t * vertices[ring + k]).divideW());
}

std::vector<Ogre::Vector2> texCoords(std::size_t segments, float step, TextureLayout layout)
{
    std::vector<Ogre::Vector2> out;
    out.reserve(segments * kVerticesPerSegment);
    float u = 0;
    for (std::size_t s = 0; s < segments; ++s, u += step)
        for (std::size_t k = 0; k < kCorners; ++k) {
            switch (layout) {
            case TextureLayout::Wrapped: {
                // The last face runs from 0.75 to 1; going back to 0 instead would lay the texture
                // backwards across it.
                const float a = static_cast<float>(k) / 4, c = static_cast<float>(k + 1) / 4;
                out.insert(out.end(), {{a, u}, {a, u + step}, {c, u + step}, {c, u}});
                break;
            }
            case TextureLayout::AlongFirst:
                out.insert(out.end(), {{u, 0}, {u + step, 0}, {u + step, 1}, {u, 1}});
                break;
            case TextureLayout::AlongSecond:
                out.insert(out.end(), {{0, u}, {0, u + step}, {1, u + step}, {1, u}});
                break;
            }
        }
    return out;
}

std::size_t segmentCount(std::size_t renderPositions)
{
    // 12 positions give 7 / 4 + 1 = 2 segments; 4 or fewer skip the subtraction, which could wrap.
    // A partial ring would count as well, so positions must come in whole rings.
    return renderPositions > kCorners ? (renderPositions - kCorners - 1) / kCorners + 1 : 0;
}

std::size_t sourceIndex(std::size_t vertex)
{
    // Vertex 21 is number 5 of segment 1: 4 + 5 = 9, corner 1 of the third ring.
    return (vertex / kVerticesPerSegment) * kCorners + kOffsets[vertex % kVerticesPerSegment];
}

void segmentPositions(const std::vector<Ogre::Vector4>& renderPositions, std::size_t segment, Segment& out)
{
    for (std::size_t v = 0; v < kVerticesPerSegment; ++v) {
        const Ogre::Vector4& p = renderPositions[sourceIndex(segment * kVerticesPerSegment + v)];
        out[v] = Ogre::Vector3(p.x, p.y, p.z);
    }
}

void centreNormals(const Segment& positions, Ogre::Vector3 (&normals)[4])
{
    // Each of the eight corners occurs twice among the 16 vertices, so this equals the mean of the
    // corners.
    long double cx = 0, cy = 0, cz = 0;
    for (const Ogre::Vector3& p : positions) {
        cx += p.x;
        cy += p.y;
        cz += p.z;
    }
    cx /= kVerticesPerSegment;
    cy /= kVerticesPerSegment;
    cz /= kVerticesPerSegment;
    for (std::size_t f = 0; f < 4; ++f) {
        long double fx = 0, fy = 0, fz = 0;
        for (std::size_t v = 4 * f; v < 4 * f + 4; ++v) {
            fx += positions[v].x;
            fy += positions[v].y;
            fz += positions[v].z;
        }
        normals[f] = Ogre::Vector3(static_cast<float>(fx / 4 - cx), static_cast<float>(fy / 4 - cy),
                                   static_cast<float>(fz / 4 - cz));
        normals[f].normalise();
    }
}

void planeNormals(const Segment& positions, Ogre::Vector3 (&normals)[4])
{
    Ogre::Vector3 low = positions[0], high = positions[0];
    for (const Ogre::Vector3& p : positions) {
        low.makeFloor(p);
        high.makeCeil(p);
    }
    const Ogre::Vector3 centre = (low + high) * 0.5f;
    for (std::size_t f = 0; f < 4; ++f) {
        const std::size_t v = 4 * f;
        Ogre::Vector3 n = Ogre::Plane(positions[v], positions[v + 1], positions[v + 2]).normal;
        if ((-n - centre).length() > (n - centre).length())
            n = -n;
        n.normalise();
        normals[f] = n;
    }
}

std::vector<std::uint32_t> quadTriangles(std::size_t engineVertices)
{
    std::vector<std::uint32_t> triangles;
    triangles.reserve(engineVertices / 4 * 6);
    // Stops before an incomplete quad; the second quad gives 4, 5, 6, 6, 7, 4.
    for (std::uint32_t b = 0; b + 4 <= engineVertices; b += 4)
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    return triangles;
}

} // namespace squareTube
