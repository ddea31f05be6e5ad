#include "shapes/sdvExtrude.h"

#include "shapes/axisBoost.h"

#include "geometry/hyperbolic.h"

#include <cmath>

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
    std::size_t v = 0;
    for (std::size_t i = 0; i + 2 * n <= positions && v + 4 * n <= sink.size(); i += n) {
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
        // the band's centre through the quad's centre.
        for (std::size_t t = 0; t < n; ++t) {
            const std::size_t next = t + 1 < n ? t + 1 : 0;
            const Ogre::Vector4& a = r[i + t];
            const Ogre::Vector4& b = r[i + t + n];
            const Ogre::Vector4& c = r[i + next + n];
            const Ogre::Vector4& d = r[i + next];
            Ogre::Vector3 normal;
            if constexpr (withNormals) {
                const double qx = (static_cast<double>(a.x) + b.x + c.x + d.x) * 0.25;
                const double qy = (static_cast<double>(a.y) + b.y + c.y + d.y) * 0.25;
                const double qz = (static_cast<double>(a.z) + b.z + c.z + d.z) * 0.25;
                normal = Ogre::Vector3(static_cast<float>(qx - mx), static_cast<float>(qy - my),
                                       static_cast<float>(qz - mz));
                normal.normalise();
            }
            for (const Ogre::Vector4* corner : {&a, &b, &c, &d}) {
                float* out = sink.at(v++);
                out[0] = corner->x;
                out[1] = corner->y;
                out[2] = corner->z;
                if constexpr (withNormals) {
                    out[3] = normal.x;
                    out[4] = normal.y;
                    out[5] = normal.z;
                }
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
    projectCurrentVertices(depthMode);
    updateCollisionOutline(count);
    buildBandPositionsAndNormals(MovingStreamLock(*this));
}
