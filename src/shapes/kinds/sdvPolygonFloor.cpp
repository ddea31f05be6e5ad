#include "shapes/kinds/sdvPolygonFloor.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/enclosingBounds.h"
#include "shapes/kinds/fanLayout.h"

#include <cmath>
#include <cstdio>
#include <iostream>

sdvPolygonFloor::sdvPolygonFloor(std::string shapeName, char axisChar, long double halfWidth, int h, int d,
                                 long double scale)
    : axisLetter(axisChar), half(halfWidth), height(h), delta(d)
{
    name = std::move(shapeName);
    axis = axisChar;
    renderScale = scale;
    isCollide = false;
    typeName = "sdvPolygonFloor";
}

void sdvPolygonFloor::setMat(std::string material) { mat = std::move(material); }
void sdvPolygonFloor::setHeight(int h) { height = h; }
void sdvPolygonFloor::setDelta(int d) { delta = d; }
void sdvPolygonFloor::setTexRepeat(int repeat) { texRepeat = repeat; }

int sdvPolygonFloor::setBaseManually(std::vector<PlimoVector4> points)
{
    basePolygon = points;
    workingBase = std::move(points);
    count = static_cast<int>(workingBase.size());
    return count;
}

void sdvPolygonFloor::load(std::string, int, char*) {}

void sdvPolygonFloor::create()
{
    triangles = 0;
    vertexCount = 0;
    std::printf("createFloor01\n");
    if (baseInWorldUnits) {
        for (PlimoVector4& p : workingBase)
            p = eVector2SdvVector(PlimoVector4(p.x, p.y, p.z, 1));
        baseInWorldUnits = false;
    }

    std::printf("createFloor02\n");
    // R is only the rim's w: any R > 0 puts the rim on the unit sphere once
    // divided by w. The second point's z (or x) is converted once more, as built.
    long double radius = 0;
    if (workingBase.size() > 1) {
        const PlimoVector4& second = workingBase[1];
        radius = eDistance2SdvDistance(second.z != 0 ? second.z : second.x);
    }

    std::printf("createFloor03\n");
    generatedVertices.clear();
    std::printf("createFloor03\n");
    for (std::size_t j = 0; j < workingBase.size(); ++j) {
        PlimoVector4& p = workingBase[j];
        if (j >= 1) {
            const long double r = sqrtl(p.x * p.x + p.y * p.y + p.z * p.z);
            if (r > 0 && radius > 0)
                p = PlimoVector4(radius * p.x / r, radius * p.y / r, radius * p.z / r, radius);
            else if (r > 0)
                p = PlimoVector4(p.x / r, p.y / r, p.z / r, 1);
        }
        const long double reach = p.x * p.x + p.z * p.z;
        if (reach > 1) {
            std::cout << "\n\n" << j << " " << reach << "  POLYGON GREATER THAN HYPOTENUSE!!!!\n\n";
            std::cout.flush();
        }
        generatedVertices.push_back(p);
    }

    std::printf("createFloor04\n");
    vertexCount = count;
    currentVertices.clear();
    std::printf("createFloor05\n");
    currentVertices = generatedVertices;
    triangles = fan::triangleCount(currentVertices.size());
    std::printf("createFloor06\n");
    std::fflush(stdout);
}

std::vector<Ogre::Vector3> sdvPolygonFloor::writeSlots()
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

void sdvPolygonFloor::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    projectCurrentVertices(true);
    std::cout << "\n\nsdvPolygon\n" << renderPositions.size() << " " << texCoords.size() << "\n";

    const auto slots = fan::slotVertices(renderPositions.size());
    resizeEngineVertices(slots.size());
    writeSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Ogre::Vector2 t = slots[i] < texCoords.size() ? texCoords[slots[i]] : Ogre::Vector2::ZERO;
        setEngineTexCoord(i, t.x, t.y);
    }
    std::cout.flush();
    std::cout << "\n\n";
    std::cout.flush();
    std::cout << "\n\nsdvPolygon Faces:\n";

    std::vector<std::uint32_t> indices(slots.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint32_t>(i);
    buildEngineMesh(parent, sceneManager, mat, indices);
    setEnclosingBounds(mesh, engineVertices, kFloatsPerVertex);
    std::cout.flush();
}

void sdvPolygonFloor::redraw(bool depthMode)
{
    projectCurrentVertices(depthMode);
    if (fan::slotVertices(renderPositions.size()).size() != engineVertexCount())
        return;
    writeSlots();
    uploadEngineVertices();
    setEnclosingBounds(mesh, engineVertices, kFloatsPerVertex);
}
