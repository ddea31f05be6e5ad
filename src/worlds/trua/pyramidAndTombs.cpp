// The district builders' contract at work in its two smallest builders: the
// pyramid (balanced) and the tomb field (leaves the world turned by +angle).

#include "runtime/sdvListener.h"

#include "shapes/sdvExtrude.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/tombGrid.h"

void sdvListener::piramide(std::vector<PlimoVector4> positions, long double angle, int id)
{
    if (!districtPositionsOk(positions, "piramide"))
        return;
    const long double P3z = positions[3].z;
    std::vector<PlimoVector4> base = {PlimoVector4(2.7, 0, -2.7), PlimoVector4(2.7, 0, 2.7),
                                      PlimoVector4(-2.7, 0, 2.7), PlimoVector4(-2.7, 0, -2.7)};
    for (PlimoVector4& p : base)
        p = PlimoVector4(p.z, p.y, p.x);
    auto* shape = new sdvExtrude(kitName("pyramidA%i", id), 'y', 0.5, 1, 1, 10);
    kitPrism(shape, "Sondravela/piramide01", 40, base, false, 1, true, false);
    kitPlace(shape, angle, PlimoVector4(0, 0, 2.4 * P3z + 2 * P3z), "yxz");
}

void sdvListener::tumbas(std::vector<PlimoVector4> positions, long double angle, int id)
{
    if (!districtPositionsOk(positions, "tumbas")) {
        kitTurn(angle); // the turn its callers undo
        return;
    }
    const long double P3z = positions[3].z;
    placeTombGrid(*this, "Tumbas%ioo%i", "Sondravela/tumbas01", angle, id, P3z);
    kitTurn(angle);
}
