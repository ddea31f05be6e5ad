/*
 * Lays out a page of text in memory and hands the finished pixels to the image writer.
 * drawTextPage paints the sheet, then the title, then each column from top to bottom; wrap breaks
 * an entry into lines by measuring them with the same Typeface that draws them. A Typeface blends
 * FreeType's glyph bitmaps into the shared canvas and needs its Library alive throughout.
 * Failures, including text that runs past the bottom, are thrown as exceptions, so a page that
 * cannot be drawn never reaches the writer.
 */
#include "kw_textpage.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace kwmedia {

namespace {

// UTF-8 to code points; a malformed byte stands for itself.
std::vector<char32_t> codePoints(const std::string& s)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes the lead byte announces; a stray continuation byte
        // falls to 0 and is taken as it is.
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
        // C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = i + extra < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // After a broken sequence only the lead byte is consumed, so the bytes behind it are
        // decoded afresh and none is lost.
        out.push_back(ok ? cp : c);
        i += ok ? extra + 1 : 1;
    }
    return out;
}

// Owns the FreeType instance. It cannot be copied, since two owners would release the same handle
// twice.
class Library {
public:
    Library()
    {
        if (FT_Init_FreeType(&library_))
            throw std::runtime_error("FreeType cannot start");
    }
    ~Library() { FT_Done_FreeType(library_); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    FT_Library get() const { return library_; }

private:
    FT_Library library_ = nullptr;
};

// One face at one pixel size.
class Typeface {
public:
    Typeface(const Library& library, const char* path, int size)
    {
        if (FT_New_Face(library.get(), path, 0, &face_))
            throw std::runtime_error(std::string("cannot read the font ") + path);
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size))) {
            // The destructor does not run when a constructor throws, so the face has to be
            // released here.
            FT_Done_Face(face_);
            throw std::runtime_error(std::string("the font ") + path + " has no size " + std::to_string(size));
        }
    }
    ~Typeface() { FT_Done_Face(face_); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    // FreeType's metrics are in 64ths of a pixel; the shift gives whole pixels.
    int ascender() const { return static_cast<int>(face_->size->metrics.ascender >> 6); }
    int lineHeight() const { return static_cast<int>(face_->size->metrics.height >> 6); }

    // The advance of the text, in pixels.
    int width(const std::string& text) const { return run(text, 0, 0, nullptr); }

    // Draws the text with its baseline at y, starting at x.
    void draw(const std::string& text, int x, int y, Rgba ink, std::vector<Rgba>& canvas, int canvasWidth) const
    {
        Target target{&canvas, canvasWidth, ink};
        run(text, x, y, &target);
    }

private:
    struct Target {
        std::vector<Rgba>* canvas;
        int width;
        Rgba ink;
    };

    // Walks the glyphs (drawing them when a target is given); the advance.
    int run(const std::string& text, int x, int y, const Target* target) const
    {
        FT_Pos pen = 0; // 26.6 fixed point
        FT_UInt previous = 0;
        for (char32_t cp : codePoints(text)) {
            const FT_UInt glyph = FT_Get_Char_Index(face_, cp);
            // Glyph 0 means a character the font lacks, and `previous` is also 0 at the start;
            // neither is kerned. A failed kerning query just leaves the pen where it is.
            if (previous && glyph && FT_HAS_KERNING(face_)) {
                FT_Vector kern;
                if (!FT_Get_Kerning(face_, previous, glyph, FT_KERNING_DEFAULT, &kern))
                    pen += kern.x;
            }
            if (FT_Load_Glyph(face_, glyph, target ? FT_LOAD_RENDER : FT_LOAD_DEFAULT))
                throw std::runtime_error("FreeType cannot load a glyph");
            // The face has a single glyph slot that the next load overwrites, so the bitmap must
            // be blended now, and before the pen moves on.
            if (target)
                blend(face_->glyph, x + static_cast<int>(pen >> 6), y, *target);
            pen += face_->glyph->advance.x;
            previous = glyph;
        }
        // Rounds up to whole pixels, so a text is not reported narrower than its advance: 640
        // gives 10 and 641 gives 11.
        return static_cast<int>((pen + 63) >> 6);
    }

    static void blend(FT_GlyphSlot slot, int penX, int baseline, const Target& t)
    {
        const FT_Bitmap& b = slot->bitmap;
        const int height = static_cast<int>(t.canvas->size()) / t.width;
        for (unsigned row = 0; row < b.rows; ++row)
            for (unsigned col = 0; col < b.width; ++col) {
                const int px = penX + slot->bitmap_left + static_cast<int>(col);
                // bitmap_top counts upwards from the baseline while rows count downwards, hence
                // the subtraction.
                const int py = baseline - slot->bitmap_top + static_cast<int>(row);
                // Pixels outside the canvas are dropped one by one, so a glyph may hang over an
                // edge.
                if (px < 0 || py < 0 || px >= t.width || py >= height)
                    continue;
                // The rendered bitmap holds one coverage byte per pixel. Ink is mixed in by that
                // share: 24 over 244 at coverage 128 gives about 134. The canvas keeps its own
                // alpha.
                const float a = b.buffer[row * b.pitch + col] / 255.0f;
                Rgba& p = (*t.canvas)[static_cast<std::size_t>(py) * t.width + px];
                p.r = clampByte(p.r + (t.ink.r - p.r) * a + 0.5);
                p.g = clampByte(p.g + (t.ink.g - p.g) * a + 0.5);
                p.b = clampByte(p.b + (t.ink.b - p.b) * a + 0.5);
            }
    }

    FT_Face face_ = nullptr;
};

// The words of text in lines no wider than width, the first one no wider
// than first (a longer word stands alone).
std::vector<std::string> wrap(const std::string& text, int first, int width, const Typeface& face)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        // Without a further space, find returns npos and the minimum turns it into the end of the
        // text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string word = text.substr(at, end - at);
        at = end + 1;
        // Runs of spaces yield empty words, which are skipped, so they shrink to a single space.
        if (word.empty())
            continue;
        const std::string longer = line.empty() ? word : line + " " + word;
        // The narrower or wider first limit applies until a line has been stored. A word on an
        // empty line is accepted unmeasured; otherwise an overlong one could never be placed.
        if (!line.empty() && face.width(longer) > (lines.empty() ? first : width)) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// x1 and y1 are exclusive. There is no clipping, so the rectangle must lie within the canvas.
void fill(std::vector<Rgba>& canvas, int canvasWidth, int x0, int y0, int x1, int y1, Rgba colour)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            canvas[static_cast<std::size_t>(y) * canvasWidth + x] = colour;
}

// The page's pixels, row 0 at the top.
std::vector<Rgba> drawTextPage(const PageText& text, const PageStyle& style)
{
    const int w = style.width, h = style.height;
    // The whole canvas starts in the rim's colour; filling all but three pixels on each side with
    // paper leaves the frame.
    std::vector<Rgba> canvas(static_cast<std::size_t>(w) * h, style.rim);
    const int rim = 3;
    fill(canvas, w, rim, rim, w - rim, h - rim, style.paper);

    // Must be declared before the faces: locals are destroyed in reverse order, and the faces have
    // to be released before their library.
    const Library library;
    const Typeface title(library, KW_DEJAVU_SANS_BOLD, style.titleSize);
    const Typeface body(library, KW_DEJAVU_SANS, style.bodySize);
    const Typeface term(library, KW_DEJAVU_SANS_BOLD, style.bodySize);
    // Takes the lower edge of the line about to be drawn, so it is called before drawing; an edge
    // exactly on the limit still fits.
    const auto overflow = [&text](int y, int limit) {
        if (y > limit)
            throw std::runtime_error("the page \"" + text.title + "\" does not hold its text");
    };

    int y = style.margin + style.headroom + title.ascender();
    title.draw(text.title, style.margin + style.titleIndent, y, style.titleInk, canvas, w);
    // Until here y is the title's baseline; from now on it is the upper edge of whatever comes
    // next, and each draw adds the ascender itself.
    y += title.lineHeight() - title.ascender() + style.bodySize / 3;
    fill(canvas, w, style.margin + style.titleIndent, y, w - style.margin, y + 2, style.titleInk);
    const int top = y + style.bodySize;

    const int columns = static_cast<int>(text.columns.size());
    // Columns are one margin apart. With a width of 512, a margin of 24 and two columns, each is
    // (512 - 48 - 24) / 2 = 220 wide, starting at 24 and 268. No columns means no division.
    const int columnWidth = columns ? (w - 2 * style.margin - (columns - 1) * style.margin) / columns : 0;
    const int pitch = body.lineHeight();
    const int bottom = h - style.margin;
    for (int c = 0; c < columns; ++c) {
        const PageColumn& column = text.columns[c];
        const int left = style.margin + c * (columnWidth + style.margin);
        y = top;
        for (const PageEntry& entry : column.entries) {
            if (entry.heading) {
                y += pitch / 3;
                for (const std::string& line : wrap(entry.text, columnWidth, columnWidth, term)) {
                    overflow(y + pitch, bottom);
                    term.draw(line, left, y + term.ascender(), style.titleInk, canvas, w);
                    y += pitch;
                }
                continue;
            }
            // The text after its term: in the term's room, or run in after
            // it when the column keeps none (or the term is wider).
            const int indent = column.termWidth;
            int firstLeft = indent;
            if (!entry.term.empty()) {
                overflow(y + pitch, bottom);
                term.draw(entry.term, left, y + term.ascender(), style.ink, canvas, w);
                // Half a letter height separates term and text. With termWidth 100 and bodySize
                // 18, a term 70 wide ends at 79 and its text starts at 100; one 110 wide ends at
                // 119, so the first line starts there and later ones at 100. y stays put, as both
                // share a row.
                const int termEnd = term.width(entry.term) + style.bodySize / 2;
                if (termEnd > indent)
                    firstLeft = termEnd;
            }
            bool firstLine = true;
            for (const std::string& line : wrap(entry.text, columnWidth - firstLeft, columnWidth - indent, body)) {
                overflow(y + pitch, bottom);
                body.draw(line, left + (firstLine ? firstLeft : indent), y + body.ascender(), style.ink, canvas, w);
                firstLine = false;
                y += pitch;
            }
            y += pitch / 4;
        }
    }
    return canvas;
}

} // namespace

void writeTextPage(const std::string& path, const PageText& text, const PageStyle& style)
{
    // The page is complete before the writer is called, which then only looks up pixels row by
    // row.
    const std::vector<Rgba> canvas = drawTextPage(text, style);
    writeRgbaImage(path, static_cast<std::uint32_t>(style.width), static_cast<std::uint32_t>(style.height),
                   [&canvas, &style](std::uint32_t x, std::uint32_t y) {
                       return canvas[static_cast<std::size_t>(y) * style.width + x];
                   });
}

} // namespace kwmedia
