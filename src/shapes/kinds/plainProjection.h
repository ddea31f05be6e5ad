#pragma once
// The projection of the kinds that take neither the depth factor nor the cut
// at the render-cut length: every current vertex is brought to w = 1 in place
// and its render position is it times the render scale.

#include "geometry/PlimoVector4.h"

#include <OgreVector.h>

#include <vector>

void projectPlainly(std::vector<PlimoVector4>& currentVertices, std::vector<Ogre::Vector4>& renderPositions,
                    long double renderScale);
