/*
 * Extrudes a four-cornered base along y into a stack of rings and draws the segments between
 * neighbouring rings. create chooses the base and appends rings for the whole height units, then
 * for the length left over. draw projects the vertices, sizes the engine vertices by the number of
 * segments, fills them and builds the mesh; redraw writes into the same vertices again. The vertex
 * list must hold whole rings in corner order, since the segments are counted from its length.
 */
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

void sdvSquareTube::load(std::string, int, const char*) {}

void sdvSquareTube::create()
{
    forgetOwedWork(); // the vertices are built anew
    total = 0;
    vertexCount = 0;
    // A base of any other size, an empty one included, is replaced by a square made from half,
    // converted from a world distance. Points from setBaseManually are used as given, with no
    // conversion.
    if (workingBase.size() != squareTube::kCorners)
        workingBase = squareTube::square('y', eDistance2SdvDistance(half));
    generatedVertices = workingBase;
    vertexCount = static_cast<int>(squareTube::kCorners);

    const auto appendRing = [this](const sdvMatrix4& t) {
        squareTube::appendRing(generatedVertices, t);
        total += 8;
        vertexCount += static_cast<int>(squareTube::kCorners);
    };

    // Without a positive delta there is no ring length to divide by, and the tube stays a single
    // ring.
    if (delta > 0) {
        const long double length = wexmu::getmu() / static_cast<long double>(delta);
        sdvMatrix4 t;
        t.setTranslation(0, eDistance2SdvDistance(length), 0);
        // For a height of 2.5 and a delta of 2, whole is 2 and gives four rings, leaving a rest of
        // 0.5. If getmu() were 1, length would be 0.5 as well; the rest is not greater, so the
        // loop below adds nothing and the last ring covers it.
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
        // A remainder of 0.1 or less adds no ring, so the tube can end that much short.
        if (rest > 0.1L) {
            sdvMatrix4 last;
            last.setTranslation(0, eDistance2SdvDistance(rest), 0);
            appendRing(last);
        }
    }
    currentVertices = generatedVertices;
}

void sdvSquareTube::writePositionsAndNormals(const VertexSink& sink)
{
    // Plane normals are worked out only for a sink that takes them.
    const auto faceNormals = sink.takesNormals() ? squareTube::FaceNormals::Plane : squareTube::FaceNormals::None;
    squareTube::forEachSegmentVertex(renderPositions, sink.size(), faceNormals,
                                     [&sink](std::size_t v, const Ogre::Vector3& p, const Ogre::Vector3& n) {
                                         sink.position(v, p.x, p.y, p.z);
                                         sink.normal(v, n);
                                     });
}

void sdvSquareTube::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    projectCurrentVertices(false);
    // The size has to be set before the sink is filled, because the writing is bounded by the
    // sink's size.
    resizeEngineVertices(squareTube::segmentCount(renderPositions.size()) * squareTube::kVerticesPerSegment);
    writePositionsAndNormals(drawingSink());
    // The texture spans the tube once along its length, wrapped around it.
    const float step = 1.0f / static_cast<float>(height * delta);
    // A height of 2 with a delta of 4 makes eight segments, so step is 0.125, one segment's share
    // of the texture.
    const auto coords = squareTube::texCoords(engineVertexCount() / squareTube::kVerticesPerSegment, step,
                                              squareTube::TextureLayout::Wrapped);
    for (std::size_t v = 0; v < coords.size(); ++v)
        setEngineTexCoord(v, coords[v].x, coords[v].y);
    buildEngineMesh(parent, sceneManager, "Sondravela/post", squareTube::quadTriangles(engineVertexCount()));
    std::printf("\nhello\n");
    std::fflush(stdout);
}

void sdvSquareTube::redraw(bool)
{
    projectCurrentVertices(false);
    // If create has changed the number of rings since the last draw, the new positions do not fit
    // the mesh on screen, which is then left as it is.
    if (squareTube::segmentCount(renderPositions.size()) * squareTube::kVerticesPerSegment != engineVertexCount())
        return;
    writePositionsAndNormals(MovingStreamLock(*this));
}
