/*
 * Lists a fan's triangle corners as vertex indices.
 */
#include "shapes/kinds/fanLayout.h"

namespace fan {

std::vector<std::size_t> slotVertices(std::size_t n)
{
    std::vector<std::size_t> slots;
    // For n = 5 the triangles are 0 1 2, 0 2 3, 0 4 3 and 0 1 4.
    for (std::size_t s = 1; s < n; ++s) {
        const std::size_t next = s == n - 1 ? 1 : s + 1;
        if (s <= n / 2)
            slots.insert(slots.end(), {0, s, next});
        else
            slots.insert(slots.end(), {0, next, s});
    }
    return slots;
}

} // namespace fan
