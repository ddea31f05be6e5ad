#include "shapes/sdvExtrude.h"

#include "shapes/axisBoost.h"

#include "geometry/hyperbolic.h"

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

sdvExtrude::sdvExtrude(std::string shapeName, char axisIn, long double halfWidth, int heightIn, int deltaIn,
                       long double scale)
    : axisLetter(axisIn), half(halfWidth), height(heightIn), delta(deltaIn)
{
    name = std::move(shapeName);
    axis = axisIn;
    renderScale = scale;
    typeName = "sdvExtrude";
}

// ---- Setters ------------------------------------------------------------------------

void sdvExtrude::setMat(std::string material)
{
    mat = std::move(material);
}

void sdvExtrude::setHeight(int h)
{
    height = h;
    fraction = 0;
}

sdvExtrude* sdvExtrude::setHeight(long double h)
{
    const long double whole = floorl(h);
    height = static_cast<int>(whole);
    fraction = h - whole;
    return this;
}

sdvExtrude* sdvExtrude::setHeight(double h)
{
    const double whole = std::floor(h);
    height = static_cast<int>(whole);
    fraction = static_cast<long double>(h - whole);
    return this;
}

sdvExtrude* sdvExtrude::setDelta(int d)
{
    delta = d;
    return this;
}

sdvExtrude* sdvExtrude::setTexPerFace(bool value)
{
    texPerFace = value;
    return this;
}

sdvExtrude* sdvExtrude::setTexRepeat(int repeat)
{
    texRepeat = repeat;
    return this;
}

sdvExtrude* sdvExtrude::setBaseManually(std::vector<PlimoVector4> points)
{
    basePolygon = points;
    workingBase = std::move(points);
    count = static_cast<unsigned int>(workingBase.size());
    return this;
}

void sdvExtrude::load(std::string, int, const char*) {}

// ---- Vertices -------------------------------------------------------------------------

void sdvExtrude::appendRing(const sdvMatrix4& t)
{
    const std::size_t start = generatedVertices.size() - count;
    for (std::size_t j = 0; j < count; ++j)
        generatedVertices.push_back((t * generatedVertices[start + j]).divideW());
    total += 2 * count;
    vertexCount += static_cast<int>(count);
}

void sdvExtrude::create()
{
    forgetOwedWork(); // the vertices are built anew
    total = 0;
    vertexCount = 0;
    const std::size_t n = std::min<std::size_t>(count, workingBase.size());
    count = static_cast<unsigned int>(n);
    if (baseInWorldUnits) {
        for (std::size_t i = 0; i < n; ++i) {
            const PlimoVector4& p = workingBase[i];
            workingBase[i] = eVector2SdvVector(PlimoVector4(p.x, p.y, p.z, 1));
        }
        baseInWorldUnits = false;
    }
    generatedVertices.assign(workingBase.begin(), workingBase.begin() + n);
    vertexCount = static_cast<int>(n);

    if (n > 0 && height > 0 && delta > 0) {
        const long double step = eDistance2SdvDistance(wexmu::getmu() / static_cast<long double>(delta));
        const sdvMatrix4 t = boostAlongAxis(axisLetter, step);
        for (int h = 0; h < height; ++h)
            for (int d = 0; d < delta; ++d)
                appendRing(t);
    }
    if (n > 0 && fraction > 0) {
        const sdvMatrix4 t2 = boostAlongAxis(axisLetter, eDistance2SdvDistance(fraction));
        for (int d = 0; d < delta; ++d)
            appendRing(t2);
    }
    currentVertices = generatedVertices;
}

// ---- Engine mesh -----------------------------------------------------------------------

std::size_t sdvExtrude::quadVertexCount() const
{
    const std::size_t n = count;
    if (n == 0 || renderPositions.size() < 2 * n)
        return 0;
    return (renderPositions.size() / n - 1) * n * 4; // one band per pair of whole neighbouring rings
}

namespace {

// The normals of a run of quads, made unit at once, each exactly as
// Ogre::Vector3::normalise makes it: the length sqrt((x x + y y) + z z), and
// when it is above zero every component times 1 / length.
struct UnitNormals {
    static constexpr std::size_t kRun = 64;
    alignas(16) float x[kRun];
    alignas(16) float y[kRun];
    alignas(16) float z[kRun];

    void makeUnit(std::size_t count)
    {
        std::size_t k = 0;
#if defined(__SSE2__)
        for (; k + 4 <= count; k += 4) {
            const __m128 vx = _mm_load_ps(x + k), vy = _mm_load_ps(y + k), vz = _mm_load_ps(z + k);
            const __m128 length =
                _mm_sqrt_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(vx, vx), _mm_mul_ps(vy, vy)), _mm_mul_ps(vz, vz)));
            const __m128 positive = _mm_cmpgt_ps(length, _mm_setzero_ps());
            const __m128 inverse = _mm_div_ps(_mm_set1_ps(1.0f), length);
            const auto scaled = [&](__m128 v) {
                return _mm_or_ps(_mm_and_ps(positive, _mm_mul_ps(v, inverse)), _mm_andnot_ps(positive, v));
            };
            _mm_store_ps(x + k, scaled(vx));
            _mm_store_ps(y + k, scaled(vy));
            _mm_store_ps(z + k, scaled(vz));
        }
#endif
        for (; k < count; ++k) {
            Ogre::Vector3 v(x[k], y[k], z[k]);
            v.normalise();
            x[k] = v.x;
            y[k] = v.y;
            z[k] = v.z;
        }
    }
};

} // namespace

template <bool withNormals>
std::size_t sdvExtrude::writeBands(const VertexSink& sink) const
{
    const std::size_t n = count;
    const std::size_t positions = renderPositions.size();
    if (n == 0 || positions < 2 * n)
        return 0;
    const Ogre::Vector4* r = renderPositions.data();
    // Sums and means of single-precision positions in double precision: a
    // handful of floats add up exactly there.
    struct Sum {
        double x = 0, y = 0, z = 0;
    };
    auto ringSum = [&](std::size_t start) {
        Sum s;
        for (std::size_t k = start; k < start + n; ++k) {
            s.x += r[k].x;
            s.y += r[k].y;
            s.z += r[k].z;
        }
        return s;
    };
    const double bandVertices = static_cast<double>(4 * n);
    Sum lower;
    if constexpr (withNormals)
        lower = ringSum(0);
    const VertexSink out = sink; // a copy of its own: none of the writes can change it
    UnitNormals normals;
    std::size_t v = 0;
    for (std::size_t i = 0; i + 2 * n <= positions && v + 4 * n <= out.size(); i += n) {
        // The band's 4n vertices hold every point of its two rings twice.
        double mx = 0, my = 0, mz = 0;
        if constexpr (withNormals) {
            const Sum upper = ringSum(i + n);
            mx = 2 * (lower.x + upper.x) / bandVertices;
            my = 2 * (lower.y + upper.y) / bandVertices;
            mz = 2 * (lower.z + upper.z) / bandVertices;
            lower = upper;
        }

        // Quad t: ring point t, its twin one ring up, the twin's neighbour,
        // the neighbour; the last quad closes the ring. Its normal runs from
        // the band's centre through the quad's centre. Neighbouring quads
        // share a ring point and its twin: each pair is summed once. The
        // normals of a run of quads are worked out first and made unit
        // together, then the run is written.
        const auto pair = [&](std::size_t t) {
            Sum s;
            s.x = static_cast<double>(r[i + t].x) + r[i + t + n].x;
            s.y = static_cast<double>(r[i + t].y) + r[i + t + n].y;
            s.z = static_cast<double>(r[i + t].z) + r[i + t + n].z;
            return s;
        };
        Sum firstPair, here;
        if constexpr (withNormals)
            here = firstPair = pair(0);
        for (std::size_t first = 0; first < n; first += UnitNormals::kRun) {
            const std::size_t quads = std::min(UnitNormals::kRun, n - first);
            if constexpr (withNormals) {
                for (std::size_t j = 0; j < quads; ++j) {
                    const std::size_t next = first + j + 1 < n ? first + j + 1 : 0;
                    const Sum there = next != 0 ? pair(next) : firstPair;
                    normals.x[j] = static_cast<float>((here.x + there.x) * 0.25 - mx);
                    normals.y[j] = static_cast<float>((here.y + there.y) * 0.25 - my);
                    normals.z[j] = static_cast<float>((here.z + there.z) * 0.25 - mz);
                    here = there;
                }
                normals.makeUnit(quads);
            }
            for (std::size_t j = 0; j < quads; ++j) {
                const std::size_t t = first + j, next = t + 1 < n ? t + 1 : 0;
                // Copies: the writes below may not be taken for writes to them.
                const Ogre::Vector4 a = r[i + t], b = r[i + t + n], c = r[i + next + n], d = r[i + next];
                const auto put = [&out, &normals, j](std::size_t at, const Ogre::Vector4& corner) {
                    float* vertex = out.at(at);
                    vertex[0] = corner.x;
                    vertex[1] = corner.y;
                    vertex[2] = corner.z;
                    if constexpr (withNormals) {
                        vertex[3] = normals.x[j];
                        vertex[4] = normals.y[j];
                        vertex[5] = normals.z[j];
                    }
                };
                put(v, a);
                put(v + 1, b);
                put(v + 2, c);
                put(v + 3, d);
                v += 4;
            }
        }
    }
    return v;
}

void sdvExtrude::buildBandPositionsAndNormals(const VertexSink& sink)
{
    std::size_t v = sink.takesNormals() ? writeBands<true>(sink) : writeBands<false>(sink);
    // Vertices the rings no longer reach (base points set after the mesh was
    // built) collapse to the origin.
    for (; v < sink.size(); ++v)
        sink.clear(v);
}

void sdvExtrude::buildTexCoords()
{
    const std::size_t n = count;
    const std::size_t vertices = engineVertexCount();
    if (n == 0 || vertices == 0)
        return;
    const std::size_t bands = vertices / (4 * n);
    // Only whole height units count; a shape of fractional height alone spreads
    // the texture over its bands instead of dividing by zero.
    const int units = delta * height;
    const float k = units != 0 ? static_cast<float>(texRepeat) / static_cast<float>(units)
                               : static_cast<float>(texRepeat) / static_cast<float>(bands);
    const float du = 1.0f / static_cast<float>(n);
    float e = 0;
    std::size_t v = 0;
    for (std::size_t b = 0; b < bands; ++b) {
        for (std::size_t t = 0; t < n; ++t) {
            if (texPerFace) {
                setEngineTexCoord(v++, e, 0);
                setEngineTexCoord(v++, e + k, 0);
                setEngineTexCoord(v++, e + k, 1);
                setEngineTexCoord(v++, e, 1);
            } else {
                const float u0 = static_cast<float>(t) * du;
                const float u1 = static_cast<float>(t + 1) * du;
                setEngineTexCoord(v++, u0, e);
                setEngineTexCoord(v++, u0, e + k);
                setEngineTexCoord(v++, u1, e + k);
                setEngineTexCoord(v++, u1, e);
            }
        }
        e += k;
        if (!texPerFace && e >= 1)
            e -= 1;
    }
}

std::vector<std::uint32_t> sdvExtrude::quadTriangles() const
{
    const std::size_t vertices = engineVertexCount();
    std::vector<std::uint32_t> out;
    out.reserve(vertices / 4 * 6);
    for (std::uint32_t b = 0; b + 3 < vertices; b += 4) {
        out.insert(out.end(), {b, b + 1, b + 2, b + 2, b + 3, b});
    }
    return out;
}

void sdvExtrude::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    projectCurrentVertices(true);
    updateCollisionOutline(count);
    resizeEngineVertices(quadVertexCount());
    buildBandPositionsAndNormals(drawingSink());
    buildTexCoords();
    buildEngineMesh(parent, sceneManager, mat, quadTriangles());
}

void sdvExtrude::redraw(bool depthMode)
{
    computeRedraw(depthMode, MovingStreamLock(*this));
}

void sdvExtrude::computeRedraw(bool depthMode, const VertexSink& sink)
{
    projectCurrentVertices(depthMode);
    updateCollisionOutline(count);
    buildBandPositionsAndNormals(sink);
}
