#pragma once
// The layout shared by the two square tube kinds: four corners per ring, and
// per segment (a pair of neighbouring rings) four faces of four engine
// vertices each, so every face keeps its own normals and texture coordinates.

#include <OgreVector.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace squareTube {

inline constexpr std::size_t kCorners = 4;
inline constexpr std::size_t kVerticesPerSegment = 16;

// Segments that the render positions hold: one per ring start r = 0, 4, ...
// with r + 4 below the number of positions.
std::size_t segmentCount(std::size_t renderPositions);

// The render-position index behind engine vertex v of the layout.
std::size_t sourceIndex(std::size_t vertex);

// Positions of all segments' engine vertices, in layout order.
std::vector<Ogre::Vector3> positions(const std::vector<Ogre::Vector4>& renderPositions);

// One normal per face (4 per segment): normalised (face centre - segment
// centre), means taken in extended precision.
std::vector<Ogre::Vector3> centreNormals(const std::vector<Ogre::Vector3>& positions);

// One normal per face: the plane through the face's first three vertices,
// turned so that it does not point back to the centre of the segment's box.
std::vector<Ogre::Vector3> planeNormals(const std::vector<Ogre::Vector3>& positions);

// Two triangles per quad of four engine vertices.
std::vector<std::uint32_t> quadTriangles(std::size_t engineVertices);

} // namespace squareTube
