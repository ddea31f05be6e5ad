// Projection of a shape's Klein vertices into render positions and the hand-built
// engine mesh that shows them.

#include "shapes/sdvShape.h"

#include "geometry/hyperbolic.h"
#include "shapes/enclosingBounds.h"
#include "shapes/kleinPoints.h"
#include "shapes/materialNormals.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#if defined(__SSE2__)
#include <emmintrin.h>
#include <xmmintrin.h>
#endif

namespace {

const char* const kMeshGroup = "Custom";

// Sends a shape's redrawn vertices from the buffer's shadow copy on to the
// engine's own copy when a view is about to draw the entity: the engine asks
// its listener about every object of a node inside the view, before anything
// is drawn.
class SendWhenSeen : public Ogre::MovableObject::Listener {
public:
    bool objectRendering(const Ogre::MovableObject* object, const Ogre::Camera*) override
    {
        if (!object->isVisible())
            return true;
        const Ogre::MeshPtr& mesh = static_cast<const Ogre::Entity*>(object)->getMesh();
        const Ogre::VertexData* data = mesh && mesh->getNumSubMeshes() > 0 ? mesh->getSubMesh(0)->vertexData : nullptr;
        if (data && data->vertexBufferBinding->isBufferBound(0))
            data->vertexBufferBinding->getBuffer(0)->suppressHardwareUpdate(false); // sends a rewrite not yet sent
        return true;
    }
};
SendWhenSeen sendWhenSeen;

// Where a point at infinite distance ends up: its direction at the cut length,
// or the origin when it has none.
Ogre::Vector4 atTheCut(long double x, long double y, long double z)
{
    const long double len = sqrtl(x * x + y * y + z * z);
    if (!(len > 0) || !std::isfinite(len))
        return Ogre::Vector4(0, 0, 0, 1);
    const long double s = sdvShape::kRenderCut / len;
    return Ogre::Vector4(static_cast<float>(x * s), static_cast<float>(y * s), static_cast<float>(z * s), 1);
}

// Scale, convert to single precision and cut back to the cut length. The
// scaling is done in double precision: its 53 bits are far more than the
// single-precision position keeps.
inline Ogre::Vector4 scaledAndCut(double x, double y, double z, double renderScale)
{
    x *= renderScale;
    y *= renderScale;
    z *= renderScale;
    Ogre::Vector3 p(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    // sqrt is monotonic and exact at 200, so the squared length rules out the
    // cut for most points without taking the root. What is left is longer than
    // the cut, too long for single precision, or not a number.
    const float sq = p.squaredLength();
    if (!(sq <= sdvShape::kRenderCut * sdvShape::kRenderCut)) {
        const float len = std::sqrt(sq);
        if (!std::isfinite(len))
            return atTheCut(x, y, z);
        if (len > sdvShape::kRenderCut) {
            p.normalise();
            p *= sdvShape::kRenderCut;
        }
    }
    return Ogre::Vector4(p.x, p.y, p.z, 1);
}

// The depth-factor projection: the point times its hyperbolic distance from
// the origin. With r the Klein length and c = 1/sqrt(1 - r^2), the distance
// acosh(c) = log(c + sqrt(c^2 - 1)) is log((1 + r) / sqrt(1 - r^2)), that is
// log((1 + r)^2 / (1 - r^2)) / 2: one logarithm and one square root, no
// cancellation near r = 0, and 1 - r^2 is taken in extended precision so that
// points near the rim keep their distance.
inline Ogre::Vector4 depthScaled(long double x, long double y, long double z, double renderScale)
{
    const long double rest = 1 - x * x - y * y - z * z;
    if (!(rest > 0))
        return atTheCut(x, y, z); // on or outside the unit ball: infinitely far
    const double dx = static_cast<double>(x), dy = static_cast<double>(y), dz = static_cast<double>(z);
    const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double d = 0.5 * std::log((1 + r) * (1 + r) / static_cast<double>(rest));
    if (!std::isfinite(d))
        return atTheCut(x, y, z);
    return scaledAndCut(dx * d, dy * d, dz * d, renderScale);
}

// The depth-factor projection of a run of Klein points, in two passes per
// block: the extended-precision pass keeps what the logarithm needs in double
// precision, and the double-precision pass then runs free of the x87 stack.
// A point the second pass cannot take (on or outside the ball, or 1 - r^2 so
// small that the logarithm's argument could pass the double range) is
// projected at once by depthScaled.
// Every render position is the one depthScaled gives.
class DepthProjector {
public:
    DepthProjector(Ogre::Vector4* out, double renderScale) : out_(out), scale_(renderScale) {}

    void operator()(std::size_t i, long double x, long double y, long double z)
    {
        // Compared in extended precision: the bound is a power of two, so
        // rounding to double keeps a rest at or above it there.
        const long double rest = 1 - x * x - y * y - z * z;
        if (!(rest >= kSmallestRest)) {
            out_[i] = depthScaled(x, y, z, scale_);
            return;
        }
        x_[held_] = static_cast<double>(x);
        y_[held_] = static_cast<double>(y);
        z_[held_] = static_cast<double>(z);
        rest_[held_] = static_cast<double>(rest);
        index_[held_] = i;
        ++held_;
    }

    void flush()
    {
        // The argument of the logarithm, (1 + r)^2 / (1 - r^2), two points at
        // a time where the processor has double pairs: square roots,
        // products and divisions are correctly rounded in either form.
        std::size_t k = 0;
#if defined(__SSE2__)
        const __m128d one = _mm_set1_pd(1);
        for (; k + 2 <= held_; k += 2) {
            const __m128d x = _mm_loadu_pd(x_ + k), y = _mm_loadu_pd(y_ + k), z = _mm_loadu_pd(z_ + k);
            const __m128d squared = _mm_add_pd(_mm_add_pd(_mm_mul_pd(x, x), _mm_mul_pd(y, y)), _mm_mul_pd(z, z));
            const __m128d onePlusR = _mm_add_pd(one, _mm_sqrt_pd(squared));
            _mm_storeu_pd(ratio_ + k, _mm_div_pd(_mm_mul_pd(onePlusR, onePlusR), _mm_loadu_pd(rest_ + k)));
        }
#endif
        for (; k < held_; ++k) {
            const double r = std::sqrt(x_[k] * x_[k] + y_[k] * y_[k] + z_[k] * z_[k]);
            ratio_[k] = (1 + r) * (1 + r) / rest_[k];
        }
        for (k = 0; k < held_; ++k) {
            const double d = 0.5 * std::log(ratio_[k]);
            out_[index_[k]] = scaledAndCut(x_[k] * d, y_[k] * d, z_[k] * d, scale_);
        }
        held_ = 0;
    }

    static constexpr std::size_t kBlock = 256;
    // (1 + r)^2 < 4, so above this the argument stays below 2^1002.
    static constexpr long double kSmallestRest = 0x1p-1000L;

private:
    Ogre::Vector4* out_;
    double scale_;
    std::size_t held_ = 0;
    double x_[kBlock], y_[kBlock], z_[kBlock], rest_[kBlock], ratio_[kBlock];
    std::size_t index_[kBlock];
};

// The box around render positions (no position is ever a NaN), and the
// origin with them when withOrigin; false when there is nothing to hold.
bool boxAround(const std::vector<Ogre::Vector4>& positions, bool withOrigin, float* low, float* high)
{
    const float far = std::numeric_limits<float>::max();
    const float start = withOrigin ? 0 : far;
    std::size_t i = 0;
#if defined(__SSE2__)
    __m128 lo = _mm_set1_ps(start), hi = _mm_set1_ps(-start);
    for (; i < positions.size(); ++i) {
        const __m128 p = _mm_loadu_ps(positions[i].ptr());
        lo = _mm_min_ps(lo, p);
        hi = _mm_max_ps(hi, p);
    }
    _mm_storeu_ps(low, lo);
    _mm_storeu_ps(high, hi);
#else
    for (int k = 0; k < 3; ++k) {
        low[k] = start;
        high[k] = -start;
    }
    for (; i < positions.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], positions[i][k]);
            high[k] = std::max(high[k], positions[i][k]);
        }
#endif
    return low[0] <= high[0];
}

} // namespace

Ogre::Vector4 sdvShape::renderPosition(const PlimoVector4& klein, bool depthFactor, long double renderScale)
{
    const double scale = static_cast<double>(renderScale);
    return depthFactor ? depthScaled(klein.x, klein.y, klein.z, scale)
                       : scaledAndCut(static_cast<double>(klein.x), static_cast<double>(klein.y),
                                      static_cast<double>(klein.z), scale);
}

void sdvShape::projectCurrentVertices(bool depthFactor)
{
    static const sdvMatrix4 identity;
    const bool owed = owedFrom != OwedFrom::nothing;
    if (!owed) // up to date: bring the vertices to w = 1 in place on the way
        for (PlimoVector4& p : currentVertices)
            if (p.w != 1)
                p = p.divideW();
    // Owed work is projected straight from the owed product and stays owed:
    // vertices() computes the same points when someone reads them.
    const sdvMatrix4& m = owed ? owedMatrix : identity;
    const std::vector<PlimoVector4>& from = owed ? owedSource() : currentVertices;
    renderPositions.resize(from.size());
    Ogre::Vector4* out = renderPositions.data();
    const double scale = static_cast<double>(renderScale);
    if (!depthFactor) {
        const auto flat = [out, scale](std::size_t i, long double x, long double y, long double z) {
            out[i] = scaledAndCut(static_cast<double>(x), static_cast<double>(y), static_cast<double>(z), scale);
        };
        forEachKleinPoint(m, from.data(), from.size(), flat);
        return;
    }
    DepthProjector project(out, scale);
    for (std::size_t start = 0; start < from.size(); start += DepthProjector::kBlock) {
        const std::size_t n = std::min(DepthProjector::kBlock, from.size() - start);
        forEachKleinPoint(m, from.data() + start, n, [&project, start](std::size_t i, long double x, long double y,
                                                                       long double z) { project(start + i, x, y, z); });
        project.flush();
    }
}

void sdvShape::updateCollisionOutline(std::size_t ringSize)
{
    if (!isCollide)
        return;
    collisionOutline.clear();
    if (axis != 'y')
        return;
    const std::size_t n = std::min(ringSize, renderPositions.size());
    collisionOutline.assign(renderPositions.begin(), renderPositions.begin() + n);
}

// A world added on top of another may bring shapes whose names are taken:
// the shape keeps its name, its engine objects get the first free suffix.
void sdvShape::chooseEngineName(Ogre::SceneManager* sceneManager)
{
    auto taken = [&](const std::string& base) {
        return Ogre::MeshManager::getSingleton().resourceExists(base + ".mesh", kMeshGroup) ||
               sceneManager->hasEntity(base) || sceneManager->hasSceneNode(base + "Node");
    };
    engineName.clear();
    if (!taken(name))
        return;
    std::string base;
    for (int n = 2; taken(base = name + "#" + std::to_string(n)); ++n) {
    }
    engineName = base;
    std::printf("\nshape %s: the name is taken in the engine, drawn as %s\n", name.c_str(), base.c_str());
    std::fflush(stdout);
}

void sdvShape::buildEngineMesh(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager,
                               const std::string& material, const std::vector<std::uint32_t>& triangles)
{
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists(kMeshGroup))
        groups.createResourceGroup(kMeshGroup);

    const std::size_t vertices = engineVertexCount();
    // The engine cannot make empty buffers; an empty shape keeps one unused slot.
    const std::size_t vertexSlots = std::max<std::size_t>(vertices, 1);
    const std::size_t indexSlots = std::max<std::size_t>(triangles.size(), 1);

    chooseEngineName(sceneManager);
    redrawOwed = false; // drawn from the vertices as they stand
    mesh = Ogre::MeshManager::getSingleton().createManual(meshName(), kMeshGroup);
    subMesh = mesh->createSubMesh();
    subMesh->useSharedVertices = false;

    auto* data = new Ogre::VertexData();
    subMesh->vertexData = data;
    data->vertexStart = 0;
    data->vertexCount = vertices;

    Ogre::VertexDeclaration* decl = data->vertexDeclaration;
    std::size_t offset = 0;
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += decl->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    decl->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    decl->sort();

    // Every redraw rewrites the positions and normals in place and keeps the
    // texture coordinates: the buffer's shadow copy in system memory takes the
    // writes, and the whole buffer goes up under a discarding lock on unlock,
    // so the engine never waits for the frame still drawing from it.
    vertexBuffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        decl->getVertexSize(0), vertexSlots, Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY_DISCARDABLE, true);
    std::vector<float> initial(vertexSlots * kFloatsPerVertex, 0.0f);
    std::copy(engineVertices.begin(), engineVertices.end(), initial.begin());
    vertexBuffer->writeData(0, vertexBuffer->getSizeInBytes(), initial.data(), true);
    data->vertexBufferBinding->setBinding(0, vertexBuffer);

    const bool wide = vertices > 65535;
    Ogre::IndexData* index = subMesh->indexData;
    index->indexStart = 0;
    index->indexCount = triangles.size();
    index->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        wide ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT, indexSlots,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    if (!triangles.empty()) {
        if (wide) {
            index->indexBuffer->writeData(0, triangles.size() * sizeof(std::uint32_t), triangles.data(), true);
        } else {
            const std::vector<std::uint16_t> narrow(triangles.begin(), triangles.end());
            index->indexBuffer->writeData(0, narrow.size() * sizeof(std::uint16_t), narrow.data(), true);
        }
    }

    setEnclosingBounds(mesh, engineVertices, kFloatsPerVertex);
    subMesh->setMaterialName(material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    mesh->load();

    entity = sceneManager->createEntity(entityName(), mesh);
    entity->setQueryFlags(queryFlags);
    entity->setVisibilityFlags(1);
    entity->setListener(&sendWhenSeen);
    sceneNode = parent->createChildSceneNode(nodeName(), Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    sceneNode->attachObject(entity);
}

sdvShape::MovingStreamLock::MovingStreamLock(sdvShape& shape)
    : VertexSink(nullptr, kFloatsPerVertex, 0), buffer_(shape.vertexBuffer.get()), mesh_(shape.mesh),
      positions_(shape.renderPositions)
{
    // The mesh holds the engine vertices draw() laid out.
    const std::size_t count = buffer_ ? std::min(buffer_->getNumVertices(), shape.engineVertexCount()) : 0;
    if (count == 0) {
        buffer_ = nullptr;
        return;
    }
    // The writes go to the shadow copy; the entity's listener sends it on.
    buffer_->suppressHardwareUpdate(true);
    // A normal lock: the texture coordinates between the positions stay.
    auto* base = static_cast<float*>(buffer_->lock(Ogre::HardwareBuffer::HBL_NORMAL));
    static_cast<VertexSink&>(*this) = VertexSink(base, kFloatsPerVertex, count, entityReadsNormals(shape.entity));
}

sdvShape::MovingStreamLock::~MovingStreamLock()
{
    if (!buffer_)
        return;
    // The bounds follow the vertices as drawn, so that the engine leaves a
    // shape out of every view it lies outside of.
    if (!measured_)
        measure();
    if (boxed_)
        setEnclosingBounds(mesh_, Ogre::AxisAlignedBox(low_[0], low_[1], low_[2], high_[0], high_[1], high_[2]));
    buffer_->unlock();
}

void sdvShape::MovingStreamLock::measure()
{
    measured_ = true;
    boxed_ = buffer_ && boxAround(positions_, clearedAny(), low_, high_);
}
