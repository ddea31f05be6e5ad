#pragma once
// The meshes of the bundle, built by the media generator: the compass rose
// ("cuatrovientos.mesh", "cuatrovientosNew.mesh"), a red floor tile
// ("sdvPisoRojo.mesh"), the early grounds' base ("sdvBasebas.mesh") and the
// unit sphere of the Klein ball ("kleinSphere.mesh"). Needs an engine root;
// makes its own buffer manager.

#include <string>

void writeMeshes(const std::string& folder);
