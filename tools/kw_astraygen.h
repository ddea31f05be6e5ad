#pragma once
// The Astray worlds' textures, written by the media generator: the rooms'
// wall ("kwAstrayWall.png", grey, tinted by each material) and the portal
// pads' and slabs' glow ("kwAstrayPortal.png"). Needs an engine root with an
// image codec.

#include <string>

void writeAstrayTextures(const std::string& folder);
