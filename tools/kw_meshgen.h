#pragma once
// The meshes of the bundle, built by the media generator: the compass rose
// of the title scene ("cuatrovientos.mesh"), the unit sphere of the Klein
// ball ("kleinSphere.mesh") and the early grounds' base ("sdvBasebas.mesh").
// Needs an engine root; makes its own buffer manager. The minimap's meshes:
// kw_minimapgen.h.

#include <string>

void writeMeshes(const std::string& folder);
