// Deadworld: a cemetery added to whatever world stands, at the mu of that
// world. Four tomb fields of 36 slabs, laid out from the plaza hexagon: six
// steps of 30-degree world turns, four of them moving the world out along +z
// by twice the plaza's z around a field and back.
//
// Kept as intended: the fields keep the turns made after them (150, 120, 60
// and 30 degrees relative to the shapes that stood before), and the out and
// back moves have the same hyperbolic length whatever mu is in force.

#include "runtime/sdvListener.h"

#include "worlds/kit/districtGuard.h"
#include "worlds/trua/tombGrid.h"

void sdvListener::deadworld()
{
    std::vector<PlimoVector4> H, S;
    kitPlazaHexagon(H, S, false);
    const long double P3z = H[3].z;
    for (int s = 0; s <= 5; ++s) {
        const std::vector<PlimoVector4> F = S;
        if (s != 0) {
            kitMove(PlimoVector4(0, 0, -2 * P3z));
            if (s == 1)
                tumbas(F, 0, 700);
            else if (s == 2)
                tumbas(F, 0, 200);
            else if (s == 4)
                tumbas2(F, 0, 400);
            else if (s == 5)
                tumbas2(F, 0, 500);
            kitMove(PlimoVector4(0, 0, 2 * P3z));
        }
        kitTurn(30);
    }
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
