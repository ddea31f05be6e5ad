#pragma once
// The shapes the Ugly world's block builders share: square tubes with their
// setters, rows of lamps (a head and a post each), pairs of shapes drawn
// before either is registered, and the exploding building on a square.
// None of them turns or moves the world; lengths are world units.

#include "geometry/PlimoVector4.h"

#include <functional>
#include <string>
#include <vector>

class sdvAnySquareTube;
class sdvListener;
class sdvShape;

namespace city {

// A square tube's values: its cross-section is the four corners, or the
// square of half side `half` when corners is null.
struct Tube {
    const char* material;
    int height;
    int texRepeat;
    bool collide;
    const PlimoVector4* corners;
    long double half;
    unsigned int entflag; // 0 keeps the default
};

// Constructed with (name, axis, 0.5, 1, 1, 10), set up and created; not placed.
sdvAnySquareTube* tube(const std::string& name, char axis, const Tube& t);

// Draws both, then registers both, the first first.
void registerPair(sdvListener& world, sdvShape* first, sdvShape* second);

// A row of lamps: every head first ("Sondravela/coppertile", one ring, no
// collision outline, the four corners of head), then every post
// ("Sondravela/colugn2", the square of half side 0.05, postHeight rings),
// each translated by its lamp position (a post by the position times the
// mask (1, 0, 1, 1)) in the given order.
void lamps(sdvListener& world, const std::vector<PlimoVector4>& at, const std::function<std::string(int)>& headName,
           const std::function<std::string(int)>& postName, const PlimoVector4 (&head)[4], int postHeight,
           const char* order);

// An exploding building on the square of half side h about (x, 0, z):
// corners (x + h, z + h), (x + h, z - h), (x - h, z - h), (x - h, z + h);
// height 30, one texture over the sides, not translated; registered.
void explodingBuilding(sdvListener& world, const char* name, const char* material, long double x, long double z,
                       long double h);

} // namespace city
