#pragma once
// The furnished room's media, built by the media generator: the ten furniture
// models as mesh text files ("astint-*.ASE") and the textures of their
// materials and of the stormy sky box. Needs an engine root with an image
// codec loaded.

#include <string>

void writeInteriorMedia(const std::string& folder);
