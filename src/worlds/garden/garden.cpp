// The Garden worlds, added on top of the world in place (no teardown): the
// garden "garden" of twenty-one plant groups of thin heptagonal stems under
// its own sky, a pale green fog and a smoke, inside a ring of 178 walls at
// 15·mu with one portal slab to the Astray world; and its earlier form
// gardenOrig, the same plants with five stems in the first group and neither
// sky, fog nor walls, which nothing calls.
//
// Each stem is turned about the origin (where the viewer stands) by its own
// angle; groups are placed by world moves and turns, which also move the
// world that was standing. Kept as intended: the moves and turns around
// groups 5, 6, 17 and 18 and the two moves nothing undoes leave that world
// moved (and, hyperbolically, turned); the appended bases of groups 9 to 13
// and 21 are single polygons running through several heptagons; the stems
// of groups 4 and 16 coincide in place; "Wall created!" comes before any
// wall; the sky, the fog and the floor texture stay for later worlds.

#include "runtime/sdvListener.h"

#include "geometry/hyperbolic.h"
#include "geometry/printFlushed.h"
#include "shapes/sdvExtrude.h"

#include <cstdio>
#include <vector>

namespace {

// The petal: a small regular heptagon, its vertex on +z last, in world units
// at the mu in force. The division by 5 takes w along (w = 0.2); the shapes
// read only x, y and z of a world-unit base.
std::vector<PlimoVector4> petal()
{
    const long double X[] = {-1.2172L, -1.51782L, -0.675495L, 0.675495L, 1.51782L, 1.2172L, 0};
    const long double Z[] = {0.970685L, -0.346433L, -1.40268L, -1.40268L, -0.346433L, 0.970685L, 1.55686L};
    const long double mu = wexmu::getmu();
    std::vector<PlimoVector4> P;
    for (int j = 0; j < 7; ++j)
        P.push_back(PlimoVector4(X[j] * mu * 0.3, 0, Z[j] * mu * 0.3) / 5.0);
    return P;
}

// How a group's base list is made from the petal: shifted by (a·mu, c·mu)
// or scaled by k, in a new list or appended to the previous group's.
struct BaseRule {
    long double a = 0, c = 0; // shift, in units of mu
    double k = 0;             // scale; 0: shift only
    bool appended = false;
};

struct PlantGroup {
    const char* pattern;
    int first, last; // stem indices
    int height;      // units of mu
    const char* material;
    bool texPerFace;
    long double step; // degrees per stem index
    BaseRule base;
    long double tx, tz; // the stems' translation, in units of mu
};

const char* const kRust02 = "Sondravela/rust02";
const char* const kRust03 = "Sondravela/rust03";

// Groups 1 to 21; the first group's stem range is the garden's (index 1 only).
const PlantGroup kGroups[] = {
    {"aplant-%i", 1, 1, 7, kRust02, false, 72, {2, 3}, 0, 0},
    {"aplant2-%i", 0, 4, 4, kRust02, true, 36, {1, 1}, 0, 0},
    {"aplant3-%i", 0, 4, 6, kRust02, true, 36, {-0.1L, 0.4L}, 0, 0},
    {"aplant4-%i", 0, 4, 6, kRust02, true, 36, {}, 0, 0},
    {"aplant5-%i", 0, 4, 6, kRust02, true, 36, {0.4L, 0.4L}, 0, 0},
    {"aplant6-%i", 0, 4, 6, kRust02, true, 36, {0.4L, 0.4L}, -4, 0},
    {"aplant7-%i", 0, 4, 2, kRust03, true, 36, {0, 0, 2}, 0, -6},
    {"aplant8-%i", 0, 4, 1, kRust03, true, 36, {0, 0, 0.5}, 0, -0.8L},
    {"aplant9-%i", 0, 4, 7, kRust02, true, 144, {0, -0.8L, 0, true}, 0, 0},
    {"aplant10-%i", 0, 4, 7, kRust02, true, 144, {0, 0, 5, true}, 0, 0},
    {"aplant11-%i", 0, 4, 7, kRust02, true, 144, {0, 0, 5, true}, 0, 0},
    {"aplant12-%i", 0, 4, 6, kRust02, true, 144, {0, 0, 5, true}, 0, 0},
    {"aplanta2-%i", 0, 2, 7, kRust02, true, 72, {2, 3, 0, true}, 0, 0},
    {"aplanta22-%i", 0, 2, 4, kRust02, true, 36, {1, 1}, 0, 0},
    {"aplanta23-%i", 0, 2, 6, kRust02, true, 36, {-0.1L, 0.4L}, 0, 0},
    {"aplanta24-%i", 0, 2, 6, kRust02, true, 36, {}, 0, 0},
    {"aplanta25-%i", 0, 2, 6, kRust02, true, 36, {0.4L, 0.4L}, 0, 0},
    {"aplanta26-%i", 0, 2, 6, kRust02, true, 36, {0.4L, 0.4L}, -4, 0},
    {"aplanta27-%i", 0, 2, 2, kRust03, true, 36, {0, 0, 2}, 0, -6},
    {"aplanta28-%i", 0, 2, 1, kRust03, true, 36, {0, 0, 0.5}, 0, -0.8L},
    {"aplanta29-%i", 0, 2, 7, kRust02, true, 144, {0, -0.8L, 0, true}, 0, 0},
};

// The plant groups and the world motions between them, shared by both forms.
class Planting {
public:
    Planting(sdvListener& listener, bool wholeFirstGroup) : l_(listener), wholeFirstGroup_(wholeFirstGroup) {}

    void run()
    {
        group(1);
        printFlushed("\nPlant1\n");
        group(2);
        group(3);
        printFlushed("\nPlant3\n");
        move(0.6L, 0), move(0, -0.6L);
        group(4);
        move(-0.6L, 0), move(0, 0.6L);
        framed(5, 1, -1);
        printFlushed("\nPlant5\n");
        framed(6, 1, -1);
        group(7);
        printFlushed("\nPlant7\n");
        group(8);
        group(9);
        printFlushed("\nPlant9\n");
        move(0, -1.3L);
        group(10);
        move(0, 1.3L);
        move(0, 1.3L);
        group(11);
        move(0, -1.3L);
        move(1.3L, 0);
        group(12);
        move(-1.3L, 0);
        move(0, 1.1L); // not undone
        group(13);
        group(14);
        group(15);
        move(0.6L, 0), move(0, -0.6L);
        group(16);
        move(-0.6L, 0), move(0, 0.6L);
        framed(17, 1.3L, -1.2L);
        framed(18, 1.3L, -1.2L);
        group(19);
        group(20);
        group(21);
        move(0, -1.3L); // these two are not undone
        move(-0.5L, 0);
    }

private:
    // A world move by (x·mu, 0, z·mu), recorded.
    void move(long double x, long double z)
    {
        const long double mu = wexmu::getmu();
        l_.kitMove(PlimoVector4(x * mu, 0, z * mu));
    }

    // Move (x, 0, 0), move (0, 0, z), turn 45; the group; turn 45 again and
    // the moves negated in the same order: the turns add up, they do not undo.
    void framed(int n, long double x, long double z)
    {
        move(x, 0), move(0, z);
        l_.kitTurn(45);
        group(n);
        l_.kitTurn(45);
        move(-x, 0), move(0, -z);
    }

    void fillBase(const BaseRule& rule)
    {
        if (!rule.appended)
            base_.clear();
        const long double mu = wexmu::getmu();
        for (const PlimoVector4& p : petal_) {
            if (rule.k != 0)
                base_.push_back(p * rule.k);
            else
                base_.push_back(PlimoVector4(p.x + rule.a * mu, p.y, p.z + rule.c * mu, p.w));
        }
    }

    void group(int n)
    {
        const PlantGroup& g = kGroups[n - 1];
        fillBase(g.base);
        const bool whole = n == 1 && wholeFirstGroup_;
        const int first = whole ? 0 : g.first, last = whole ? 4 : g.last;
        const bool texPerFace = whole ? true : g.texPerFace;
        const long double mu = wexmu::getmu();
        for (int i = first; i <= last; ++i) {
            auto* stem = new sdvExtrude(sdvListener::kitName(g.pattern, i), 'y', 0.5, 1, 1, 10.0);
            l_.kitPrism(stem, g.material, g.height, base_, texPerFace, 1, false, false);
            stem->translate(PlimoVector4(g.tx * mu, 0, g.tz * mu), "yzx");
            stem->originRotate(PlimoVector4(0, 1, 0), static_cast<long double>(i) * g.step);
            l_.kitRegister(stem);
        }
    }

    sdvListener& l_;
    bool wholeFirstGroup_;
    std::vector<PlimoVector4> petal_ = petal(); // at the mu the prologue set
    std::vector<PlimoVector4> base_;
};

// The prologue both garden builders share: the world's name, the camera and
// the home pose left as they are, no flashes, mu 0.5, the base-3 floor, and the
// garden smoke as the last item.
sdvListener::WorldPrologue gardenPrologue()
{
    sdvListener::WorldPrologue prologue;
    prologue.namesWorld = false;
    prologue.placesCamera = false;
    prologue.flashes = false;
    prologue.mu = 0.5L;
    prologue.floorTextureName = "sondravela-base3.tga";
    prologue.rainLast = true;
    prologue.rainName = "gardenPsys1";
    prologue.rainTemplate = "sdv/GardenSmoke";
    prologue.rainNode = "gardenPsysN1";
    prologue.rainNodePosition = Ogre::Vector3(500, 600, 100);
    return prologue;
}

} // namespace

void sdvListener::garden()
{
    if (introGate(introPending.garden, 3))
        return;

    WorldPrologue prologue = gardenPrologue();
    prologue.skyMaterial = "Sondravela/pskygard";
    prologue.skyDistance = 60;
    prologue.fogColour = Ogre::ColourValue(0.8f, 1.0f, 0.9f, 1.0f);
    prologue.fogDensity = 0;
    prologue.fogStart = 10;
    prologue.fogEnd = 3000;
    kitPrologue(prologue);
    printFlushed("\nWall created!\n");

    Planting(*this, false).run();

    // The ring: 180 steps of 2 degrees, the slab at step 0, a gap at step 1,
    // a wall at every other step. A shape made at step i is turned 180 - i
    // times afterwards; the full turn leaves the earlier world as it was.
    // The bases are plain world units, not scaled by mu.
    const std::vector<PlimoVector4> wall = {PlimoVector4(1, 0, -0.1), PlimoVector4(-1, 0, -0.1),
                                            PlimoVector4(-1, 0, 0.1), PlimoVector4(1, 0, 0.1)};
    const std::vector<PlimoVector4> slab = {PlimoVector4(2.7, 0, -0.1), PlimoVector4(-2.7, 0, -0.1),
                                            PlimoVector4(-2.7, 0, 0.1), PlimoVector4(2.7, 0, 0.1)};
    for (int i = 0; i < 180; ++i) {
        const long double mu = wexmu::getmu();
        if (i >= 2) {
            auto* shape = new sdvExtrude(kitName("endoftheworldastra%i", i), 'y', 0.5, 1, 1, 10.0);
            kitPrism(shape, "Sondravela/endofdaworld01", 5, wall, false, 1, true, true);
            shape->translate(PlimoVector4(0, 0, 15 * mu), "yxz");
            kitRegister(shape);
        } else if (i == 0) {
            auto* shape = new sdvExtrude(kitName("endoftheworldPort%i", i), 'y', 0.5, 1, 1, 10.0);
            kitPrism(shape, "Sondravela/endofdaworldPort", 10, slab, false, 1, true, true, "astray.txt");
            shape->translate(PlimoVector4(0.5 * mu, 0, 15 * mu), "yxz");
            kitRegister(shape);
        }
        kitTurn(2);
    }
}

void sdvListener::gardenOrig()
{
    if (introGate(introPending.garden, 3))
        return;

    WorldPrologue prologue = gardenPrologue();
    prologue.fog = false;
    kitPrologue(prologue);
    printFlushed("\nThe garden grows!\n");
    printFlushed("\nWall created!\n");

    Planting(*this, true).run();
}
