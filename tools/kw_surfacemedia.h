#pragma once
// The panel's icons and the street lamps' faces, written by the media
// generator: "kwIconHelicopter.png" (a helicopter seen from the side) and
// "kwIconFreeze.png" (a snowflake), light shapes with a dark rim on a clear
// ground that the button materials lay over their own colour, and
// "kwLanternFace.png", the lit pane of a lamp head. Needs an engine root with
// an image codec.

#include <string>

void writeSurfaceMedia(const std::string& folder);
