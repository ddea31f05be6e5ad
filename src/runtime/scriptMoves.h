#pragma once
// The guard of the scripts' world moves: a move by a vector of world units
// is made axis by axis, and one that would carry the origin to the rim of
// the Klein ball (or that is not finite) would leave the view matrices
// without meaning.

#include "geometry/PlimoVector4.h"

// The Klein radius the origin reaches after the axis moves of v; 1 when it
// rounds to the rim or v is not finite.
long double scriptMoveKleinRadius(const PlimoVector4& v);

// True when the move may be made; otherwise a line says why not.
bool scriptMoveAllowed(const PlimoVector4& v);
