#pragma once
// The pages a user reads: the user manual, the help page, the four worlds'
// information cards and the intro of a world's first visit.

#include <string>

// Writes them into the folder out; the engine's image codec must be loaded.
void writeReadingMedia(const std::string& out);
