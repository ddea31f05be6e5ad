/*
 * Supplies the small steps from which a quarter is built: naming, swapping the outline's axes,
 * settling the shape, then drawing and registering it. The functions keep no state of their own
 * and work through the listener's scene and mesh managers.
 */
#include "worlds/trua/quarterRecipe.h"

#include "runtime/sdvListener.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <cstdio>

namespace quarterRecipe {

std::string formatName(const char* format, int value)
{
    // Names longer than 127 characters are cut off, not overrun.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

void exchangeAxes(std::vector<PlimoVector4>& points)
{
    // y serves as the temporary for the swap, so its incoming value is lost: (1, 5, 2) becomes (2,
    // 0, 1).
    for (PlimoVector4& p : points) {
        p.y = p.z;
        p.z = p.x;
        p.x = p.y;
        p.y = 0;
    }
}

void settle(sdvShape* shape, const PlimoVector4& centre)
{
    shape->setOpCenter(centre, true);
    shape->translate(PlimoVector4(0, 0, 0), "yxz");
}

void turnWorld(sdvListener& listener, long double degrees)
{
    listener.meshManager->originRotateAll(PlimoVector4(0, 1, 0), degrees, true);
}

void drawAndRegister(sdvListener& listener, sdvShape* shape)
{
    shape->draw(listener.shapeRootNode, listener.sceneManager);
    listener.meshManager->add(shape, shape->name, true);
}

bool hasFourthPoint(const std::vector<PlimoVector4>& positions, const char* builder)
{
    if (positions.size() >= 4)
        return true;
    std::printf("\n%s: needs at least four positions, got %zu: nothing built\n", builder, positions.size());
    std::fflush(stdout);
    return false;
}

} // namespace quarterRecipe
