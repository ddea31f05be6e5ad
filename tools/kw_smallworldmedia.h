#pragma once
// The media of the small worlds, built by the media generator: the mesh text
// files of the Tessels statue ("cutichico.ase") and of the Ryleh tower
// ("rylehtower0102.ASE"), modelled around the origin with y up, and the
// textures of the Urania hall. Needs an engine root with an image codec.

#include <string>

void writeSmallWorldMedia(const std::string& folder);
