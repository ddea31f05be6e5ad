// The HTC towers of the start world: one exploding
// tower of height 100 over a twelve-cornered footprint, turned by 30 degrees
// and moved out along z by a fixed amount; the positions are never read.
// HTC's tower carries the question file "./sdvScripts/HTC.txt",
// HTCwithBricks' tower none. No net world turn.

#include "runtime/sdvListener.h"
#include "shapes/kinds/sdvExplode.h"
#include "worlds/kit/districtGuard.h"
#include "worlds/trua/axisExchange.h"

namespace {

// Footprint T: 0.9 times the plaza hexagon's table, notched; the magnitudes
// 0.3897108 and 0.3897117 differ in the seventh decimal, as written.
const double kFootprint[12][2] = {
    {-0.675, 0.3897108}, {-0.675, 0.009},      {-0.675, -0.3897117}, {-0.288, -0.5697117},
    {0, -0.7794225},     {0.288, -0.5697117},  {0.675, -0.3897108},  {0.675, 0.009},
    {0.675, 0.3897117},  {0.288, 0.5697117},   {0, 0.7794225},       {-0.288, 0.5697117},
};

// One tower; questionFile empty for none.
void htcTower(sdvListener& listener, long double angle, int id, const char* questionFile)
{
    std::vector<PlimoVector4> t;
    for (const auto& p : kFootprint)
        t.push_back(PlimoVector4(p[0], 0, p[1]));
    // The zero replacement: an exploding shape needs every x and z non-zero.
    std::vector<PlimoVector4> tPrime(t);
    for (PlimoVector4& p : tPrime) {
        if (p.x == 0)
            p.x = 0.01;
        if (p.z == 0)
            p.z = 0.01;
    }

    auto* tower = new sdvExplode(sdvListener::kitName("HTC1%i", id), 'y', 0.5L, 1, 1, 10.0L);
    listener.kitPrism(tower, "Sondravela/HTC01", 100, tPrime, true, 1, true, true);
    tower->questionFile = questionFile;
    tower->originRotate(PlimoVector4(0, 1, 0), 30);
    listener.kitTurn(angle);
    const long double z = tPrime[2].z;
    tower->translate(PlimoVector4(0, 0, 8 * z + 8 * z), "yzx");
    listener.kitRegister(tower);
    listener.kitTurn(-angle);
}

} // namespace

// The positions are accepted and not read (any list, even an empty one, gives
// the same tower), so no length guard is needed here.
void sdvListener::HTC(std::vector<PlimoVector4>, long double angle, int id)
{
    htcTower(*this, angle, id, "./sdvScripts/HTC.txt");
}

void sdvListener::HTCwithBricks(std::vector<PlimoVector4>, long double angle, int id)
{
    htcTower(*this, angle, id, "");
}
