#include "shapes/kinds/sdvSquareTube.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/squareTubeLayout.h"

#include <cmath>
#include <cstdio>

sdvSquareTube::sdvSquareTube(std::string shapeName, char axisChar, long double halfSide, long double h, int d,
                             long double scale)
    : half(halfSide), height(h), delta(d)
{
    name = std::move(shapeName);
    axis = axisChar;
    renderScale = scale;
    typeName = "sdvSquareTube";
}

void sdvSquareTube::setBaseManually(PlimoVector4 a, PlimoVector4 b, PlimoVector4 c, PlimoVector4 d)
{
    basePolygon = {a, b, c, d};
    workingBase = basePolygon;
}

void sdvSquareTube::load(std::string, int, char*) {}

void sdvSquareTube::create()
{
    total = 0;
    vertexCount = 0;
    if (workingBase.size() != squareTube::kCorners) {
        const long double s = eDistance2SdvDistance(half);
        workingBase = {{-s, 0, s}, {-s, 0, -s}, {s, 0, -s}, {s, 0, s}};
    }
    generatedVertices = workingBase;
    vertexCount = static_cast<int>(squareTube::kCorners);

    const auto appendRing = [this](const sdvMatrix4& t) {
        const std::size_t ring = generatedVertices.size() - squareTube::kCorners;
        for (std::size_t k = 0; k < squareTube::kCorners; ++k)
            generatedVertices.push_back((t * generatedVertices[ring + k]).divideW());
        total += 8;
        vertexCount += static_cast<int>(squareTube::kCorners);
    };

    if (delta > 0) {
        const long double length = wexmu::getmu() / static_cast<long double>(delta);
        sdvMatrix4 t;
        t.setTranslation(0, eDistance2SdvDistance(length), 0);
        const int whole = static_cast<int>(std::floor(height));
        long double rest = height - whole;
        for (int h = 0; h < whole; ++h)
            for (int d = 0; d < delta; ++d)
                appendRing(t);
        // The whole part counts height units; the rest is taken as a world length.
        while (rest > length) {
            appendRing(t);
            rest -= length;
        }
        if (rest > 0.1L) {
            sdvMatrix4 last;
            last.setTranslation(0, eDistance2SdvDistance(rest), 0);
            appendRing(last);
        }
    }
    currentVertices = generatedVertices;
}

void sdvSquareTube::project()
{
    renderPositions.clear();
    for (PlimoVector4& v : currentVertices) {
        v = v.divideW();
        renderPositions.push_back(renderPosition(v, false, renderScale));
    }
}

void sdvSquareTube::writePositionsAndNormals()
{
    const auto positions = squareTube::positions(renderPositions);
    const auto normals = squareTube::planeNormals(positions);
    for (std::size_t v = 0; v < positions.size(); ++v) {
        setEnginePosition(v, Ogre::Vector4(positions[v].x, positions[v].y, positions[v].z, 1));
        setEngineNormal(v, normals[v / 4]);
    }
}

void sdvSquareTube::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    project();
    resizeEngineVertices(squareTube::segmentCount(renderPositions.size()) * squareTube::kVerticesPerSegment);
    writePositionsAndNormals();
    // The texture spans the tube once along its length, wrapped around it.
    const float o = 1.0f / static_cast<float>(height * delta);
    const std::size_t segments = engineVertexCount() / squareTube::kVerticesPerSegment;
    float u = 0;
    for (std::size_t s = 0; s < segments; ++s, u += o)
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t b = s * squareTube::kVerticesPerSegment + 4 * k;
            const float a = static_cast<float>(k) / 4, c = static_cast<float>(k + 1) / 4;
            setEngineTexCoord(b, a, u);
            setEngineTexCoord(b + 1, a, u + o);
            setEngineTexCoord(b + 2, c, u + o);
            setEngineTexCoord(b + 3, c, u);
        }
    buildEngineMesh(parent, sceneManager, "Sondravela/post", squareTube::quadTriangles(engineVertexCount()));
    std::printf("\nhello\n");
    std::fflush(stdout);
}

void sdvSquareTube::redraw(bool)
{
    project();
    if (squareTube::segmentCount(renderPositions.size()) * squareTube::kVerticesPerSegment != engineVertexCount())
        return;
    writePositionsAndNormals();
    uploadEngineVertices();
}
