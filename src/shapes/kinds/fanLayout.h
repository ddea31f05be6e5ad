#pragma once
// The triangle fan shared by the ground disc and the flat polygon: vertex 0 is
// the centre, vertices 1 ... n-1 the rim in fan order, and triangle s joins the
// centre, rim point s and the next one (the last closes on rim point 1). The
// triangles past the middle are laid out with the reversed winding.

#include <cstddef>
#include <vector>

namespace fan {

// The vertex index behind each slot, three slots per triangle, for n vertices.
std::vector<std::size_t> slotVertices(std::size_t n);

// Triangles of a fan of n vertices: n - 1, none below 2 vertices.
inline int triangleCount(std::size_t n) { return n < 2 ? 0 : static_cast<int>(n - 1); }

} // namespace fan
