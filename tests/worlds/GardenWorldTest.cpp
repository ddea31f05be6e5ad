// The Garden worlds as the key word GARDEN adds them to the world in place:
// the intro first, then the plants, the ring of walls and the portal slab,
// where the world's moves and turns leave each of them, the garden on top of
// the start world and twice over; and the earlier garden that nothing calls.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvMatrix4.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

std::string fmt(const char* format, int i)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, i);
    return buffer;
}

// The plant groups as the garden's visitor meets them: name pattern, stem
// indices, height, material, texture per face, angle step, base points, the
// first base point in units of mu and the stems' translation in units of mu.
struct Group {
    const char* pattern;
    int first, last, height;
    const char* material;
    bool texPerFace;
    long double step;
    unsigned int points;
    long double bx, bz; // first base point / mu
    long double tx, tz;
};

// The petal's first point, 0.06·(X, Z) of the heptagon's table, in units of mu.
constexpr long double kPx = -1.2172L * 0.06L, kPz = 0.970685L * 0.06L;

const char* const kR2 = "Sondravela/rust02";
const char* const kR3 = "Sondravela/rust03";

const Group kGroups[] = {
    {"aplant-%i", 1, 1, 7, kR2, false, 72, 7, kPx + 2, kPz + 3, 0, 0},
    {"aplant2-%i", 0, 4, 4, kR2, true, 36, 7, kPx + 1, kPz + 1, 0, 0},
    {"aplant3-%i", 0, 4, 6, kR2, true, 36, 7, kPx - 0.1L, kPz + 0.4L, 0, 0},
    {"aplant4-%i", 0, 4, 6, kR2, true, 36, 7, kPx, kPz, 0, 0},
    {"aplant5-%i", 0, 4, 6, kR2, true, 36, 7, kPx + 0.4L, kPz + 0.4L, 0, 0},
    {"aplant6-%i", 0, 4, 6, kR2, true, 36, 7, kPx + 0.4L, kPz + 0.4L, -4, 0},
    {"aplant7-%i", 0, 4, 2, kR3, true, 36, 7, 2 * kPx, 2 * kPz, 0, -6},
    {"aplant8-%i", 0, 4, 1, kR3, true, 36, 7, kPx / 2, kPz / 2, 0, -0.8L},
    {"aplant9-%i", 0, 4, 7, kR2, true, 144, 14, kPx / 2, kPz / 2, 0, 0},
    {"aplant10-%i", 0, 4, 7, kR2, true, 144, 21, kPx / 2, kPz / 2, 0, 0},
    {"aplant11-%i", 0, 4, 7, kR2, true, 144, 28, kPx / 2, kPz / 2, 0, 0},
    {"aplant12-%i", 0, 4, 6, kR2, true, 144, 35, kPx / 2, kPz / 2, 0, 0},
    {"aplanta2-%i", 0, 2, 7, kR2, true, 72, 42, kPx / 2, kPz / 2, 0, 0},
    {"aplanta22-%i", 0, 2, 4, kR2, true, 36, 7, kPx + 1, kPz + 1, 0, 0},
    {"aplanta23-%i", 0, 2, 6, kR2, true, 36, 7, kPx - 0.1L, kPz + 0.4L, 0, 0},
    {"aplanta24-%i", 0, 2, 6, kR2, true, 36, 7, kPx, kPz, 0, 0},
    {"aplanta25-%i", 0, 2, 6, kR2, true, 36, 7, kPx + 0.4L, kPz + 0.4L, 0, 0},
    {"aplanta26-%i", 0, 2, 6, kR2, true, 36, 7, kPx + 0.4L, kPz + 0.4L, -4, 0},
    {"aplanta27-%i", 0, 2, 2, kR3, true, 36, 7, 2 * kPx, 2 * kPz, 0, -6},
    {"aplanta28-%i", 0, 2, 1, kR3, true, 36, 7, kPx / 2, kPz / 2, 0, -0.8L},
    {"aplanta29-%i", 0, 2, 7, kR2, true, 144, 14, kPx / 2, kPz / 2, 0, 0},
};

// The world's motions in build order: a move along x or z (units of mu), a
// turn about +Y, or "group n is made here".
struct Step {
    enum Kind { MoveX, MoveZ, Turn, Make } kind;
    long double value;
};

std::vector<Step> buildOrder()
{
    std::vector<Step> s;
    auto x = [&](long double v) { s.push_back({Step::MoveX, v}); };
    auto z = [&](long double v) { s.push_back({Step::MoveZ, v}); };
    auto turn = [&](long double v) { s.push_back({Step::Turn, v}); };
    auto make = [&](int n) { s.push_back({Step::Make, static_cast<long double>(n)}); };
    make(1), make(2), make(3);
    x(0.6L), z(-0.6L), make(4), x(-0.6L), z(0.6L);
    x(1), z(-1), turn(45), make(5), turn(45), x(-1), z(1);
    x(1), z(-1), turn(45), make(6), turn(45), x(-1), z(1);
    make(7), make(8), make(9);
    z(-1.3L), make(10), z(1.3L);
    z(1.3L), make(11), z(-1.3L);
    x(1.3L), make(12), x(-1.3L);
    z(1.1L);
    make(13), make(14), make(15);
    x(0.6L), z(-0.6L), make(16), x(-0.6L), z(0.6L);
    x(1.3L), z(-1.2L), turn(45), make(17), turn(45), x(-1.3L), z(1.2L);
    x(1.3L), z(-1.2L), turn(45), make(18), turn(45), x(-1.3L), z(1.2L);
    make(19), make(20), make(21);
    z(-1.3L), x(-0.5L);
    return s;
}

// A Klein point carried by the boost of world length d along one axis.
PlimoVector4 boost(const PlimoVector4& p, int axis, long double d)
{
    if (d == 0)
        return p;
    const long double r = signof(d) * eDistance2SdvDistance(d);
    sdvMatrix4 t;
    t.setTranslation(axis == 0 ? r : 0, 0, axis == 2 ? r : 0);
    return (t * p).divideW();
}

PlimoVector4 turned(const PlimoVector4& p, long double degrees)
{
    return (sdvRotation(degrees, 0, 1, 0) * p).divideW();
}

// The point carried by the steps from index `from` on, then by the ring's turns.
PlimoVector4 carry(PlimoVector4 p, const std::vector<Step>& steps, std::size_t from, int ringTurns)
{
    const long double mu = wexmu::getmu();
    for (std::size_t k = from; k < steps.size(); ++k) {
        const Step& s = steps[k];
        if (s.kind == Step::MoveX)
            p = boost(p, 0, s.value * mu);
        else if (s.kind == Step::MoveZ)
            p = boost(p, 2, s.value * mu);
        else if (s.kind == Step::Turn)
            p = turned(p, s.value);
    }
    for (int k = 0; k < ringTurns; ++k)
        p = turned(p, 2);
    return p;
}

// The Klein point of a world-unit point on the ground.
PlimoVector4 klein(long double x, long double z)
{
    return eVector2SdvVector(PlimoVector4(x, 0, z));
}

// Hyperbolic distance of two Klein points.
long double between(const PlimoVector4& a, const PlimoVector4& b)
{
    const PlimoVector4 p = a.divideW(), q = b.divideW();
    const long double num = 1 - (p.x * q.x + p.y * q.y + p.z * q.z);
    return std::acosh(num / std::sqrt((1 - p.plimosqlen()) * (1 - q.plimosqlen())));
}

void expectAt(const PlimoVector4& got, const PlimoVector4& want, const std::string& what)
{
    const PlimoVector4 g = got.divideW(), w = want.divideW();
    EXPECT_NEAR(static_cast<double>(g.x), static_cast<double>(w.x), 1e-7) << what;
    EXPECT_NEAR(static_cast<double>(g.y), static_cast<double>(w.y), 1e-7) << what;
    EXPECT_NEAR(static_cast<double>(g.z), static_cast<double>(w.z), 1e-7) << what;
}

// The lines the builders print for the visitor's log, in order.
Names printedLines(const std::string& out)
{
    const std::set<std::string> wanted = {"1psys1", "2psys1", "3psys1", "4psys1", "The garden grows!", "Wall created!",
                                          "Plant1", "Plant3", "Plant5", "Plant7", "Plant9"};
    Names lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (wanted.count(line))
            lines.push_back(line);
    return lines;
}

class Garden : public ListenerTest {
protected:
    Garden()
    {
        listener->buildsStartWorld = false;
        reachWorld();
        first = meshManager->shapes.size(); // the minimap's compass markers
    }
    ~Garden() override
    {
        wexmu::setmu(0.5L);
        *registry() = sdvWorldTrs();
    }
    static sdvWorldTrs* registry() { return sdvMainGlobals::Instance()->worldTrs; }

    // The first GARDEN opens the intro; the next interaction closes it.
    void openAndCloseTheIntro()
    {
        listener->runWorldKeyWord("GARDEN");
        ASSERT_TRUE(listener->introShown());
        ASSERT_TRUE(listener->dismissIntro());
    }
    // A shape of the world that stood before: its first vertex at the origin.
    sdvShape* standingShape()
    {
        auto* shape = new sdvExtrude("standing", 'y', 0.5, 1, 1, 10.0);
        listener->kitPrism(shape, "Sondravela/rust02", 1,
                           {PlimoVector4(0, 0, 0), PlimoVector4(0.1, 0, 0), PlimoVector4(0, 0, 0.1)}, false, 1,
                           false, false);
        listener->kitRegister(shape);
        return shape;
    }
    // The names registered since the world frame began.
    Names added() const { return Names(meshManager->names.begin() + static_cast<long>(first), meshManager->names.end()); }
    std::size_t first = 0;

    std::string build(const std::string& word = "GARDEN")
    {
        testing::internal::CaptureStdout();
        listener->runWorldKeyWord(word);
        return testing::internal::GetCapturedStdout();
    }
};

Names gardenNames(bool earlier)
{
    Names names;
    for (const Group& g : kGroups) {
        const bool whole = earlier && std::string(g.pattern) == "aplant-%i";
        for (int i = whole ? 0 : g.first; i <= (whole ? 4 : g.last); ++i)
            names.push_back(fmt(g.pattern, i));
    }
    if (!earlier) {
        names.push_back("endoftheworldPort0");
        for (int i = 2; i < 180; ++i)
            names.push_back(fmt("endoftheworldastra%i", i));
    }
    return names;
}

} // namespace

TEST_F(Garden, TheFirstGardenOnlyOpensTheIntroAndTheNextWaitsForItsClosing)
{
    wexmu::setmu(static_cast<long double>(0.24));
    const Ogre::ColourValue fog = scene()->getFogColour();
    const bool sky = scene()->isSkyBoxEnabled();
    ASSERT_NE(listener->floorTexture, nullptr);
    const std::string floor = listener->floorTexture->getTextureName();
    listener->scriptRunning = true;
    listener->scriptWait = 2;
    listener->timedMoveActive = true;

    for (int call = 0; call < 2; ++call) {
        const std::size_t recorded = registry()->recordedTurns + registry()->recordedMoves;
        EXPECT_TRUE(printedLines(build()).empty()) << "call " << call;
        EXPECT_EQ(registry()->recordedTurns + registry()->recordedMoves, recorded);
        EXPECT_TRUE(listener->introShown());
        EXPECT_EQ(listener->worldMenu, 3);
        EXPECT_FALSE(listener->introPending.garden);
        EXPECT_FALSE(listener->scriptRunning) << "the running script stops";
        EXPECT_EQ(listener->scriptWait, 0);
        EXPECT_FALSE(listener->timedMoveActive);
        EXPECT_TRUE(added().empty());
        EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
        EXPECT_EQ(scene()->getFogColour(), fog);
        EXPECT_EQ(scene()->isSkyBoxEnabled(), sky);
        EXPECT_EQ(listener->floorTexture->getTextureName(), floor);
    }
    // The earlier garden shares the gate.
    listener->gardenOrig();
    EXPECT_TRUE(added().empty());

    ASSERT_TRUE(listener->dismissIntro());
    EXPECT_EQ(listener->worldMenu, 0);
    build();
    EXPECT_EQ(added().size(), 262u) << "built once the intro is closed";
    EXPECT_FALSE(listener->introShown());
}

TEST_F(Garden, WithoutTheIntroOverlayTheFirstGardenSaysSoAndTheNextBuilds)
{
    Ogre::OverlayManager::getSingleton().destroy("Zel/DialogOverlay");
    listener->scriptRunning = true;
    const std::string out = build();
    EXPECT_NE(out.find("\nno overlay \"Zel/DialogOverlay\": the intro is not shown\n"), std::string::npos) << out;
    EXPECT_TRUE(added().empty());
    EXPECT_FALSE(listener->scriptRunning);
    EXPECT_FALSE(listener->introPending.garden);
    EXPECT_EQ(listener->worldMenu, 0);
    EXPECT_FALSE(listener->introShown());
    build();
    EXPECT_EQ(added().size(), 262u);
    EXPECT_EQ(listener->worldMenu, 0);
}

TEST_F(Garden, TheGardenIs83StemsThe178WallsAndOnePortalSlab)
{
    openAndCloseTheIntro();
    listener->worldName = "zocalo";
    listener->walkFactor = 0.7f;
    const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
    const std::string out = build();

    EXPECT_EQ(printedLines(out), (Names{"1psys1", "Wall created!", "Plant1", "Plant3", "Plant5", "Plant7", "Plant9"}))
        << "no particle template on the headless engine: no smoke lines";
    EXPECT_EQ(registry()->recordedTurns - turns, 188u);
    EXPECT_EQ(registry()->recordedMoves - moves, 33u);
    EXPECT_EQ(wexmu::getmu(), 0.5L);
    EXPECT_EQ(listener->worldName, "zocalo") << "the world keeps its name, walk factor and camera";
    EXPECT_EQ(listener->walkFactor, 0.7f);
    EXPECT_EQ(scene()->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_EQ(scene()->getFogColour(), Ogre::ColourValue(0.8f, 1.0f, 0.9f, 1.0f));
    EXPECT_EQ(scene()->getFogStart(), 10);
    EXPECT_EQ(scene()->getFogEnd(), 3000);
    EXPECT_TRUE(scene()->isSkyBoxEnabled());
    EXPECT_EQ(listener->floorTexture->getTextureName(), "sondravela-base3.tga");

    ASSERT_EQ(added(), gardenNames(false));
    std::size_t at = first;
    for (const Group& g : kGroups)
        for (int i = g.first; i <= g.last; ++i) {
            auto* stem = dynamic_cast<sdvExtrude*>(meshManager->shapes[at++]);
            ASSERT_NE(stem, nullptr);
            const std::string n = stem->name;
            EXPECT_EQ(stem->mat, g.material) << n;
            EXPECT_EQ(stem->height, g.height) << n;
            EXPECT_EQ(stem->count, g.points) << n;
            EXPECT_EQ(stem->texPerFace, g.texPerFace) << n;
            EXPECT_EQ(stem->vertices().size(), g.points * (g.height + 1u)) << n << ": one ring a unit of height";
            EXPECT_EQ(stem->interactFile, "SDV-NOINTERACTION") << n;
            EXPECT_EQ(stem->queryFlags, 16u) << n;
            EXPECT_TRUE(stem->isCollide && stem->drawn) << n;
        }
    for (; at < meshManager->shapes.size(); ++at) {
        auto* wall = dynamic_cast<sdvExtrude*>(meshManager->shapes[at]);
        ASSERT_NE(wall, nullptr);
        const bool slab = at == first + 83;
        EXPECT_EQ(wall->mat, slab ? "Sondravela/endofdaworldPort" : "Sondravela/endofdaworld01") << wall->name;
        EXPECT_EQ(wall->height, slab ? 10 : 5) << wall->name;
        EXPECT_EQ(wall->count, 4u);
        EXPECT_FALSE(wall->texPerFace);
        EXPECT_EQ(wall->interactFile, slab ? "astray.txt" : "SDV-NOINTERACTION") << wall->name;
        EXPECT_EQ(wall->queryFlags, slab ? 8u : 16u) << wall->name;
    }
}

// Where the build leaves every shape: the motions after a shape is made act
// on it, those before do not. Checked on each shape's first vertex against
// the motions replayed on the point; and the motions themselves, composed as
// plain Euclidean ones, move the standing world by (-1.1·mu, 0, -2.0·mu)
// without turning it.
TEST_F(Garden, EveryShapeStandsWhereTheWorldsMotionsCarryIt)
{
    openAndCloseTheIntro();
    sdvShape* standing = standingShape();
    build();
    ASSERT_EQ(added().size(), 263u);
    const long double mu = wexmu::getmu();
    const std::vector<Step> steps = buildOrder();

    // The Euclidean composition of the same motions: where the origin goes
    // (a move adds its vector, a turn turns the point about +Y).
    long double ex = 0, ez = 0, heading = 0;
    for (const Step& s : steps) {
        if (s.kind == Step::MoveX)
            ex += s.value;
        else if (s.kind == Step::MoveZ)
            ez += s.value;
        else if (s.kind == Step::Turn) {
            const long double t = s.value * M_PI / 180;
            const long double x = ex * std::cos(t) + ez * std::sin(t), z = -ex * std::sin(t) + ez * std::cos(t);
            ex = x;
            ez = z;
            heading += s.value;
        }
    }
    EXPECT_NEAR(static_cast<double>(ex), -1.1, 1e-12);
    EXPECT_NEAR(static_cast<double>(ez), -2.0, 1e-12);
    EXPECT_NEAR(std::fmod(static_cast<double>(heading), 360.0), 0, 1e-12) << "no net turn";

    expectAt(standing->vertices()[0], carry(PlimoVector4(0, 0, 0), steps, 0, 180), "the standing world");
    EXPECT_GT(between(standing->vertices()[0], PlimoVector4(0, 0, 0)), 0.5) << "moved by the garden";

    std::size_t at = first + 1;
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (steps[k].kind != Step::Make)
            continue;
        const Group& g = kGroups[static_cast<int>(steps[k].value) - 1];
        for (int i = g.first; i <= g.last; ++i) {
            sdvShape* stem = meshManager->shapes[at++];
            PlimoVector4 p = klein(g.bx * mu, g.bz * mu);
            p = boost(boost(p, 2, g.tz * mu), 0, g.tx * mu);
            p = turned(p, i * g.step);
            expectAt(stem->vertices()[0], carry(p, steps, k + 1, 180), stem->name);
        }
    }
    // The ring: the slab at step 0, moved 0.5·mu along x, then 15·mu along z;
    // the walls 15·mu along z; each turned by the ring's later steps.
    expectAt(meshManager->get("endoftheworldPort0")->vertices()[0],
             carry(boost(boost(klein(2.7L, -0.1L), 0, 0.5L * mu), 2, 15 * mu), steps, steps.size(), 180), "slab");
    for (int i = 2; i < 180; ++i) {
        const std::string name = fmt("endoftheworldastra%i", i);
        expectAt(meshManager->get(name)->vertices()[0], carry(boost(klein(1, -0.1L), 2, 15 * mu), steps, steps.size(),
                                                              180 - i),
                 name);
    }
    // Side by side: neighbouring walls 2 degrees apart at 15·mu, their bases 2 long.
    const long double gap = between(meshManager->get("endoftheworldastra10")->vertices()[0],
                                    meshManager->get("endoftheworldastra11")->vertices()[0]);
    EXPECT_NEAR(static_cast<double>(gap / std::atanh(mu)), 2, 0.1) << "world units";

    // The stems of group 4 coincide, each turned in place; the five of group
    // 9 stand 144 degrees apart, the corners of a regular pentagon.
    for (int i = 1; i < 5; ++i) {
        const long double d = between(meshManager->get(fmt("aplant4-%i", i))->vertices()[0],
                                      meshManager->get("aplant4-0")->vertices()[0]);
        EXPECT_LT(d / std::atanh(mu), 0.19L * mu) << "within the petal's width";
    }
    auto corner = [&](int i) { return meshManager->get(fmt("aplant9-%i", i % 5))->vertices()[0]; };
    const long double side = between(corner(0), corner(1));
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(static_cast<double>(between(corner(i), corner(i + 1))), static_cast<double>(side),
                    1e-12 * static_cast<double>(side)) << "the turns are exact";
    EXPECT_LT(between(corner(0), corner(2)), side) << "288 degrees is nearer than 144";
}

TEST_F(Garden, GardenTwiceAddsASecondGardenUnderFreeEngineNames)
{
    openAndCloseTheIntro();
    build();
    build();
    ASSERT_EQ(added().size(), 524u);
    Names twice = gardenNames(false);
    const Names once = twice;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(added(), twice);
    EXPECT_EQ(meshManager->shapes[first + 262]->entityName(), "aplant-1#2");
    EXPECT_TRUE(scene()->hasEntity("endoftheworldastra179#2"));
    EXPECT_EQ(wexmu::getmu(), 0.5L);
}

namespace {

class GardenOnTheStartWorld : public ListenerTest {
protected:
    GardenOnTheStartWorld() { reachWorld(); }
    ~GardenOnTheStartWorld() override
    {
        wexmu::setmu(0.5L);
        *sdvMainGlobals::Instance()->worldTrs = sdvWorldTrs();
    }
};

} // namespace

TEST_F(GardenOnTheStartWorld, TheGardenIsAddedToTheStartWorld)
{
    const Names before = meshManager->names;
    ASSERT_GT(before.size(), 500u);
    ASSERT_EQ(listener->worldName, "zocalo");
    listener->runWorldKeyWord("GARDEN");
    EXPECT_EQ(meshManager->names, before) << "the intro first";
    ASSERT_TRUE(listener->dismissIntro());
    listener->runWorldKeyWord("GARDEN");
    ASSERT_EQ(meshManager->names.size(), before.size() + 262);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), meshManager->names.begin())) << "nothing torn down";
    EXPECT_EQ(meshManager->names[before.size()], "aplant-1");
    EXPECT_EQ(meshManager->names.back(), "endoftheworldastra179");
    EXPECT_EQ(listener->worldName, "zocalo");
    EXPECT_EQ(wexmu::getmu(), 0.5L);
    for (sdvShape* shape : meshManager->shapes)
        for (const PlimoVector4& v : shape->vertices())
            ASSERT_TRUE(std::isfinite(static_cast<double>(v.divideW().plimosqlen()))) << shape->name;
}

TEST_F(Garden, TheEarlierGardenIs87StemsWithNeitherSkyNorFogNorWalls)
{
    openAndCloseTheIntro();
    const Ogre::ColourValue fog = scene()->getFogColour();
    const bool sky = scene()->isSkyBoxEnabled();
    listener->floorTexture = nullptr; // a floor material without its texture unit: nothing else changes
    const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
    testing::internal::CaptureStdout();
    listener->gardenOrig();
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_EQ(printedLines(out), (Names{"1psys1", "The garden grows!", "Wall created!", "Plant1", "Plant3", "Plant5",
                                        "Plant7", "Plant9"}));
    EXPECT_EQ(registry()->recordedTurns - turns, 8u);
    EXPECT_EQ(registry()->recordedMoves - moves, 33u);
    EXPECT_EQ(scene()->getFogColour(), fog);
    EXPECT_EQ(scene()->isSkyBoxEnabled(), sky);
    EXPECT_EQ(wexmu::getmu(), 0.5L);
    ASSERT_EQ(added(), gardenNames(true));
    // The first group's five stems, texture per face, turned 72 degrees apart about the origin.
    for (int i = 0; i < 5; ++i) {
        auto* stem = dynamic_cast<sdvExtrude*>(meshManager->shapes[first + i]);
        ASSERT_NE(stem, nullptr);
        EXPECT_TRUE(stem->texPerFace);
        EXPECT_EQ(stem->height, 7);
        EXPECT_EQ(stem->mat, "Sondravela/rust02");
    }
    auto stem = [&](int i) { return meshManager->shapes[first + i % 5]->vertices()[0]; };
    const long double side = between(stem(0), stem(1));
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(static_cast<double>(between(stem(i), stem(i + 1))),
                    static_cast<double>(side), 1e-5 * static_cast<double>(side));
}
