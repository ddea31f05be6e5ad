/*
 * Makes a cube's eight corners in create and expands them in build to 24 engine vertices, four per
 * face, so that each face has its own normal and texture cell. Both draw overloads lead to build
 * and differ only in the parent node. create must run first, or build returns without drawing. The
 * redraws are empty, so only another draw projects the corners again.
 */
#include "shapes/kinds/sdvCube.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/plainProjection.h"

#include <OgreAxisAlignedBox.h>
#include <OgreEntity.h>
#include <OgrePlane.h>
#include <OgreSceneManager.h>

#include <cstdio>

namespace {

// Slot k of tex is the texture coordinate for slot k of corners, which holds indices into the
// corner list of create.
struct Face {
    int corners[4];
    float tex[4][2];
};

// These numbers depend on the corner order in create, so the two must change together. Each face
// lists its corners around its edge, which the split into two triangles in build relies on.
const Face kFaces[6] = {
    {{0, 1, 2, 3}, {{0, 0}, {0.5f, 0}, {0.5f, 0.33f}, {0, 0.33f}}},          // z = +a
    {{4, 0, 3, 5}, {{0.5f, 0}, {1, 0}, {1, 0.33f}, {0.5f, 0.33f}}},          // x = +a
    {{1, 7, 6, 2}, {{0, 0.33f}, {0.5f, 0.33f}, {0.5f, 0.66f}, {0, 0.66f}}},  // x = -a
    {{4, 7, 1, 0}, {{0.5f, 0.33f}, {1, 0.33f}, {1, 0.66f}, {0.5f, 0.66f}}},  // y = +a
    {{5, 6, 7, 4}, {{0, 0.66f}, {0.5f, 0.66f}, {0.5f, 1}, {0, 1}}},          // z = -a
    {{3, 2, 6, 5}, {{0.5f, 0.66f}, {1, 0.66f}, {1, 1}, {0.5f, 1}}},          // y = -a
};

constexpr std::size_t kCorners = 8;

} // namespace

sdvCube::sdvCube(std::string shapeName, char axisChar, long double halfSide, int, int, long double scale)
    : half(halfSide)
{
    name = std::move(shapeName);
    axis = axisChar;
    renderScale = scale;
    typeName = "sdvCube";
}

void sdvCube::load(std::string, int, const char*) {}

void sdvCube::create()
{
    half = eDistance2SdvDistance(half);
    const long double a = half;
    const PlimoVector4 corners[kCorners] = {{a, a, a},  {-a, a, a},  {-a, -a, a}, {a, -a, a},
                                            {a, a, -a}, {a, -a, -a}, {-a, -a, -a}, {-a, a, -a}};
    generatedVertices.insert(generatedVertices.end(), corners, corners + kCorners);
    std::vector<PlimoVector4>& current = vertices(); // the corners are added to what is there
    current.insert(current.end(), corners, corners + kCorners);
    std::printf("\nhello1\n");
    std::fflush(stdout);
}

void sdvCube::build(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    // The face table reaches index 7, so eight vertices are the least that can be read. Vertices
    // past the eighth are projected but not drawn.
    if (vertices().size() < kCorners)
        return; // not created yet: nothing to show
    projectPlainly(vertices(), renderPositions, renderScale);

    resizeEngineVertices(6 * 4);
    const VertexSink sink = drawingSink();
    Ogre::AxisAlignedBox box;
    for (std::size_t f = 0; f < 6; ++f)
        for (std::size_t k = 0; k < 4; ++k) {
            const Ogre::Vector4& p = renderPositions[static_cast<std::size_t>(kFaces[f].corners[k])];
            sink.position(4 * f + k, p);
            setEngineTexCoord(4 * f + k, kFaces[f].tex[k][0], kFaces[f].tex[k][1]);
            box.merge(Ogre::Vector3(p.x, p.y, p.z));
        }
    const Ogre::Vector3 centre = box.getCenter();
    const auto position = [this](std::size_t v) {
        const float* p = &engineVertices[v * kFloatsPerVertex];
        return Ogre::Vector3(p[0], p[1], p[2]);
    };
    // Normals need a second pass, because the box centre is known only after all faces are merged.
    for (std::size_t f = 0; f < 6; ++f) {
        Ogre::Vector3 n = Ogre::Plane(position(4 * f), position(4 * f + 1), position(4 * f + 2)).normal;
        // With the centre at the origin both lengths are equal, and the strict comparison keeps
        // the normal given by the corner order: for the first face, +z.
        if ((-n - centre).length() > (n - centre).length())
            n = -n;
        n.normalise();
        for (std::size_t k = 0; k < 4; ++k)
            sink.normal(4 * f + k, n);
    }

    std::vector<std::uint32_t> triangles;
    // b is the first vertex of a face; its quad splits into b, b+1, b+2 and b+2, b+3, b, which
    // makes 36 indices for the cube.
    for (std::uint32_t b = 0; b < 24; b += 4)
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    buildEngineMesh(parent, sceneManager, "Sondravela/cube", triangles);
    std::printf("\nhello\n");
    std::fflush(stdout);
    // The cube's entity keeps the engine's default flags.
    entity->setQueryFlags(Ogre::MovableObject::getDefaultQueryFlags());
    entity->setVisibilityFlags(Ogre::MovableObject::getDefaultVisibilityFlags());
    drawn = false;
}

void sdvCube::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    build(parent, sceneManager);
}

void sdvCube::draw(Ogre::SceneManager* sceneManager)
{
    build(sceneManager->getRootSceneNode(), sceneManager);
}

void sdvCube::redraw(bool) {}

void sdvCube::redraw() {}
