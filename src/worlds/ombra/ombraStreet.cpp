// One street of the Ombra district: the plaza worlds' lamp-lit street under
// the district's names. The callers turn the world by 60 degrees before each
// of the six streets; the street itself never moves the world.

#include "runtime/sdvListener.h"

#include "worlds/kit/districtGuard.h"

void sdvListener::createOmbraStreet(std::vector<PlimoVector4> hexagon, int side)
{
    if (!districtPositionsOk(hexagon, "createOmbraStreet"))
        return;
    kitLampStreet(hexagon, side, {"OmbraCube%i%i", "Ombrapavement1%i", "Ombrapavement2%i"}, true);
}
