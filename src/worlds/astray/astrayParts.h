#pragma once
// What the Astray builders share: the pentagon of the tiling, the rain, and
// the two parts of the earlier builders (the first group of rooms and the
// ring of walls). All of them place by recorded world motions.

#include "runtime/sdvListener.h"

#include <vector>

namespace astray {

// The pentagon of the {5,4} tiling in world units (circumradius 1.36806).
std::vector<PlimoVector4> pentagon();

// Each point of the pentagon times f (w stays 1).
std::vector<PlimoVector4> scaled(const std::vector<PlimoVector4>& P, long double f);

// The rain "astrayPsys1" of the template "sdv/uglyLluvia" on the node
// "astrayPsysN1", without the rain's debug lines.
sdvListener::WorldPrologue rain();

// The sky box and the rain of the earlier builders.
void skyAndRain(sdvListener& l);

// The first group of the earlier builders, passes 0 to 5: the carpet of pass
// 0 with the viewer room; rooms, carpets and pads 1 to 5 (pads in passes 1
// and 2) with the muse room in pass 1, each with its rooms 31, 32 and 33,
// placed side degrees to either side. O is the outer pentagon, B the room base.
void firstGroup(sdvListener& l, const std::vector<PlimoVector4>& O, const std::vector<PlimoVector4>& B,
                long double side);

// The ring of 174 walls and three portal slabs at 12·mu: 180 world turns of
// 2 degrees, a full turn in all.
void wallRing(sdvListener& l);

// The carpet base (along z) and the pad base (on the ground) of half-width h·mu.
std::vector<PlimoVector4> carpetBase(long double h);
std::vector<PlimoVector4> padBase();

} // namespace astray
