// Deadworld and its earlier variant, added to an empty world at two values
// of mu, and DEADWORLD on top of the start world. The expected places come
// from single-axis boosts and turns computed here, in the order the worlds
// make them.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ld = long double;

// The boost along one axis carrying the origin to the Klein coordinate t.
PlimoVector4 boost(char axis, Ld t, PlimoVector4 p)
{
    p = p.divideW();
    const Ld along = axis == 'x' ? p.x : axis == 'y' ? p.y : p.z;
    const Ld d = 1 + t * along, g = std::sqrt(1 - t * t);
    PlimoVector4 q(p.x * g / d, p.y * g / d, p.z * g / d);
    (axis == 'x' ? q.x : axis == 'y' ? q.y : q.z) = (along + t) / d;
    return q;
}

// A world move of one component s (world units) along the axis.
PlimoVector4 move(char axis, Ld s, const PlimoVector4& p)
{
    return s == 0 ? p.divideW() : boost(axis, signof(s) * eDistance2SdvDistance(std::fabs(s)), p);
}

// A turn about (0, 1, 0): positive degrees carry +z towards +x.
PlimoVector4 turn(Ld degrees, PlimoVector4 p)
{
    p = p.divideW();
    const Ld a = degrees * 3.14159265358979323846L / 180;
    return PlimoVector4(p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a));
}

void expectNear(const PlimoVector4& got, const PlimoVector4& want, double tolerance, const std::string& what)
{
    const PlimoVector4 g = got.divideW();
    EXPECT_NEAR(static_cast<double>(g.x), static_cast<double>(want.x), tolerance) << what;
    EXPECT_NEAR(static_cast<double>(g.y), static_cast<double>(want.y), tolerance) << what;
    EXPECT_NEAR(static_cast<double>(g.z), static_cast<double>(want.z), tolerance) << what;
}

std::string name(const char* format, int a, int b)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The tomb grid, typed values times 1.5.
std::vector<PlimoVector4> grid()
{
    std::vector<PlimoVector4> g;
    const std::vector<std::pair<double, std::vector<double>>> rows = {
        {2.6, {2.6, 1.6, 0.6, -0.4, -1.4, -2.4}},       {1.6, {2.6, 1.6, 0.6, -0.4, -1.4, -2.4}},
        {0.6, {2.6, 1.6, 0.6, -0.4, -1.4, -2.4, -3.4}}, {-0.4, {2.6, 1.6, 0.6, -0.4, -1.4, -2.4, -3.4}},
        {-1.4, {2.6, 1.6, 0.6, -0.4, -1.4, -2.4}},      {-2.4, {2.6, 1.6, -1.4, -2.4}}};
    for (const auto& row : rows)
        for (double x : row.second)
            g.push_back(PlimoVector4(x * 1.5, 0, row.first * 1.5));
    return g;
}

struct MuCase {
    Ld mu;
    Ld plaza3z;        // plaza point 3's z in world units
    const char* line0; // the first two diagnostic lines
    const char* line1;
    const char* line6; // point 3's lines
    const char* line7;
};

void PrintTo(const MuCase& c, std::ostream* os) { *os << "mu " << static_cast<double>(c.mu); }

const MuCase kMuCases[] = {
    {0.24L, -1.89398L, "realdistances not Tru barot   : (-3.97491, 1.89398) ",
     "realdistances barot   : (-2.38495, 1.13639) ", "realdistances not Tru barot   : (3.97491, -1.89398) ",
     "realdistances barot   : (2.38495, -1.13639) "},
    {0.5L, -0.843970L, "realdistances not Tru barot   : (-1.77124, 0.84397) ",
     "realdistances barot   : (-1.06275, 0.506382) ", "realdistances not Tru barot   : (1.77124, -0.84397) ",
     "realdistances barot   : (1.06275, -0.506382) "},
};

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

class Cemetery : public ListenerTest, public ::testing::WithParamInterface<MuCase> {
protected:
    Cemetery()
    {
        listener->buildsStartWorld = false;
        reachWorld();
        sdvMainGlobals::Instance()->worldTrs->delTrs();
        wexmu::setmu(GetParam().mu);
    }
    ~Cemetery() override { wexmu::setmu(0.5L); }

    struct Run {
        std::vector<std::string> diagnostics;
        long turns, moves;
    };
    template <class Build>
    Run run(Build build)
    {
        base = meshManager->shapes.size(); // the compass markers of an empty world
        yawBefore = sdvMainGlobals::Instance()->worldTrs->yaw;
        const long t0 = listener->kitTurnsRecorded, m0 = listener->kitMovesRecorded;
        ::testing::internal::CaptureStdout();
        build();
        std::fflush(stdout);
        Run r{{}, listener->kitTurnsRecorded - t0, listener->kitMovesRecorded - m0};
        for (const std::string& line : lines(::testing::internal::GetCapturedStdout()))
            if (line.rfind("realdistances", 0) == 0)
                r.diagnostics.push_back(line);
        frame(0.02f); // the new shapes take their rest vertices (the view may hold the eye height)
        return r;
    }
    void expectDiagnostics(const Run& r)
    {
        ASSERT_EQ(r.diagnostics.size(), 12u);
        EXPECT_EQ(r.diagnostics[0], GetParam().line0);
        EXPECT_EQ(r.diagnostics[1], GetParam().line1);
        EXPECT_EQ(r.diagnostics[6], GetParam().line6);
        EXPECT_EQ(r.diagnostics[7], GetParam().line7);
    }
    // Where the first vertex of slab k of a second-builder field stands: the
    // slab's base corner moved along z then x by the grid offset, along z by
    // 3·P3z (5 times the inner z), back with the world along z by 2·P3z, and
    // turned by the turns made after it.
    PlimoVector4 secondBuilderSlab(std::size_t k, Ld turns) const
    {
        const Ld P3z = GetParam().plaza3z;
        const PlimoVector4 g = grid()[k];
        PlimoVector4 p = eVector2SdvVector(PlimoVector4(-0.05, 0, 0.15));
        p = move('x', g.x, move('z', g.z, p));
        p = move('z', 3 * P3z, p);
        p = move('z', 2 * P3z, p);
        return turn(turns, p);
    }
    sdvShape* shape(std::size_t i) const { return meshManager->shapes[base + i]; }
    const std::string& nameAt(std::size_t i) const { return meshManager->names[base + i]; }
    std::size_t added() const { return meshManager->shapes.size() - base; }
    float yawBefore = 0;
    std::size_t base = 0;
};

} // namespace

TEST_P(Cemetery, DeadworldLaysFourTombFieldsAtTheMuInForce)
{
    const Run r = run([&] { listener->deadworld(); });
    expectDiagnostics(r);
    EXPECT_EQ(wexmu::getmu(), GetParam().mu) << "mu is read, never set";
    EXPECT_EQ(r.moves, 10);
    EXPECT_EQ(r.turns, 6 + 4 * 73);

    ASSERT_EQ(added(), 144u);
    const int ids[] = {700, 200, 400, 500};
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 36; ++k) {
            const std::size_t i = static_cast<std::size_t>(f * 36 + k);
            ASSERT_EQ(nameAt(i), name("Tumbas%ioo%i", k, ids[f]));
            auto* slab = dynamic_cast<sdvExtrude*>(shape(i));
            ASSERT_NE(slab, nullptr);
            EXPECT_EQ(slab->mat, "Sondravela/tumbas01");
            EXPECT_EQ(slab->restVertices.size(), 4u * 6) << "the base and five rings";
        }

    // Fields 400 and 500 against the boosts, then each pair of fields of one
    // builder differs by the 30 degrees between their steps.
    const double tol = 1e-6;
    for (std::size_t k = 0; k < 36; ++k) {
        expectNear(shape(3 * 36 + k)->restVertices[0], secondBuilderSlab(k, 30), tol, name("500/%i", int(k), 0));
        expectNear(shape(2 * 36 + k)->restVertices[0], secondBuilderSlab(k, 60), tol, name("400/%i", int(k), 0));
        for (std::size_t v : {std::size_t{0}, std::size_t{23}}) {
            expectNear(shape(k)->restVertices[v], turn(30, shape(36 + k)->restVertices[v]), tol,
                       name("700 from 200: slab %i vertex %i", int(k), int(v)));
            expectNear(shape(2 * 36 + k)->restVertices[v],
                       turn(30, shape(3 * 36 + k)->restVertices[v]), tol,
                       name("400 from 500: slab %i vertex %i", int(k), int(v)));
        }
    }
    // The first builder moves built slabs whole: its fields are no copies of
    // the second builder's at the same offsets (700 turned back by 90 onto 400).
    double largest = 0;
    for (std::size_t k = 0; k < 36; ++k)
        for (std::size_t v = 0; v < 24; ++v) {
            const PlimoVector4 a = turn(-90, shape(k)->restVertices[v]);
            const PlimoVector4 b = shape(2 * 36 + k)->restVertices[v].divideW();
            largest = std::max(largest, static_cast<double>(std::fabs(a.x - b.x) + std::fabs(a.z - b.z)));
        }
    EXPECT_GT(largest, 1e-4);

    // The registry: the moves cancel in the view matrix, the turns add to the yaw.
    const sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(static_cast<double>(trs->viewMatrix.m[i]), i % 5 == 0 ? 1 : 0, 1e-9);
    EXPECT_NEAR(std::fmod(trs->yaw - yawBefore + 720, 360), 180, 1e-3);
}

TEST_P(Cemetery, TheEarlierVariantAddsFiveFieldsAndSixStreets)
{
    const Run r = run([&] { listener->deadworldOld(); });
    expectDiagnostics(r);
    EXPECT_EQ(r.moves, 12);
    EXPECT_EQ(r.turns, 7 + 1 + 6 + 5 * 73);
    ASSERT_EQ(added(), 336u);

    const int ids[] = {700, 200, 400, 500, 60};
    for (int f = 0; f < 5; ++f)
        EXPECT_EQ(nameAt(static_cast<std::size_t>(f * 36 + 35)), name("Tumbas%ioo%i", 35, ids[f]));
    // Field 60: the second builder's, turned by the 15 of its step, the 30
    // after the fields and the six street turns.
    const Ld P3z = GetParam().plaza3z;
    for (std::size_t k = 0; k < 36; ++k)
        expectNear(shape(4 * 36 + k)->restVertices[0], secondBuilderSlab(k, 15 + 30 + 360), 1e-6,
                   name("60/%i", int(k), 0));

    const Ld mu = GetParam().mu, X = -2 * P3z;
    const Ld h = eDistance2SdvDistance(0.05L);
    for (int j = 0; j < 6; ++j) {
        const std::size_t first = 180 + static_cast<std::size_t>(j) * 26;
        const Ld after = 60 * (5 - j); // the street turns made after street j
        for (int k = 0; k < 24; ++k) {
            sdvShape* post = shape(first + static_cast<std::size_t>(k));
            ASSERT_EQ(nameAt(first + static_cast<std::size_t>(k)), name("TuveCem%i%i", j, k));
            ASSERT_NE(dynamic_cast<sdvAnySquareTube*>(post), nullptr);
            EXPECT_EQ(post->restVertices.size(), 4u * 9);
            // The generated square is already Klein; its base moves along x,
            // then z, then x by X, and the post is rebuilt from it.
            const int i = k / 4 + 1, c = k % 4;
            const Ld xk = c < 2 ? -1.5L : 1.5L, zk = (c % 2 == 0 ? 5.5L : -5.5L) * mu * i;
            PlimoVector4 p(-h, 0, h);
            p = move('x', X, move('z', zk, move('x', xk, p)));
            expectNear(post->restVertices[0], turn(after, p), 1e-6, name("TuveCem%i%i", j, k));
        }
        EXPECT_EQ(nameAt(first + 24), name("pavementCem1%i", j, 0));
        EXPECT_EQ(nameAt(first + 25), name("pavementCem2%i", j, 0));
        const PlimoVector4 corner = eVector2SdvVector(PlimoVector4(1.5, 0.2 * mu, 0));
        expectNear(shape(first + 24)->restVertices[0], turn(after, move('x', X, corner)), 1e-6,
                   name("pavementCem1%i", j, 0));
        expectNear(shape(first + 25)->restVertices[0],
                   turn(after, move('x', X, move('z', -70 * mu, corner))), 1e-6, name("pavementCem2%i", j, 0));
    }
}

INSTANTIATE_TEST_SUITE_P(TwoScales, Cemetery, ::testing::ValuesIn(kMuCases));

namespace {

class DeadworldOnTheStartWorld : public ListenerTest {
protected:
    DeadworldOnTheStartWorld()
    {
        reachWorld();
        frame(0.02f);
    }
    ~DeadworldOnTheStartWorld() override { wexmu::setmu(0.5L); }
};

void expectFinite(const sdvMeshManager* meshManager)
{
    for (sdvShape* shape : meshManager->shapes)
        for (const PlimoVector4& v : shape->vertices()) {
            const PlimoVector4 p = v.divideW();
            ASSERT_TRUE(std::isfinite(static_cast<double>(p.x + p.y + p.z))) << shape->name;
            ASSERT_LT(p.x * p.x + p.y * p.y + p.z * p.z, 1.0001L) << shape->name;
        }
}

} // namespace

TEST_F(DeadworldOnTheStartWorld, AddsItsFieldsAndLeavesTheStandingShapesWhereTheyWere)
{
    const std::size_t before = meshManager->shapes.size();
    std::vector<std::vector<PlimoVector4>> shown;
    for (sdvShape* shape : meshManager->shapes)
        shown.push_back(shape->vertices());

    listener->runWorldKeyWord("DEADWORLD");
    frame(0.02f);
    ASSERT_EQ(meshManager->shapes.size(), before + 144);
    EXPECT_EQ(meshManager->names[before], "Tumbas0oo700");
    EXPECT_EQ(meshManager->names.back(), "Tumbas35oo500");
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24)) << "the start world's mu";
    for (std::size_t i = 0; i < before; ++i) {
        const std::vector<PlimoVector4>& now = meshManager->shapes[i]->vertices();
        ASSERT_EQ(now.size(), shown[i].size());
        for (std::size_t v = 0; v < now.size(); v += 7)
            expectNear(now[v], shown[i][v].divideW(), 1e-6, meshManager->names[i]);
    }
    expectFinite(meshManager);

    // Again while its tombs stand: the run goes on with a second cemetery.
    listener->runWorldKeyWord("DEADWORLD");
    for (int i = 0; i < 3; ++i)
        frame(0.02f);
    EXPECT_EQ(meshManager->shapes.size(), before + 288);
    expectFinite(meshManager);
}
