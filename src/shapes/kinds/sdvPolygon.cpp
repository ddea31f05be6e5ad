/*
 * Draws the given base points as a fan without converting them. create copies the points into the
 * vertex lists, draw projects them, lays them out in slots, adds texture coordinates and builds
 * the mesh, and redraw repeats just the projection and the slot positions.
 */
#include "shapes/kinds/sdvPolygon.h"

#include <cstdio>

sdvPolygon::sdvPolygon(std::string shapeName, char axisChar, long double halfWidth, int h, int d, long double scale)
    : sdvFan(std::move(shapeName), axisChar, halfWidth, h, d, scale, "sdvPolygon")
{
}

void sdvPolygon::create()
{
    forgetOwedWork(); // the vertices are built anew
    triangles = 0;
    vertexCount = 0;
    baseInWorldUnits = false; // the points are Klein coordinates already
    // A negative count becomes 0 and one beyond the list is cut to its size, so the copy below
    // stays in range.
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), workingBase.size());
    generatedVertices.assign(workingBase.begin(), workingBase.begin() + static_cast<std::ptrdiff_t>(n));
    vertexCount = static_cast<int>(n);
    currentVertices = generatedVertices;
    triangles = triangleCount(currentVertices.size());
}

void sdvPolygon::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    projectCurrentVertices(false);
    layOutSlots();
    for (std::size_t i = 0; i < engineVertexCount(); ++i) {
        const Ogre::Vector4& p = renderPositions[slotVertex(i, renderPositions.size())];
        Ogre::Vector3 d(p.x, p.y, p.z);
        d.normalise(); // a zero position stays zero
        // Maps a direction from -1 ... 1 to 0 ... 1: (1, 0, 0) gives (1, 0.5), and a zero position
        // gives the middle, (0.5, 0.5).
        setEngineTexCoord(i, d.x / 2 + 0.5f, d.z / 2 + 0.5f);
    }
    std::fflush(stdout);
    buildFanMesh(parent, sceneManager);
}

void sdvPolygon::redraw(bool)
{
    projectCurrentVertices(false);
    rewriteSlots();
}
