#pragma once
// The Garden worlds' textures: rusted stems, the smoke's puff, the sky's six
// faces and the floor texture (a TGA file).

#include <string>

// Writes them into the folder out; the engine's image codec must be loaded.
void writeGardenMedia(const std::string& out);
