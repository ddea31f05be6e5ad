/*
 * Normalises vertices and derives scaled float positions from them, index for index.
 */
#include "shapes/kinds/plainProjection.h"

void projectPlainly(std::vector<PlimoVector4>& currentVertices, std::vector<Ogre::Vector4>& renderPositions,
                    long double renderScale)
{
    renderPositions.resize(currentVertices.size());
    for (std::size_t i = 0; i < currentVertices.size(); ++i) {
        PlimoVector4& p = currentVertices[i];
        p = p.divideW();
        // The scale goes into the render copy only, so repeated calls do not compound it.
        renderPositions[i] = Ogre::Vector4(static_cast<float>(p.x * renderScale), static_cast<float>(p.y * renderScale),
                                           static_cast<float>(p.z * renderScale), 1);
    }
}
