/*
 * Stacks rings of vertices on a base polygon, each made from the ring before it by a boost along
 * the axis and, for the axis 'y', a shift in x during the height rings. create converts and
 * measures the base, works out the shift of each point and appends the rings. draw and redraw then
 * project the vertices, update the collision outline and write the side faces, with draw alone
 * making texture coordinates and the mesh. Every ring keeps the base's point order and count,
 * which is how the next one finds its starting points.
 */
#include "shapes/kinds/sdvPyramid.h"

#include "geometry/hyperbolic.h"
#include "shapes/axisBoost.h"
#include "shapes/kinds/plainProjection.h"

#include <OgreVector.h>

#include <iostream>

namespace {
// Zero counts as positive, so a point at x = 0 is still shifted instead of staying behind.
float sideSign(long double v)
{
    const int s = signof(v);
    return s == 0 ? 1.0f : static_cast<float>(s);
}
} // namespace

sdvPyramid::sdvPyramid(std::string name, char axis, long double halfWidth, int height, int delta,
                       long double renderScale)
    : sdvExtrude(std::move(name), axis, halfWidth, height, delta, renderScale)
{
    typeName = "sdvPyramid";
}

void sdvPyramid::create()
{
    forgetOwedWork(); // the vertices are built anew
    total = 0;
    vertexCount = 0;
    const std::size_t n = std::min<std::size_t>(count, workingBase.size());
    // count is cut to the points really there, because the ring totals here and the collision
    // outline in draw and redraw use it later.
    count = static_cast<unsigned int>(n);
    if (baseInWorldUnits) {
        for (PlimoVector4& p : workingBase)
            p = eVector2SdvVector(PlimoVector4(p.x, p.y, p.z, 1));
        baseInWorldUnits = false;
    }
    generatedVertices.assign(workingBase.begin(), workingBase.begin() + static_cast<std::ptrdiff_t>(n));
    vertexCount = static_cast<int>(n);
    if (n == 0) {
        currentVertices.clear();
        return;
    }

    // Width of the base; only the axis 'y' looks past the first point.
    long double minX = workingBase[0].x, maxX = minX, minZ = workingBase[0].z, maxZ = minZ;
    // For the other axes the minimum and maximum stay at the first point, so the extent and the
    // shift derived from it are zero.
    if (axisLetter == 'y')
        for (std::size_t i = 1; i < n; ++i) {
            minX = std::min(minX, workingBase[i].x);
            maxX = std::max(maxX, workingBase[i].x);
            minZ = std::min(minZ, workingBase[i].z);
            maxZ = std::max(maxZ, workingBase[i].z);
        }
    const PlimoVector4 extent(maxX - minX, 0, maxZ - minZ);
    std::cout << "\n\nhooola pyramid" << extent << "\n";

    const bool rings = height > 0 && delta > 0;
    long double sideStep = 0; // the sideways move of one ring towards a point's x side
    if (rings) {
        PlimoVector4 perHeight = extent / static_cast<long double>(height);
        std::cout << "\n\nhooola pyramidIntrude" << perHeight << "\n";
        PlimoVector4 step = perHeight * -0.45L;
        step.w = 1;
        // With a base 0.8 wide in x and a height of 4, perHeight.x is 0.2, step.x is -0.09 and
        // sideStep is 0.09, so a point with a positive sign moves by +0.09 in each ring.
        sideStep = -step.x;
    }

    std::vector<Ogre::Vector2> signs;
    for (std::size_t i = 0; i < n; ++i) {
        signs.emplace_back(sideSign(workingBase[i].x), sideSign(workingBase[i].z));
        std::cout << "\n" << signs.back() << "\n";
    }
    // The third point is shifted towards negative x whatever its own sign; smaller bases have no
    // such point.
    if (n > 2)
        signs[2].x = -1;
    std::cout.flush();

    std::vector<sdvMatrix4> sideways(n);
    for (std::size_t i = 0; i < n; ++i)
        sideways[i].setTranslation(sideStep * signs[i].x, 0, 0);

    // Takes the last n vertices as the previous ring and appends n moved ones, so repeated calls
    // build on each other. The start is fixed before the first push, as the size grows in the
    // loop. For n = 4 a call adds 8 to total and 4 to vertexCount.
    const auto ring = [&](const sdvMatrix4& t, bool pushSideways) {
        const std::size_t start = generatedVertices.size() - n;
        for (std::size_t i = 0; i < n; ++i) {
            PlimoVector4 p = (t * generatedVertices[start + i]).divideW();
            if (pushSideways)
                p = (sideways[i] * p).divideW();
            generatedVertices.push_back(p);
        }
        total += 2 * count;
        vertexCount += static_cast<int>(count);
    };

    if (rings) {
        const sdvMatrix4 t =
            boostAlongAxis(axisLetter, eDistance2SdvDistance(wexmu::getmu() / static_cast<long double>(delta)));
        // A height of 2 with a delta of 3 gives six rings, each a third of getmu() further on in
        // world units.
        for (int h = 0; h < height; ++h)
            for (int d = 0; d < delta; ++d)
                ring(t, axisLetter == 'y');
    }
    // These rings need no height; they continue from the last ring, or from the base, straight
    // along the axis.
    if (fraction > 0 && delta > 0) {
        const sdvMatrix4 t = boostAlongAxis(axisLetter, eDistance2SdvDistance(fraction));
        for (int d = 0; d < delta; ++d)
            ring(t, false);
    }
    currentVertices = generatedVertices;
}

void sdvPyramid::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    projectPlainly(vertices(), renderPositions, renderScale);
    updateCollisionOutline(count);
    resizeEngineVertices(quadVertexCount());
    buildBandPositionsAndNormals(drawingSink());
    buildTexCoords();
    buildEngineMesh(parent, sceneManager, mat, quadTriangles());
}

void sdvPyramid::redraw(bool)
{
    projectPlainly(vertices(), renderPositions, renderScale);
    updateCollisionOutline(count);
    // The engine vertices keep the number that draw gave them; only their contents are written
    // again.
    buildBandPositionsAndNormals(MovingStreamLock(*this));
}
