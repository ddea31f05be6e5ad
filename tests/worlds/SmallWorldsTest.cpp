// The small worlds added to the world in place (Tessels, Ryleh, Tolven,
// Urania), the Sandbox gate and the tessel floor, on the headless listener;
// then every key word on top of the start world, once and twice.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvExplode.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/kinds/sdvPolygon.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;
using Points = std::vector<PlimoVector4>;

// Radians per degree, in long double because some of the tolerances further down are as tight as
// 1e-15.
constexpr long double kDeg = 3.14159265358979323846L / 180;

// A turn about (0, 1, 0) that carries +z towards +x.
PlimoVector4 turned(const PlimoVector4& p, long double degrees)
{
    // divideW comes first because the input may carry any w, while the result is built from x, y
    // and z alone. At 90 degrees c is about 0 and s is 1, so (0, 0, 1) goes to (1, 0, 0).
    const PlimoVector4 q = p.divideW();
    const long double c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
    return PlimoVector4(q.x * c + q.z * s, q.y, -q.x * s + q.z * c);
}

// The boost that carries the origin to Klein radius t along one axis.
PlimoVector4 boosted(const PlimoVector4& p, long double t, char axis)
{
    const PlimoVector4 q = p.divideW();
    // With t as the hyperbolic tangent of the move, ch and sh are its cosine and sine, so t must
    // lie strictly between -1 and 1. For t = 0.6, ch is 1.25 and sh is 0.75; the origin then gets
    // w = 1.25 and lands at 0.75 / 1.25 = 0.6.
    const long double ch = 1 / std::sqrt(1 - t * t), sh = t * ch;
    long double x = q.x, y = q.y, z = q.z;
    // A reference to one of the three locals, so writing it changes that coordinate; a letter
    // other than x or y selects z. The other two coordinates change only through the division by
    // w.
    long double& along = axis == 'x' ? x : axis == 'y' ? y : z;
    // w needs the old coordinate, so it is taken before the next line overwrites it.
    const long double w = along * sh + ch;
    along = along * ch + sh;
    return PlimoVector4(x / w, y / w, z / w);
}

// World length between two Klein points.
long double worldDistance(const PlimoVector4& a, const PlimoVector4& b)
{
    // Both points must lie inside the unit ball, or the root below has no meaning. From the origin
    // to (0.6, 0, 0), c is 1 / sqrt(0.64) = 1.25 and acosh(c) is 0.693, which cLambda() scales to
    // a world length.
    const PlimoVector4 p = a.divideW(), q = b.divideW();
    const long double pq = p.x * q.x + p.y * q.y + p.z * q.z;
    const long double pp = p.x * p.x + p.y * p.y + p.z * p.z, qq = q.x * q.x + q.y * q.y + q.z * q.z;
    const long double c = (1 - pq) / std::sqrt((1 - pp) * (1 - qq));
    // For two equal points rounding can leave c a little below 1, where acosh gives NaN; such a
    // pair counts as distance 0.
    return c <= 1 ? 0 : std::acosh(c) * cLambda();
}

// The plain mean of the Klein coordinates of count points starting at index first. The range is
// not checked, so first + count must not pass the end, and count must not be 0. For an
// eight-vertex prism, (0, 4) gives the middle of the base ring and (4, 4) that of the upper one.
PlimoVector4 centroid(const Points& points, std::size_t first, std::size_t count)
{
    long double x = 0, y = 0, z = 0;
    for (std::size_t k = first; k < first + count; ++k) {
        const PlimoVector4 p = points[k].divideW();
        x += p.x;
        y += p.y;
        z += p.z;
    }
    return PlimoVector4(x / count, y / count, z / count);
}

// Compares after dividing by w, so two multiples of the same homogeneous point agree. The
// tolerance holds for x, y and z separately, not for the distance between the points, and a miss
// does not end the test.
void expectNear(const PlimoVector4& a, const PlimoVector4& b, double tolerance, const std::string& what)
{
    const PlimoVector4 p = a.divideW(), q = b.divideW();
    EXPECT_NEAR(static_cast<double>(p.x), static_cast<double>(q.x), tolerance) << what;
    EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(q.y), tolerance) << what;
    EXPECT_NEAR(static_cast<double>(p.z), static_cast<double>(q.z), tolerance) << what;
}

// Runs one builder at a time on a listener whose world registry and mu are put in a known state
// first. The tests build the world, then compare its vertices with a lone copy of the same shape
// carried to its place by turned() and boosted(), which do the geometry without the world's own
// matrices. Lone copies and length conversions depend on mu, so they are made after the builder
// has set it.
class SmallWorlds : public ListenerTest {
protected:
    SmallWorlds()
    {
        frame(0);
        *registry() = sdvWorldTrs();
        // 0.3 is none of the values the tests expect afterwards (0.7, 0.24 and 0.5), so a builder
        // that left mu alone would fail its check.
        wexmu::setmu(0.3L); // every builder but none here sets its own
    }
    // Mu and the registry are reached through statics and outlive the fixture; without this reset
    // the next test would start with this one's view matrix and mu.
    ~SmallWorlds() override
    {
        wexmu::setmu(0.5L);
        *registry() = sdvWorldTrs();
    }
    // The tests reset the registry by assigning through this pointer, which replaces the contents
    // and leaves the object itself in place for others that hold it.
    static sdvWorldTrs* registry() { return sdvMainGlobals::Instance()->worldTrs; }
    sdvShape* shape(const std::string& name) { return meshManager->get(name); }

    // A shape of the world that was there: a prism standing off the origin.
    sdvExtrude* standing()
    {
        // The mesh manager is handed the raw pointer, and the test goes on using the returned one
        // to see whether a builder disturbs a shape that was there before. Standing off the origin
        // matters: a turn about the y axis that was not undone would shift its vertices.
        auto* s = new sdvExtrude("standing", 'y', 0.5, 1, 1, 10);
        s->setMat("Sondravela/squareonion");
        s->setHeight(2);
        s->setDelta(1);
        s->setBaseManually({PlimoVector4(0.1, 0, 0.1), PlimoVector4(-0.1, 0, 0.1), PlimoVector4(-0.1, 0, -0.1),
                            PlimoVector4(0.1, 0, -0.1)});
        // create() builds from the material, height, delta and base set above, so these come
        // first; the placing, drawing and registering follow.
        s->create();
        s->translate(PlimoVector4(0.7, 0, -0.4), "yxz");
        s->draw(listener->shapeRootNode, scene());
        meshManager->add(s, "standing", true);
        return s;
    }
    // The shapes registered after the first `skip`.
    Names namesAfter(std::size_t skip) const
    {
        // Relies on new names being appended. skip must not exceed the number of names; the tests
        // pass 1 after standing(), which registers one shape.
        return Names(meshManager->names.begin() + static_cast<long>(skip), meshManager->names.end());
    }
    // The viewer's place is read from the camera's parent node, where the poses are expected to
    // show up, and not from the camera itself.
    Ogre::Vector3 cameraPosition() const { return camera->getParentSceneNode()->getPosition(); }

    // A prism built with the settings of s, alone and unplaced.
    static std::unique_ptr<sdvExtrude> unplaced(const sdvExtrude* s)
    {
        // Rebuilds s from its own settings, so that the result differs from s by its placement.
        // The numbers given to the constructor are fixed and fraction is not copied. The shape is
        // not registered with the mesh manager; the unique_ptr alone owns it.
        auto p = std::make_unique<sdvExtrude>("lone", s->axis, 0.5, 1, 1, 10);
        p->setMat(s->mat);
        p->setHeight(s->height);
        p->setDelta(s->delta);
        p->setBaseManually(s->basePolygon);
        p->setTexPerFace(s->texPerFace);
        p->setTexRepeat(s->texRepeat);
        p->create();
        p->translate(PlimoVector4(0, 0, 0), "yxz");
        return p;
    }
    // An imported model built as the builders build it, alone and unplaced.
    static std::unique_ptr<sdvExternal> model(const char* file, int size, const char* order)
    {
        // The file is read before create() builds from it. The scale is size times the current mu,
        // for example 4 · 0.7 = 2.8, so calling this before the builder has set mu gives a model
        // of another size. The order must also match, since two orders give different vertices.
        auto m = std::make_unique<sdvExternal>("lone", 'y', 0.5, 1, 4, 10.0);
        m->load(file, size, order);
        m->create();
        m->translate(PlimoVector4(0, 0, 0), "yxz");
        return m;
    }
};

bool isIdentity(const sdvMatrix4& m, double tolerance)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(static_cast<double>(m.m[r * 4 + c]) - (r == c ? 1 : 0)) > tolerance)
                return false;
    return true;
}

} // namespace

// ---- Tessels ---------------------------------------------------------------

TEST_F(SmallWorlds, TesselsTurnsTwoStatuesByAQuarterAndMovesOneOut)
{
    // Marked values, so that finding them in homePose and the camera after the call shows that the
    // preset was copied and its first vector used as the position.
    listener->presetPoseA = {Ogre::Vector3(1, 2, 3), Ogre::Vector3(4, 2, 3)};
    sdvExtrude* before = standing();
    const Points standingVertices = before->vertices();
    const std::size_t turns = registry()->recordedTurns;

    listener->tessels();

    // The cast widens the double 0.7. Where long double is the wider type, 0.7L is a different
    // number and this exact comparison would fail with it.
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.7));
    EXPECT_EQ(listener->homePose, listener->presetPoseA);
    EXPECT_EQ(cameraPosition(), Ogre::Vector3(1, 2, 3));
    ASSERT_EQ(namesAfter(1), (Names{"cthulhu", "cthulhuyxz"}));
    for (const char* name : {"cthulhu", "cthulhuyxz"}) {
        auto* s = dynamic_cast<sdvExternal*>(shape(name));
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(s->mat, "Sondravela/squareonion");
        EXPECT_EQ(static_cast<double>(s->modelScale), static_cast<double>(4 * wexmu::getmu()));
        EXPECT_TRUE(s->drawn);
        EXPECT_EQ(s->queryFlags, 16u);
        EXPECT_EQ(s->interactFile, "SDV-NOINTERACTION");
        EXPECT_FALSE(s->isCollide) << "an imported model keeps no outline";
        EXPECT_GT(s->vertices().size(), 100u) << "the statue's mesh text was read";
    }
    // The length 3 makes the string from exactly three characters, so the check does not depend on
    // a terminator after them.
    EXPECT_EQ(std::string(dynamic_cast<sdvExternal*>(shape("cthulhu"))->order, 3), "zxy");
    EXPECT_EQ(std::string(dynamic_cast<sdvExternal*>(shape("cthulhuyxz"))->order, 3), "yxz");
    // Four turns are recorded for two statues, yet the view ends at the identity with tolerance 0:
    // taken together they cancel without leaving even a rounding error.
    EXPECT_EQ(registry()->recordedTurns, turns + 4);
    EXPECT_TRUE(isIdentity(registry()->viewMatrix, 0)) << "no world move";

    // The shape that stood there stands where it stood (the turns are exact).
    for (std::size_t k = 0; k < standingVertices.size(); ++k)
        expectNear(before->vertices()[k], standingVertices[k], 1e-15, "standing");

    // The lifts leave the statues at the file's height; the first is only
    // turned, the second moved 4·mu along +z (Klein 0.984571) and then turned.
    const long double out = eDistance2SdvDistance(4 * wexmu::getmu());
    // The conversion depends on mu: here 2.8 becomes 0.984571 at mu 0.7, while in Ryleh the longer
    // 5.28 becomes only 0.859756 at mu 0.24. It has to be computed after the builder has run.
    EXPECT_NEAR(static_cast<double>(out), 0.984571, 1e-6);
    const auto first = model("./meshes/cutichico.ase", 4, "zxy");
    const auto second = model("./meshes/cutichico.ase", 4, "yxz");
    const Points& a = shape("cthulhu")->vertices();
    const Points& b = shape("cthulhuyxz")->vertices();
    ASSERT_EQ(a.size(), first->vertices().size());
    ASSERT_EQ(b.size(), second->vertices().size());
    // The order of boost and turn matters. The second model's origin goes out to (0, 0, 0.984571)
    // and the quarter turn then carries it to (0.984571, 0, 0); turning first would leave it on
    // the z axis.
    for (std::size_t k = 0; k < a.size(); ++k) {
        expectNear(a[k], turned(first->vertices()[k], 90), 1e-6, "cthulhu");
        expectNear(b[k], turned(boosted(second->vertices()[k], out, 'z'), 90), 1e-5, "cthulhuyxz");
    }
    // The two boost orders build two slightly different statues.
    long double apart = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        apart = std::max(apart, std::fabs(first->vertices()[k].divideW().x - second->vertices()[k].divideW().x));
    // The gap exceeds the tolerance used for the first statue above, so building that one with the
    // other order would not go unnoticed.
    EXPECT_GT(apart, 1e-6L);
}

// ---- Ryleh -----------------------------------------------------------------

TEST_F(SmallWorlds, RylehStandsTwoRingsOfFiveTowersAroundTheOrigin)
{
    sdvExtrude* before = standing();
    const Points standingVertices = before->vertices();
    const std::size_t turns = registry()->recordedTurns;
    // Differs from presetPoseA, so the equality after the call can come only from a copy. The
    // preset's first vector is zero here, hence the camera at the origin.
    listener->homePose = {Ogre::Vector3(5, 0, 0), Ogre::Vector3(6, 0, 0)};

    listener->ryleh();

    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
    EXPECT_EQ(listener->homePose, listener->presetPoseA);
    EXPECT_EQ(cameraPosition(), Ogre::Vector3::ZERO);
    ASSERT_EQ(namesAfter(1), (Names{"ryleh010", "ryleh011", "ryleh012", "ryleh013", "ryleh014", "ryleh020",
                                    "ryleh021", "ryleh022", "ryleh023", "ryleh024"}));
    // Two turns for each of the ten towers, and the view is the identity again afterwards.
    EXPECT_EQ(registry()->recordedTurns, turns + 20);
    EXPECT_TRUE(isIdentity(registry()->viewMatrix, 0));
    for (std::size_t k = 0; k < standingVertices.size(); ++k)
        expectNear(before->vertices()[k], standingVertices[k], 1e-6, "standing");

    // The ring radii as world lengths are 8 · 0.24 = 1.92 and 22 · 0.24 = 5.28.
    const long double mu = wexmu::getmu();
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(8 * mu)), 0.438172, 1e-6);
    EXPECT_NEAR(static_cast<double>(eDistance2SdvDistance(22 * mu)), 0.859756, 1e-6);
    // One row per ring: name pattern, model size, angle of the first tower in degrees, distance in
    // units of mu, and boost order of the even towers. The second ring starts at 36, half of the
    // 72 degree step, so its towers stand in the gaps of the first.
    const struct {
        const char* format;
        int size;
        long double first, distance;
        const char* evenOrder;
    } rings[] = {{"ryleh01%d", 44, 0, 8, "yxz"}, {"ryleh02%d", 24, 36, 22, "yzx"}};
    for (const auto& ring : rings)
        for (int k = 0; k < 5; ++k) {
            // The longest name has eight characters and its terminator, as k stays a single digit.
            char name[16];
            std::snprintf(name, sizeof name, ring.format, k);
            auto* tower = dynamic_cast<sdvExternal*>(shape(name));
            ASSERT_NE(tower, nullptr) << name;
            // Odd towers use zxy in both rings; the even ones take their ring's own order. The
            // second ring thus runs yzx, zxy, yzx, zxy, yzx.
            const char* order = k % 2 == 1 ? "zxy" : ring.evenOrder;
            EXPECT_EQ(std::string(tower->order, 3), order) << name;
            EXPECT_EQ(tower->modelScale, ring.size * mu) << name;
            EXPECT_EQ(tower->mat, "Sondravela/squareonion");
            // Out along +z, then turned with its direction by minus the turn
            // before it: the model's origin in (-sin a, 0, cos a).
            const auto alone = model("./meshes/rylehtower0102.ASE", ring.size, order);
            const long double out = eDistance2SdvDistance(ring.distance * mu);
            // For tower 1 of the first ring a is 72 degrees and out is 0.438172, which puts the
            // model's origin at about (-0.4167, 0, 0.1354).
            const long double a = ring.first + 72 * k;
            const Points& placed = tower->vertices();
            ASSERT_EQ(placed.size(), alone->vertices().size());
            ASSERT_GT(placed.size(), 100u);
            // Each seventh vertex is compared; with more than 100 asserted above, that is at least
            // 15 points per tower.
            for (std::size_t v = 0; v < placed.size(); v += 7)
                expectNear(placed[v], turned(boosted(alone->vertices()[v], out, 'z'), -a), 1e-5, name);
            // Involves no tower: it checks that the two helpers, used in this order, agree with
            // the closed formula for the position.
            expectNear(turned(boosted(PlimoVector4(0, 0, 0), out, 'z'), -a),
                       PlimoVector4(-out * std::sin(a * kDeg), 0, out * std::cos(a * kDeg)), 1e-12, name);
        }
}

// ---- Tolven ----------------------------------------------------------------

TEST_F(SmallWorlds, TolvenBuildsTwoTablesAndABlockByTheirOwnTranslations)
{
    listener->homePose = {Ogre::Vector3(0, 1, 0), Ogre::Vector3(1, 1, 0)};
    // Both counters must stay as they are, because the pieces are placed by their own translations
    // and not by moving the world.
    const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
    testing::internal::CaptureStdout();
    listener->tolven();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(out, "\ntolven()\n");
    EXPECT_EQ(wexmu::getmu(), 0.5L);
    EXPECT_EQ(cameraPosition(), Ogre::Vector3(0, 1, 0)) << "the home pose, not copied from a preset";
    EXPECT_EQ(registry()->recordedTurns, turns);
    EXPECT_EQ(registry()->recordedMoves, moves);
    // Expected pieces in order of registration. A piece gets its one upper ring either from height
    // 0 with a fraction or from height 1 with fraction 0, so both kinds end with 4 · 2 = 8
    // vertices. The two boards, extruded along z, are the ones without an outline.
    const struct {
        const char* name;
        char axis;
        int height;
        long double fraction;
        bool outline;
    } pieces[] = {{"tabla1", 'z', 0, 0.2L, false},   {"pata1-1", 'y', 0, 0.1, true}, {"pata1,2", 'y', 0, 0.1, true},
                  {"pata1,3", 'y', 0, 0.1, true},    {"pata1,4", 'y', 0, 0.1, true}, {"tabla2", 'z', 1, 0, false},
                  {"pata2,1", 'y', 1, 0, true},      {"pata2,2", 'y', 1, 0, true},   {"pata2,3", 'y', 1, 0, true},
                  {"pata2,4", 'y', 1, 0, true},      {"centro", 'y', 0, 0.1, true}};
    // An assertion and not an expectation, because the loop below indexes names and shapes up to
    // 10.
    ASSERT_EQ(meshManager->names.size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) {
        const auto& p = pieces[i];
        EXPECT_EQ(meshManager->names[i], p.name);
        auto* s = dynamic_cast<sdvExtrude*>(meshManager->shapes[i]);
        ASSERT_NE(s, nullptr) << p.name;
        EXPECT_EQ(dynamic_cast<sdvExplode*>(s), nullptr);
        EXPECT_EQ(s->axis, p.axis) << p.name;
        EXPECT_EQ(s->mat, "Sondravela/squareonion");
        EXPECT_EQ(s->height, p.height) << p.name;
        EXPECT_NEAR(static_cast<double>(s->fraction), static_cast<double>(p.fraction), 1e-15) << p.name;
        EXPECT_EQ(s->delta, 1);
        EXPECT_TRUE(s->texPerFace);
        EXPECT_EQ(s->texRepeat, 5);
        EXPECT_TRUE(s->isCollide);
        EXPECT_EQ(s->collisionOutline.empty(), !p.outline) << p.name;
        EXPECT_EQ(s->vertices().size(), 8u) << "a base ring and one more: " << p.name;
    }

    // Legs: the foot's centre at (±0.2·mu, 0, z) by a move along x then z;
    // the top 0.1 above it for table 1, mu for table 2.
    const long double mu = 0.5L;
    // Takes world lengths and returns the distance of the moved origin. For moves along two
    // perpendicular axes this distance is the same in either order, so it tests the lengths and
    // not the order or the side.
    auto footDistance = [&](long double x, long double z) {
        return worldDistance(PlimoVector4(0, 0, 0),
                             boosted(boosted(PlimoVector4(0, 0, 0), eDistance2SdvDistance(x), 'x'),
                                     eDistance2SdvDistance(z), 'z'));
    };
    // x and z are in units of mu, height is already a world length. For pata1,3 the foot is moved
    // by -0.1 and then 1.2, since mu is 0.5.
    const struct {
        const char* name;
        long double x, z, height;
    } legs[] = {{"pata1-1", 0.2, 2, 0.1}, {"pata1,3", -0.2, 2.4, 0.1}, {"pata2,1", 0.2, 0, 0.5},
                {"pata2,3", -0.2, 1, 0.5}};
    for (const auto& leg : legs) {
        const Points& v = shape(leg.name)->vertices();
        const PlimoVector4 foot = centroid(v, 0, 4), top = centroid(v, 4, 4);
        EXPECT_NEAR(static_cast<double>(worldDistance(PlimoVector4(0, 0, 0), foot)),
                    static_cast<double>(footDistance(leg.x * mu, leg.z * mu)), 1e-5)
            << leg.name;
        EXPECT_NEAR(static_cast<double>(worldDistance(foot, top)), static_cast<double>(leg.height), 1e-5)
            << leg.name;
        // The distance above cannot tell left from right; the product is positive only when the
        // foot lies on the side that the table gives.
        EXPECT_GT(foot.x * leg.x, 0) << leg.name;
    }
    // Board 2's base ring lifted by mu along y: its lower edge at Klein y of mu.
    const Points& board = shape("tabla2")->vertices();
    EXPECT_NEAR(static_cast<double>(board[0].divideW().y), static_cast<double>(eDistance2SdvDistance(mu)), 1e-15);
    EXPECT_NEAR(static_cast<double>(board[3].divideW().y), static_cast<double>(eDistance2SdvDistance(mu)), 1e-15);
    // Board 1 rests on the tops of its legs, near corner (0.2·mu, 0.1, 2·mu).
    EXPECT_LT(static_cast<double>(worldDistance(shape("tabla1")->vertices()[0],
                                                centroid(shape("pata1-1")->vertices(), 4, 4))),
              0.01);
    // The block's zero translation leaves it where it was built.
    const long double c = eDistance2SdvDistance(0.05 * mu);
    // The block's half edge is 0.05 · 0.5 = 0.025 as a world length; vertices 0 and 2 are opposite
    // corners of its base ring.
    expectNear(shape("centro")->vertices()[0], PlimoVector4(c, 0, c), 1e-15, "centro");
    expectNear(shape("centro")->vertices()[2], PlimoVector4(-c, 0, -c), 1e-15, "centro");
}

// ---- Urania ----------------------------------------------------------------

TEST_F(SmallWorlds, UraniaPlacesItsHallAndEndsWithAMoveThatStays)
{
    sdvExtrude* before = standing();
    const Points standingVertices = before->vertices();
    // A place away from the origin, so that a builder that reset the camera would be noticed.
    const Ogre::Vector3 cameraBefore(2, 1, 0);
    camera->getParentSceneNode()->setPosition(cameraBefore);
    const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
    testing::internal::CaptureStdout();
    listener->urania();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(wexmu::getmu(), 0.5L);
    const long double mu = 0.5L;
    EXPECT_EQ(cameraPosition(), cameraBefore) << "the camera is not moved";
    // Two columns are turned, which fits a turn and its return for each. The eleven moves fit five
    // displaced pieces moved out and back, which makes ten, and the last move, which is not
    // undone.
    EXPECT_EQ(registry()->recordedTurns, turns + 4);
    EXPECT_EQ(registry()->recordedMoves, moves + 11);

    // The printed lines, in order; the five hexagon points have length 0.05 and y 0.
    std::vector<std::string> markers;
    std::istringstream lines(out);
    std::vector<Ogre::Vector3> printed;
    for (std::string line; std::getline(lines, line);) {
        // rfind with position 0 looks at the start of the line alone, which makes it a prefix
        // test.
        if (line.rfind("urania", 0) == 0)
            markers.push_back(line);
        Ogre::Vector3 v;
        // A result of 3 means that all three numbers were read. The %f conversions write through
        // float pointers, so this needs an Ogre::Real that is a float.
        if (std::sscanf(line.c_str(), " Vector3(%f, %f, %f)", &v.x, &v.y, &v.z) == 3)
            printed.push_back(v);
    }
    EXPECT_EQ(markers, (Names{"urania1", "urania2", "urania3", "urania4", "urania5", "urania6"}));
    // The marker has seven characters, so not even a line break may follow it.
    EXPECT_EQ(out.rfind("urania6") + 7, out.size()) << "nothing after the ceiling";
    ASSERT_EQ(printed.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        // The printed points start at 60 degrees, not at 0: the first is about (0.0433, 0, 0.025).
        // The hexagon's sixth point, on +z, is not printed and is checked with the column bases
        // below.
        const float a = 60.0f * static_cast<float>(k + 1) * static_cast<float>(kDeg);
        EXPECT_NEAR(printed[k].length(), 0.05, 1e-5);
        EXPECT_EQ(printed[k].y, 0);
        EXPECT_NEAR(printed[k].x, 0.05 * std::sin(a), 1e-5);
        EXPECT_NEAR(printed[k].z, 0.05 * std::cos(a), 1e-5);
    }

    const struct {
        const char* name;
        char axis;
        const char* material;
        int height, delta;
        bool texPerFace, outline;
    } table[] = {{"uraniaRoomReal-1", 'y', "Sondravela/urania01-complete", 6, 1, false, true},
                 {"uraniaCol-1", 'y', "Sondravela/urania-col01", 7, 1, false, true},
                 {"uraniaCol-2", 'y', "Sondravela/urania-col01", 7, 1, false, true},
                 {"uraniaCol-3", 'y', "Sondravela/urania-col01", 7, 1, false, true},
                 {"uraniaCeill-1", 'z', "Sondravela/urania-techo01", 6, 2, true, false},
                 {"uraniaEng-1", 'y', "Sondravela/urania-engraving01", 2, 1, true, true}};
    ASSERT_EQ(meshManager->names.size(), 7u);
    // Index 0 belongs to the standing prism, so row i of the table is shape i + 1.
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& t = table[i];
        EXPECT_EQ(meshManager->names[i + 1], t.name);
        auto* s = dynamic_cast<sdvExtrude*>(meshManager->shapes[i + 1]);
        ASSERT_NE(s, nullptr) << t.name;
        EXPECT_EQ(s->axis, t.axis);
        EXPECT_EQ(s->mat, t.material);
        EXPECT_EQ(s->height, t.height);
        EXPECT_EQ(s->delta, t.delta);
        EXPECT_EQ(s->texPerFace, t.texPerFace);
        EXPECT_EQ(s->texRepeat, 1);
        EXPECT_EQ(s->collisionOutline.empty(), !t.outline) << t.name;
        // One base ring and height · delta more. A column has 6 · (1 + 7 · 1) = 48 vertices; the
        // ceiling, with delta 2, has 13 rings.
        EXPECT_EQ(s->vertices().size(), s->basePolygon.size() * (1 + t.height * t.delta)) << t.name;
    }
    // The column hexagon, shared by the three columns.
    for (const char* name : {"uraniaCol-1", "uraniaCol-2", "uraniaCol-3"}) {
        const Points& base = shape(name)->basePolygon;
        ASSERT_EQ(base.size(), 6u);
        for (std::size_t k = 0; k < 6; ++k) {
            const long double a = 60.0L * k * kDeg;
            expectNear(base[k], PlimoVector4(0.05 * std::sin(a), 0, 0.05 * std::cos(a)), 1e-7, name);
        }
    }

    // Every shape, the one that stood there included, is seen moved by 0.6·mu along x.
    const long double last = eDistance2SdvDistance(0.6 * mu);
    for (std::size_t k = 0; k < standingVertices.size(); ++k)
        expectNear(before->vertices()[k], boosted(standingVertices[k], last, 'x'), 1e-6, "standing");
    // Several points besides the origin, because a matrix with an extra turn in it would carry the
    // origin to the same place.
    for (const PlimoVector4& p : {PlimoVector4(0, 0, 0), PlimoVector4(0.3, 0.2, -0.5), PlimoVector4(-0.6, 0, 0.1)})
        expectNear(registry()->viewMatrix * p, boosted(p, last, 'x'), 1e-12, "the view matrix");

    // Undo the last move: the hall on the origin, the columns 1.25·mu out,
    // column 2 along +x and the others turned by -60 and +60 degrees from it,
    // the ceiling 5·mu up, the slab 1.125·mu along +x.
    auto home = [&](const PlimoVector4& p) { return boosted(p, -last, 'x'); };
    const long double r = eDistance2SdvDistance(1.25 * mu);
    // The displacement along the axis is applied first and the turn after it. Column 1 goes to (r,
    // 0, 0) and then, turned by -60, to (0.5 r, 0, 0.866 r); column 3 ends at the mirrored place
    // on the -z side.
    const struct {
        const char* name;
        long double turn, along;
        char axis;
    } placed[] = {{"uraniaRoomReal-1", 0, 0, 'x'},        {"uraniaCol-1", -60, r, 'x'},
                  {"uraniaCol-2", 0, r, 'x'},             {"uraniaCol-3", 60, r, 'x'},
                  {"uraniaCeill-1", 0, eDistance2SdvDistance(5 * mu), 'y'},
                  {"uraniaEng-1", 0, eDistance2SdvDistance(1.125 * mu), 'x'}};
    for (const auto& p : placed) {
        auto* s = dynamic_cast<sdvExtrude*>(shape(p.name));
        const std::unique_ptr<sdvExtrude> alone = unplaced(s);
        const Points& v = s->vertices();
        ASSERT_EQ(v.size(), alone->vertices().size());
        for (std::size_t k = 0; k < v.size(); ++k) {
            const PlimoVector4 built = alone->vertices()[k];
            const PlimoVector4 moved = p.along == 0 ? built : boosted(built, p.along, p.axis);
            // The vertices carry the final move on top of their placement, so it is taken off
            // first, and what remains is compared with the lone copy put in place.
            expectNear(home(v[k]), turned(moved, p.turn), 1e-6, p.name);
        }
    }
    // The loop above builds its copies from the shapes' own bases and so would not notice a hall
    // of the wrong size; this corner fixes it at a world length of 2.05209 · 0.5 = 1.026.
    const PlimoVector4 hallTip = unplaced(dynamic_cast<sdvExtrude*>(shape("uraniaRoomReal-1")))->vertices()[4];
    expectNear(hallTip, PlimoVector4(0, 0, eDistance2SdvDistance(2.05209 * mu)), 1e-6, "the hall's corner on +z");
}

// ---- Sandbox and the tessel floor -----------------------------------------

TEST_F(SmallWorlds, TheSandboxGateShowsItsIntroOnceAndThenStaysShut)
{
    reachWorld(); // the dialog overlay exists from the world stage on
    Ogre::Overlay* intro = overlay("Zel/DialogOverlay");
    ASSERT_NE(intro, nullptr);
    // Hidden first, so that seeing it after the call shows that sandbox() opened it.
    intro->hide();
    // A running script, a wait and a timed move are set up so that the test can see the intro
    // cancel all three.
    listener->scriptRunning = true;
    listener->scriptWait = 2;
    listener->timedMoveActive = true;
    const std::size_t shapes = meshManager->shapes.size();

    listener->sandbox();
    EXPECT_TRUE(intro->isVisible());
    EXPECT_FALSE(listener->scriptRunning);
    EXPECT_EQ(listener->scriptWait, 0);
    EXPECT_FALSE(listener->timedMoveActive);
    EXPECT_EQ(listener->worldMenu, 1);
    EXPECT_EQ(listener->sandboxMenuChoice, -1);
    EXPECT_FALSE(listener->introPending.sandbox);
    EXPECT_EQ(meshManager->shapes.size(), shapes);

    // Set again by hand: the first call cleared it, and it must survive now that the open menu
    // keeps the gate shut.
    listener->scriptRunning = true;
    listener->sandbox();
    EXPECT_TRUE(listener->scriptRunning) << "the second call changes nothing";
    EXPECT_EQ(listener->worldMenu, 1);
    EXPECT_EQ(meshManager->shapes.size(), shapes);
}

// Even without the overlay the script is stopped and the intro counts as shown. worldMenu has to
// stay 0, because an open menu shuts the gate and nothing would be on screen to answer it.
TEST_F(SmallWorlds, TheSandboxGateWithoutItsOverlaySaysSoAndLeavesTheIntroClosed)
{
    Ogre::OverlayManager::getSingleton().destroy("Zel/DialogOverlay");
    ASSERT_EQ(overlay("Zel/DialogOverlay"), nullptr);
    listener->scriptRunning = true;
    testing::internal::CaptureStdout();
    listener->sandbox();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("no overlay \"Zel/DialogOverlay\": the intro is not shown"), std::string::npos) << out;
    EXPECT_FALSE(listener->scriptRunning);
    EXPECT_EQ(listener->worldMenu, 0) << "no intro menu stands open";
    EXPECT_FALSE(listener->introPending.sandbox);
    EXPECT_FALSE(listener->introGate(listener->introPending.sandbox, 1)) << "the next call builds";
}

TEST_F(SmallWorlds, TheOpenSandboxRegistersItsListsExtrusionsFirst)
{
    // The gate opens when the intro is no longer pending and no menu is open, so both are set.
    listener->introPending.sandbox = false;
    listener->worldMenu = 0;
    listener->sandbox();
    EXPECT_TRUE(meshManager->shapes.empty()) << "both lists empty, as they always are";

    // Builds a prism but neither draws nor registers it; both are left to sandbox(), which the
    // checks on names and drawn rely on.
    auto prism = [](const char* name) {
        auto* s = new sdvExtrude(name, 'y', 0.5, 1, 1, 10);
        s->setMat("Sondravela/squareonion");
        s->setHeight(1);
        s->setDelta(1);
        s->setBaseManually({PlimoVector4(0.1, 0, 0.1), PlimoVector4(-0.1, 0, 0.1), PlimoVector4(-0.1, 0, -0.1)});
        s->create();
        return s;
    };
    auto* exploded = new sdvExplode("sandboxExploded", 'y', 0.5, 1, 1, 10);
    exploded->setMat("Sondravela/squareonion");
    exploded->setHeight(1);
    exploded->setDelta(1);
    exploded->setBaseManually({PlimoVector4(0.1, 0, 0.1), PlimoVector4(-0.1, 0, 0.1), PlimoVector4(0, 0, -0.1)});
    exploded->create();
    // The exploded list is filled first, so the expected names, extrusions first, show the order
    // used by sandbox() and not the order of these assignments.
    listener->sandboxExplodes = {exploded};
    listener->sandboxExtrudes = {prism("sandboxA"), prism("sandboxB")};
    listener->sandbox();
    EXPECT_EQ(meshManager->names, (Names{"sandboxA", "sandboxB", "sandboxExploded"}));
    for (sdvShape* s : meshManager->shapes)
        EXPECT_TRUE(s->drawn) << s->name;

    listener->worldMenu = 1;
    listener->sandbox();
    EXPECT_EQ(meshManager->shapes.size(), 3u) << "a menu shuts the gate";
    // The lists hold the same raw pointers that are now registered with the mesh manager; emptying
    // them leaves the listener with none at teardown.
    listener->sandboxExtrudes.clear();
    listener->sandboxExplodes.clear();
}

// The rim radius is 55 · mu taken directly as a Klein coordinate, 27.5, without conversion from a
// world length. It lies far outside the unit ball, so worldDistance() cannot be used on these
// points.
TEST_F(SmallWorlds, TheTesselFloorKeepsItsRimAtKleinRadius55Mu)
{
    // Set by the test because the floor uses the current mu; with the fixture's 0.3 the rim would
    // be at 16.5.
    wexmu::setmu(0.5L);
    testing::internal::CaptureStdout();
    listener->createTesselFloor();
    const std::string out = testing::internal::GetCapturedStdout();

    // 101 lines framed by blank lines; the first shows the first rim point,
    // the last the point at 360 degrees.
    ASSERT_EQ(out.substr(0, 3), "\n\n\n");
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out.substr(out.size() - 3), "\n\n\n");
    std::vector<Ogre::Vector3> printed;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        Ogre::Vector3 v;
        if (std::sscanf(line.c_str(), "createTesselFloor Vector3(%f, %f, %f)", &v.x, &v.y, &v.z) == 3)
            printed.push_back(v);
    }
    // The lines run from 0 to 360 degrees in steps of 3.6, both ends included.
    ASSERT_EQ(printed.size(), 101u);
    EXPECT_EQ(printed.front(), Ogre::Vector3(0, 0, 27.5f));
    // At 360 degrees the sine is not exactly zero in floating point, so the last point gets a
    // tolerance while the first is compared exactly.
    EXPECT_NEAR(printed.back().x, 0, 1e-3);
    EXPECT_NEAR(printed.back().z, 27.5, 1e-3);

    ASSERT_EQ(meshManager->names, (Names{"tesselFloorPol1"}));
    auto* floor = dynamic_cast<sdvPolygon*>(shape("tesselFloorPol1"));
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->mat, "Sondravela/pave-explanada");
    EXPECT_TRUE(floor->drawn);
    EXPECT_EQ(floor->viewerMotion, sdvShape::ViewerMotion::view);
    const Points& base = floor->basePolygon;
    // The centre and 100 rim points; the printed point at 360 degrees is left out, as it would
    // repeat the first. base[k] is rim k - 1 at 3.6 · (k - 1) degrees, so base[26] stands at 90.
    ASSERT_EQ(base.size(), 101u);
    expectNear(base[0], PlimoVector4(0, 0, 0), 0, "centre");
    expectNear(base[1], PlimoVector4(0, 0, 27.5), 1e-4, "rim 0 on +z");
    expectNear(base[26], PlimoVector4(27.5, 0, 0), 1e-4, "rim 25 on +x");
    expectNear(base[51], PlimoVector4(0, 0, -27.5), 1e-4, "rim 50 on -z");
    expectNear(base[76], PlimoVector4(-27.5, 0, 0), 1e-4, "rim 75 on -x");
    expectNear(base[100], PlimoVector4(27.5 * std::sin(356.4L * kDeg), 0, 27.5 * std::cos(356.4L * kDeg)), 1e-4,
               "rim 99");

    // Lowered by 0.01·mu before the rebuild: every point at Klein y of that
    // length below, the rim drawn inwards by the boost but still outside.
    const long double down = eDistance2SdvDistance(0.01 * 0.5L);
    const Points& v = floor->vertices();
    ASSERT_EQ(v.size(), 101u);
    for (std::size_t k = 0; k < v.size(); ++k) {
        const PlimoVector4 p = v[k].divideW();
        // A boost along y gives points with y = 0 the same new y, whatever their x and z, so
        // centre and rim share one value. x and z shrink by the factor sqrt(1 - down²).
        EXPECT_NEAR(static_cast<double>(p.y), static_cast<double>(-down), 1e-12) << k;
        // Point 0 is the centre, which lies inside the ball.
        if (k > 0) {
            EXPECT_GT(p.x * p.x + p.z * p.z, 1) << k;
        }
    }
    // The render positions of the rim are cut back like any other's, in the
    // depth mode too.
    for (const bool depth : {false, true}) {
        floor->prepareForRendering(depth);
        for (const Ogre::Vector4& p : floor->renderPositions) {
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << depth;
            // The factor leaves room for float rounding in a length that sits right at the cut.
            EXPECT_LE(Ogre::Vector3(p.x, p.y, p.z).length(), sdvShape::kRenderCut * 1.0001f) << depth;
        }
    }
}

// ---- the key words on top of the start world --------------------------------

namespace {

// One key word with the shape names it must add, the mu it leaves behind and whether the view
// stays shifted.
struct KeyWordCase {
    const char* word;
    Names names;
    long double mu;
    bool viewMoves; // Urania's last move stays
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// KeyWordCase; without it, failures would not show the key word.
void PrintTo(const KeyWordCase& c, std::ostream* os) { *os << c.word; }

const KeyWordCase kKeyWords[] = {
    {"TESSELS", {"cthulhu", "cthulhuyxz"}, static_cast<long double>(0.7), false},
    {"RYLEH",
     {"ryleh010", "ryleh011", "ryleh012", "ryleh013", "ryleh014", "ryleh020", "ryleh021", "ryleh022", "ryleh023",
      "ryleh024"},
     static_cast<long double>(0.24),
     false},
    {"TOLVEN",
     {"tabla1", "pata1-1", "pata1,2", "pata1,3", "pata1,4", "tabla2", "pata2,1", "pata2,2", "pata2,3", "pata2,4",
      "centro"},
     0.5L,
     false},
    {"URANIA", {"uraniaRoomReal-1", "uraniaCol-1", "uraniaCol-2", "uraniaCol-3", "uraniaCeill-1", "uraniaEng-1"}, 0.5L,
     true},
};

// Starts from the complete start world and, unlike SmallWorlds, keeps the registry as that world
// left it. The checks therefore compare with values saved beforehand and not with the identity.
class OnTheStartWorld : public ListenerTest, public ::testing::WithParamInterface<KeyWordCase> {
protected:
    OnTheStartWorld()
    {
        // Set before reachWorld(), so that it already holds while the start world is brought up.
        listener->realHooks = true;
        reachWorld();
    }
    // The key words leave other values, such as 0.7 or 0.24, which would carry over to the next
    // test.
    ~OnTheStartWorld() override { wexmu::setmu(0.5L); }
};

} // namespace

TEST_P(OnTheStartWorld, RunOnceAndTwiceTheWorldGoesOn)
{
    const KeyWordCase& c = GetParam();
    frame(0.02f);
    const std::size_t startShapes = meshManager->shapes.size();
    ASSERT_GT(startShapes, 100u) << "the start world stands";
    // A copy, as the key word may change the matrix in place; the same goes for the rest vertices
    // below.
    const sdvMatrix4 view = sdvMainGlobals::Instance()->worldTrs->viewMatrix;
    // The pointer is used again after both runs, which relies on the key words adding shapes
    // without destroying those that are there.
    sdvShape* firstStart = meshManager->shapes.front();
    const Points firstRest = firstStart->restVertices;

    for (int run = 1; run <= 2; ++run) {
        listener->runWorldKeyWord(c.word);
        EXPECT_EQ(wexmu::getmu(), c.mu);
        EXPECT_TRUE(listener->roverExists());
        EXPECT_FALSE(listener->loaderPanel->isVisible());
        // The count must equal the run number: a second run adds another set under the same names
        // and neither replaces nor skips the first.
        for (const std::string& name : c.names)
            EXPECT_EQ(std::count(meshManager->names.begin(), meshManager->names.end(), name), run) << name;
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(frame(0.02f));
    }
    // Every shape drawn, under an engine name of its own.
    std::map<std::string, int> engineNames;
    // After two runs the shape names are no longer unique, but Ogre refuses a second entity of the
    // same name in a scene, so entityName() has to differ from shape to shape.
    for (sdvShape* shape : meshManager->shapes) {
        ASSERT_NE(shape->entity, nullptr) << shape->name;
        ++engineNames[shape->entityName()];
    }
    for (const auto& [name, count] : engineNames)
        EXPECT_EQ(count, 1) << name;
    // The start world keeps its rest vertices; only Urania's last move shifts the view.
    EXPECT_EQ(firstStart->restVertices.size(), firstRest.size());
    for (std::size_t k = 0; k < firstRest.size(); k += 5)
        expectNear(firstStart->restVertices[k], firstRest[k], 1e-6, firstStart->name);
    const sdvMatrix4& now = sdvMainGlobals::Instance()->worldTrs->viewMatrix;
    // The largest change in a single matrix element. Turns that are undone may leave rounding,
    // hence 1e-12 and not zero; Urania's two lasting moves must exceed 0.1.
    long double change = 0;
    for (int e = 0; e < 16; ++e)
        change = std::max(change, std::fabs(now.m[e] - view.m[e]));
    if (c.viewMoves)
        EXPECT_GT(change, 0.1L);
    else
        EXPECT_LT(change, 1e-12L);
}

// The key word becomes part of the test's name, so it may hold letters, digits and underscores
// alone and must not occur twice.
INSTANTIATE_TEST_SUITE_P(SmallWorlds, OnTheStartWorld, ::testing::ValuesIn(kKeyWords),
                         [](const ::testing::TestParamInfo<KeyWordCase>& i) { return std::string(i.param.word); });

// Run by a script in the frame while the viewer stands away from the
// world's origin: the new shapes take the vertices the builder leaves them
// as rest vertices, whatever world and view they were added to.
TEST_P(OnTheStartWorld, RunByAScriptTheNewShapesRestAsBuilt)
{
    const KeyWordCase& c = GetParam();
    // Moves the viewer off the origin before the script runs; at the origin, vertices as built and
    // vertices as seen could not be told apart.
    meshManager->moveAllCamera(PlimoVector4(0.4 * wexmu::getmu(), 0, 0.3 * wexmu::getmu()), true);
    frame(0.02f);
    if (!listener->scripter)
        listener->scripter = new ZelScripter;
    // The script is the key word's line and the end line, for example 0090 TESSELS and then 0000
    // end, so it is over within the three frames below.
    ASSERT_TRUE(listener->scripter->parseText(std::string("0090 ") + c.word + "\n0000 end\n"));
    listener->scriptRunning = true;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(frame(0.02f));
    EXPECT_FALSE(listener->scriptRunning);

    // Marks where the second set begins; the copies from the script lie before it and those from
    // the direct call after it.
    const std::size_t first = meshManager->shapes.size();
    listener->runWorldKeyWord(c.word); // the same world again, outside a frame: its vertices as built
    for (const std::string& name : c.names) {
        // Finds the first match, which is the copy made by the script. The second search starts at
        // the mark and so finds the copy made outside a frame.
        const auto at = std::find(meshManager->names.begin(), meshManager->names.end(), name);
        ASSERT_NE(at, meshManager->names.end()) << name;
        const Names& names = meshManager->names;
        // names and shapes run in parallel, so a position in one is an index into the other.
        sdvShape* inFrame = meshManager->shapes[static_cast<std::size_t>(at - names.begin())];
        const auto again = std::find(names.begin() + static_cast<long>(first), names.end(), name);
        ASSERT_NE(again, names.end()) << name;
        const Points& built = meshManager->shapes[static_cast<std::size_t>(again - names.begin())]->vertices();
        ASSERT_EQ(inFrame->restVertices.size(), built.size()) << name;
        // The script's copy must rest where the other stands as built. If the viewer's
        // displacement had entered its rest vertices, it would be applied a second time when
        // drawn.
        for (std::size_t k = 0; k < built.size(); k += 3)
            expectNear(inFrame->restVertices[k], built[k], 1e-12, name);
        // and they are seen through the view from the viewer's place
        EXPECT_GT(std::fabs(inFrame->vertices()[0].divideW().x - inFrame->restVertices[0].divideW().x), 1e-3L) << name;
    }
}
