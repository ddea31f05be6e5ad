// The Ugly world's block builders, one by one under the world's scale, and
// the whole world as the key word UGLY builds it.

#include "BuildLogLines.h"
#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/kinds/sdvExplode.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "runtime/ZelScripter.h"

#include <OgreLog.h>
#include <OgreLogManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// The second integer is passed even when the format has one %i, and printf ignores surplus
// arguments, so one helper serves both forms: ("UglyCube%i", 3) gives UglyCube3 and
// ("CubeCompl1%i%i", 12, 0) gives CubeCompl1120. A result is cut at 63 characters.
std::string fmt(const char* format, int a, int b = 0)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Both ends are included, so (0, 21) gives 22 names and (0, 20, 2) gives 11. The step must be
// positive, or the loop would not end.
Names range(const char* format, int first, int last, int step = 1)
{
    Names out;
    for (int i = first; i <= last; i += step)
        out.push_back(fmt(format, i));
    return out;
}

// The left list is taken by value and extended, so neither argument of the caller changes. It is
// declared here because std::vector has no operator+.
Names operator+(Names a, const Names& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What isKind tells apart by dynamic type. Explode is separate from Extrude although isKind allows
// for a shape that is both.
enum class Kind { Tube, Extrude, Explode };

// One family of shapes of a builder, in registration order.
struct Family {
    // The names must stand in the order the builder registers them, since the test compares the
    // joined lists of all families with the mesh manager's names, position by position.
    Names names;
    Kind kind;
    const char* material;
    bool collide;
    unsigned int flags;
};

// A row of the parameter table: the member function to call and a function that makes the expected
// families. The lists are thus made when a test asks for them, not when the table is initialised,
// and each call makes them anew.
struct Builder {
    const char* name;
    void (sdvListener::*call)();
    std::function<std::vector<Family>()> families;
};

// GoogleTest finds this overload by argument lookup and prints the builder's name in its messages;
// without it a parameter would show as raw bytes.
void PrintTo(const Builder& b, std::ostream* os) { *os << b.name; }

// Eight names for one lamp row, the row number followed by the lamp: n = 12 gives CubeCompl1120 to
// CubeCompl1127.
Names complexLamps(const char* format, int n)
{
    Names out;
    for (int k = 0; k < 8; ++k)
        out.push_back(fmt(format, n, k));
    return out;
}

// A family of one house. The last digit of the name is the row j, which outsideByItsBase reads: k
// = 0 and j = 2 in part 11 give jausrow1-1102.
Names houses(const char* part, int k, int j) { return {fmt(part, k, j)}; }

// Two rows of 8 cubes, 8 posts and a pavement make 34 shapes, and 3 times 4 houses of three parts
// make 36: 70 in all, the number that TheBuildersFollowTheMuOfTheMoment uses to pair two builds.
std::vector<Family> complexFamilies()
{
    std::vector<Family> out;
    for (int n : {12, 32}) {
        out.push_back({complexLamps("CubeCompl1%i%i", n), Kind::Tube, "Sondravela/coppertile", false, 16});
        out.push_back({complexLamps("TuveCompl1%i%i", n), Kind::Tube, "Sondravela/colugn2", true, 16});
        out.push_back({{fmt("pavementComp12-%i", n)}, Kind::Tube, "Sondravela/pave3-2", false, 16});
    }
    // The row j is the outer loop and the three parts of a house follow one another. Swapping the
    // loops would keep the same names but break the order compared.
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < 4; ++k) {
            out.push_back({houses("jausrow1-11%i%i", k, j), Kind::Extrude, "Sondravela/kared1guu2", true, 16});
            out.push_back({houses("jausrow1-12%i%i", k, j), Kind::Extrude, "Sondravela/kared1guu", true, 16});
            out.push_back({houses("jausrow1-13%i%i", k, j), Kind::Extrude, "Sondravela/stonetile11", true, 16});
        }
    return out;
}

std::vector<Family> neubautenFamilies()
{
    std::vector<Family> out = {{{"neubauten1", "neubauten2"}, Kind::Tube, "Sondravela/pared2", true, 16}};
    // The two groups are registered in turn, column by column: 10, 20, 11, 21 and so on. Each
    // column is therefore a family of its own rather than each group.
    for (int k = 0; k < 26; ++k)
        out.push_back({{fmt("ColNeubauten1%i", k), fmt("ColNeubauten2%i", k)}, Kind::Tube, "Sondravela/steelpops1",
                       true, 16});
    return out;
}

// One row per builder, each run alone in a fresh fixture, so the order of the rows is free and
// need not be that of the whole world. A row with an empty list demands that its builder register
// nothing.
const Builder kBuilders[] = {
    {"createStreet", &sdvListener::createStreet,
     [] {
         return std::vector<Family>{
             {range("UglyCube%i", 0, 21), Kind::Tube, "Sondravela/coppertile", false, 16},
             {range("UglyTuve%i", 0, 21), Kind::Tube, "Sondravela/colugn2", true, 16},
             {{"Uglypavement1", "Uglypavement2"}, Kind::Tube, "Sondravela/pave3-2", false, 16}};
     }},
    {"createPerpStreet", &sdvListener::createPerpStreet,
     [] {
         return std::vector<Family>{
             {range("CubePerp%i", 0, 43), Kind::Tube, "Sondravela/coppertile", false, 16},
             {range("TuvePerp%i", 0, 43), Kind::Tube, "Sondravela/colugn2", true, 16},
             {{"pavementperp1", "pavementperp2"}, Kind::Tube, "Sondravela/pave3-2t", false, 16}};
     }},
    {"createPerpStreetSinFaroles", &sdvListener::createPerpStreetSinFaroles,
     [] {
         // These names are the ones createPerpStreet uses, but with 76 cubes and 76 posts in place
         // of 44 and 44. The rows do not clash because each builder runs in its own test.
         return std::vector<Family>{
             {range("CubePerp%i", 0, 75), Kind::Tube, "Sondravela/coppertile", false, 16},
             {range("TuvePerp%i", 0, 75), Kind::Tube, "Sondravela/colugn2", true, 16},
             {{"pavementperp1", "pavementperp2"}, Kind::Tube, "Sondravela/pave3-2t", false, 16}};
     }},
    {"createComplex", &sdvListener::createComplex, complexFamilies},
    {"createExplanada", &sdvListener::createExplanada,
     [] {
         // The width of 8 in the format pads with spaces, so the first name has seven spaces
         // before its 0. The even numbers from 0 to 20 make 11 slabs.
         return std::vector<Family>{
             {range("theExplanada%8i", 0, 20, 2), Kind::Tube, "Sondravela/pave-explanada", false, 16},
             {{"spirePark1", "spirePark2", "spirePark3", "spirePark11", "spirePark12", "spirePark13", "spirePark21",
               "spirePark22", "spirePark23", "spirePark31", "spirePark32", "spirePark33"},
              Kind::Tube, "Sondravela/colugn3", true, 16}};
     }},
    {"createNeubauten1", &sdvListener::createNeubauten1, neubautenFamilies},
    {"createNeubauten2", &sdvListener::createNeubauten2, [] { return std::vector<Family>{}; }},
    {"createSpires", &sdvListener::createSpires,
     [] {
         return std::vector<Family>{
             {{"spireTall1", "spireTall2", "spireTall3"}, Kind::Extrude, "Sondravela/squareonion", true, 16}};
     }},
    {"createBuilding2", &sdvListener::createBuilding2, [] { return std::vector<Family>{}; }},
    {"createBard", &sdvListener::createBard,
     [] {
         return std::vector<Family>{{{"yard1", "yard2"}, Kind::Tube, "Sondravela/cared1", true, 4},
                                    {{"nottoseeahole1", "nottoseeahole2"}, Kind::Tube, "Sondravela/steelpops1", true,
                                     16}};
     }},
    {"createBuilding", &sdvListener::createBuilding,
     [] {
         return std::vector<Family>{
             {{"WideTower1", "WideTower2", "WideTower3"}, Kind::Extrude, "Sondravela/pared1", true, 16},
             {{"WideTower4", "WideTower5", "WideTower6", "WideTower7"}, Kind::Extrude, "Sondravela/colugnwex", true,
              16}};
     }},
    {"createExplodeBuild", &sdvListener::createExplodeBuild,
     [] { return std::vector<Family>{{{"explodeFirst"}, Kind::Explode, "Sondravela/colugn2", true, 16}}; }},
    {"createAnuncio", &sdvListener::createAnuncio,
     [] {
         return std::vector<Family>{
             {{"anunciopost1", "anunciopost2"}, Kind::Extrude, "Sondravela/colugn2", true, 16},
             {{"anuncioSalut"}, Kind::Extrude, "Sondravela/sdvAnuncio19-t", false, 16}};
     }},
    {"createTruaUglyBuild", &sdvListener::createTruaUglyBuild,
     [] { return std::vector<Family>{{{"explodeTruaUglyFirst2"}, Kind::Explode, "Sondravela/colugn3", true, 16}}; }},
};

// An exploding shape has no branch of its own: its material is found when it also casts to one of
// the two types here. Any other type gives an empty string, which matches no material in the
// table.
std::string materialOf(sdvShape* s)
{
    if (auto* t = dynamic_cast<sdvAnySquareTube*>(s))
        return t->mat;
    if (auto* e = dynamic_cast<sdvExtrude*>(s))
        return e->mat;
    return "";
}

bool isKind(sdvShape* s, Kind kind)
{
    switch (kind) {
    case Kind::Tube: return dynamic_cast<sdvAnySquareTube*>(s) != nullptr;
    case Kind::Explode: return dynamic_cast<sdvExplode*>(s) != nullptr;
    // The second cast keeps an exploding shape from passing as a plain extrusion, so that the two
    // kinds exclude each other.
    case Kind::Extrude: return dynamic_cast<sdvExtrude*>(s) != nullptr && dynamic_cast<sdvExplode*>(s) == nullptr;
    }
    return false;
}

// Hyperbolic distance from the origin of a Klein point.
long double fromOrigin(const PlimoVector4& v)
{
    // Vertices are homogeneous, so they must be divided by w before their x, y and z can be read
    // as Klein coordinates.
    const PlimoVector4 p = v.divideW();
    return sdvDistance2EDistance(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z));
}

// World distance from the origin after a move by a along one axis and b along a perpendicular one.
long double composed(long double a, long double b)
{
    // The hyperbolic Pythagoras: cosh(c/l) = cosh(a/l) cosh(b/l) for a right angle, with l as the
    // radius of curvature. With b = 0 it gives back a, and a and b can be exchanged.
    const long double l = cLambda();
    return l * std::acosh(std::cosh(a / l) * std::cosh(b / l));
}

// The Klein centroid of a shape's vertices on the ground (y = 0).
PlimoVector4 footCentre(sdvShape* shape)
{
    PlimoVector4 sum(0, 0, 0);
    int n = 0;
    // Vertices are taken as on the ground within 1e-12, since the placement's motions leave
    // rounding in y. If none lies there, the sum is still zero and the origin is returned instead
    // of dividing by zero.
    for (const PlimoVector4& v : shape->vertices())
        if (std::fabs(v.divideW().y) < 1e-12L) {
            const PlimoVector4 p = v.divideW();
            sum = PlimoVector4(sum.x + p.x, 0, sum.z + p.z);
            ++n;
        }
    return n ? PlimoVector4(sum.x / n, 0, sum.z / n) : sum;
}

// Base polygons are converted to the Klein model axis by axis: the third row
// of houses (z to -27·mu with x to -10·mu) has base corners outside the ball,
// and so has the unused advert's board (x to 20.2·mu with z to -11·mu).
bool outsideByItsBase(const std::string& name)
{
    // rfind at position 0 is a test for the prefix, which covers the parts 11, 12 and 13. The last
    // character is the row: jausrow1-1102 is in the third row, jausrow1-1120 is not. An empty name
    // fails the first test, so back() is not reached for it.
    return name.rfind("jausrow1-1", 0) == 0 && name.back() == '2';
}

// The fixture for builders called directly, without the key word that would set the scale and
// clear the world. It therefore sets mu and an empty motion registry itself.
class UglyBlocks : public ListenerTest {
protected:
    UglyBlocks()
    {
        frame(0);
        // The cast matters where long double is wider than double: 0.24 widened from double is not
        // 0.24L, and the tests compare getmu() with this same cast for equality.
        wexmu::setmu(static_cast<long double>(0.24));
        *registry() = sdvWorldTrs();
    }
    // Both mu and the registry outlive the fixture, so they are put back here; otherwise a later
    // test in the same process would start with this scale and these motions.
    ~UglyBlocks() override
    {
        wexmu::setmu(0.5L);
        *registry() = sdvWorldTrs();
    }
    static sdvWorldTrs* registry() { return sdvMainGlobals::Instance()->worldTrs; }
    // The mesh manager gives nullptr for a name it does not hold, and the callers use the result
    // at once, so they must build the shape first.
    sdvShape* shape(const std::string& name) { return meshManager->get(name); }
};

// Adds a parameter to an existing fixture: WithParamInterface brings GetParam() without a second
// ::testing::Test base.
class EachBuilder : public UglyBlocks, public ::testing::WithParamInterface<Builder> {};

} // namespace

TEST_P(EachBuilder, RegistersItsFamiliesInOrderWithoutMovingTheWorld)
{
    const Builder& b = GetParam();
    // The counters are compared, not the view matrix: a turn out and back would leave the matrix
    // at identity but would still raise the count.
    const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
    (listener.get()->*b.call)();
    EXPECT_EQ(registry()->recordedTurns, turns);
    EXPECT_EQ(registry()->recordedMoves, moves);
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24)) << "no builder sets mu";

    Names expected;
    for (const Family& f : b.families())
        expected = expected + f.names;
    // Stops the test on a mismatch, because the loop below walks the shapes by the expected names
    // and would otherwise pair them wrongly or run past the end.
    ASSERT_EQ(meshManager->names, expected);
    std::size_t i = 0;
    for (const Family& f : b.families())
        for (const std::string& n : f.names) {
            sdvShape* s = meshManager->shapes[i++];
            EXPECT_EQ(s->name, n);
            EXPECT_TRUE(isKind(s, f.kind)) << n;
            EXPECT_EQ(materialOf(s), f.material) << n;
            EXPECT_EQ(s->isCollide, f.collide) << n;
            EXPECT_EQ(s->queryFlags, f.flags) << n;
            EXPECT_EQ(s->interactFile, "SDV-NOINTERACTION") << n;
            EXPECT_TRUE(s->drawn) << n;
            for (const PlimoVector4& v : s->vertices()) {
                const PlimoVector4 p = v.divideW();
                // One test of the sum covers three coordinates: an infinity or a NaN in any of
                // them leaves the sum infinite or NaN.
                ASSERT_TRUE(std::isfinite(static_cast<double>(p.x + p.y + p.z))) << n;
                // The named exceptions skip the ball test but have still passed the finiteness
                // test above.
                if (!outsideByItsBase(n) && n != "anuncioSalut") {
                    ASSERT_LT(p.x * p.x + p.y * p.y + p.z * p.z, 1) << n;
                }
            }
        }
}

// The generator puts the builder's name into the test's name, so a name in the table must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ugly, EachBuilder, ::testing::ValuesIn(kBuilders),
                         [](const ::testing::TestParamInfo<Builder>& i) { return std::string(i.param.name); });

// Where the shapes stand: the hyperbolic distance from the origin of a
// shape's first vertex against the placement's own, for shapes whose first
// vertex is the placed corner or centre.
TEST_F(UglyBlocks, CharacteristicDistancesAndAngles)
{
    const long double mu = wexmu::getmu();
    listener->createStreet();
    listener->createNeubauten1();
    listener->createBard();
    listener->createExplodeBuild();

    // Lamp post 0 of the street: the foot's centre at (2.5·mu, 0, 2·mu), moved along z first.
    // Its corners lie 0.05 from it.
    EXPECT_NEAR(static_cast<double>(fromOrigin(footCentre(shape("UglyTuve0")))),
                static_cast<double>(composed(2 * mu, 2.5 * mu)), 1e-3);
    // With mu = 0.24 this post is 27.5 · 0.24 = 6.6 out along x and 0.48 along z; the two are
    // joined by composed, as the plain root of squares would come out too short.
    EXPECT_NEAR(static_cast<double>(fromOrigin(footCentre(shape("UglyTuve21")))),
                static_cast<double>(composed(2 * mu, 27.5 * mu)), 1e-3);

    // Coincident corner columns, and the second group the mirror of the first.
    const std::pair<int, int> twins[] = {{0, 25}, {1, 17}, {14, 24}, {15, 16}};
    for (const auto& [a, b] : twins)
        for (const char* group : {"ColNeubauten1%i", "ColNeubauten2%i"}) {
            const auto& va = shape(fmt(group, a))->vertices();
            const auto& vb = shape(fmt(group, b))->vertices();
            ASSERT_EQ(va.size(), vb.size());
            for (std::size_t k = 0; k < va.size(); ++k)
                EXPECT_NEAR(static_cast<double>(va[k].divideW().z), static_cast<double>(vb[k].divideW().z), 1e-15);
        }
    // The last digit is the column: ColNeubauten10 is column 0 of group 1, not column 10, which
    // would be ColNeubauten110. A mirror across x = 0 exchanges the corners of a column, hence
    // vertex 0 here against vertex 2 of its twin.
    const PlimoVector4 c1 = shape("ColNeubauten10")->vertices()[0].divideW();
    const PlimoVector4 c2 = shape("ColNeubauten20")->vertices()[2].divideW();
    EXPECT_NEAR(static_cast<double>(c1.x), static_cast<double>(-c2.x), 1e-12) << "mirrored across x = 0";
    EXPECT_NEAR(static_cast<double>(c1.z), static_cast<double>(c2.z), 1e-12);
    // Column 1 of the second group stands at x = -3·mu: near the plane x = 0, column 0 at -19·mu far out.
    EXPECT_LT(fromOrigin(shape("ColNeubauten21")->vertices()[0]), fromOrigin(shape("ColNeubauten20")->vertices()[0]));

    // The yard walls run along x, mirrored: every vertex of yard1 on the +x side, of yard2 on the -x side.
    for (const PlimoVector4& v : shape("yard1")->vertices())
        EXPECT_GT(v.divideW().x, 0);
    for (const PlimoVector4& v : shape("yard2")->vertices())
        EXPECT_LT(v.divideW().x, 0);

    // The exploding building is not translated: its base corners keep their bearings about the origin.
    const PlimoVector4 e = shape("explodeFirst")->vertices()[0].divideW();
    // In degrees from the x axis towards z. A negative bearing together with a positive x places
    // the corner between -90 and 0 degrees.
    const long double bearing = std::atan2(e.z, e.x) * 180 / M_PI;
    EXPECT_LT(bearing, 0) << "the base lies towards -z";
    EXPECT_GT(e.x, 0) << "and towards +x: no coordinate of its base is zero";
}

TEST_F(UglyBlocks, TheBuildersFollowTheMuOfTheMoment)
{
    listener->createComplex();
    wexmu::setmu(0.5L);
    listener->createComplex();
    // The second build adds its 70 shapes under the same names, so the pairs are found by index, i
    // with i + 70, and not by name.
    ASSERT_EQ(meshManager->shapes.size(), 140u);
    for (std::size_t i = 0; i < 70; ++i) {
        const std::vector<PlimoVector4>& a = meshManager->shapes[i]->vertices();
        const std::vector<PlimoVector4>& b = meshManager->shapes[i + 70]->vertices();
        ASSERT_EQ(a.size(), b.size());
        EXPECT_EQ(meshManager->names[i], meshManager->names[i + 70]);
        // The largest shift in x and z over the vertices of one shape. One vertex that moves is
        // enough, but each of the 70 shapes must have one.
        long double most = 0;
        for (std::size_t k = 0; k < a.size(); ++k)
            most = std::max(most, std::fabs(a[k].divideW().x - b[k].divideW().x) +
                                      std::fabs(a[k].divideW().z - b[k].divideW().z));
        EXPECT_GT(most, 1e-3L) << meshManager->names[i] << " moves with mu";
    }
}

// ---- the whole world -----------------------------------------------------

namespace {

class UglyWorld : public ListenerTest {
protected:
    UglyWorld()
    {
        // Must be set before reachWorld, whose first world frame would otherwise build the start
        // world.
        listener->buildsStartWorld = false;
        reachWorld();
    }
    ~UglyWorld() override { wexmu::setmu(0.5L); }
    // The log listener is attached just for the key word, so lines from reaching the world or from
    // later steps of a test are not collected. It is taken off again because it is a member of the
    // fixture and the log keeps a pointer to it.
    void build(const std::string& word = "UGLY")
    {
        Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
        log->addListener(&logged);
        listener->runWorldKeyWord(word);
        log->removeListener(&logged);
    }
    BuildLogLines logged{"UGLY0"};
};

} // namespace

TEST_F(UglyWorld, UglyBuildsTheWholeWorld)
{
    // Set to false beforehand so that a true afterwards could come only from the build.
    listener->highEyeRequest = false;
    logged.lines.clear();
    build();
    EXPECT_EQ(listener->worldName, "ugly");
    // This is the float 0.4 widened to double; an exact comparison with the double 0.4 would fail.
    EXPECT_EQ(static_cast<double>(listener->walkFactor), 0.4000000059604645);
    EXPECT_EQ(listener->metresPerUnit, 1);
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
    // Still pending, because no frame runs between the key word and these checks. No footprint
    // shapes therefore follow the ground disc in the count of 337.
    EXPECT_TRUE(listener->footprintRequest);
    EXPECT_FALSE(listener->highEyeRequest) << "left alone";

    // Registration order: the two slabs, the block builders, the grid, the disc.
    ASSERT_EQ(meshManager->names.size(), 337u);
    EXPECT_EQ(meshManager->names[0], "endoftheworldPortUgly01");
    EXPECT_EQ(meshManager->names[1], "endoftheworldPortUgly02");
    // Each start is the one before plus that builder's count: 2 slabs, then 46 shapes of the
    // street lead to 48, 90 to 138, 54 to 192, 3 to 195, 23 to 218, 4 to 222, 7 to 229, 70 to 299,
    // 1 to 300, and 36 markers to the disc at 336. A builder that gains a shape shifts all the
    // later starts.
    const std::pair<std::size_t, const char*> starts[] = {
        {2, "UglyCube0"},   {48, "CubePerp0"},       {138, "neubauten1"},  {192, "spireTall1"},
        {195, "theExplanada       0"}, {218, "yard1"}, {222, "WideTower1"}, {229, "CubeCompl1120"},
        {299, "explodeFirst"}, {300, "ptoControlAuto00TESTITruaDer-60--60"}, {336, "truaFloorChido"}};
    for (const auto& [at, name] : starts)
        EXPECT_EQ(meshManager->names[at], name);
    EXPECT_EQ(meshManager->shapes.back(), static_cast<sdvShape*>(listener->groundShape));

    const struct {
        const char* name;
        const char* material;
        const char* script;
    } slabs[] = {{"endoftheworldPortUgly01", "sdv/OmbraCartel", "ombradistro.txt"},
                 {"endoftheworldPortUgly02", "sdv/AstrayCartel", "astray.txt"}};
    for (const auto& s : slabs) {
        // The cast gives null both for a missing name and for a shape of another type, so the one
        // assertion below covers the two cases.
        auto* slab = dynamic_cast<sdvExtrude*>(meshManager->get(s.name));
        ASSERT_NE(slab, nullptr);
        EXPECT_EQ(slab->mat, s.material);
        EXPECT_EQ(slab->interactFile, s.script);
        EXPECT_EQ(slab->queryFlags, 8u);
        EXPECT_EQ(slab->height, 3);
    }

    // The log lines and the 17 loader updates, in order.
    Names expected = {"UGLY01", "UGLY02", "loader", "UGLY03", "UGLY04", "loader", "UGLY05", "loader"};
    // With the three updates already listed and the two at the end, these twelve make the 17.
    expected.insert(expected.end(), 12, "loader");
    expected = expected + Names{"FirstRound of PTOC", "loader", "loader"};
    EXPECT_EQ(logged.lines, expected);

    // Every vertex finite and inside the Klein ball, the disc's rim on it.
    for (sdvShape* shape : meshManager->shapes) {
        const bool disc = shape == static_cast<sdvShape*>(listener->groundShape);
        const std::vector<PlimoVector4>& vs = shape->vertices();
        for (std::size_t k = 0; k < vs.size(); ++k) {
            const PlimoVector4 p = vs[k].divideW();
            const long double r2 = p.x * p.x + p.y * p.y + p.z * p.z;
            ASSERT_TRUE(std::isfinite(static_cast<double>(r2))) << shape->name;
            // Vertex 0 of the disc is not on the rim and falls through to the test for the inside
            // of the ball.
            if (disc && k > 0) {
                ASSERT_NEAR(static_cast<double>(r2), 1, 1e-6) << shape->name;
            } else if (!outsideByItsBase(shape->name)) {
                ASSERT_LT(r2, 1) << shape->name << " vertex " << k;
            }
        }
    }

    // The slabs: the first 20·mu out, the second 10·mu along x and 10·mu along z.
    const long double mu = wexmu::getmu();
    const PlimoVector4 s1 = footCentre(meshManager->get("endoftheworldPortUgly01"));
    const PlimoVector4 s2 = footCentre(meshManager->get("endoftheworldPortUgly02"));
    EXPECT_NEAR(static_cast<double>(fromOrigin(s1)), static_cast<double>(20 * mu), 0.05);
    EXPECT_NEAR(static_cast<double>(s1.x), 0, 1e-12) << "turned onto the z axis (exact turns)";
    // Two legs of 10 · 0.24 = 2.4 at a right angle. The hyperbolic hypotenuse is longer than the
    // flat 3.39 but shorter than 4.8, so this slab stands nearer than the first.
    EXPECT_NEAR(static_cast<double>(fromOrigin(s2)), static_cast<double>(composed(10 * mu, 10 * mu)), 0.05);

    // The registry at identity; every control point's snapshot brings its marker to the origin.
    const sdvMatrix4& view = sdvMainGlobals::Instance()->worldTrs->viewMatrix;
    // Identity means that the turns and moves the build made have cancelled out. The street built
    // again further down relies on this.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(static_cast<double>(view.m[r * 4 + c]), r == c ? 1 : 0, 1e-9);
    ASSERT_EQ(meshManager->controlShapes.size(), 36u);
    ASSERT_EQ(meshManager->viewSnapshots.size(), 36u);
    for (std::size_t i = 0; i < 36; ++i) {
        sdvShape* marker = meshManager->controlShapes[i];
        // A snapshot is the view with the viewer at that control point, so applied to the marker's
        // first vertex it must land on the origin. This holds only while the two lists keep the
        // same order.
        const PlimoVector4 at = (meshManager->viewSnapshots[i] * marker->vertices().front()).divideW();
        EXPECT_LT(static_cast<double>(fromOrigin(at)), 1e-6) << marker->name;
        EXPECT_FALSE(marker->isCollide);
    }

    // The first lamp stands as in a world never turned or moved.
    const std::vector<PlimoVector4> inWorld = meshManager->get("UglyCube0")->vertices();
    // The index the next registered shape will get; as the street begins with its cube 0, that is
    // the new lamp.
    const std::size_t fresh = meshManager->shapes.size();
    listener->createStreet();
    const std::vector<PlimoVector4>& alone = meshManager->shapes[fresh]->vertices();
    ASSERT_EQ(alone.size(), inWorld.size());
    for (std::size_t k = 0; k < alone.size(); ++k) {
        const PlimoVector4 a = alone[k].divideW(), b = inWorld[k].divideW();
        EXPECT_NEAR(static_cast<double>(a.x), static_cast<double>(b.x), 1e-9);
        EXPECT_NEAR(static_cast<double>(a.z), static_cast<double>(b.z), 1e-9);
    }
}

TEST_F(UglyWorld, TheKeyWordClearsTheUglyIntroFlagAndShowsNoIntro)
{
    // The flag must be up beforehand, or finding it down after the build would prove nothing.
    ASSERT_TRUE(listener->introPending.ugly);
    build("UGLY");
    EXPECT_FALSE(listener->introPending.ugly);
    EXPECT_EQ(listener->worldMenu, 0);
    EXPECT_FALSE(listener->introShown());
    EXPECT_EQ(listener->worldName, "ugly");
    EXPECT_EQ(meshManager->names.size(), 337u);
}

TEST_F(UglyWorld, TwoBuildsAfterOtherWorldsAreIdentical)
{
    build();
    const Names first = meshManager->names;
    // Copies, since the next world's build tears down the shapes they come from.
    std::vector<std::vector<PlimoVector4>> vertices;
    for (sdvShape* s : meshManager->shapes)
        vertices.push_back(s->vertices());
    build("GARDEN");
    build("UGLY");
    ASSERT_EQ(meshManager->names, first);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const std::vector<PlimoVector4>& again = meshManager->shapes[i]->vertices();
        ASSERT_EQ(again.size(), vertices[i].size()) << first[i];
        for (std::size_t k = 0; k < again.size(); ++k) {
            const PlimoVector4 a = again[k].divideW(), b = vertices[i][k].divideW();
            // Exact equality rather than a tolerance: any rounding carried over from the earlier
            // worlds' motions, or any state left by GARDEN, would show here. A NaN fails as well,
            // as it equals nothing.
            ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << first[i] << " vertex " << k;
        }
    }
}

// The two slabs' scripts, as the bundle stages them, lead on: each tears the
// Ugly world down and builds the world its sign names.
TEST_F(UglyWorld, ItsSlabsLeadOnToOmbraAndAstray)
{
    const struct {
        const char* slab;
        const char* world;
    } slabs[] = {{"endoftheworldPortUgly01", "ombradistro"}, {"endoftheworldPortUgly02", "astray"}};
    for (const auto& s : slabs) {
        // Built anew in each round, because the script of the slab before has replaced the Ugly
        // world.
        build();
        sdvShape* slab = meshManager->get(s.slab);
        ASSERT_NE(slab, nullptr) << s.slab;
        std::ifstream file(KW_BUNDLE_DIR "/Contents/MacOS/sdvScripts/" + slab->interactFile);
        ASSERT_TRUE(file) << slab->interactFile;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // Created in the first round if the listener has none yet; the second round parses its
        // text into the same scripter.
        if (!listener->scripter)
            listener->scripter = new ZelScripter;
        ASSERT_TRUE(listener->scripter->parseText(text)) << slab->interactFile;
        listener->scriptRunning = true;
        // At most five steps of 0.02 seconds, a tenth of a second in all, ending early once the
        // world has changed. A script that leads nowhere thus fails the check below instead of
        // looping for ever.
        for (int frame = 0; frame < 5 && listener->worldName != s.world; ++frame) {
            listener->frameTime = 0.02f;
            // The qualified name calls the base class's own scriptMode, even if the fixture's
            // listener overrides it.
            listener->sdvListener::scriptMode();
        }
        EXPECT_EQ(listener->worldName, s.world) << slab->interactFile;
        EXPECT_EQ(meshManager->get(s.slab), nullptr) << "the Ugly world torn down";
    }
}
