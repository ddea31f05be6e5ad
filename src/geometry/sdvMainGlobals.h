#pragma once
// The process-wide globals: the last frame time, the mesh manager, the single
// world-transform registry and the depth-mode flag. Created on first use and
// never deleted.

#include "geometry/sdvWorldTrs.h"

class sdvMeshManager;

class sdvMainGlobals {
public:
    static sdvMainGlobals* Instance();

    float frameTime = 0;                  // seconds since the previous world frame
    sdvMeshManager* meshManager = nullptr; // not owned
    sdvWorldTrs* worldTrs;                 // owned, never destroyed
    int unused = 0;
    bool depthMode = false;                // the "Explosion Distancia" toggle

private:
    sdvMainGlobals() : worldTrs(new sdvWorldTrs) {}
    sdvMainGlobals(const sdvMainGlobals&) = delete;
    sdvMainGlobals& operator=(const sdvMainGlobals&) = delete;
};
