// The quarter builders of the start world:
// english, barrioLatino, HTC, HTCwithBricks and gothic, on the headless
// listener under the start world's scale.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvMatrix4.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

using Points = std::vector<PlimoVector4>;

// The L suffix keeps 0.24 from passing through double. Where a test compares a corner with
// EXPECT_EQ, it writes static_cast<long double>(1.304) instead, since 1.304L can be a different
// value.
constexpr long double kTruaMu = 0.24L;

// The plaza hexagon H as the kit builds it, in world units.
Points plaza()
{
    // A regular hexagon in model coordinates, side and radius about 0.866, starting at -x and
    // passing -z at index 2 and +z at index 5. The order matters: h[3], at +x and -z, is the point
    // whose z several builders read.
    Points h = {PlimoVector4(-0.75f, 0, 0.433012L), PlimoVector4(-0.75f, 0, -0.433013L),
                PlimoVector4(0, 0, -0.866025L),     PlimoVector4(0.75f, 0, -0.433012L),
                PlimoVector4(0.75f, 0, 0.433013L),  PlimoVector4(0, 0, 0.866025L)};
    for (std::size_t i = 0; i < h.size(); ++i) {
        // Points 2 and 5 lie on x = 0 and keep that exact zero; only their z is converted.
        if (i != 2 && i != 5)
            h[i].x = signof(h[i].x) * sdvDistance2EDistance(h[i].x);
        // The conversion depends on the scale mu, so plaza() must run after the fixture has set
        // it. With 0.24, h[3].z goes from -0.433012 to about -1.89398 and h[4].x from 0.75 to
        // about 3.97491.
        h[i].z = signof(h[i].z) * sdvDistance2EDistance(h[i].z);
    }
    return h;
}

// The inner hexagon S: 0.6 of every point of H, w included.
Points inner(const Points& h)
{
    Points s;
    for (const PlimoVector4& p : h)
        s.push_back(p * 0.6);
    // Because w shrinks too, dividing by w would give back the point of H. The smaller hexagon
    // shows only to code that reads x and z as they stand, as the grille test below expects.
    return s;
}

PlimoVector4 normalised(const PlimoVector4& p)
{
    return PlimoVector4(p.x / p.w, p.y / p.w, p.z / p.w);
}

// Largest coordinate difference after division by w, in model coordinates and not in world units.
// Lists of unequal length give infinity, so a check for a small or zero difference fails; two
// empty lists give 0, which is why the tests assert the shape count first.
long double maxDifference(const Points& a, const Points& b)
{
    if (a.size() != b.size())
        return std::numeric_limits<long double>::infinity();
    long double most = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const PlimoVector4 p = normalised(a[i]), q = normalised(b[i]);
        most = std::max({most, std::fabs(p.x - q.x), std::fabs(p.y - q.y), std::fabs(p.z - q.z)});
    }
    return most;
}

// Turns copies of the points about +Y by the given degrees and leaves the input alone. Tests use
// it to say where a shape must be after a turn, such as the probe block after gothic's 50 degrees.
Points turned(const Points& points, long double degrees)
{
    const sdvMatrix4 r = sdvRotation(degrees, PlimoVector4(0, 1, 0));
    Points out;
    for (const PlimoVector4& p : points)
        out.push_back(r * p);
    return out;
}

// The format must hold exactly one int conversion: "barrioLatG1%i" with 4 gives "barrioLatG14".
// snprintf cuts a result longer than 63 characters instead of overrunning the buffer.
std::string named(const char* format, int id)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, id);
    return buffer;
}

// Runs a builder on an otherwise empty mesh manager: unlike the Ombra fixture it does not call
// reachWorld(), so registered shapes count from index 0, or from 1 when probe() has gone first.
// Tests rely on those fixed indices.
class QuarterTest : public ListenerTest {
protected:
    QuarterTest()
    {
        // The scale and the registry are shared by the whole process, so both are set before a
        // test body runs. The fresh registry is assigned through the pointer, which starts the
        // turn and move counters and the yaw anew in the same object.
        wexmu::setmu(kTruaMu);
        *registry() = sdvWorldTrs();
    }
    ~QuarterTest() override
    {
        // Puts back the 0.5 that the Ombra fixture also leaves behind, so that a test running
        // later in the same process does not inherit this scale or these turns.
        wexmu::setmu(0.5L);
        *registry() = sdvWorldTrs();
    }

    static sdvWorldTrs* registry() { return sdvMainGlobals::Instance()->worldTrs; }

    // A block registered before a builder runs, to see the world turn it leaves.
    sdvShape* probe()
    {
        auto* shape = new sdvExtrude("probeBlock", 'y', 0.5L, 1, 1, 10.0L);
        shape->setMat("Sondravela/english01");
        shape->setHeight(2);
        shape->setDelta(1);
        // The base lies off the Y axis, between 1 and 2 in x and z, so a world turn left over by a
        // builder displaces its vertices. A block centred on the axis could hide a quarter turn.
        shape->setBaseManually({PlimoVector4(1, 0, 1), PlimoVector4(2, 0, 1), PlimoVector4(2, 0, 2),
                                PlimoVector4(1, 0, 2)});
        shape->create();
        shape->draw(listener->shapeRootNode, scene());
        // Registration is what lets later world turns reach the block, and it takes index 0. Call
        // probe() before the builder, then read the builder's own shapes from index 1.
        meshManager->add(shape, shape->name, true);
        return shape;
    }

    std::vector<std::string> namesFrom(std::size_t first) const
    {
        // first must not exceed the number of names; equal to it gives an empty list.
        return std::vector<std::string>(meshManager->names.begin() + static_cast<long>(first),
                                        meshManager->names.end());
    }

    // Every vertex of every registered shape from index first on: finite and
    // strictly inside the unit ball.
    void expectInsideBall(std::size_t first = 0)
    {
        // The ASSERT macros return from this helper only, so the calling test carries on after a
        // failure here. An empty shape counts as a failure too, since its loop over vertices would
        // otherwise check nothing.
        for (std::size_t i = first; i < meshManager->shapes.size(); ++i) {
            sdvShape* s = meshManager->shapes[i];
            ASSERT_FALSE(s->vertices().empty()) << s->name;
            for (const PlimoVector4& v : s->vertices()) {
                const PlimoVector4 p = normalised(v);
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << s->name;
                // The bound is strict because the unit sphere is infinitely far away in the Klein
                // model: a vertex on it or beyond has no finite world distance.
                ASSERT_LT(p.x * p.x + p.y * p.y + p.z * p.z, 1.0L) << s->name;
            }
        }
    }

    // The turns and moves a call records.
    struct Recorded {
        std::size_t turns, moves;
    };
    template <class Call>
    Recorded recordedBy(Call call)
    {
        // The counters only accumulate, so the result is the difference around the call. That lets
        // one test measure several builders in a row, as the HTC test does with three.
        const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
        call();
        return {registry()->recordedTurns - turns, registry()->recordedMoves - moves};
    }
};

// Listed in registration order, because the tests compare whole name vectors: a swapped, extra or
// absent block fails. Behind the probe block, entry i is shape i + 1.
const char* const kEnglishNames[] = {"barrioEnglishA%i", "barrioEnglishB%i", "barrioEnglishC%i", "barrioEnglishD%i",
                                     "barrioEnglishE%i", "barrioEnglishF%i", "barrioEnglishG%i", "barrioEnglishH%i",
                                     "barrioEnglishI%i", "barrioEnglishJ%i", "barrioEnglishK%i", "barrioEnglishL%i",
                                     "barrioEnglishM%i", "barrioEnglishN%i", "barrioEnglishO%i", "barrioEnglishP%i"};
// Eleven entries: there is no C, and G and H come in two parts. The material and height tables of
// the Latin test run parallel to this list.
const char* const kLatinNames[] = {"barrioLatA%i",  "barrioLatB%i",  "barrioLatD%i",  "barrioLatE%i",
                                   "barrioLatF%i",  "barrioLatG1%i", "barrioLatG2%i", "barrioLatH1%i",
                                   "barrioLatH2%i", "barrioLatI%i",  "barrioLatJ%i"};
const char* const kGothicNames[] = {"gothicReja%i", "gothicA%i", "gothicB%i", "gothicC%i", "gothicD%i",
                                    "gothicE%i",    "gothicF%i", "gothicG%i", "gothicH%i", "gothicI%i"};

// Taking the array by reference keeps its length N, so the range-for covers the whole table
// without a separate count.
template <std::size_t N>
std::vector<std::string> expectedNames(const char* const (&formats)[N], int id)
{
    std::vector<std::string> out;
    for (const char* f : formats)
        out.push_back(named(f, id));
    return out;
}

} // namespace

// ---- English quarter ----------------------------------------------------

TEST_F(QuarterTest, EnglishRegistersSixteenBlocksInOrderWithThirtyTwoTurns)
{
    sdvShape* before = probe();
    const Points rest = before->vertices();
    // The angle of 60 is not zero, so a turn that was not undone would show on the probe. Sixteen
    // blocks and 32 turns make two per block, which must cancel out.
    const Recorded r = recordedBy([&] { listener->english(plaza(), 60, 1); });
    EXPECT_EQ(namesFrom(1), expectedNames(kEnglishNames, 1));
    EXPECT_EQ(r.turns, 32u);
    EXPECT_EQ(r.moves, 0u);
    // A tolerance is needed here because 32 turns and their inverses leave rounding behind in the
    // vertices.
    EXPECT_LT(maxDifference(before->vertices(), rest), 1e-6L) << "no world turn left";
    EXPECT_NEAR(registry()->yaw, 0, 1e-3);
    for (std::size_t i = 1; i < meshManager->shapes.size(); ++i) {
        auto* block = static_cast<sdvExtrude*>(meshManager->shapes[i]);
        EXPECT_EQ(block->mat, "Sondravela/english01");
        EXPECT_EQ(block->questionFile, "");
        EXPECT_EQ(meshManager->shapes[i]->name, meshManager->names[i]);
    }
    expectInsideBall();
}

TEST_F(QuarterTest, EnglishHandsEachBaseOverWithXAndZSwapped)
{
    listener->english(plaza(), 0, 1);
    auto* a = static_cast<sdvExtrude*>(meshManager->get("barrioEnglishA1"));
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->basePolygon.size(), 4u);
    // Exact equality holds because the corner is stored as written, with only x and z exchanged:
    // the pair (2.7, 1.304) arrives as x = 1.304, z = 2.7.
    EXPECT_EQ(a->basePolygon[0].x, static_cast<long double>(1.304));
    EXPECT_EQ(a->basePolygon[0].z, static_cast<long double>(2.7));
    EXPECT_EQ(a->basePolygon[1].x, static_cast<long double>(0.625));
    EXPECT_EQ(a->height, 9);
    auto* f = static_cast<sdvExtrude*>(meshManager->get("barrioEnglishF1"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->basePolygon[2].x, static_cast<long double>(-1.35));
    EXPECT_EQ(f->basePolygon[2].z, 0.0L) << "a written zero stays exactly zero";
    EXPECT_EQ(f->height, 10);
}

TEST_F(QuarterTest, EnglishReadsOnlyTheZOfTheFourthPosition)
{
    // Ids 3 and 4 place alike (0.6 of z3, no own turn): one from H, one from
    // a list that agrees with H only in positions[3].z.
    const Points h = plaza();
    // Junk everywhere except z of the fourth point, whose w is 3: a builder that divided by w
    // would see a third of z and place the blocks elsewhere. Angle 0 matters as well, since the
    // second call's turns also reach the first sixteen blocks and the comparison is exact.
    Points odd = {PlimoVector4(9, 9, 9), PlimoVector4(-7, 3, 2), PlimoVector4(5, 5, 5), PlimoVector4(8, 4, h[3].z, 3)};
    listener->english(h, 0, 3);
    listener->english(odd, 0, 4);
    ASSERT_EQ(meshManager->shapes.size(), 32u);
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(maxDifference(meshManager->shapes[i]->vertices(), meshManager->shapes[i + 16]->vertices()), 0.0L)
            << meshManager->names[i];
}

TEST_F(QuarterTest, EnglishIdOtherThanOneShortensTheQuarterAndIdTwoTurnsItsBlocks)
{
    const Points h = plaza();
    listener->english(h, 0, 1);
    listener->english(h, 0, 2);
    listener->english(h, 0, 3);
    ASSERT_EQ(meshManager->shapes.size(), 48u);
    // About -1.89398, so id 1 is shifted by 4 * z3, about -7.58 world units along z, and ids 2 and
    // 3 by 0.6 of that, about -4.55.
    const long double z3 = h[3].z;
    // Carried back along z by each id's shift, a block must show its base
    // (id 1 and 3) or its base turned by -15 degrees (id 2).
    auto back = [](const Points& v, long double shift) {
        sdvMatrix4 t;
        // The inverse of the builder's shift: for a negative shift the sign turns positive and the
        // block goes back towards +z. The world length is converted first, because the matrix
        // works in model coordinates.
        t.setTranslation(0, 0, -signof(shift) * eDistance2SdvDistance(shift));
        Points out;
        for (const PlimoVector4& p : v)
            out.push_back(t * p);
        return out;
    };
    // The three calls registered sixteen blocks each, so i, i + 16 and i + 32 are the same block
    // under ids 1, 2 and 3.
    for (std::size_t i = 0; i < 16; ++i) {
        sdvShape* one = meshManager->shapes[i];
        sdvShape* two = meshManager->shapes[i + 16];
        sdvShape* three = meshManager->shapes[i + 32];
        const Points built1 = back(one->vertices(), 4 * z3);
        const Points built3 = back(three->vertices(), 4 * (z3 * 0.6));
        const Points built2 = back(two->vertices(), 4 * (z3 * 0.6));
        EXPECT_LT(maxDifference(built1, one->generatedVertices), 1e-12L) << one->name;
        EXPECT_LT(maxDifference(built3, three->generatedVertices), 1e-12L) << three->name;
        // The shift's rebuild starts from the turned working base, so the
        // generated vertices of id 2 are those of id 3 turned by -15 degrees.
        EXPECT_LT(maxDifference(built2, two->generatedVertices), 1e-12L) << two->name;
        EXPECT_LT(maxDifference(two->generatedVertices, turned(three->generatedVertices, -15)), 1e-6L) << two->name;
        // Guards the line before it: if a block looked the same after -15 degrees, that comparison
        // would pass without proving a turn.
        EXPECT_GT(maxDifference(two->generatedVertices, three->generatedVertices), 1e-3L) << two->name;
    }
    // The caller's list is its own.
    EXPECT_EQ(h[3].z, plaza()[3].z);
}

TEST_F(QuarterTest, EnglishWithFewerThanFourPositionsBuildsNothing)
{
    const Points h = plaza();
    // Three is the largest list that must be refused, since the builder reads index 3. No turn may
    // be recorded either, so the check has to come before the first turn; gothic differs in this.
    Points three(h.begin(), h.begin() + 3);
    testing::internal::CaptureStdout();
    const Recorded r = recordedBy([&] { listener->english(three, 30, 1); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(meshManager->shapes.empty());
    EXPECT_EQ(r.turns, 0u);
    EXPECT_NE(out.find("english: needs at least four positions, got 3"), std::string::npos) << out;
}

// ---- Latin quarter ------------------------------------------------------

TEST_F(QuarterTest, LatinRegistersElevenBlocksWithoutCAndTwentyTwoTurns)
{
    sdvShape* before = probe();
    const Points rest = before->vertices();
    const Recorded r = recordedBy([&] { listener->barrioLatino(plaza(), 120, 4); });
    EXPECT_EQ(namesFrom(1), expectedNames(kLatinNames, 4));
    EXPECT_EQ(r.turns, 22u);
    EXPECT_EQ(r.moves, 0u);
    EXPECT_LT(maxDifference(before->vertices(), rest), 1e-6L) << "no world turn left";
    const char* materials[] = {"latin04", "latin04", "latin04", "latin01", "latin02", "latin03",
                               "latin04", "latin01", "latin02", "latin03", "latin04"};
    // Index i matches kLatinNames and the materials above: i = 3 is barrioLatE, with latin01 and
    // height 12.
    const int heights[] = {20, 19, 12, 12, 15, 14, 14, 14, 14, 11, 18};
    for (std::size_t i = 0; i < 11; ++i) {
        auto* block = static_cast<sdvExtrude*>(meshManager->shapes[i + 1]);
        EXPECT_EQ(block->mat, std::string("Sondravela/") + materials[i]) << block->name;
        EXPECT_EQ(block->height, heights[i]) << block->name;
    }
    expectInsideBall();
}

TEST_F(QuarterTest, LatinReadsOnlyTheZOfTheFourthPositionAndStandsNearerWithS)
{
    const Points h = plaza();
    Points odd = {PlimoVector4(1, 2, 3), PlimoVector4(4, 5, 6), PlimoVector4(7, 8, 9), PlimoVector4(-3, 7, h[3].z, 2)};
    listener->barrioLatino(h, 0, 1);
    listener->barrioLatino(odd, 0, 2);
    // S gives z = 0.6 * -1.89398, about -1.136. The blocks stand on the -z side, so nearer the
    // origin means a greater z. Ids 1 and 2 must land alike here, whereas in the English quarter
    // id 1 stands farther out.
    listener->barrioLatino(inner(h), 0, 3);
    ASSERT_EQ(meshManager->shapes.size(), 33u);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(maxDifference(meshManager->shapes[i]->vertices(), meshManager->shapes[i + 11]->vertices()), 0.0L)
            << meshManager->names[i];
        // With S the block stands nearer the origin: its first vertex's z.
        EXPECT_GT(meshManager->shapes[i + 22]->vertices()[0].z, meshManager->shapes[i]->vertices()[0].z)
            << meshManager->names[i];
    }
    expectInsideBall();
}

TEST_F(QuarterTest, LatinWithFewerThanFourPositionsBuildsNothing)
{
    testing::internal::CaptureStdout();
    const Recorded r = recordedBy([&] { listener->barrioLatino({}, 30, 1); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(meshManager->shapes.empty());
    EXPECT_EQ(r.turns, 0u);
    EXPECT_NE(out.find("barrioLatino: needs at least four positions, got 0"), std::string::npos) << out;
}

// ---- HTC towers ---------------------------------------------------------

TEST_F(QuarterTest, HtcTowersAreOneShapeEachWithTwoTurnsAndOnlyHtcAsksAQuestion)
{
    sdvShape* before = probe();
    const Points rest = before->vertices();
    // Three different angles, each measured by itself: two turns per tower, which must cancel
    // before the next call, or the probe would end up displaced.
    const Recorded bricks = recordedBy([&] { listener->HTCwithBricks(plaza(), 72, 1); });
    const Recorded two = recordedBy([&] { listener->HTC(plaza(), 144, 2); });
    const Recorded three = recordedBy([&] { listener->HTC(inner(plaza()), 216, 3); });
    EXPECT_EQ(namesFrom(1), (std::vector<std::string>{"HTC11", "HTC12", "HTC13"}));
    for (const Recorded& r : {bricks, two, three}) {
        EXPECT_EQ(r.turns, 2u);
        EXPECT_EQ(r.moves, 0u);
    }
    EXPECT_LT(maxDifference(before->vertices(), rest), 1e-6L) << "no world turn left";
    EXPECT_EQ(meshManager->get("HTC11")->questionFile, "");
    EXPECT_EQ(meshManager->get("HTC12")->questionFile, "./sdvScripts/HTC.txt");
    EXPECT_EQ(meshManager->get("HTC13")->questionFile, "./sdvScripts/HTC.txt");
    auto* tower = static_cast<sdvExtrude*>(meshManager->get("HTC12"));
    EXPECT_EQ(tower->mat, "Sondravela/HTC01");
    EXPECT_EQ(tower->height, 100);
    EXPECT_TRUE(tower->texPerFace);
    ASSERT_EQ(tower->basePolygon.size(), 12u);
    EXPECT_EQ(tower->basePolygon[4].x, static_cast<long double>(0.01)) << "zero replaced";
    EXPECT_EQ(tower->basePolygon[10].x, static_cast<long double>(0.01)) << "zero replaced";
    // 0.009 is below the substitute 0.01, so this tells a replacement of exact zeros from a lower
    // limit on small values. The English quarter, by contrast, keeps its zeros.
    EXPECT_EQ(tower->basePolygon[1].z, static_cast<long double>(0.009)) << "0.009 is not zero";
    expectInsideBall();
}

TEST_F(QuarterTest, HtcTowerIgnoresThePositions)
{
    // An empty list is accepted, where the other quarters refuse fewer than four positions. The
    // comparisons below allow 1e-6 because the later calls turn the earlier towers by 40 degrees
    // and back.
    listener->HTC({}, 40, 1);
    listener->HTC(plaza(), 40, 2);
    listener->HTCwithBricks(inner(plaza()), 40, 3);
    ASSERT_EQ(meshManager->shapes.size(), 3u);
    EXPECT_LT(maxDifference(meshManager->shapes[0]->vertices(), meshManager->shapes[1]->vertices()), 1e-6L);
    EXPECT_LT(maxDifference(meshManager->shapes[0]->vertices(), meshManager->shapes[2]->vertices()), 1e-6L);
}

TEST_F(QuarterTest, HtcTowerStandsAtTheFixedShiftTurnedByThirtyDegrees)
{
    listener->HTC({}, 0, 1);
    sdvShape* tower = meshManager->shapes.at(0);
    // 16 * -0.3897117 is about -6.235 world units along z, a constant independent of the hexagon.
    // Angle 0 leaves this shift and the tower's own 30 degrees as the only placement to undo.
    const long double shift = 16 * static_cast<long double>(-0.3897117);
    sdvMatrix4 t;
    t.setTranslation(0, 0, -signof(shift) * eDistance2SdvDistance(shift));
    auto back = [&](const Points& v) {
        Points out;
        for (const PlimoVector4& p : v)
            out.push_back(t * p);
        return out;
    };
    EXPECT_LT(maxDifference(back(tower->vertices()), tower->generatedVertices), 1e-12L) << "moved along z alone";
    // The base ring: the footprint (zeros replaced), converted, turned by 30.
    Points footprint;
    // Corners are converted from world units to model coordinates before the turn, so that they
    // can be compared with workingBase, which is already in model coordinates.
    for (const PlimoVector4& p : tower->basePolygon)
        footprint.push_back(eVector2SdvVector(p));
    EXPECT_LT(maxDifference(back(tower->workingBase), turned(footprint, 30)), 1e-6L);
}

// ---- Gothic cathedral ---------------------------------------------------

TEST_F(QuarterTest, GothicRegistersTenShapesWithTwentyOneTurnsAndLeavesPlusAngle)
{
    sdvShape* before = probe();
    const Points rest = before->vertices();
    testing::internal::CaptureStdout();
    const Recorded r = recordedBy([&] { listener->gothic(plaza(), 50, 1); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(namesFrom(1), expectedNames(kGothicNames, 1));
    // Two turns for each of the ten shapes plus one by the angle itself, which is not undone. The
    // other builders here end with an even count and no net turn.
    EXPECT_EQ(r.turns, 21u);
    EXPECT_EQ(r.moves, 0u);
    EXPECT_LT(maxDifference(before->vertices(), turned(rest, 50)), 1e-6L) << "the world is left turned by +angle";
    EXPECT_NEAR(registry()->yaw, 50, 1e-3);
    EXPECT_NE(out.find("opcenter reja PlimoVector4 (0.1, 0.1, 0.1, 1) \n\n\n\nopcenter reja PlimoVector4 (0.1, "
                       "0.1, 0.1, 1) \n"),
              std::string::npos)
        << out;
    auto* grille = static_cast<sdvExtrude*>(meshManager->get("gothicReja1"));
    ASSERT_EQ(grille->basePolygon.size(), 6u) << "one corner per position";
    // The builder is given H and shrinks it to 0.6 itself. Each corner takes x from z and z from
    // x: for position 3, about (-1.136, 2.385). Equality is exact, so inner() has to do the same
    // multiplication as the builder.
    const Points s = inner(plaza());
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(grille->basePolygon[i].x, s[i].z);
        EXPECT_EQ(grille->basePolygon[i].y, 0.0L);
        EXPECT_EQ(grille->basePolygon[i].z, s[i].x);
    }
    auto* column = static_cast<sdvExtrude*>(meshManager->get("gothicC1"));
    EXPECT_EQ(column->mat, "Sondravela/operacol01");
    EXPECT_EQ(column->height, 280);
    EXPECT_EQ(column->texRepeat, 280);
    expectInsideBall();
}

TEST_F(QuarterTest, GothicShiftReadsOnlyTheZOfTheFourthPosition)
{
    const Points h = plaza();
    Points odd = h;
    odd[3].x = 2;
    odd[3].y = 5;
    odd[3].w = 7;
    // Angle 0 is essential: gothic leaves its turn in the world, so with another angle the second
    // call would turn the first ten shapes once more and the exact comparison would fail.
    listener->gothic(h, 0, 1);
    listener->gothic(odd, 0, 2);
    ASSERT_EQ(meshManager->shapes.size(), 20u);
    // Starts at 1 to pass over the grille, whose corners come from the whole list. For the same
    // reason odd is a copy of h with only x, y and w of position 3 changed.
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_EQ(maxDifference(meshManager->shapes[i]->vertices(), meshManager->shapes[i + 10]->vertices()), 0.0L)
            << meshManager->names[i];
    // The grille's corners do follow x and z of every position.
    EXPECT_NE(maxDifference(meshManager->shapes[0]->vertices(), meshManager->shapes[10]->vertices()), 0.0L);
}

TEST_F(QuarterTest, GothicWithFewerThanFourPositionsBuildsNothingButLeavesItsTurn)
{
    sdvShape* before = probe();
    const Points rest = before->vertices();
    testing::internal::CaptureStdout();
    // The single recorded turn shows the order inside gothic: it turns the world by the angle
    // first and checks the list afterwards, so a refused call still leaves the probe turned by 25
    // degrees.
    const Recorded r = recordedBy([&] { listener->gothic(Points(2, PlimoVector4(1, 0, 1)), 25, 1); });
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(meshManager->shapes.size(), 1u);
    EXPECT_EQ(r.turns, 1u);
    EXPECT_LT(maxDifference(before->vertices(), turned(rest, 25)), 1e-6L);
    EXPECT_NE(out.find("gothic: needs at least four positions, got 2"), std::string::npos) << out;
}

// ---- Materials ----------------------------------------------------------

TEST_F(QuarterTest, EveryQuarterMaterialIsLitTwoSidedAndTextured)
{
    frame(0); // the menu stage reads the resource list and loads the world media
    for (const char* name : {"english01", "latin01", "latin02", "latin03", "latin04", "HTC01", "catreja01",
                             "catA01", "catBC01", "cattorre01"}) {
        const std::string full = std::string("Sondravela/") + name;
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(full, "SONDRAVELARES");
        ASSERT_TRUE(m) << full;
        Ogre::Pass* pass = m->getTechnique(0)->getPass(0);
        EXPECT_TRUE(pass->getLightingEnabled()) << full;
        // Ogre culls back faces in two separate places, in hardware and in software, and both are
        // on by default. A two-sided material must switch off both.
        EXPECT_EQ(pass->getCullingMode(), Ogre::CULL_NONE) << full;
        EXPECT_EQ(pass->getManualCullingMode(), Ogre::MANUAL_CULL_NONE) << full;
        // Asserted, not just expected, because the next line reads texture unit 0.
        ASSERT_EQ(pass->getNumTextureUnitStates(), 1u) << full;
        // rfind with position 0 can match only at the start of the name, so a result of 0 means
        // the name begins with "kw".
        EXPECT_EQ(pass->getTextureUnitState(0)->getTextureName().rfind("kw", 0), 0u) << full;
    }
}

// ---- The literal axis order ---------------------------------------------

TEST_F(QuarterTest, AShapeTakesALiteralAxisOrder)
{
    // load's order is a const char*: a builder hands it a literal ("zxy" for
    // the promoter) without a cast. For the extrusion load does nothing.
    sdvExtrude shape("literalOrder", 'y', 0.5L, 1, 1, 10.0L);
    // That the call compiles is itself a check: a string literal does not convert to a plain
    // char*. The shape is a local that is never registered, so it needs no builder or world.
    shape.load("./meshes/none.ASE", 4, "zxy");
    EXPECT_TRUE(shape.generatedVertices.empty());
}
