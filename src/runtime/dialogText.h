#pragma once
// The text rules of the dialog areas.

#include <OgreVector.h>

#include <cstddef>
#include <string>

// A text is shown in at most this many bytes of it.
inline constexpr std::size_t kDialogTextLimit = 2999;

// Whether text is well-formed UTF-8: every character in its shortest form,
// no surrogate halves, nothing beyond U+10FFFF.
bool isUtf8(const std::string& text);

// What a dialog area shows of a text, always valid UTF-8: "|" starts a new
// line, carriage returns and line feeds are dropped, everything else is
// kept. A text that is not UTF-8 is read as Latin-1, a byte a character.
// Only the first kDialogTextLimit bytes of the text are looked at, fewer
// when that cut would fall inside a UTF-8 character.
std::string dialogCaption(const std::string& text);

// The whole content of a text file, NUL bytes left out, or nothing when it
// cannot be read.
bool readDialogFile(const std::string& path, std::string& contents);

// Whether the edge from a to b (render positions) crosses the viewer's line
// of sight (+x in the plane z = 0) strictly between 0.01 and range ahead.
bool edgeCrossesLineOfSight(const Ogre::Vector4& a, const Ogre::Vector4& b, float range);
