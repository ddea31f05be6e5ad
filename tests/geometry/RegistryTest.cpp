// The world-transform registry: history merging, folding of pending
// rotations, the yaw wrap, the resets, and drift over a long walk.

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"

#include "LorentzRulers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

namespace {

// Drives the transform registry through short sequences of records and compares its matrices,
// history and yaw with closed forms. addTr() records world transforms: a turn changes the yaw at
// once but waits in the temporary matrices until the next non-zero move folds it into the world
// matrices. addCamTr() keeps no history and applies moves and turns to the view directly. Both
// write to the same view matrix and yaw, so the order and pairing of calls decide the result. The
// fixture sets mu to 0.5 before each test, which puts one world unit at radius 0.5, and restores
// it afterwards.
class Registry : public ::testing::Test {
protected:
    // Taken while the fixture is constructed, before SetUp() changes mu; TearDown() also runs
    // after a failed ASSERT, so the value does not leak into later tests.
    long double savedMu = wexmu::getmu();
    sdvWorldTrs trs;
    void SetUp() override { wexmu::setmu(0.5L); }
    void TearDown() override { wexmu::setmu(savedMu); }
};

// The default tolerance of 0 asks for exact ones and zeros, which holds for matrices that were
// reset or never touched.
bool isIdentity(const sdvMatrix4& m, long double tol = 0)
{
    for (int i = 0; i < 16; ++i)
        if (fabsl(m[i] - (i % 5 == 0 ? 1 : 0)) > tol)
            return false;
    return true;
}

// No common factor is divided out, so both matrices must be normalised in the same way.
bool equal(const sdvMatrix4& a, const sdvMatrix4& b, long double tol = 0)
{
    for (int i = 0; i < 16; ++i)
        if (fabsl(a[i] - b[i]) > tol)
            return false;
    return true;
}

// Takes ball coordinates, not world units: at mu = 0.5 the argument 0.5 stands for a move of one
// unit.
sdvMatrix4 translationTo(long double x, long double y, long double z)
{
    sdvMatrix4 t;
    t.setTranslation(x, y, z);
    // wexnormalise() works in place; the comma operator then returns the normalised t.
    return t.wexnormalise(), t;
}

} // namespace

TEST_F(Registry, FreshRegistryIsAllIdentity)
{
    for (const sdvMatrix4* m : {&trs.worldMatrix, &trs.worldInverse, &trs.viewMatrix, &trs.viewInverse, &trs.rocketMatrix,
                                &trs.tmpRotation, &trs.tmpInverse, &trs.floorMatrix, &trs.roverMatrix})
        EXPECT_TRUE(isIdentity(*m));
    EXPECT_FALSE(trs.pending);
    EXPECT_FALSE(trs.rocketUse);
    EXPECT_EQ(trs.yaw, 0);
    EXPECT_TRUE(trs.kinds.empty());
}

TEST_F(Registry, HistoryMergesAppendsAndWraps)
{
    trs.addTr("gm", "yzx", PlimoVector4(1, 0, 0, 1), 0);
    // Same kind and same order as the entry before, so the vectors are added into it: x = 1 + 2
    // and z = 0 + 3.
    trs.addTr("gm", "yzx", PlimoVector4(2, 0, 3, 1), 0);
    ASSERT_EQ(trs.kinds.size(), 1u);
    EXPECT_EQ(trs.vectors[0].x, 3);
    EXPECT_EQ(trs.vectors[0].z, 3);
    EXPECT_EQ(trs.vectors[0].w, 1) << "w of the merged vector is left";

    trs.addTr("gm", "xyz", PlimoVector4(1, 0, 0, 1), 0);
    EXPECT_EQ(trs.kinds.size(), 2u) << "another order appends";

    trs.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 10);
    // Turns merge only about the same axis; then the angles add up, 10 + 20 = 30, and the axis is
    // left as it is.
    trs.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 20);
    ASSERT_EQ(trs.kinds.size(), 3u);
    EXPECT_EQ(trs.values[2], 30);
    trs.addTr("gr", "yzx", PlimoVector4(1, 0, 0, 1), 5);
    EXPECT_EQ(trs.kinds.size(), 4u) << "another axis appends";
    trs.addTr("xx", "yzx", PlimoVector4(1, 0, 0, 1), 5);
    EXPECT_EQ(trs.kinds.size(), 5u) << "unknown kinds are recorded";

    sdvWorldTrs alt;
    // Alternating kinds prevent any merging, so each call adds an entry until the history is
    // cleared. The last call has i = 11, which is odd, so the surviving entry is a "gr".
    for (int i = 0; i < 12; ++i)
        alt.addTr(i % 2 ? "gr" : "gm", "yzx", PlimoVector4(0, 1, 0, 1), i % 2 ? 1 : 0);
    ASSERT_EQ(alt.kinds.size(), 1u) << "the twelfth record found 11 entries and cleared them";
    EXPECT_EQ(alt.kinds[0], "gr");
    // The four lists are parallel: entry i of each describes the same transform, so they must grow
    // and clear together.
    EXPECT_EQ(alt.kinds.size(), alt.orders.size());
    EXPECT_EQ(alt.kinds.size(), alt.vectors.size());
    EXPECT_EQ(alt.kinds.size(), alt.values.size());
}

TEST_F(Registry, ZeroMoveRecordsButLeavesMatricesEvenWithARotationPending)
{
    trs.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 30);
    // The snapshot is taken after the turn, so what follows measures the zero move alone.
    const sdvWorldTrs before = trs;
    trs.addTr("gm", "yzx", PlimoVector4(0, 0, 0, 1), 0);
    EXPECT_EQ(trs.kinds.size(), 2u);
    // The turn is still waiting: a move of length zero enters the history but does not fold it.
    EXPECT_TRUE(trs.pending);
    EXPECT_TRUE(equal(trs.worldMatrix, before.worldMatrix));
    EXPECT_TRUE(equal(trs.viewMatrix, before.viewMatrix));
    EXPECT_TRUE(equal(trs.tmpRotation, before.tmpRotation));
}

TEST_F(Registry, MoveFoldsThePendingRotation)
{
    trs.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 30);
    EXPECT_TRUE(trs.pending);
    // The yaw does not wait for the fold, so between a turn and the next move it runs ahead of
    // worldMatrix.
    EXPECT_EQ(trs.yaw, 30);
    EXPECT_TRUE(isIdentity(trs.viewMatrix)) << "a world rotation waits for the next move";
    trs.addTr("gm", "yzx", PlimoVector4(1, 0, 0, 1), 0);
    EXPECT_FALSE(trs.pending);
    // The comparison is exact: the world matrix takes the turn and nothing of the move, which goes
    // into the view.
    EXPECT_TRUE(equal(trs.worldMatrix, sdvRotation(30, 0, 1, 0)));
    EXPECT_TRUE(equal(trs.rocketMatrix, sdvRotation(30, 0, 1, 0)));
    EXPECT_TRUE(equal(trs.worldInverse, sdvRotation(-30, 0, 1, 0)));
    // Folding clears both temporaries; otherwise the next move would apply the same turn again.
    EXPECT_TRUE(isIdentity(trs.tmpRotation));
    EXPECT_TRUE(isIdentity(trs.tmpInverse));
    EXPECT_TRUE(equal(trs.viewMatrix, translationTo(0.5L, 0, 0), 1e-15L)) << "the view holds only the translation";

    sdvWorldTrs node;
    node.addTr("gn", "yzx", PlimoVector4(0, 1, 0, 1), 15);
    EXPECT_TRUE(node.pending);
    EXPECT_TRUE(equal(node.tmpRotation, sdvRotation(15, 0, 1, 0)));
    EXPECT_TRUE(isIdentity(node.tmpInverse)) << "a node rotation leaves the pending inverse";
}

TEST_F(Registry, CameraMovesAndTheRover)
{
    trs.addCamTr("cm", "yzx", PlimoVector4(1, 0, 0, 1), 0);
    // A camera move of one unit shifts view and floor by radius 0.5, and the inverse by the
    // opposite amount.
    EXPECT_TRUE(equal(trs.viewMatrix, translationTo(0.5L, 0, 0), 1e-15L));
    EXPECT_TRUE(equal(trs.floorMatrix, translationTo(0.5L, 0, 0), 1e-15L));
    EXPECT_TRUE(equal(trs.viewInverse, translationTo(-0.5L, 0, 0), 1e-15L));
    EXPECT_TRUE(isIdentity(trs.roverMatrix));
    EXPECT_TRUE(trs.kinds.empty()) << "camera transforms are not recorded";

    trs.addCamTr("cm", "yzx", PlimoVector4(0, 1, 0, 1), 0);
    // Of the two moves only the vertical one reaches the rover matrix; the move along x before it
    // left the identity.
    EXPECT_TRUE(equal(trs.roverMatrix, translationTo(0, 0.5L, 0), 1e-15L));

    sdvWorldTrs before = trs;
    // A zero move and an unknown kind both leave the view alone. Unlike addTr(), this path does
    // not even record them.
    trs.addCamTr("cm", "yzx", PlimoVector4(0, 0, 0, 1), 0);
    trs.addCamTr("zz", "yzx", PlimoVector4(1, 0, 0, 1), 0);
    EXPECT_TRUE(equal(trs.viewMatrix, before.viewMatrix));

    sdvWorldTrs turn;
    // A camera turn enters the view, its inverse and the floor at once, where a world turn would
    // wait for a move. The rover takes no part in it.
    turn.addCamTr("cr", "yzx", PlimoVector4(0, 1, 0, 1), 20);
    EXPECT_EQ(turn.yaw, 20);
    EXPECT_TRUE(equal(turn.viewMatrix, sdvRotation(20, 0, 1, 0)));
    EXPECT_TRUE(equal(turn.floorMatrix, sdvRotation(20, 0, 1, 0)));
    EXPECT_TRUE(equal(turn.viewInverse, sdvRotation(-20, 0, 1, 0)));
    EXPECT_TRUE(isIdentity(turn.roverMatrix));
}

TEST_F(Registry, YawWrapsOneStepEachWay)
{
    struct Case { float start; long double add; float expected; };
    // The limit itself is kept: 0 + 360 stays 360, while 360 + 1 = 361 becomes 1. On the negative
    // side -360.5 becomes -0.5. The yaw thus lies in the closed range from -360 to 360, and both
    // ends can occur.
    for (const Case& c : {Case{350, 20, 10}, Case{-350, -20, -10}, Case{0, 360, 360}, Case{360, 1, 1}, Case{-360, -0.5L, -0.5f}}) {
        sdvWorldTrs t;
        t.yaw = c.start;
        // The camera and the world path each update the yaw, so every case is run through both.
        t.addCamTr("cr", "yzx", PlimoVector4(0, 1, 0, 1), c.add);
        EXPECT_FLOAT_EQ(t.yaw, c.expected) << c.start << " + " << static_cast<double>(c.add);
        sdvWorldTrs g;
        g.yaw = c.start;
        g.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), c.add);
        EXPECT_FLOAT_EQ(g.yaw, c.expected);
    }
}

// The turn is added to the single-precision yaw in one rounding: a rounding
// of the angle to single precision first would lose this sum to a tie.
TEST_F(Registry, YawSumIsRoundedOnce)
{
    // Floats just above 1 are 2^-23 apart, so 1 + 2^-24 is a tie that rounds to the even
    // neighbour, 1. The extra 2^-60 lifts the sum above the tie and it rounds up to 1 + 2^-23.
    // Narrowed to float first, the angle would lose the 2^-60 and the sum would stay at 1.
    const long double angle = ldexpl(1, -24) + ldexpl(1, -60);
    const float expected = 1 + std::ldexp(1.0f, -23);
    sdvWorldTrs camera;
    camera.yaw = 1;
    camera.addCamTr("cr", "yzx", PlimoVector4(0, 1, 0, 1), angle);
    EXPECT_EQ(camera.yaw, expected);
    sdvWorldTrs world;
    world.yaw = 1;
    world.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), angle);
    EXPECT_EQ(world.yaw, expected);
}

TEST_F(Registry, DelTrsAndIndentitySetResetDifferentFields)
{
    // Gives each field something to lose: the first turn is folded by the move, the second is left
    // pending, and the camera move has a vertical part so that the rover leaves the identity as
    // well. The yaw ends at 30 + 12 = 42.
    auto dirty = [](sdvWorldTrs& t) {
        t.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 30);
        t.addTr("gm", "yzx", PlimoVector4(1, 0, 0, 1), 0);
        t.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 12);
        t.addCamTr("cm", "yzx", PlimoVector4(0.3L, 0.7L, 0, 1), 0);
        t.rocketUse = true;
    };
    sdvWorldTrs a;
    dirty(a);
    const sdvWorldTrs before = a;
    a.delTrs();
    EXPECT_TRUE(a.kinds.empty() && a.orders.empty() && a.vectors.empty() && a.values.empty());
    EXPECT_TRUE(isIdentity(a.worldMatrix));
    EXPECT_TRUE(isIdentity(a.viewMatrix));
    EXPECT_TRUE(isIdentity(a.floorMatrix));
    EXPECT_TRUE(isIdentity(a.roverMatrix));
    // delTrs() leaves the inverses alone, so after it worldInverse and viewInverse no longer
    // belong to the cleared matrices. The yaw, the pending turn and the rocket fields also
    // survive.
    EXPECT_TRUE(equal(a.worldInverse, before.worldInverse));
    EXPECT_TRUE(equal(a.viewInverse, before.viewInverse));
    EXPECT_FALSE(isIdentity(a.viewInverse));
    EXPECT_TRUE(equal(a.tmpRotation, before.tmpRotation));
    EXPECT_TRUE(equal(a.tmpInverse, before.tmpInverse));
    EXPECT_TRUE(equal(a.rocketMatrix, before.rocketMatrix));
    EXPECT_EQ(a.pending, before.pending);
    EXPECT_EQ(a.rocketUse, before.rocketUse);
    EXPECT_EQ(a.yaw, before.yaw);

    sdvWorldTrs b;
    dirty(b);
    const sdvWorldTrs beforeB = b;
    // Nearly the reverse choice: the inverses, the temporaries, the rocket matrix and the yaw are
    // cleared, but the history, the rover and both flags stay. The pending flag therefore remains
    // set over an identity rotation.
    b.indentitySet();
    for (const sdvMatrix4* m : {&b.worldMatrix, &b.tmpRotation, &b.tmpInverse, &b.rocketMatrix, &b.viewMatrix,
                                &b.worldInverse, &b.viewInverse, &b.floorMatrix})
        EXPECT_TRUE(isIdentity(*m));
    EXPECT_EQ(b.yaw, 0);
    EXPECT_TRUE(equal(b.roverMatrix, beforeB.roverMatrix));
    // Makes sure that the comparison before it did not merely match two identities.
    EXPECT_FALSE(isIdentity(b.roverMatrix));
    EXPECT_EQ(b.pending, beforeB.pending);
    EXPECT_EQ(b.rocketUse, beforeB.rocketUse);
    EXPECT_EQ(b.kinds, beforeB.kinds);
}

TEST_F(Registry, SmallResets)
{
    trs.addCamTr("cm", "yzx", PlimoVector4(1, 0, 0, 1), 0);
    trs.floorIdentitySet();
    EXPECT_TRUE(isIdentity(trs.floorMatrix));
    EXPECT_FALSE(isIdentity(trs.viewMatrix));

    trs.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 30);
    trs.addTr("gm", "yzx", PlimoVector4(1, 0, 0, 1), 0);
    trs.rocketInUse(true);
    // The rocket matrix is cleared whenever the flag is set, in either direction, so what it
    // gathered before a switch is dropped.
    EXPECT_TRUE(isIdentity(trs.rocketMatrix));
    EXPECT_TRUE(trs.rocketUse);
    trs.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 30);
    trs.addTr("gm", "yzx", PlimoVector4(1, 0, 0, 1), 0);
    trs.rocketInUse(false);
    EXPECT_TRUE(isIdentity(trs.rocketMatrix));
    EXPECT_FALSE(trs.rocketUse);

    trs.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), 30);
    trs.tmpIdentitySet();
    EXPECT_TRUE(isIdentity(trs.tmpRotation));
    EXPECT_TRUE(trs.pending) << "the flag is not touched";
}

TEST_F(Registry, LongRandomWalkKeepsViewTimesInverseScaledIdentity)
{
    // The fixed seed repeats the same walk on each run, so a failure can be reproduced.
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> step(-0.05, 0.05);
    std::uniform_real_distribution<double> angle(-5, 5);
    // A walker that turns and steps at random but heads back home whenever it
    // strays, so that the test measures drift rather than the conditioning of
    // a boost far away from the origin.
    for (int i = 0; i < 20000; ++i) {
        // Every third step is a camera turn only. No world turn is recorded, so the world moves
        // below find nothing pending to fold.
        if (i % 3 == 0) {
            trs.addCamTr("cr", "yzx", PlimoVector4(0, 1, 0, 1), angle(rng));
            continue;
        }
        PlimoVector4 v(step(rng), i % 7 == 0 ? step(rng) : 0, step(rng), 1);
        const PlimoVector4 home = (trs.viewMatrix * PlimoVector4(0, 0, 0, 1)).divideW();
        // The view has carried the origin more than radius 0.5 away, one world unit at this mu.
        // The random step is then replaced by one of 0.05 units pointing back.
        if (home.plimosqlen() > 0.25L) {
            const long double len = sqrtl(home.plimosqlen());
            v = PlimoVector4(-home.x / len * 0.05L, -home.y / len * 0.05L, -home.z / len * 0.05L, 1);
        }
        // Both paths act on the view, so each pass moves it twice by v.
        trs.addCamTr("cm", "yzx", v, 0);
        trs.addTr("gm", "yzx", v, 0);
    }
    const sdvMatrix4 p = trs.viewMatrix * trs.viewInverse;
    for (int i = 0; i < 16; ++i) {
        // Dividing by the corner entry removes the common factor that the product of the two
        // matrices may carry.
        const double expected = i % 5 == 0 ? 1.0 : 0.0;
        // Each turn's inverse is the exact turn by the negated angle: what
        // is left is extended-precision rounding.
        EXPECT_NEAR(static_cast<double>(p[i] / p[15]), expected, 1e-14) << "entry " << i;
    }
}


// The viewer walks out until the view stands a given distance from the
// registry's origin, turns on the spot for a few hundred frames and walks
// back. Each step and each turn is recorded as the mesh manager records a
// viewer's (camera and world together), so a step enters the view twice.
TEST_F(Registry, ViewAndRegistryMatricesStayIsometriesThroughTurnsFarOut)
{
    wexmu::setmu(0.24L); // the start world's scale
    const long double step = 0.05L;
    const int turnFrames = 288;
    const long double turn = 1.25L; // 288 of them make the whole circle
    for (int distance : {0, 5, 10, 20}) {
        sdvWorldTrs t;
        // Each step is recorded twice and so moves the view by 0.1 units: 5 units take 50 steps
        // and 20 units take 200. Rounding is needed because 0.05 is not exact in binary.
        const int steps = static_cast<int>(lroundl(distance / (2 * step)));
        auto walk = [&](long double x) {
            for (int i = 0; i < steps; ++i) {
                t.addCamTr("cm", "yzx", PlimoVector4(x, 0, 0, 1), 0);
                t.addTr("gm", "yzx", PlimoVector4(x, 0, 0, 1), 0);
            }
        };
        walk(-step);
        // Signed, because the walk goes towards -x. For 20 units it is -20 · 0.24477 = -4.895.
        const long double rapidity = -2 * steps * step * atanhl(0.24L);
        // Extended-precision rounding, amplified by the boost: about cosh^2
        // of the distance (4.5e3 at 20 units). Single-precision turns miss by
        // 1e-6 even at home.
        const long double bound = 1e-15L * coshl(rapidity) * coshl(rapidity);
        for (int f = 1; f <= turnFrames; ++f) {
            t.addCamTr("cr", "yzx", PlimoVector4(0, 1, 0, 1), turn);
            // The world turn only piles up in the temporaries, as no move comes during the circle;
            // the view is turned once per frame, by the camera call.
            t.addTr("gr", "yzx", PlimoVector4(0, 1, 0, 1), turn);
            // Leaves frames 96, 192 and 288, that is 120, 240 and 360 degrees.
            if (f % 96 != 0)
                continue;
            // A third of the way round at a time: where the model's motions put it.
            const sdvMatrix4 model = rulers::lorentzTurn(f * turn) * rulers::lorentzBoost(0, rapidity);
            EXPECT_LT(rulers::normalisedDifference(t.viewMatrix, model), bound) << distance << " units, frame " << f;
            // The floor follows the camera moves but not the world moves, so it has gone only half
            // as far as the view.
            const sdvMatrix4 floorModel = rulers::lorentzTurn(f * turn) * rulers::lorentzBoost(0, rapidity / 2);
            EXPECT_LT(rulers::normalisedDifference(t.floorMatrix, floorModel), bound) << distance << " units, frame " << f;
            for (const sdvMatrix4* m : {&t.viewMatrix, &t.viewInverse, &t.floorMatrix, &t.tmpRotation, &t.tmpInverse})
                EXPECT_LT(rulers::isometryDrift(*m), bound) << distance << " units, frame " << f;
            EXPECT_LT(rulers::normalisedDifference(t.viewMatrix * t.viewInverse, sdvMatrix4()), bound) << distance;
        }
        // Back along the same line (the whole circle turned): the start view.
        walk(step);
        for (const sdvMatrix4* m : {&t.viewMatrix, &t.viewInverse, &t.floorMatrix})
            EXPECT_LT(rulers::normalisedDifference(*m, sdvMatrix4()), bound) << distance << " units, walked back";
        // With no steps there is no move after the circle, so the turn would still be pending and
        // the world matrix untouched.
        if (steps > 0) {
            // The world matrix took the circle at the first step back.
            EXPECT_LT(rulers::normalisedDifference(t.worldMatrix, sdvMatrix4()), 1e-15L) << distance;
            EXPECT_LT(rulers::normalisedDifference(t.worldInverse, sdvMatrix4()), 1e-15L) << distance;
            EXPECT_LT(rulers::isometryDrift(t.worldMatrix), 1e-16L) << distance;
        }
    }
}

// The view the registry carries: out to the last rapidity it holds, in three
// moves along each axis and back, it comes home within a float's epsilon;
// the next ulp of 1 - r^2 and anything further is not carried.
TEST_F(Registry, TheViewComesHomeFromTheFarthestRadiusItCarries)
{
    // At rapidity acosh(2^20) = 14.556 the gap 1 - r² = 1 / cosh² is 2^-40, the least the registry
    // carries. At mu = 0.5 that is about 26.5 world units.
    const long double limit = acoshl(ldexpl(1, 20));
    const long double unitRapidity = atanhl(0.5L); // world units to rapidity
    for (int axis = 0; axis < 3; ++axis) {
        sdvWorldTrs t;
        // Three equal moves of about 8.83 units stop a rapidity of 1e-6 short of the limit.
        PlimoVector4 third(0, 0, 0);
        (axis == 0 ? third.x : axis == 1 ? third.y : third.z) = (limit - 1e-6L) / 3 / unitRapidity;
        for (int i = 0; i < 3; ++i) {
            // viewedOriginAfterMove() is asked before the move is recorded, so a move that goes
            // too far can be refused without having to be undone.
            ASSERT_TRUE(sdvWorldTrs::carries(t.viewedOriginAfterMove(third))) << axis << " " << i;
            t.addTr("gm", "yzx", third, 0);
        }
        // A further rapidity of about 3.3e-6 exceeds the 1e-6 that is left, so it is refused,
        // while a move back towards the origin is still accepted.
        EXPECT_FALSE(sdvWorldTrs::carries(t.viewedOriginAfterMove(third * (1e-5L / limit))));
        EXPECT_TRUE(sdvWorldTrs::carries(t.viewedOriginAfterMove(third * -1.0L)));
        const PlimoVector4 back = third * -1.0L;
        // Scaling by -1 also turned w to -1, so the vector is rebuilt from its three coordinates
        // with w = 1.
        for (int i = 0; i < 3; ++i)
            t.addTr("gm", "yzx", PlimoVector4(back.x, back.y, back.z), 0);
        EXPECT_LT(rulers::normalisedDifference(t.viewMatrix, sdvMatrix4()), FLT_EPSILON) << axis;
    }
}

TEST_F(Registry, ThePointsTheViewCarries)
{
    const long double gap = sdvWorldTrs::kLeastCarriedRimGap;
    EXPECT_EQ(gap, ldexpl(1, -40));
    // The radius at which 1 - r² equals the gap, about 4.5e-13 short of the rim.
    const long double edge = sqrtl(1 - gap);
    struct Row {
        PlimoVector4 p;
        bool carried;
    };
    // The rows lie a relative 1e-15 to either side of the edge. The diagonal ones show that the
    // length counts and not the single coordinate: two coordinates of edge / sqrt(2) together
    // reach the edge. NaN has to be refused too, although it compares false with everything.
    for (const Row& row : {Row{PlimoVector4(0, 0, 0), true}, Row{PlimoVector4(0.999L, 0, 0), true},
                           Row{PlimoVector4(0, 0, -edge * (1 - 1e-15L)), true},
                           Row{PlimoVector4(0, edge * (1 + 1e-15L), 0), false},
                           Row{PlimoVector4(edge / sqrtl(2), 0, edge / sqrtl(2) * (1 - 1e-15L)), true},
                           Row{PlimoVector4(edge / sqrtl(2), 0, edge / sqrtl(2) * (1 + 1e-15L)), false},
                           Row{PlimoVector4(1, 0, 0), false}, Row{PlimoVector4(0, 2, 0), false},
                           Row{PlimoVector4(NAN, 0, 0), false}, Row{PlimoVector4(0, 0, INFINITY), false}})
        EXPECT_EQ(sdvWorldTrs::carries(row.p), row.carried) << row.p;
}

TEST(MainGlobals, SingleInstanceWithItsRegistry)
{
    sdvMainGlobals* g = sdvMainGlobals::Instance();
    EXPECT_EQ(g, sdvMainGlobals::Instance());
    ASSERT_NE(g->worldTrs, nullptr);
    // The instance lives as long as the process, so this and the next two checks hold only while
    // no earlier test in the same program has changed these fields.
    EXPECT_EQ(g->meshManager, nullptr);
    EXPECT_FALSE(g->depthMode);
    EXPECT_EQ(g->unused, 0);
}
