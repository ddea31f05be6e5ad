#pragma once
// The boost along a shape's axis letter by a Klein radius: along x for 'x',
// along z for 'z', and along y for 'y' and every other letter.

#include "geometry/sdvMatrix4.h"

sdvMatrix4 boostAlongAxis(char axis, long double radius);
