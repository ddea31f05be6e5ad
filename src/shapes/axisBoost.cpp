/*
 * Turns an axis letter into a translation matrix whose other two components stay zero.
 */
#include "shapes/axisBoost.h"

sdvMatrix4 boostAlongAxis(char axis, long double radius)
{
    sdvMatrix4 t;
    if (axis == 'x')
        t.setTranslation(radius, 0, 0);
    else if (axis == 'z')
        t.setTranslation(0, 0, radius);
    else
        t.setTranslation(0, radius, 0);
    return t;
}
