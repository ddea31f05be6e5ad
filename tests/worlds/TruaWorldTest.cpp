// The world-building kit, the start world's districts, streets and billboard,
// and the whole start world as the first world frame builds it.

#include "ListenerFixture.h"
#include "LorentzRulers.h"
#include "StripOverlap.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvShape.h"

#include <cmath>
#include <algorithm>
#include <set>

namespace {

class Districts : public ListenerTest {
protected:
    Districts()
    {
        frame(0); // the loader exists: the kit may update it
        wexmu::setmu(static_cast<long double>(0.24));
        listener->kitPlazaHexagon(H, S, false);
    }
    struct Counts {
        long turns, moves;
        std::size_t shapes;
    };
    template <class Build>
    Counts run(Build build)
    {
        const long t0 = listener->kitTurnsRecorded, m0 = listener->kitMovesRecorded;
        const std::size_t s0 = meshManager->shapes.size();
        build();
        return {listener->kitTurnsRecorded - t0, listener->kitMovesRecorded - m0, meshManager->shapes.size() - s0};
    }
    float yaw() const { return sdvMainGlobals::Instance()->worldTrs->yaw; }
    std::vector<PlimoVector4> H, S;
};

} // namespace

TEST_F(Districts, ThePlazaHexagonInWorldUnits)
{
    ASSERT_EQ(H.size(), 6u);
    EXPECT_NEAR(static_cast<double>(H[3].z), -1.893982, 1e-6);
    EXPECT_NEAR(static_cast<double>(H[0].x), -3.974910, 1e-6);
    EXPECT_NEAR(static_cast<double>(H[1].z), -1.893987, 1e-6);
    EXPECT_EQ(H[2].x, 0);
    EXPECT_NEAR(static_cast<double>(S[2].z), -3.228175, 1e-6);
    EXPECT_NEAR(static_cast<double>(S[4].w), 0.6, 1e-15);
}

TEST_F(Districts, TurnsShapesAndTheTurnEachLeaves)
{
    const struct {
        const char* name;
        long turns;
        std::size_t shapes;
        bool leavesAngle;
    } expected[] = {{"piramide", 2, 1, false}, {"tumbas", 73, 36, true}, {"necropolis", 89, 44, true},
                    {"opera", 37, 18, true},   {"gobierno", 69, 34, true}};
    for (const auto& e : expected) {
        const float before = yaw();
        const std::string which = e.name;
        const Counts c = run([&] {
            if (which == "piramide") listener->piramide(H, 40, 1);
            if (which == "tumbas") listener->tumbas(H, 40, 1);
            if (which == "necropolis") listener->necropolis(H, 40, 1);
            if (which == "opera") listener->opera(H, 40, 1);
            if (which == "gobierno") listener->gobierno(H, 40, 1);
        });
        EXPECT_EQ(c.turns, e.turns) << e.name;
        EXPECT_EQ(c.moves, 0) << e.name;
        EXPECT_EQ(c.shapes, e.shapes) << e.name;
        EXPECT_NEAR(yaw() - before, e.leavesAngle ? 40 : 0, 1e-3) << e.name;
        if (e.leavesAngle)
            listener->kitTurn(-40);
    }
    EXPECT_EQ(meshManager->names[0], "pyramidA1");
    EXPECT_EQ(meshManager->names[36], "Tumbas35oo1");
    EXPECT_EQ(meshManager->names[37], "necroA1");
    EXPECT_EQ(meshManager->names[37 + 43], "necroTumba351");
    EXPECT_EQ(meshManager->names[81], "operaA1");
    EXPECT_EQ(meshManager->names[81 + 17], "operaM21");
    EXPECT_EQ(meshManager->names[99], "gobiernoA1");
    EXPECT_EQ(meshManager->names[99 + 33], "gobiernocol281");
}

TEST_F(Districts, StreetsAndTheBillboard)
{
    Counts c = run([&] { listener->createTruaStreet(H, 3); });
    EXPECT_EQ(c.turns, 0);
    EXPECT_EQ(c.moves, 0);
    EXPECT_EQ(c.shapes, 18u);
    EXPECT_EQ(meshManager->names.front(), "Cube30");
    EXPECT_EQ(meshManager->names[15], "Cube315");
    EXPECT_EQ(meshManager->names[17], "pavement23");
    c = run([&] { listener->createTruaUglyAnuncio(); });
    EXPECT_EQ(c.turns, 0);
    EXPECT_EQ(c.moves, 2);
    EXPECT_EQ(c.shapes, 4u);
    EXPECT_EQ(meshManager->get("portalalugly01")->interactFile, "ugly.txt");
}

TEST_F(Districts, OnlyTheZOfTheFourthPositionIsRead)
{
    std::vector<PlimoVector4> other = H;
    for (std::size_t i = 0; i < other.size(); ++i)
        if (i != 3)
            other[i] = PlimoVector4(7, 7, 7);
    other[3].x = 9;
    // With angle 0 every turn is exact, so the two operas can be compared closely.
    listener->opera(H, 0, 1);
    listener->opera(other, 0, 2);
    for (std::size_t i = 0; i < 18; ++i) {
        const auto& a = meshManager->shapes[i]->vertices();
        const auto& b = meshManager->shapes[18 + i]->vertices();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            ASSERT_NEAR(static_cast<double>(a[k].x), static_cast<double>(b[k].x), 1e-9) << i;
    }
}

TEST_F(Districts, FewerThanFourPositionsBuildNothingButKeepTheTurnContract)
{
    const std::vector<PlimoVector4> three(H.begin(), H.begin() + 3);
    Counts c = run([&] { listener->piramide(three, 20, 1); });
    EXPECT_EQ(c.shapes, 0u);
    EXPECT_EQ(c.turns, 0);
    c = run([&] { listener->gobierno(three, 20, 1); });
    EXPECT_EQ(c.shapes, 0u);
    EXPECT_EQ(c.turns, 1);
    c = run([&] { listener->createTruaStreet(three, 0); });
    EXPECT_EQ(c.shapes, 0u);
}

// The streets' strips overlap at the hexagon's corners; there each pair is
// drawn at two depths, so that one strip wins.
TEST_F(ListenerTest, TheStartWorldsOverlappingStripsLieAtDifferentDepths)
{
    testing::internal::CaptureStdout();
    reachWorld();
    testing::internal::GetCapturedStdout();
    const paving::Strips strips = paving::stripsOf(*meshManager, "pavement");
    EXPECT_EQ(strips.all.size(), 12u) << "two strips for each of the six streets";
    EXPECT_GE(strips.overlapping.size(), 6u) << "the six corners of the hexagon";
    EXPECT_TRUE(paving::overlapsDrawApart(strips));
}

TEST_F(ListenerTest, TheStartWorldAsTheFirstWorldFrameBuildsIt)
{
    reachWorld();
    EXPECT_EQ(listener->worldName, "zocalo");
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
    EXPECT_TRUE(listener->fogFlashes);
    EXPECT_NE(listener->groundShape, nullptr);
    EXPECT_EQ(listener->eyeHeight, 5) << "the raised-eye request was granted";

    // Names are unique within one build; the order of the known groups.
    std::set<std::string> names(meshManager->names.begin(), meshManager->names.end());
    EXPECT_EQ(names.size(), meshManager->names.size());
    auto index = [&](const std::string& n) {
        return std::find(meshManager->names.begin(), meshManager->names.end(), n) - meshManager->names.begin();
    };
    EXPECT_LT(index("operaA1"), index("pyramidA1"));
    EXPECT_LT(index("gobiernoA1"), index("necroA1"));
    EXPECT_LT(index("necroTumba351"), index("Tumbas0oo1"));
    EXPECT_LT(index("quorvaRoom44wex-4"), index("Cube00"));
    EXPECT_LT(index("pavement25"), index("endoftheworldPort24"));
    EXPECT_LT(index("endoftheworldPort36"), index("movingpromoter01Trua"));
    EXPECT_LT(index("movingpromoter01Trua"), index("ptoControlAuto00TESTITruaDer-60--60"));
    EXPECT_LT(index("ptoControlAuto00TESTITruaDer40-40"), index("anunciopost1"));
    // The ground disc is the builder's last shape; the footprint map of the
    // next world frame follows it, its two compass markers last.
    const auto firstFootprint = std::find_if(meshManager->names.begin(), meshManager->names.end(),
                                             [](const std::string& n) { return n.rfind("mapa0101-", 0) == 0; });
    EXPECT_EQ(index("truaFloorChido") + 1, firstFootprint - meshManager->names.begin());
    EXPECT_EQ(static_cast<std::size_t>(index("compassReference02")), meshManager->names.size() - 1);
    EXPECT_EQ(meshManager->get("endoftheworldPort24")->interactFile, "astray.txt");
    EXPECT_EQ(meshManager->get("endoftheworldPort36")->interactFile, "ombradistro.txt");
    EXPECT_EQ(index("endoftheworldPort25"), static_cast<long>(meshManager->names.size()));

    // Every vertex finite and strictly inside the Klein ball, the disc's rim on
    // it. A vertex its shape built within 1e-12 of the rim (the top rings of
    // the 280-unit column, 16 hyperbolic units up) is an ideal point as far as
    // extended precision can tell: the build's motions leave it on the rim to
    // rounding, on either side.
    for (sdvShape* shape : meshManager->shapes) {
        const bool disc = shape == static_cast<sdvShape*>(listener->groundShape);
        const std::vector<PlimoVector4>& vs = shape->restVertices.empty() ? shape->vertices() : shape->restVertices;
        for (std::size_t k = 0; k < vs.size(); ++k) {
            const PlimoVector4 p = vs[k].divideW();
            const long double r2 = p.x * p.x + p.y * p.y + p.z * p.z;
            ASSERT_TRUE(std::isfinite(static_cast<double>(r2))) << shape->name;
            bool builtOnTheRim = false;
            if (k < shape->generatedVertices.size()) {
                const PlimoVector4 g = shape->generatedVertices[k].divideW();
                builtOnTheRim = 1 - (g.x * g.x + g.y * g.y + g.z * g.z) < 1e-12L;
            }
            if (disc && k > 0)
                ASSERT_NEAR(static_cast<double>(r2), 1, 1e-6) << shape->name;
            else if (builtOnTheRim)
                ASSERT_LT(r2, 1 + 1e-12L) << shape->name << " vertex " << k;
            else
                ASSERT_LT(r2, 1) << shape->name << " vertex " << k;
        }
    }

    // Control points: 36 markers, each snapshot carries its marker to the origin.
    ASSERT_EQ(meshManager->controlShapes.size(), 36u);
    ASSERT_EQ(meshManager->viewSnapshots.size(), 36u);
    EXPECT_EQ(meshManager->controlShapes.front()->name, "ptoControlAuto00TESTITruaDer-60--60");
    for (std::size_t i = 0; i < 36; ++i) {
        sdvShape* marker = meshManager->controlShapes[i];
        const std::vector<PlimoVector4>& vs = marker->restVertices.empty() ? marker->vertices() : marker->restVertices;
        const PlimoVector4 at = (meshManager->viewSnapshots[i] * vs.front()).divideW();
        // In world units: the later turns (the billboard's 326 degrees) are
        // exact, so boosts of up to 20 units leave only rounding.
        const long double r = std::sqrt(at.x * at.x + at.z * at.z);
        EXPECT_LT(static_cast<double>(sdvDistance2EDistance(r)), 1e-6) << marker->name;
        EXPECT_FALSE(marker->isCollide);
    }

    // The registry holds only the billboard's balanced motions: at identity.
    const sdvMatrix4& view = sdvMainGlobals::Instance()->worldTrs->viewMatrix;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(static_cast<double>(view.m[r * 4 + c]), r == c ? 1 : 0, 1e-6);
}

namespace {

// Rulers from the model: a world-unit length along one axis is the Klein
// coordinate tanh(|c| atanh mu) with the sign of c; a turn is the Lorentz
// turn of its whole angle; a move by c world units along z is the Lorentz
// boost of rapidity c atanh mu.
struct Motion {
    enum Kind { turn, moveZ } kind;
    long double amount; // degrees, or world units
};

PlimoVector4 placed(const PlimoVector4& corner, const std::vector<Motion>& motions, long double mu)
{
    const long double unit = atanhl(mu);
    auto klein = [&](long double c) { return c == 0 ? 0 : std::copysign(tanhl(fabsl(c) * unit), c); };
    PlimoVector4 p(klein(corner.x), klein(corner.y), klein(corner.z), 1);
    for (const Motion& m : motions)
        p = (m.kind == Motion::turn ? rulers::lorentzTurn(m.amount) : rulers::lorentzBoost(2, m.amount * unit)) * p;
    return p.divideW();
}

// The hyperbolic distance of two Klein points in world units, through their
// points on the hyperboloid: 2 sinh(d/2) is the Minkowski length of the chord.
long double worldDistance(const PlimoVector4& a, const PlimoVector4& b, long double mu)
{
    const long double ka = 1 / sqrtl(1 - (a.x * a.x + a.y * a.y + a.z * a.z));
    const long double kb = 1 / sqrtl(1 - (b.x * b.x + b.y * b.y + b.z * b.z));
    const long double dx = a.x * ka - b.x * kb, dy = a.y * ka - b.y * kb, dz = a.z * ka - b.z * kb;
    const long double dw = ka - kb;
    const long double chord2 = std::max(0.0L, dx * dx + dy * dy + dz * dz - dw * dw);
    return 2 * asinhl(sqrtl(chord2) / 2) / atanhl(mu);
}

} // namespace

// The start world's far shapes after the whole build (some 550 world turns,
// many of them with the shapes tens of units out) stand where the motions of
// the build say, in exact arithmetic: each base corner from the placement the
// builder gives its shape and the world motions made after the shape was
// registered. The sectors that leave the world as they found it (moves out
// and back about balanced turns) are left out. The last sector turns the
// world back by -375 degrees; then the streets and the portal ring each turn
// it a full circle (6 of 60 degrees, 45 of 8); the control grid and the
// billboard move it there and back.
TEST_F(ListenerTest, TheStartWorldsFarShapesStandWhereTheirPlacementsPutThem)
{
    frame(0); // the loader exists: the builder updates it
    sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
    trs->delTrs();
    trs->indentitySet();
    listener->trua();
    const long double mu = wexmu::getmu();
    ASSERT_EQ(mu, static_cast<long double>(0.24));

    // The plaza's fourth corner: Klein z -0.433012 in world units; D is the
    // sectors' move out along z.
    const long double z3 = -atanhl(0.433012L) / atanhl(mu);
    const long double D = 4 * z3;
    const Motion circles[] = {{Motion::turn, 360}, {Motion::turn, 360}};
    const struct {
        const char* name;
        std::vector<Motion> motions; // the shape's own placement first, then the world's
    } shapes[] = {
        // Sector 4's last translucent room: turned by 30 and moved out by D
        // itself; the rooms' and the sector's moves back; the sector's turn back.
        {"quorvaRoom44wex-4",
         {{Motion::turn, 30}, {Motion::moveZ, D}, {Motion::moveZ, D}, {Motion::moveZ, D}, {Motion::turn, -255},
          {Motion::turn, -375}}},
        // Sector 3's room placed with the world turned by 120 degrees.
        {"quorvaRoom41wex-3",
         {{Motion::turn, 30}, {Motion::moveZ, D}, {Motion::turn, -120}, {Motion::moveZ, D}, {Motion::moveZ, D},
          {Motion::turn, -195}, {Motion::turn, -375}}},
        // The pyramid: moved out by 4.4 z3, placed with the world turned by -90.
        {"pyramidA1",
         {{Motion::moveZ, (2.4L + 2) * z3}, {Motion::turn, 90}, {Motion::moveZ, D}, {Motion::turn, -255},
          {Motion::turn, -375}}},
        // Sector 1's fourth Latin quarter, on S: moved out by 4 times 0.6 z3.
        {"barrioLatJ4", {{Motion::moveZ, 4 * (0.6L * z3)}, {Motion::moveZ, D}, {Motion::turn, -75}, {Motion::turn, -375}}},
        // Near the plaza: the last sector's first English quarter, placed with
        // the world turned by 375 degrees, then the sector's turn back.
        {"barrioEnglishA1", {{Motion::moveZ, D}, {Motion::turn, -375}, {Motion::turn, -375}}},
    };
    for (const auto& s : shapes) {
        sdvShape* shape = meshManager->get(s.name);
        ASSERT_NE(shape, nullptr) << s.name;
        std::vector<Motion> motions = s.motions;
        motions.insert(motions.end(), std::begin(circles), std::end(circles));
        const std::size_t corners = shape->basePolygon.size();
        ASSERT_GE(shape->vertices().size(), corners);
        long double worst = 0, farthest = 0;
        for (std::size_t k = 0; k < corners; ++k) {
            const PlimoVector4 expected = placed(shape->basePolygon[k], motions, mu);
            const PlimoVector4 at = shape->vertices()[k].divideW();
            worst = std::max(worst, worldDistance(at, expected, mu));
            farthest = std::max(farthest, sdvDistance2EDistance(sqrtl(expected.plimosqlen())));
        }
        // Single-precision turns missed by 3.78 units at the first room, 2e-5 at the English quarter.
        EXPECT_LT(static_cast<double>(worst), 1e-6)
            << s.name << ", " << static_cast<double>(farthest) << " world units out";
    }
}
