// Deadworld: a cemetery added to whatever world stands, at the mu of that
// world. Four tomb fields of 36 slabs, laid out from the plaza hexagon: six
// steps of 30-degree world turns, four of them moving the world out along +z
// by twice the plaza's z around a field and back.
//
// Kept as intended: the fields keep the turns made after them (150, 120, 60
// and 30 degrees relative to the shapes that stood before), and the out and
// back moves have the same hyperbolic length whatever mu is in force.

#include "runtime/sdvListener.h"

#include "worlds/deadworld/tombFields.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/tombGrid.h"

void sdvListener::deadworld()
{
    std::vector<PlimoVector4> H, S;
    kitPlazaHexagon(H, S, false);
    placeTombFields(*this, S, H[3].z, 5, 30);
}

void sdvListener::tumbas2(std::vector<PlimoVector4> positions, long double angle, int id)
{
    if (!districtPositionsOk(positions, "tumbas2")) {
        kitTurn(angle); // the turn its callers undo
        return;
    }
    placeTombGrid(*this, "Tumbas%ioo%i", "Sondravela/tumbas01", angle, id, positions[3].z, "zxy");
    kitTurn(angle);
}
