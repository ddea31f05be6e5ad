#pragma once
// The layout shared by the two square tube kinds: four corners per ring, and
// per segment (a pair of neighbouring rings) four faces of four engine
// vertices each, so every face keeps its own normals and texture coordinates.

#include "geometry/PlimoVector4.h"
#include "geometry/sdvMatrix4.h"

#include <OgreVector.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace squareTube {

inline constexpr std::size_t kCorners = 4;
inline constexpr std::size_t kVerticesPerSegment = 16;

// The square of half side d (Klein) across the axis letter, corners in ring
// order: 'x', 'z' and 'y' each their own, any other letter the last.
std::vector<PlimoVector4> square(char axis, long double d);

// Appends one ring: the last four vertices, in corner order, carried by t.
void appendRing(std::vector<PlimoVector4>& vertices, const sdvMatrix4& t);

// How the texture lies on the faces: wrapped around the tube (a quarter per
// face), or across each face with the length of the tube along its first or
// its second coordinate.
enum class TextureLayout { Wrapped, AlongFirst, AlongSecond };

// Texture coordinates of every engine vertex of the given segments, each
// segment stepping along the tube by step.
std::vector<Ogre::Vector2> texCoords(std::size_t segments, float step, TextureLayout layout);

// Segments that the render positions hold: one per ring start r = 0, 4, ...
// with r + 4 below the number of positions.
std::size_t segmentCount(std::size_t renderPositions);

// The render-position index behind engine vertex v of the layout.
std::size_t sourceIndex(std::size_t vertex);

// The positions of one segment's engine vertices, in layout order.
using Segment = Ogre::Vector3[kVerticesPerSegment];
void segmentPositions(const std::vector<Ogre::Vector4>& renderPositions, std::size_t segment, Segment& out);

// The normal of each face of a segment: normalised (face centre - segment
// centre), means taken in extended precision.
void centreNormals(const Segment& positions, Ogre::Vector3 (&normals)[4]);

// The normal of each face of a segment: the plane through the face's first
// three vertices, turned so that it does not point back to the centre of the
// segment's box.
void planeNormals(const Segment& positions, Ogre::Vector3 (&normals)[4]);

// None: no normals are worked out, and put is handed the zero vector.
enum class FaceNormals { Centre, Plane, None };

// Calls put(v, position, normal) for every engine vertex v of the segments
// that the render positions hold and that fit in the given number of engine
// vertices, each with the normal of its face.
template <class Put>
void forEachSegmentVertex(const std::vector<Ogre::Vector4>& renderPositions, std::size_t vertices,
                          FaceNormals faceNormals, Put&& put)
{
    const std::size_t segments = std::min(segmentCount(renderPositions.size()), vertices / kVerticesPerSegment);
    Segment positions;
    Ogre::Vector3 normals[4] = {Ogre::Vector3::ZERO, Ogre::Vector3::ZERO, Ogre::Vector3::ZERO,
                                Ogre::Vector3::ZERO};
    for (std::size_t s = 0; s < segments; ++s) {
        segmentPositions(renderPositions, s, positions);
        if (faceNormals == FaceNormals::Centre)
            centreNormals(positions, normals);
        else if (faceNormals == FaceNormals::Plane)
            planeNormals(positions, normals);
        for (std::size_t v = 0; v < kVerticesPerSegment; ++v)
            put(s * kVerticesPerSegment + v, positions[v], normals[v / 4]);
    }
}

// Two triangles per quad of four engine vertices.
std::vector<std::uint32_t> quadTriangles(std::size_t engineVertices);

} // namespace squareTube
