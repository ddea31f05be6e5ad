#pragma once
// Pages a user reads, drawn into textures: a light sheet with a dark rim, a
// title across its top and, below it, one or more columns of entries, each
// word-wrapped to its column. The letters are DejaVu Sans rasterised through
// FreeType (the title and the entries' terms in its bold face).

#include "kw_mediawrite.h"

#include <string>
#include <vector>

namespace kwmedia {

// One entry of a column: a heading across the column, or a term (a key, a
// button's caption; may be empty) followed by its text, wrapped with a
// hanging indent at the column's term width; a term wider than that room
// has its text run in after it.
struct PageEntry {
    std::string term, text;
    bool heading = false;
};

struct PageColumn {
    int termWidth = 0; // pixels kept for the terms; 0: the text starts at the left
    std::vector<PageEntry> entries;
};

struct PageText {
    std::string title;
    std::vector<PageColumn> columns; // side by side, of equal width
};

struct PageStyle {
    int width = 512, height = 512; // pixels
    int titleSize = 32, bodySize = 18; // pixel heights of the letters
    int margin = 24;                   // pixels inside the rim
    // Room left clear above the title and at its left, where something of
    // the program's own lies over the page's corner.
    int headroom = 0, titleIndent = 0;
    Rgba paper{244, 240, 228, 255}, ink{24, 24, 32, 255}, titleInk{30, 60, 120, 255}, rim{50, 50, 60, 255};
};

// Draws the page (row 0 at the top) and writes it to path through the
// engine's codec. Throws std::runtime_error when a font cannot be read or a
// text does not fit on the page.
void writeTextPage(const std::string& path, const PageText& text, const PageStyle& style);

} // namespace kwmedia
