#pragma once
// Pixel arithmetic shared by the GUI objects: rectangles handed in as floats
// are kept as unsigned pixels, and every hit test is inclusive.

namespace PanelGUI {

// A float coordinate as unsigned pixels, truncated towards zero. Values with
// no unsigned form are held at the ends of the range: negatives and NaN
// become 0, values past the largest unsigned become that.
inline unsigned toPixel(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= 4294967295.0f)
        return 4294967295u;
    return static_cast<unsigned>(v);
}

// True when (px, py) lies in the rectangle (rx, ry, rw, rh), edges included.
inline bool pointInRect(unsigned px, unsigned py, unsigned rx, unsigned ry, unsigned rw, unsigned rh)
{
    return rx <= px && px <= rx + rw && ry <= py && py <= ry + rh;
}

// The top of a caption centred in a box of the given height; 0 when the font
// is taller than the box.
inline unsigned captionTop(unsigned boxHeight, unsigned fontSize)
{
    return boxHeight < fontSize ? 0 : (boxHeight - fontSize) / 2;
}

} // namespace PanelGUI
