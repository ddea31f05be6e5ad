/*
 * Raises a spine from the base's centroid and rebuilds the base around each spine point, one ring
 * per point. The base is converted only while its flag says world units, so a repeated create does
 * not convert it twice. The rings go to currentVertices in base order for the inherited drawing
 * code.
 */
#include "shapes/kinds/sdvExplode.h"

#include "geometry/hyperbolic.h"

sdvExplode::sdvExplode(std::string name, char axis, long double halfWidth, int height, int delta,
                       long double renderScale)
    : sdvExtrude(std::move(name), axis, halfWidth, height, delta, renderScale)
{
}

void sdvExplode::create()
{
    forgetOwedWork(); // the vertices are built anew
    total = 0;
    vertexCount = 0;
    count = static_cast<unsigned int>(workingBase.size());

    if (baseInWorldUnits) {
        for (PlimoVector4& p : workingBase)
            p = eVector2SdvVector(PlimoVector4(p.x, p.y, p.z, 1));
        baseInWorldUnits = false;
    }

    // The spine starts at the centroid's x and z, at height 0.
    long double meanX = 0, meanZ = 0;
    for (const PlimoVector4& p : workingBase) {
        const PlimoVector4 d = p.divideW();
        meanX += d.x;
        meanZ += d.z;
    }
    // An empty base skips the division by zero and leaves the spine at the origin.
    if (count > 0) {
        meanX /= count;
        meanZ /= count;
    }

    const int spineSteps = (axisLetter == 'y' && delta > 0 && height > 0) ? height * delta : 0;
    std::vector<PlimoVector4> spine{PlimoVector4(meanX, 0, meanZ, 1)};
    if (spineSteps > 0) {
        sdvMatrix4 up;
        up.setTranslation(0, eDistance2SdvDistance(wexmu::getmu() / static_cast<long double>(delta)), 0);
        for (int i = 0; i < spineSteps; ++i)
            spine.push_back((up * spine.back()).divideW());
    }

    // The boosts that rebuild base point k around a spine point.
    std::vector<sdvMatrix4> alongX(count), alongZ(count);
    for (unsigned int k = 0; k < count; ++k) {
        alongX[k].setTranslation(workingBase[k].x, 0, 0);
        alongZ[k].setTranslation(0, 0, workingBase[k].z);
    }

    generatedVertices.clear();
    // Height 2 and delta 3 give 7 spine points; a base of 5 then yields 35 vertices and a total of
    // 60, as the first ring closes no segment.
    for (std::size_t i = 0; i < spine.size(); ++i) {
        for (unsigned int k = 0; k < count; ++k)
            generatedVertices.push_back((alongZ[k] * (alongX[k] * spine[i]).divideW()).divideW());
        if (i > 0)
            total += 2 * count;
        vertexCount += static_cast<int>(count);
    }
    currentVertices = generatedVertices;
}
