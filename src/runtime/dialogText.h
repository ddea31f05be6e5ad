#pragma once
// The text rules of the dialog areas.

#include <OgreVector.h>

#include <cstddef>
#include <string>

// A text is shown in at most this many characters.
inline constexpr std::size_t kDialogTextLimit = 2999;

// What a dialog area shows of a text: "|" starts a new line, carriage
// returns and line feeds are dropped, everything else is kept; only the
// first kDialogTextLimit characters of the text are looked at.
std::string dialogCaption(const std::string& text);

// The whole content of a text file, NUL bytes left out, or nothing when it
// cannot be read.
bool readDialogFile(const std::string& path, std::string& contents);

// Whether the edge from a to b (render positions) crosses the viewer's line
// of sight (+x in the plane z = 0) strictly between 0.01 and range ahead.
bool edgeCrossesLineOfSight(const Ogre::Vector4& a, const Ogre::Vector4& b, float range);
