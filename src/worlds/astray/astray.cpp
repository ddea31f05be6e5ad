// The Astray world "astray": a labyrinth of pentagonal rooms on the {5,4}
// tiling around the viewer, three room steps deep. A room step turns the
// whole world about +Y and moves it one room across along -z, so the next
// room is always built at the Klein origin; every step is undone right after
// the room or loop it serves. Each room has a small centre marker, and a room
// is left out where an earlier marker already lies near the origin: paths
// that reach one place build one room there (61 rooms in all). Then the
// recorded transforms are reset and the ground disc is laid.
//
// Kept as intended: the markers stay visible; the level-3 markers carry the
// material of levels 1 and 2; the level-2 rooms run their base the other way
// round.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvExtrude.h"
#include "worlds/astray/astrayParts.h"

#include <cmath>
#include <iostream>

namespace {

const char* const kLevel12Material = "Sondravela/astrayDared01";
const char* const kLevel3Material = "Sondravela/astrayDared02";

int wrap5(int s)
{
    while (s > 4)
        s -= 5;
    while (s < 0)
        s += 5;
    return s;
}

// The room base from B, starting at index s, rising or falling.
std::vector<PlimoVector4> baseFrom(const std::vector<PlimoVector4>& B, int s, bool rising)
{
    std::vector<PlimoVector4> out;
    for (int n = 0; n < 5; ++n)
        out.push_back(B[static_cast<std::size_t>(wrap5(rising ? s + n : s - n))]);
    return out;
}

// The {5,4} computation printed before the build: the pentagon's corners and
// their Klein radii at the scale in force. Nothing reads it.
void printTiling()
{
    const double p = 5, q = 4;
    const double a = 3.14159265 / p, b = 3.14159265 / q;
    const double r = std::sqrt((std::cos(a) * std::cos(a) - std::sin(b) * std::sin(b)) / std::cos(a - b));
    const double f = 2 * r / (r * r + 1);
    const double F = f / 0.5;
    std::cout << "\nF, vector(0, f, 0): " << f << "\nF/MU: " << F << "\n";
    std::vector<PlimoVector4> corners = {PlimoVector4(0, F, 0)};
    for (int i = 1; i < p; ++i) {
        const PlimoVector4& c = corners.back();
        corners.push_back(PlimoVector4(c.x * std::cos(2 * a) + c.y * std::sin(2 * a),
                                       c.x * std::sin(-2 * a) + c.y * std::cos(2 * a), 0));
    }
    std::cout << "\ncorners: \n";
    for (const PlimoVector4& c : corners)
        std::cout << "\nVector(" << c.x << ", " << c.y << ")";
    std::cout << "\neDistance2SdvDistance corners:\n";
    for (PlimoVector4& c : corners) {
        c.x = eDistance2SdvDistance(c.x);
        c.y = eDistance2SdvDistance(c.y);
        std::cout << "\nVector(" << c.x << ", " << c.y << ")";
    }
    std::cout.flush();
}

} // namespace

void sdvListener::astray()
{
    worldName = "astray";
    walkFactor = 0.2f;
    metresPerUnit = 0.2f;

    if (!introGate(introPending.astray, 4)) {
        if (highEye) {
            highEye = false;
            eyeHeight = 1.5f;
        }
        printTiling();
        updateLoader();

        kitSkyBox("Sondravela/pskyast", 60);
        kitRain(astray::rain());
        wexmu::setmu(0.5L);

        const std::vector<PlimoVector4> P = astray::pentagon();
        const PlimoVector4 d(0, 0, 2 * P[1].z);
        const PlimoVector4 back(0, 0, P[1].z * (-2));
        std::vector<sdvExtrude*> markers;
        std::vector<PlimoVector4> B;
        updateLoader();

        // Builds the marker and the room of one position unless an earlier
        // marker lies closer to the origin than the threshold (a Klein radius).
        auto position = [&](const std::string& indices, const std::string& roomName, const char* material,
                            int start, bool rising, long double threshold) {
            B.clear();
            for (const PlimoVector4& p : P)
                B.push_back(p * 0.8);
            int near = 0;
            for (sdvExtrude* marker : markers)
                if (std::sqrt(marker->vertices().front().plimosqlen()) < threshold)
                    ++near;
            if (near != 0)
                return;
            const std::vector<PlimoVector4> X = {PlimoVector4(0, 0, 0), PlimoVector4(0.1, 0, 0),
                                                 PlimoVector4(0.1, 0, -0.1)};
            auto* marker = new sdvExtrude("Dupliquorva1Room" + indices, 'y', 0.5, 1, 1, 10);
            kitPrism(marker, kLevel12Material, 10, X, false, 1, false, true);
            kitRegister(marker);
            markers.push_back(marker);
            auto* room = new sdvExtrude(roomName, 'y', 0.5, 1, 1, 10);
            kitPrism(room, material, 10, baseFrom(B, start, rising), false, 1, false, true);
            kitRegister(room);
        };
        auto stepOut = [&](double angle) {
            kitTurn(angle);
            kitMove(d);
        };
        auto stepBack = [&](double angle) {
            kitMove(back);
            kitTurn(-angle);
        };

        // Levels 1 and 2.
        float first = 0;
        for (int i = 0; i < 5; ++i) {
            updateLoader();
            stepOut(first);
            position(kitName("-0%i", i), kitName("quorva1Room-0%i", i), kLevel12Material, i, true, 0.1L);
            float second = 36;
            for (int j = 0; j < 5; ++j) {
                stepOut(second);
                position(kitName("-0%i-0%i", i, j), kitName("quorva2Room-0%i-0%i", i, j), kLevel12Material,
                         j - i + 1, false, 0.1L);
                stepBack(second);
                second += 72;
            }
            stepBack(first);
            first += 72;
        }

        // Level 3, through the level-1 and level-2 positions again.
        first = 0;
        for (int i = 0; i < 5; ++i) {
            stepOut(first);
            float second = 36;
            for (int j = 0; j < 5; ++j) {
                stepOut(second);
                float third = 36;
                for (int k = 0; k < 5; ++k) {
                    stepOut(third);
                    position(kitName("-0%i-0%i-0%i", i, j, k), kitName("quorva2Room-0%i-0%i-0%i", i, j, k),
                             kLevel3Material, i - j + k, true, 0.5L);
                    stepBack(third);
                    third += 72;
                }
                stepBack(second);
                second += 72;
            }
            stepBack(first);
            first += 72;
        }

        sdvMainGlobals::Instance()->worldTrs->indentitySet();
    }

    kitGroundDisc(6.0f * static_cast<float>(wexmu::getmu()));
    footprintRequest = true;
}
