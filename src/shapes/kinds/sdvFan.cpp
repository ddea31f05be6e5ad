#include "shapes/kinds/sdvFan.h"

#include "shapes/kinds/enclosingBounds.h"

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

void sdvFan::load(std::string, int, char*) {}

std::vector<std::size_t> sdvFan::slotVertices(std::size_t n)
{
    std::vector<std::size_t> slots;
    for (std::size_t s = 1; s < n; ++s) {
        const std::size_t next = s == n - 1 ? 1 : s + 1;
        if (s <= n / 2)
            slots.insert(slots.end(), {0, s, next});
        else
            slots.insert(slots.end(), {0, next, s});
    }
    return slots;
}

void sdvFan::writeSlotPositions(const std::vector<std::size_t>& slots)
{
    for (std::size_t i = 0; i < slots.size(); ++i) {
        setEnginePosition(i, renderPositions[slots[i]]);
        setEngineNormal(i, Ogre::Vector3::UNIT_Y);
    }
}

std::vector<std::size_t> sdvFan::layOutSlots()
{
    const auto slots = slotVertices(renderPositions.size());
    resizeEngineVertices(slots.size());
    writeSlotPositions(slots);
    return slots;
}

void sdvFan::buildFanMesh(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    std::vector<std::uint32_t> indices(engineVertexCount());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint32_t>(i);
    buildEngineMesh(parent, sceneManager, mat, indices);
    setEnclosingBounds(mesh, engineVertices, kFloatsPerVertex);
}

void sdvFan::rewriteSlots()
{
    const auto slots = slotVertices(renderPositions.size());
    if (slots.size() != engineVertexCount())
        return; // the vertex lists no longer match the mesh drawn
    writeSlotPositions(slots);
    uploadEngineVertices();
    setEnclosingBounds(mesh, engineVertices, kFloatsPerVertex);
}
