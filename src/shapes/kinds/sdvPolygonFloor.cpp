/*
 * Builds a textured fan whose rim lies on the unit sphere after division by w. create converts the
 * base points, rescales all but the first and copies them to the vertices; draw projects those,
 * lays them out in slots and looks up a texture coordinate for each slot; redraw refreshes the
 * positions alone.
 */
#include "shapes/kinds/sdvPolygonFloor.h"

#include "geometry/hyperbolic.h"

#include <cmath>
#include <cstdio>
#include <iostream>

sdvPolygonFloor::sdvPolygonFloor(std::string shapeName, char axisChar, long double halfWidth, int h, int d,
                                 long double scale)
    : sdvFan(std::move(shapeName), axisChar, halfWidth, h, d, scale, "sdvPolygonFloor")
{
}

void sdvPolygonFloor::create()
{
    forgetOwedWork(); // the vertices are built anew
    triangles = 0;
    vertexCount = 0;
    std::printf("createFloor01\n");
    // The conversion overwrites workingBase, so the flag is cleared afterwards; otherwise another
    // create would convert the same points twice.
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
        // p is a reference, so the rescaled rim is kept in workingBase as well as in the generated
        // vertices.
        PlimoVector4& p = workingBase[j];
        if (j >= 1) {
            const long double r = sqrtl(p.x * p.x + p.y * p.y + p.z * p.z);
            // For p = (0.3, 0, 0.4), r is 0.5; a radius of 0.8 gives (0.48, 0, 0.64) with w = 0.8,
            // which divides to (0.6, 0, 0.8), of length 1. Without a positive radius the same
            // direction is stored with w = 1. A point at the origin has no direction and is left
            // alone.
            if (r > 0 && radius > 0)
                p = PlimoVector4(radius * p.x / r, radius * p.y / r, radius * p.z / r, radius);
            else if (r > 0)
                p = PlimoVector4(p.x / r, p.y / r, p.z / r, 1);
        }
        const long double reach = p.x * p.x + p.z * p.z;
        // This only prints; the point is added to the vertices either way.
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
    triangles = triangleCount(currentVertices.size());
    std::printf("createFloor06\n");
    std::fflush(stdout);
}

void sdvPolygonFloor::draw(Ogre::SceneNode* parent, Ogre::SceneManager* sceneManager)
{
    drawn = true;
    projectCurrentVertices(true);
    std::cout << "\n\nsdvPolygon\n" << renderPositions.size() << " " << texCoords.size() << "\n";

    layOutSlots();
    for (std::size_t i = 0; i < engineVertexCount(); ++i) {
        const std::size_t corner = slotVertex(i, renderPositions.size());
        // The slots that repeat a fan vertex all take that vertex's entry, so the centre's
        // coordinate appears once in every triangle.
        const Ogre::Vector2 t = corner < texCoords.size() ? texCoords[corner] : Ogre::Vector2::ZERO;
        setEngineTexCoord(i, t.x, t.y);
    }
    std::cout.flush();
    std::cout << "\n\n";
    std::cout.flush();
    std::cout << "\n\nsdvPolygon Faces:\n";

    buildFanMesh(parent, sceneManager);
    std::cout.flush();
}

void sdvPolygonFloor::redraw(bool depthMode)
{
    projectCurrentVertices(depthMode);
    rewriteSlots();
}
