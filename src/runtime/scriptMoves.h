#pragma once
// The guard of the scripts' world moves. The registry carries a move by a
// vector of world units as one boost to its per-axis conversion (each
// component its own Klein radius); a move whose converted point is not
// strictly inside the Klein ball (or that is not finite) would leave the view
// matrices without meaning, and so would every shape seen through them. Moves
// that pass one by one add up, so the guard also judges where the move leaves
// the view of the world's origin: beyond the radius the registry carries, the
// moves back could no longer undo it.

#include "geometry/PlimoVector4.h"

class sdvWorldTrs;

// The Klein radius of the point the registry boosts the origin to for the
// move v; 1 when it lies on or beyond the rim or v is not finite.
long double scriptMoveKleinRadius(const PlimoVector4& v);

// True when the move may be made from the registry's present view; otherwise
// a line says why not.
bool scriptMoveAllowed(const PlimoVector4& v, const sdvWorldTrs& registry);
