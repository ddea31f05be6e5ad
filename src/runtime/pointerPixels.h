#pragma once
// A pointer coordinate as the GUI takes it: whole pixels, never below 0 (the
// mouse reports positions left of or above the window as negative while it
// is not grabbed).

#include <cmath>

inline unsigned pointerPixel(float coordinate)
{
    if (!(coordinate > 0))
        return 0;
    if (coordinate >= 4294967295.0f)
        return 4294967295u;
    return static_cast<unsigned>(coordinate);
}
