#pragma once
// The Ombra district's media, written by the media generator: the eight mesh
// text files of its buildings, cars and promoter ("habitacional03.ASE",
// "negocios01.ASE", "ovni01.ASE", "pantos01.ASE", "fabrica01.ASE",
// "navecoche01.ASE", "buick01.ase", "promoter01.ASE"), modelled around the
// origin with y up, and the textures of its materials (facades, the car
// texture). Needs an engine root with an image codec.

#include <string>

void writeOmbraMedia(const std::string& folder);
