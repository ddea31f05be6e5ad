/*
 * Sweeps four corners along an axis into rings, then fills the engine's vertex stream with the
 * side faces between them. create must run before draw: it converts the base and leaves the rings
 * in currentVertices, which draw and redraw project into renderPositions. draw sizes the stream
 * and writes positions, normals, texture coordinates and triangles, whereas redraw rewrites only
 * positions and normals. The setters just store values that create or draw reads later.
 */
#include "shapes/kinds/sdvAnySquareTube.h"

#include "geometry/hyperbolic.h"
#include "shapes/axisBoost.h"
#include "shapes/kinds/squareTubeLayout.h"


sdvAnySquareTube::sdvAnySquareTube(std::string shapeName, char axisChar, long double halfSide, int h, int d,
                                   long double scale)
    : axisLetter(axisChar), half(halfSide), height(h), delta(d)
{
    // These members belong to sdvShape, so they are assigned here and not in the initialiser list.
    name = std::move(shapeName);
    axis = axisChar;
    renderScale = scale;
    typeName = "sdvAnySquareTube";
}

sdvAnySquareTube* sdvAnySquareTube::setHalf(long double h)
{
    half = h;
    return this;
}

// height and delta feed both the ring count in create and the texture step in writeTexCoords, so a
// change needs create and then draw to keep the two in agreement.
sdvAnySquareTube* sdvAnySquareTube::setHeight(int h)
{
    height = h;
    return this;
}

sdvAnySquareTube* sdvAnySquareTube::setDelta(int d)
{
    delta = d;
    return this;
}

sdvAnySquareTube* sdvAnySquareTube::setTexPerFace(bool value)
{
    texPerFace = value;
    return this;
}

// Only draw writes texture coordinates, so a new value does not show on a redraw.
sdvAnySquareTube* sdvAnySquareTube::setTexRepeat(int repeat)
{
    texRepeat = repeat;
    return this;
}

void sdvAnySquareTube::setMat(std::string material)
{
    mat = std::move(material);
}

void sdvAnySquareTube::setBaseManually(PlimoVector4 a, PlimoVector4 b, PlimoVector4 c, PlimoVector4 d)
{
    basePolygon = {a, b, c, d};
    workingBase = basePolygon;
}

void sdvAnySquareTube::load(std::string, int, const char*) {}

void sdvAnySquareTube::create()
{
    forgetOwedWork(); // the vertices are built anew
    total = 0;
    vertexCount = 0;

    // A base without exactly four corners is replaced by a square that is already converted, hence
    // the cleared flag. half is read only here: once four corners exist, later calls reuse them.
    if (workingBase.size() != squareTube::kCorners) {
        workingBase = squareTube::square(axisLetter, eDistance2SdvDistance(half));
        baseInWorldUnits = false;
    } else if (baseInWorldUnits) {
        // The flag makes this conversion happen once; running it again on converted corners would
        // move them.
        for (PlimoVector4& p : workingBase)
            p = eVector2SdvVector(PlimoVector4(p.x, p.y, p.z, 1));
        baseInWorldUnits = false;
    }

    generatedVertices = workingBase;
    vertexCount = static_cast<int>(squareTube::kCorners);

    // At zero or below, the tube stays a single ring and the division by delta is not reached.
    if (height > 0 && delta > 0) {
        const sdvMatrix4 t =
            boostAlongAxis(axisLetter, eDistance2SdvDistance(wexmu::getmu() / static_cast<long double>(delta)));
        // The step is mu / delta, so delta rings make up one height unit. Height 3 and delta 4 add
        // 12 rings to the base: 52 vertices and a total of 96.
        for (int h = 0; h < height; ++h)
            for (int d = 0; d < delta; ++d) {
                squareTube::appendRing(generatedVertices, t);
                total += 8;
                vertexCount += static_cast<int>(squareTube::kCorners);
            }
    }
    currentVertices = generatedVertices;
}

void sdvAnySquareTube::writePositionsAndNormals(const VertexSink& sink)
{
    // The sink decides whether face normals are worked out at all.
    const auto faceNormals = sink.takesNormals() ? squareTube::FaceNormals::Centre : squareTube::FaceNormals::None;
    squareTube::forEachSegmentVertex(renderPositions, sink.size(), faceNormals,
                                     [&sink](std::size_t v, const Ogre::Vector3& p, const Ogre::Vector3& n) {
                                         sink.position(v, p.x, p.y, p.z);
                                         sink.normal(v, n);
                                     });
}

void sdvAnySquareTube::writeTexCoords()
{
    using squareTube::TextureLayout;
    const TextureLayout layout = !texPerFace        ? TextureLayout::Wrapped
                                 : axisLetter == 'x' ? TextureLayout::AlongFirst
                                                     : TextureLayout::AlongSecond;
    // The repeats are spread over all segments: 2 repeats over 3 height units of 4 rings advance
    // by 2 / 12 per segment.
    const float step = static_cast<float>(texRepeat) / static_cast<float>(delta * height);
    const auto coords =
        squareTube::texCoords(engineVertexCount() / squareTube::kVerticesPerSegment, step, layout);
    for (std::size_t v = 0; v < coords.size(); ++v)
        setEngineTexCoord(v, coords[v].x, coords[v].y);
}

void sdvAnySquareTube::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    // Projection comes first because the stream size is taken from renderPositions, and the sink
    // is requested only once the stream has that size.
    projectCurrentVertices(true);
    updateCollisionOutline(squareTube::kCorners);
    resizeEngineVertices(squareTube::segmentCount(renderPositions.size()) * squareTube::kVerticesPerSegment);
    writePositionsAndNormals(drawingSink());
    writeTexCoords();
    buildEngineMesh(parent, sceneManager, mat, squareTube::quadTriangles(engineVertexCount()));
}

void sdvAnySquareTube::redraw(bool depthMode)
{
    projectCurrentVertices(depthMode);
    redrawCollisionOutline();
    // A create since the last draw may have changed the ring count, and the mesh keeps its old
    // size until draw runs again.
    if (squareTube::segmentCount(renderPositions.size()) * squareTube::kVerticesPerSegment != engineVertexCount())
        return; // the vertex lists no longer match the mesh drawn
    // The lock is a temporary, so it lives until the call returns and covers the whole write.
    writePositionsAndNormals(MovingStreamLock(*this));
}

void sdvAnySquareTube::redrawCollisionOutline()
{
    if (!isCollide)
        return;
    collisionOutline.clear();
    const std::size_t n = renderPositions.size();
    if (axisLetter == 'y') {
        for (std::size_t i = 0; i < squareTube::kCorners && i < n; ++i)
            collisionOutline.push_back(renderPositions[i]);
        return;
    }
    if (n < squareTube::kCorners)
        return;
    const auto y = [&](std::size_t i) { return renderPositions[i].y; };
    std::size_t low = 0, high = 1;
    if (y(1) < y(0)) {
        low = 1;
        high = 0;
    }
    for (std::size_t first : {std::size_t(0), std::size_t(2)}) {
        const std::size_t a = y(first) >= y(first + 1) ? first : first + 1;
        const std::size_t b = a == first ? first + 1 : first;
        if (y(a) < y(high))
            high = a;
        if (y(b) < y(low))
            low = b;
    }
    // Corner numbers repeat every four vertices, so low + 4k is the same corner in ring k. With
    // low 0, high 1 and two rings, the outline takes vertices 0, 1, 4 and 5.
    for (std::size_t k = 0; low + 4 * k < n && high + 4 * k < n; ++k) {
        collisionOutline.push_back(renderPositions[low + 4 * k]);
        collisionOutline.push_back(renderPositions[high + 4 * k]);
    }
}
