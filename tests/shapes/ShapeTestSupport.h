#pragma once
// Fixture and helpers shared by the shape tests: a headless engine with the
// scale and the world-transform registry reset, a parent node for drawn
// shapes, and read-back of a drawn shape's engine buffers.

#include "HeadlessEngine.h"
#include "ProcessState.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <array>
#include <cstring>
#include <memory>
#include <vector>

class ShapeTest : public HeadlessEngineTest {
protected:
    void SetUp() override
    {
        resetProcessState();
        parent = scene()->getRootSceneNode()->createChildSceneNode("sdvNode");
    }
    void TearDown() override { resetProcessState(); }

    sdvWorldTrs& registry() { return *sdvMainGlobals::Instance()->worldTrs; }

    Ogre::SceneNode* parent = nullptr;
};

// The shape fixture with a mesh manager registered as the program's (mu 0.24,
// the start world's), and the shapes a test makes owned until its end.
class ManagedShapeTest : public ShapeTest {
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        wexmu::setmu(0.24L);
        manager = std::make_unique<sdvMeshManager>(parent);
        sdvMainGlobals::Instance()->meshManager = manager.get();
    }
    void TearDown() override
    {
        sdvMainGlobals::Instance()->meshManager = nullptr;
        ShapeTest::TearDown();
    }

    std::unique_ptr<sdvMeshManager> manager;
    std::vector<std::unique_ptr<sdvShape>> owned;
};

// One engine vertex as read back from a shape's vertex buffer.
struct EngineVertex {
    Ogre::Vector3 position;
    Ogre::Vector3 normal;
    float u = 0, v = 0;
};

inline std::vector<EngineVertex> readVertices(const sdvShape& shape)
{
    const Ogre::VertexData* data = shape.subMesh->vertexData;
    std::vector<float> raw(data->vertexCount * sdvShape::kFloatsPerVertex);
    if (!raw.empty())
        shape.vertexBuffer->readData(0, raw.size() * sizeof(float), raw.data());
    std::vector<EngineVertex> out(data->vertexCount);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float* f = &raw[i * sdvShape::kFloatsPerVertex];
        out[i].position = Ogre::Vector3(f[0], f[1], f[2]);
        out[i].normal = Ogre::Vector3(f[3], f[4], f[5]);
        out[i].u = f[6];
        out[i].v = f[7];
    }
    return out;
}

// The mesh bounds hold every vertex of the buffer and are the box around them
// with the engine's padding, no more: the engine leaves out a shape whose box
// lies outside a view, and draws it whenever part of it lies inside.
inline ::testing::AssertionResult boundsFollowTheVertices(const sdvShape& shape)
{
    Ogre::AxisAlignedBox tight;
    for (const EngineVertex& v : readVertices(shape))
        tight.merge(v.position);
    const Ogre::AxisAlignedBox& bounds = shape.mesh->getBounds();
    if (tight.isNull())
        return ::testing::AssertionFailure() << "no vertices";
    const Ogre::Vector3 slack = (tight.getMaximum() - tight.getMinimum()) * 0.02f + Ogre::Vector3(1e-4f);
    if (!bounds.contains(tight) || !Ogre::AxisAlignedBox(tight.getMinimum() - slack, tight.getMaximum() + slack)
                                          .contains(bounds))
        return ::testing::AssertionFailure() << "bounds " << bounds << " around vertices " << tight;
    const float radius = (tight.getMaximum() - tight.getMinimum()).length() / 2;
    if (std::abs(shape.mesh->getBoundingSphereRadius() - radius) > 1e-4f * radius)
        return ::testing::AssertionFailure() << "sphere radius " << shape.mesh->getBoundingSphereRadius();
    return ::testing::AssertionSuccess();
}

inline std::vector<std::uint32_t> readIndices(const sdvShape& shape)
{
    const Ogre::IndexData* index = shape.subMesh->indexData;
    std::vector<std::uint32_t> out(index->indexCount);
    if (out.empty())
        return out;
    if (index->indexBuffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT) {
        index->indexBuffer->readData(0, out.size() * 4, out.data());
    } else {
        std::vector<std::uint16_t> narrow(out.size());
        index->indexBuffer->readData(0, narrow.size() * 2, narrow.data());
        out.assign(narrow.begin(), narrow.end());
    }
    return out;
}

// A square base of half-side h around the y axis, in world units.
inline std::vector<PlimoVector4> squareBase(long double h)
{
    return {PlimoVector4(h, 0, h), PlimoVector4(-h, 0, h), PlimoVector4(-h, 0, -h), PlimoVector4(h, 0, -h)};
}

inline std::vector<PlimoVector4> polygonBase(int points, long double radius)
{
    std::vector<PlimoVector4> out;
    for (int i = 0; i < points; ++i) {
        const long double a = 2 * 3.14159265358979323846L * i / points;
        out.emplace_back(radius * cosl(a), 0, radius * sinl(a));
    }
    return out;
}

// World length between two Klein points along a line through the origin.
inline long double worldLengthFromOrigin(const PlimoVector4& p)
{
    return sdvDistance2EDistance(sqrtl(p.plimosqlen()));
}
