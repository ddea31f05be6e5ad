/*
 * Expands the vertices of a fan into separate engine vertices, three slots per triangle, so that a
 * slot number and the vertex count alone decide which render position goes where. Drawing sizes
 * the slots, fills them and builds the mesh from them, while a redraw only refills the slots that
 * are there. Both work from the render positions, which the derived shape has to project first.
 */
#include "shapes/kinds/sdvFan.h"

sdvFan::sdvFan(std::string shapeName, char axisChar, long double halfWidth, int h, int d, long double scale,
               std::string kindName)
    : axisLetter(axisChar), half(halfWidth), height(h), delta(d)
{
    name = std::move(shapeName);
    axis = axisChar;
    renderScale = scale;
    isCollide = false;
    typeName = std::move(kindName);
}

void sdvFan::setMat(std::string material) { mat = std::move(material); }
void sdvFan::setHeight(int h) { height = h; }
void sdvFan::setDelta(int d) { delta = d; }
void sdvFan::setTexRepeat(int repeat) { texRepeat = repeat; }

int sdvFan::setBaseManually(std::vector<PlimoVector4> points)
{
    basePolygon = points;
    workingBase = std::move(points);
    count = static_cast<int>(workingBase.size());
    return count;
}

void sdvFan::load(std::string, int, const char*) {}

std::size_t sdvFan::slotCount(std::size_t n)
{
    return 3 * static_cast<std::size_t>(triangleCount(n));
}

std::size_t sdvFan::slotVertex(std::size_t slot, std::size_t n)
{
    // With n = 5, slots 0 to 2 have s = 1 and give vertices 0, 1, 2. Slots 9 to 11 have s = 4,
    // where next wraps to 1, and since 4 is past n / 2 = 2 they give 0, 1, 4.
    const std::size_t s = slot / 3 + 1;
    const std::size_t next = s == n - 1 ? 1 : s + 1;
    switch (slot % 3) {
    case 0:
        return 0;
    case 1:
        return s <= n / 2 ? s : next;
    default:
        return s <= n / 2 ? next : s;
    }
}

void sdvFan::writeSlotPositions(const VertexSink& sink)
{
    const std::size_t n = renderPositions.size();
    for (std::size_t i = 0; i < sink.size(); ++i) {
        sink.position(i, renderPositions[slotVertex(i, n)]);
        sink.normal(i, Ogre::Vector3::UNIT_Y);
    }
}

void sdvFan::layOutSlots()
{
    resizeEngineVertices(slotCount(renderPositions.size()));
    writeSlotPositions(drawingSink());
}

void sdvFan::buildFanMesh(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    std::vector<std::uint32_t> indices(engineVertexCount());
    // No slot is shared between triangles, so the index list just counts up.
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint32_t>(i);
    buildEngineMesh(parent, sceneManager, mat, indices);
}

void sdvFan::rewriteSlots()
{
    if (slotCount(renderPositions.size()) != engineVertexCount())
        return; // the vertex lists no longer match the mesh drawn
    writeSlotPositions(MovingStreamLock(*this));
}
