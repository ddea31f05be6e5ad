#pragma once
// The shapes the city builders share (the Ugly world's blocks and the
// application's early streets and buildings): square tubes with their
// setters, rows of lamps (a head and a post each), pairs of shapes drawn
// before either is registered, and the exploding building on a square.
// None of them turns or moves the world; lengths are world units.

#include "geometry/PlimoVector4.h"

#include <functional>
#include <string>
#include <vector>

class sdvAnySquareTube;
class sdvExtrude;
class sdvShape;

namespace kit {
struct Scene;
}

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
    int delta = 1;        // rings per unit of height
};

// Constructed with (name, axis, 0.5, 1, 1, 10), set up and created; not placed.
sdvAnySquareTube* tube(const std::string& name, char axis, const Tube& t);

// Draws both, then registers both, the first first.
void registerPair(const kit::Scene& scene, sdvShape* first, sdvShape* second);

// A row of lamps: every head first ("Sondravela/coppertile", one ring, no
// collision outline, the four corners of head), then every post
// ("Sondravela/colugn2", the square of half side 0.05, postHeight units of
// postDelta rings), each translated by its lamp position (a post by the
// position times the mask (1, 0, 1, 1)) in the given order.
void lamps(const kit::Scene& scene, const std::vector<PlimoVector4>& at, const std::function<std::string(int)>& headName,
           const std::function<std::string(int)>& postName, const PlimoVector4 (&head)[4], int postHeight,
           const char* order, int postDelta = 1);

// An exploding building on the square of half side h about (x, 0, z):
// corners (x + h, z + h), (x + h, z - h), (x - h, z - h), (x - h, z + h);
// `height` units, one texture over the sides, not translated; registered.
void explodingBuilding(const kit::Scene& scene, const char* name, const char* material, long double x, long double z,
                       long double h, int height = 30);

// A diamond of half diagonal r·mu at the mu in force: (r, 0), then the corner
// at z = s·r, (-r, 0), then z = -s·r (s = 1 or -1 gives the turning sense).
std::vector<PlimoVector4> diamond(long double r, int s);

// The rectangle from (x0, z0) to (x1, z1), in units of mu at the mu in force,
// in the corner order (x0, z0), (x0, z1), (x1, z1), (x1, z0); y = 0.
std::vector<PlimoVector4> rectangle(double x0, double z0, double x1, double z1);

// A prism along y of the shape recipe (no centre, no zero translation),
// translated by `at` in the given order and registered.
sdvExtrude* placedPrism(const kit::Scene& scene, const std::string& name, const char* material, int height,
                        const std::vector<PlimoVector4>& base, bool texPerFace, int texRepeat, const PlimoVector4& at,
                        const char* order = "yzx");

// One prism of a house: its name format (with the house's i, then the row's
// j), material, height, texture repeat and base.
struct HousePart {
    const char* format;
    const char* material;
    int height;
    int texRepeat;
    std::vector<PlimoVector4> base;
};

// House i of row j: each part a prism with one texture per face, translated
// by (-7·i·mu, 0, 0) ("yzx") and registered, in the order given.
void house(const kit::Scene& scene, const std::vector<HousePart>& parts, int i, int j);

// An advert board on two posts: the posts "anunciopost1" and "anunciopost2"
// ("Sondravela/colugn2", postHeight units) at (20, 0, -10)·mu and
// (20, 0, -12)·mu, then the board "anuncioSalut" ("Sondravela/sdvAnuncio19-t",
// no collision outline, 4 units of boardDelta rings) over z from -11·mu to
// -3·mu, lifted by lift·mu; all translated in the order "zxy". Kept as
// intended: the second post stands outside the board's span.
void advert(const kit::Scene& scene, int postHeight, int boardDelta, long double lift);

// The three onion spires "spireTall1" to "spireTall3" ("Sondravela/squareonion",
// 70 units, 35 texture repeats, on the diamond of half diagonal 2·mu turning
// -1) at (20, -20), (15, -13) and (25, -24) times mu in x and z; registered.
void spires(const kit::Scene& scene);

// The two yard posts "nottoseeahole1" and "nottoseeahole2"
// ("Sondravela/steelpops1", 2 units, 2 texture repeats, on the diamond of half
// diagonal 0.5·mu turning -1) at (2·mu, 0, -2·mu) and (-2·mu, 0, -2·mu)
// ("yzx"); each registered as made.
void yardPosts(const kit::Scene& scene);

// The columns about a mirrored pair of blocks of half sides 8·mu (x) by
// 14·mu (z), at the mu in force: a point every 4·mu along the block's
// outline (first the long sides, then the short ones), each carrying the
// column "ColNeubauten1<k>" at (x + offsetX, 0, z + offsetZ) and its mirror
// "ColNeubauten2<k>" at (-x - offsetX, 0, z + offsetZ) ("Sondravela/steelpops1",
// 15 units, 10 texture repeats, the diamond of half diagonal 0.1; "yxz");
// each registered as made.
void blockColumns(const kit::Scene& scene, long double offsetX, long double offsetZ);

// A street lamp's square head: half side 0.5·mu at the height heightInMu·mu,
// corners (+,+), (-,+), (-,-), (+,-) in x and z, at the mu in force.
void squareLampHead(PlimoVector4 (&q)[4], long double heightInMu);

// Two pavements of one section along one axis (20 texture repeats, no
// collision outline), the second shifted by `shift` ("yzx"); both drawn, then
// registered.
void pavements(const kit::Scene& scene, const char* first, const char* second, char axis, const char* material,
               int height, const PlimoVector4 (&section)[4], const PlimoVector4& shift);

} // namespace city
