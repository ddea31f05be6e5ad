#pragma once
// The cemetery's tomb fields around the plaza hexagon, shared by the Deadworld
// and its earlier variant: steps 0 to lastStep, each ending with a world turn
// of stepTurn degrees; at every step but the first the world moves out along
// +z by twice the plaza's z (P3z, the fourth hexagon point's z), the step's
// field (if it has one) is laid from the plaza positions S, and the world
// moves back.

#include "geometry/PlimoVector4.h"
#include "runtime/sdvListener.h"

#include <vector>

inline void placeTombFields(sdvListener& l, const std::vector<PlimoVector4>& S, long double P3z, int lastStep,
                            long double stepTurn)
{
    for (int s = 0; s <= lastStep; ++s) {
        const std::vector<PlimoVector4> F = S;
        if (s != 0) {
            l.kitMove(PlimoVector4(0, 0, -2 * P3z));
            if (s == 1)
                l.tumbas(F, 0, 700);
            else if (s == 2)
                l.tumbas(F, 0, 200);
            else if (s == 4)
                l.tumbas2(F, 0, 400);
            else if (s == 5)
                l.tumbas2(F, 0, 500);
            else if (s == 6)
                l.tumbas2(F, 0, 60);
            l.kitMove(PlimoVector4(0, 0, 2 * P3z));
        }
        l.kitTurn(stepTurn);
    }
}
