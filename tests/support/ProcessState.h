#pragma once
// The state the system keeps for the whole process rather than in an object a
// test owns: the scale mu and the globals (the world-transform registry, the
// last frame time, the depth mode, the mesh manager). A test that builds a
// world, walks or changes mu leaves them behind for the next test of the same
// process; fixtures put them back as a fresh process starts with them.

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"

inline void resetProcessState()
{
    wexmu::setmu(0.5L);
    sdvMainGlobals* g = sdvMainGlobals::Instance();
    *g->worldTrs = sdvWorldTrs();
    g->frameTime = 0;
    g->meshManager = nullptr;
    g->unused = 0;
    g->depthMode = false;
}
