#include "shapes/kinds/sdvPolygon.h"

#include "shapes/kinds/enclosingBounds.h"
#include "shapes/kinds/fanLayout.h"

#include <cstdio>

sdvPolygon::sdvPolygon(std::string shapeName, char axisChar, long double halfWidth, int h, int d, long double scale)
    : axisLetter(axisChar), half(halfWidth), height(h), delta(d)
{
    name = std::move(shapeName);
    axis = axisChar;
    renderScale = scale;
    isCollide = false;
    typeName = "sdvPolygon";
}

void sdvPolygon::setMat(std::string material) { mat = std::move(material); }
void sdvPolygon::setHeight(int h) { height = h; }
void sdvPolygon::setDelta(int d) { delta = d; }
void sdvPolygon::setTexRepeat(int repeat) { texRepeat = repeat; }

int sdvPolygon::setBaseManually(std::vector<PlimoVector4> points)
{
    basePolygon = points;
    workingBase = std::move(points);
    count = static_cast<int>(workingBase.size());
    return count;
}

void sdvPolygon::load(std::string, int, char*) {}

void sdvPolygon::create()
{
    triangles = 0;
    vertexCount = 0;
    baseInWorldUnits = false; // the points are Klein coordinates already
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), workingBase.size());
    generatedVertices.assign(workingBase.begin(), workingBase.begin() + static_cast<std::ptrdiff_t>(n));
    vertexCount = static_cast<int>(n);
    currentVertices = generatedVertices;
    triangles = fan::triangleCount(currentVertices.size());
}

void sdvPolygon::project()
{
    renderPositions.resize(currentVertices.size());
    for (std::size_t i = 0; i < currentVertices.size(); ++i) {
        currentVertices[i] = currentVertices[i].divideW();
        renderPositions[i] = renderPosition(currentVertices[i], false, renderScale);
    }
}

std::vector<Ogre::Vector3> sdvPolygon::writeSlots()
{
    const auto slots = fan::slotVertices(renderPositions.size());
    std::vector<Ogre::Vector3> positions;
    positions.reserve(slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Ogre::Vector4& p = renderPositions[slots[i]];
        setEnginePosition(i, p);
        setEngineNormal(i, Ogre::Vector3::UNIT_Y);
        positions.emplace_back(p.x, p.y, p.z);
    }
    return positions;
}

void sdvPolygon::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    project();
    resizeEngineVertices(fan::slotVertices(renderPositions.size()).size());
    const auto positions = writeSlots();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Ogre::Vector3 d = positions[i];
        d.normalise(); // a zero position stays zero
        setEngineTexCoord(i, d.x / 2 + 0.5f, d.z / 2 + 0.5f);
    }
    std::fflush(stdout);

    std::vector<std::uint32_t> indices(positions.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint32_t>(i);
    buildEngineMesh(parent, sceneManager, mat, indices);
    setEnclosingBounds(mesh, engineVertices, kFloatsPerVertex);
}

void sdvPolygon::redraw(bool)
{
    project();
    if (fan::slotVertices(renderPositions.size()).size() != engineVertexCount())
        return;
    writeSlots();
    uploadEngineVertices();
    setEnclosingBounds(mesh, engineVertices, kFloatsPerVertex);
}
