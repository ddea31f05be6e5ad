#pragma once
// A tower whose cross-section stays the base polygon at every height: a spine
// rises from the base's centroid along y in equal boosts, and around every
// spine point the base is rebuilt by one x boost and one z boost per base
// point. Side faces, normals, texture coordinates and the engine mesh are the
// extrusion's; the kind also carries the extrusion's type name.

#include "shapes/sdvExtrude.h"

class sdvExplode : public sdvExtrude {
public:
    sdvExplode(std::string name, char axis, long double halfWidth, int height, int delta, long double renderScale);

    // Spine and rings. Only the axis 'y' builds a tower; another letter keeps
    // the base ring alone.
    void create() override;
};
