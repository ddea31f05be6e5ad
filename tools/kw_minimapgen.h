#pragma once
// The minimap's and the compass's media, built by the media generator: the
// mesh "cuatrovientosNew.mesh" (a flat square that carries the compass rose,
// and the heading arrow under the arrow's own material) with the two
// pictures "kwMiniRose.png" and "kwMiniArrow.png", and the minimap's floor
// "sdvPisoRojo.mesh". Needs an engine root with an image codec; makes its own
// buffer manager.

#include <string>

void writeMinimapMedia(const std::string& folder);
