// The Astray labyrinth as the key word ASTRAY builds it, its skip to the lone
// ground disc while an intro is open, the viewer and muse rooms, and the
// three earlier Astray builders that nothing calls.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "worlds/kit/particleTemplates.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreControllerManager.h>
#include <OgreParticle.h>
#include <OgreParticleSystem.h>
#include <OgreParticleSystemManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

std::string fmt(const char* format, int a, int b = 0, int c = 0)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

class LoaderCount : public Ogre::LogListener {
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel, bool, const Ogre::String&, bool&) override
    {
        if (message == "UPDATE LOAD 04")
            ++updates;
    }
    int updates = 0;
};

sdvWorldTrs* registry() { return sdvMainGlobals::Instance()->worldTrs; }

// Hyperbolic distance (curvature -1) between two Klein points.
long double between(const PlimoVector4& a, const PlimoVector4& b)
{
    const PlimoVector4 p = a.divideW(), q = b.divideW();
    const long double dot = p.x * q.x + p.y * q.y + p.z * q.z;
    return std::acosh(std::max(1.0L, (1 - dot) / std::sqrt((1 - p.plimosqlen()) * (1 - q.plimosqlen()))));
}

void expectIdentity(const sdvMatrix4& m, double tolerance)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(static_cast<double>(m.m[r * 4 + c]), r == c ? 1 : 0, tolerance);
}

// The labyrinth's tops near the horizon (Klein radius within 1e-4 of the rim)
// stay inside too: its 370 turns are exact, so the steps out to the third
// level have no turn error to amplify.
void expectInsideTheBall(sdvMeshManager* meshManager, sdvShape* disc)
{
    for (sdvShape* shape : meshManager->shapes)
        for (std::size_t k = 0; k < shape->vertices().size(); ++k) {
            const PlimoVector4 p = shape->vertices()[k].divideW();
            ASSERT_TRUE(std::isfinite(static_cast<double>(p.x + p.y + p.z))) << shape->name;
            if (shape != disc || k == 0) {
                ASSERT_LT(p.plimosqlen(), 1) << shape->name << " vertex " << k;
            }
        }
}

std::string materialOf(sdvShape* s)
{
    auto* e = dynamic_cast<sdvExtrude*>(s);
    return e ? e->mat : "";
}

// ---- the labyrinth ---------------------------------------------------------

// The positions whose room the duplicate test leaves out, at level 2.
bool level2Builds(int i, int j)
{
    const std::set<std::pair<int, int>> none = {{1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 2},
                                                {3, 3}, {4, 1}, {4, 2}, {4, 3}};
    return none.count({i, j}) == 0;
}

bool level3Builds(int i, int j, int k)
{
    auto in = [k](std::initializer_list<int> ks) { return std::find(ks.begin(), ks.end(), k) != ks.end(); };
    switch (j) {
    case 0: return i < 4 ? in({0, 1, 3, 4}) : in({0, 3, 4});
    case 1: return i < 4 && in({0, 4});
    case 3: return i == 0 && in({0, 1, 4});
    case 4: return in({0, 4});
    default: return false;
    }
}

// Marker and room names in the order they are built, then the disc.
Names labyrinthNames()
{
    Names out;
    for (int i = 0; i < 5; ++i) {
        out.push_back(fmt("Dupliquorva1Room-0%i", i));
        out.push_back(fmt("quorva1Room-0%i", i));
        for (int j = 0; j < 5; ++j)
            if (level2Builds(i, j)) {
                out.push_back(fmt("Dupliquorva1Room-0%i-0%i", i, j));
                out.push_back(fmt("quorva2Room-0%i-0%i", i, j));
            }
    }
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < 5; ++k)
                if (level3Builds(i, j, k)) {
                    out.push_back(fmt("Dupliquorva1Room-0%i-0%i-0%i", i, j, k));
                    out.push_back(fmt("quorva2Room-0%i-0%i-0%i", i, j, k));
                }
    out.push_back("truaFloorChido");
    return out;
}

class AstrayWorld : public ListenerTest {
protected:
    AstrayWorld()
    {
        listener->buildsStartWorld = false;
        reachWorld();
        listener->intelligentDestroyAll(); // the first frame's compass markers
    }
    ~AstrayWorld() override
    {
        wexmu::setmu(0.5L);
        *registry() = sdvWorldTrs();
    }
    // ASTRAY as a script runs it; the loader updates counted, standard output kept.
    void build(const std::string& word = "ASTRAY")
    {
        Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
        log->addListener(&loader);
        turns0 = listener->kitTurnsRecorded;
        moves0 = listener->kitMovesRecorded;
        testing::internal::CaptureStdout();
        listener->runWorldKeyWord(word);
        printed = testing::internal::GetCapturedStdout();
        log->removeListener(&loader);
    }
    sdvShape* marker(const std::string& indices) { return meshManager->get("Dupliquorva1Room" + indices); }
    PlimoVector4 centre(const std::string& indices) { return marker(indices)->vertices().front().divideW(); }

    LoaderCount loader;
    std::string printed;
    long turns0 = 0, moves0 = 0;
};

} // namespace

TEST_F(AstrayWorld, AstrayBuildsTheLabyrinthAfterItsTeardown)
{
    wexmu::setmu(0.5L); // the scale of the printed computation's reference values
    listener->highEye = true;
    listener->eyeHeight = 5;
    build();

    EXPECT_EQ(listener->worldName, "astray");
    EXPECT_EQ(listener->walkFactor, 0.2f);
    EXPECT_EQ(listener->metresPerUnit, 0.2f);
    EXPECT_EQ(wexmu::getmu(), 0.5L);
    EXPECT_FALSE(listener->highEye);
    EXPECT_EQ(listener->eyeHeight, 1.5f);
    EXPECT_TRUE(listener->footprintRequest);
    EXPECT_EQ(listener->worldMenu, 0);
    EXPECT_FALSE(listener->introPending.astray);
    EXPECT_EQ(loader.updates, 7);

    // 61 rooms, as many markers, the disc: the duplicate test's choices, in order.
    ASSERT_EQ(meshManager->names, labyrinthNames());
    EXPECT_EQ(meshManager->shapes.back(), static_cast<sdvShape*>(listener->groundShape));
    for (std::size_t n = 0; n + 1 < meshManager->shapes.size(); ++n) {
        auto* s = dynamic_cast<sdvExtrude*>(meshManager->shapes[n]);
        ASSERT_NE(s, nullptr) << meshManager->names[n];
        const bool level3Room =
            s->name.rfind("quorva2Room", 0) == 0 && std::count(s->name.begin(), s->name.end(), '-') == 3;
        EXPECT_EQ(s->mat, level3Room ? "Sondravela/astrayDared02" : "Sondravela/astrayDared01") << s->name;
        EXPECT_EQ(s->height, 10) << s->name;
        EXPECT_EQ(s->basePolygon.size(), s->name[0] == 'D' ? 3u : 5u) << s->name;
        EXPECT_EQ(s->interactFile, "SDV-NOINTERACTION") << s->name;
        EXPECT_EQ(s->queryFlags, 16u) << s->name;
        EXPECT_TRUE(s->drawn) << s->name;
    }

    // 740 recorded world motions, undone pairwise; then the registry is reset.
    EXPECT_EQ(listener->kitTurnsRecorded - turns0, 370);
    EXPECT_EQ(listener->kitMovesRecorded - moves0, 370);
    expectIdentity(registry()->viewMatrix, 1e-12);
    expectInsideTheBall(meshManager, listener->groundShape);

    // The disc: radius 6·mu.
    ASSERT_NE(listener->groundShape, nullptr);
    EXPECT_NEAR(static_cast<double>(listener->groundShape->basePolygon[1].x), 3.0, 1e-6);

    // The room step: 2.21356 world units, a hyperbolic distance of 2.21356·atanh(mu);
    // the turns are exact, so the centres stand there to rounding (0.8384 is
    // given to four decimals).
    const long double step = 2.21356L * std::atanh(0.5L);
    const PlimoVector4 origin(0, 0, 0);
    const PlimoVector4 first = centre("-00");
    EXPECT_NEAR(static_cast<double>(first.x), 0, 1e-12);
    EXPECT_NEAR(static_cast<double>(first.z), 0.8384, 2e-4);
    for (int i = 0; i < 5; ++i) {
        const PlimoVector4 c = centre(fmt("-0%i", i));
        EXPECT_NEAR(static_cast<double>(between(c, origin)), static_cast<double>(step), 1e-12) << i;
        const double bearing = std::atan2(static_cast<double>(c.z), static_cast<double>(c.x)) * 180 / M_PI;
        EXPECT_NEAR(std::remainder(bearing - (90 + 72 * i), 360.0), 0, 0.01) << i;
        for (int j = 0; j < 5; ++j)
            if (level2Builds(i, j)) {
                EXPECT_NEAR(static_cast<double>(between(centre(fmt("-0%i-0%i", i, j)), c)),
                            static_cast<double>(step), 1e-12)
                    << i << j;
            }
    }
    EXPECT_LT(static_cast<double>(between(centre("-00-02"), origin)), 1e-12) << "the way back to the start";

    // Paths that lead to one place build one room: every two centres farther
    // apart than the level-3 test's distance; every level-3 room one step
    // from a position of level 2 (a room there, or the room that stood in for it).
    std::vector<sdvShape*> markers, upper;
    for (sdvShape* s : meshManager->shapes)
        if (s->name.rfind("Dupli", 0) == 0) {
            markers.push_back(s);
            if (s->name.size() <= 22)
                upper.push_back(s);
        }
    ASSERT_EQ(markers.size(), 61u);
    for (std::size_t a = 0; a < markers.size(); ++a)
        for (std::size_t b = a + 1; b < markers.size(); ++b)
            ASSERT_GT(between(markers[a]->vertices().front(), markers[b]->vertices().front()), std::atanh(0.5L))
                << markers[a]->name << " and " << markers[b]->name;
    for (sdvShape* m : markers) {
        if (m->name.size() <= 22)
            continue;
        long double nearest = 100;
        for (sdvShape* u : upper)
            nearest = std::min(nearest, std::fabs(between(m->vertices().front(), u->vertices().front()) - step));
        EXPECT_LT(static_cast<double>(nearest), 0.08) << m->name;
    }

    // Base orders: rising from i at level 1, falling from j - i + 1 at level 2,
    // rising from i - j + k (brought into 0 to 4) at level 3.
    const std::vector<PlimoVector4> P = {PlimoVector4(-1.3011, 0, 0.422754), PlimoVector4(-0.804126, 0, -1.10678),
                                         PlimoVector4(0.804126, 0, -1.10678), PlimoVector4(1.3011, 0, 0.422754),
                                         PlimoVector4(0, 0, 1.36806)};
    const struct {
        const char* room;
        int order[5];
    } bases[] = {{"quorva1Room-02", {2, 3, 4, 0, 1}},
                 {"quorva2Room-00-00", {1, 0, 4, 3, 2}},
                 {"quorva2Room-03-04", {2, 1, 0, 4, 3}},
                 {"quorva2Room-01-04-00", {2, 3, 4, 0, 1}}};
    for (const auto& b : bases) {
        sdvShape* room = meshManager->get(b.room);
        ASSERT_NE(room, nullptr) << b.room;
        for (int n = 0; n < 5; ++n) {
            EXPECT_NEAR(static_cast<double>(room->basePolygon[n].x), static_cast<double>(P[b.order[n]].x * 0.8), 1e-12)
                << b.room << " point " << n;
            EXPECT_NEAR(static_cast<double>(room->basePolygon[n].z), static_cast<double>(P[b.order[n]].z * 0.8), 1e-12)
                << b.room << " point " << n;
        }
    }

    // The {5,4} computation printed first, converted at the scale in force.
    for (const char* line : {"\nF, vector(0, f, 0): 0.68403\nF/MU: 1.36806\n", "\nVector(0, 1.36806)",
                             "\nVector(1.3011, 0.422754)", "\nVector(-0.804126, -1.10678)",
                             "\neDistance2SdvDistance corners:\n\nVector(0, 0.636033)\nVector(0.613618, 0.228135)"})
        EXPECT_NE(printed.find(line), std::string::npos) << line;
    EXPECT_EQ(printed.find("psys1"), std::string::npos) << "the rain prints no debug lines";

    // The next world frame takes the labyrinth as it stands.
    frame(0.02f);
    EXPECT_FALSE(listener->footprintRequest);
}

TEST_F(AstrayWorld, TwoBuildsAreIdenticalWithoutTheRainsTemplate)
{
    build();
    EXPECT_NE(printed.find("no particle template \"sdv/uglyLluvia\""), std::string::npos) << "said, and built on";
    EXPECT_FALSE(scene()->hasParticleSystem("astrayPsys1"));
    EXPECT_FALSE(scene()->hasSceneNode("astrayPsysN1"));
    const Names names = meshManager->names;
    std::vector<std::vector<PlimoVector4>> vertices;
    for (sdvShape* s : meshManager->shapes)
        vertices.push_back(s->vertices());
    build();
    ASSERT_EQ(meshManager->names, names);
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (std::size_t k = 0; k < vertices[i].size(); ++k) {
            const PlimoVector4 a = meshManager->shapes[i]->vertices()[k], b = vertices[i][k];
            ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z) << names[i] << " vertex " << k;
        }
}

// The rain's node stands hundreds of render units away; its drops fall
// around the viewer, through the rooms (within ten render units of it), to
// below the floor. The headless engine cannot make templates itself: the
// particle plugin and renderer are set up and the template made as the
// program makes it.
TEST_F(AstrayWorld, TheRainFallsAroundTheViewer)
{
    Ogre::ControllerManager controllers; // the particle systems' time controllers
    engine.root()->loadPlugin(KW_OGRE_PLUGIN_DIR "/Plugin_ParticleFX");
    Ogre::ParticleSystemManager::getSingleton()._initialise(); // the billboard renderer
    kit::makeAstrayRain(kit::createParticleTemplate("sdv/uglyLluvia"));
    build();
    ASSERT_TRUE(scene()->hasParticleSystem("astrayPsys1")) << printed;
    Ogre::ParticleSystem* rain = scene()->getParticleSystem("astrayPsys1");
    EXPECT_EQ(rain->getVisibilityFlags(), 1u);
    EXPECT_EQ(scene()->getSceneNode("astrayPsysN1")->getPosition(), Ogre::Vector3(500, 60, 100));
    scene()->getRootSceneNode()->_update(true, false);
    for (int t = 0; t < 40; ++t)
        rain->_update(0.1f);
    ASSERT_GT(rain->getNumParticles(), 1000u);
    float lowest = 100, highest = -100;
    for (std::size_t i = 0; i < rain->getNumParticles(); ++i) {
        const Ogre::Vector3 p = rain->getParticle(i)->mPosition;
        ASSERT_LT(std::max(std::fabs(p.x), std::fabs(p.z)), 20) << "around the viewer";
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_GT(highest, 10) << "from above the rooms";
    EXPECT_LT(lowest, -10) << "to below the floor";

    // A second build keeps the rain it finds.
    build();
    EXPECT_EQ(scene()->getParticleSystem("astrayPsys1"), rain);
    scene()->destroyParticleSystem(rain); // before its controller's manager goes
}

// While an intro is open the builder lays only the ground disc, at the scale
// the previous world left; a pending Astray intro opens its menu first.
TEST_F(AstrayWorld, AnOpenIntroLeavesTheLoneGroundDisc)
{
    struct Case {
        bool pending;
        int menu;
    };
    for (const Case c : {Case{false, 3}, Case{true, 0}}) {
        SCOPED_TRACE(c.pending ? "Astray intro pending" : "Garden intro open");
        listener->intelligentDestroyAll();
        wexmu::setmu(static_cast<long double>(0.24));
        listener->introPending.astray = c.pending;
        listener->worldMenu = c.menu;
        const long turns = listener->kitTurnsRecorded;
        Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
        log->addListener(&loader);
        loader.updates = 0;
        testing::internal::CaptureStdout();
        listener->astray();
        const std::string out = testing::internal::GetCapturedStdout();
        log->removeListener(&loader);

        ASSERT_EQ(meshManager->names, Names{"truaFloorChido"});
        EXPECT_NEAR(static_cast<double>(listener->groundShape->basePolygon[1].x), 1.44, 1e-6);
        EXPECT_EQ(listener->worldName, "astray");
        EXPECT_EQ(listener->walkFactor, 0.2f);
        EXPECT_EQ(listener->metresPerUnit, 0.2f);
        EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
        EXPECT_EQ(listener->kitTurnsRecorded, turns);
        EXPECT_EQ(loader.updates, 0);
        EXPECT_EQ(out.find("F/MU"), std::string::npos);
        EXPECT_TRUE(listener->footprintRequest);
        EXPECT_FALSE(listener->introPending.astray);
        EXPECT_EQ(listener->worldMenu, c.pending ? 4 : 3);
        if (c.pending) {
            EXPECT_TRUE(listener->introShown());
            EXPECT_TRUE(listener->dismissIntro());
        }
        listener->worldMenu = 0;
    }
}

// ---- the viewer and muse rooms ---------------------------------------------

TEST_F(AstrayWorld, TheViewerRoomsTwoCarpetsAndTheEmptyMuseRoom)
{
    listener->createMusaRoom();
    EXPECT_TRUE(meshManager->shapes.empty());
    listener->createViewerRoom();
    ASSERT_EQ(meshManager->names, (Names{"flying-1-tapetito", "flying-2-tapetito"}));
    const struct {
        const char* script;
        double halfWidth;
        double low, high; // world units above the ground plane, every vertex
    } carpets[] = {{"levitate.txt", 0.5, -0.006, 0.006}, {"levitateDown.txt", 1, 2.74, 3.1}};
    for (int n = 0; n < 2; ++n) {
        auto* c = dynamic_cast<sdvExtrude*>(meshManager->shapes[n]);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->interactFile, carpets[n].script);
        EXPECT_EQ(c->queryFlags, 8u);
        EXPECT_EQ(c->mat, "Sondravela/colugn2");
        EXPECT_EQ(c->texRepeat, 5);
        EXPECT_TRUE(c->texPerFace);
        EXPECT_NEAR(static_cast<double>(c->basePolygon[0].x), -carpets[n].halfWidth, 1e-12);
        EXPECT_NEAR(static_cast<double>(c->basePolygon[0].y), 0.005, 1e-12);
        for (const PlimoVector4& v : c->vertices()) {
            // The distance from the plane y = 0: asinh of the hyperboloid's y.
            const PlimoVector4 p = v.divideW();
            const double h = static_cast<double>(std::asinh(p.y / std::sqrt(1 - p.plimosqlen())) / std::atanh(0.5L));
            EXPECT_GE(h, carpets[n].low) << c->name;
            EXPECT_LE(h, carpets[n].high) << c->name;
        }
    }
}

// ---- the earlier builders ----------------------------------------------------

namespace {

struct Early {
    const char* name;
    void (sdvListener::*call)();
    long double mu;      // the scale it builds at, from a call made at 0.24
    long turns, moves;   // recorded world motions
    double netTurn;      // degrees left standing (the ring's full turn included)
    long double netMove; // along x, in units of mu, left standing
    Names names;         // after the viewer room's two carpets
};

void PrintTo(const Early& e, std::ostream* os) { *os << e.name; }

Names firstGroupNames()
{
    Names out = {"quorvaRoom-0-tapetito"};
    for (int i = 1; i <= 5; ++i) {
        out.push_back(fmt("quorvaRoom-%i", i));
        out.push_back(fmt("quorvaRoom-%i-tapetito", i));
        if (i <= 2)
            out.push_back(fmt("quorvaRoom-%i-port", i));
        for (const char* f : {"quorvaRoom31wex-%i", "quorvaRoom32-%i", "quorvaRoom33-%i"})
            out.push_back(fmt(f, i));
    }
    return out;
}

Names ringNames()
{
    Names out;
    for (int k = 0; k <= 179; ++k) {
        if (k == 6 || k == 24 || k == 96)
            out.push_back(fmt("endoftheworldPort%i", k++));
        else
            out.push_back(fmt("endoftheworldastra%i", k));
    }
    return out;
}

Names secondGroupNames()
{
    Names out;
    for (int j = 1; j <= 5; ++j)
        for (const char* f : {"quorvaRoom2-%i", "quorvaRoom2-%i-tapetito", "quorvaRoom41-%i", "quorvaRoom42-%i"})
            out.push_back(fmt(f, j));
    return out;
}

Names bareNames()
{
    Names out;
    for (int i = 0; i <= 5; ++i) {
        for (const char* f : {"quorvaRoom-%i", "quorvaRoom-%i-tapetito", "quorvaRoom-%i-port"})
            out.push_back(fmt(f, i));
        if (i > 0)
            for (const char* f : {"quorvaRoom31-%i", "quorvaRoom32-%i", "quorvaRoom33-%i"})
                out.push_back(fmt(f, i));
    }
    for (int j = 0; j <= 5; ++j)
        for (const char* f : {"quorvaRoom2-%i", "quorvaRoom2-%i-tapetito", "quorvaRoom41-%i", "quorvaRoom42-%i"})
            out.push_back(fmt(f, j));
    return out;
}

Names operator+(Names a, const Names& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Early kEarly[] = {
    {"astrayBeforeBeta", &sdvListener::astrayBeforeBeta, static_cast<long double>(0.24), 251, 41, -36, -1.231254L,
     firstGroupNames() + secondGroupNames() + ringNames()},
    {"astrayOlde", &sdvListener::astrayOlde, 0.5L, 220, 21, 0, -1.231254L, firstGroupNames() + ringNames()},
    {"astraynoquorva", &sdvListener::astraynoquorva, 0.5L, 77, 45, -36, -2.05209L, bareNames()},
};

class EarlyAstray : public AstrayWorld, public ::testing::WithParamInterface<Early> {};

} // namespace

TEST_P(EarlyAstray, CountsNamesScriptsAndTheMotionsLeftStanding)
{
    const Early& e = GetParam();
    wexmu::setmu(static_cast<long double>(0.24));
    *registry() = sdvWorldTrs();
    // A probe at the origin, registered before the call, shows the net motion.
    auto* probe = new sdvExtrude("probe", 'y', 0.5, 1, 1, 10);
    listener->kitPrism(probe, "Sondravela/colugn2", 1, {PlimoVector4(0, 0, 0), PlimoVector4(0.1, 0, 0),
                                                        PlimoVector4(0, 0, 0.1)}, false, 1, false, true);
    listener->kitRegister(probe);
    const long t0 = listener->kitTurnsRecorded, m0 = listener->kitMovesRecorded;
    (listener.get()->*e.call)();

    EXPECT_EQ(wexmu::getmu(), e.mu);
    EXPECT_EQ(listener->kitTurnsRecorded - t0, e.turns);
    EXPECT_EQ(listener->kitMovesRecorded - m0, e.moves);
    ASSERT_EQ(meshManager->names, (Names{"probe", "flying-1-tapetito", "flying-2-tapetito"} + e.names));
    EXPECT_EQ(listener->worldName, "") << "no world named";
    EXPECT_EQ(listener->groundShape, nullptr);
    EXPECT_EQ(listener->worldMenu, 0);

    // The turn and the move left standing, read off the registry and the probe.
    const double yaw = registry()->yaw * M_PI / 180;
    EXPECT_NEAR(std::cos(yaw), std::cos(e.netTurn * M_PI / 180), 1e-5);
    EXPECT_NEAR(std::sin(yaw), std::sin(e.netTurn * M_PI / 180), 1e-5);
    const PlimoVector4 at = probe->vertices().front().divideW();
    EXPECT_NEAR(static_cast<double>(at.x), static_cast<double>(-std::tanh(-e.netMove * e.mu * std::atanh(e.mu))),
                1e-5);
    EXPECT_NEAR(static_cast<double>(at.z), 0, 1e-5);

    std::set<std::string> scripts;
    for (sdvShape* s : meshManager->shapes) {
        const std::string& n = s->name;
        const std::string mat = materialOf(s);
        if (n.find("tapetito") != std::string::npos && n.rfind("flying", 0) != 0) {
            EXPECT_EQ(s->interactFile, "testOne.txt") << n;
            EXPECT_EQ(mat, "Sondravela/colugn2") << n;
        } else if (n.find("-port") != std::string::npos) {
            EXPECT_EQ(mat, "Sondravela/portal01") << n;
            EXPECT_EQ(s->queryFlags, 8u) << n;
            scripts.insert(n + " " + s->interactFile);
        } else if (n.rfind("endoftheworldPort", 0) == 0) {
            EXPECT_EQ(mat, "Sondravela/endofdaworldPort") << n;
            EXPECT_EQ(dynamic_cast<sdvExtrude*>(s)->height, 10) << n;
            scripts.insert(n + " " + s->interactFile);
        } else if (n.rfind("endoftheworldastra", 0) == 0) {
            EXPECT_EQ(mat, "Sondravela/endofdaworld01") << n;
            EXPECT_EQ(s->interactFile, "SDV-NOINTERACTION") << n;
        } else if (n.rfind("quorvaRoom", 0) == 0) {
            EXPECT_EQ(mat.rfind("Sondravela/dared", 0), 0u) << n;
            EXPECT_EQ(s->queryFlags, 16u) << n;
            EXPECT_EQ(dynamic_cast<sdvExtrude*>(s)->height, n == "quorvaRoom-0" ? 6 : 5) << n;
        }
        for (const PlimoVector4& v : s->vertices()) {
            const PlimoVector4 p = v.divideW();
            ASSERT_TRUE(std::isfinite(static_cast<double>(p.x + p.y + p.z))) << n;
            ASSERT_LT(p.plimosqlen(), 1) << n;
        }
    }
    const std::set<std::string> ring = {"endoftheworldPort6 sandbox.txt", "endoftheworldPort24 sandbox.txt",
                                        "endoftheworldPort96 ugly.txt"};
    std::set<std::string> pads;
    if (std::string(e.name) == "astraynoquorva")
        for (int i = 0; i <= 5; ++i)
            pads.insert(fmt("quorvaRoom-%i-port ", i) + (i == 1 ? "EnterUrania.txt" : "Enter.txt"));
    else
        pads = {"quorvaRoom-1-port EnterUrania.txt", "quorvaRoom-2-port EnterTolven.txt"};
    if (std::string(e.name) != "astraynoquorva")
        pads.insert(ring.begin(), ring.end());
    EXPECT_EQ(scripts, pads);
}

INSTANTIATE_TEST_SUITE_P(Astray, EarlyAstray, ::testing::ValuesIn(kEarly),
                         [](const ::testing::TestParamInfo<Early>& i) { return std::string(i.param.name); });

// The gated earlier builders (the bare one has no gate).
TEST_F(AstrayWorld, APendingIntroOrAnOpenMenuKeepsTheEarlierBuildersFromBuilding)
{
    for (void (sdvListener::*call)() : {&sdvListener::astrayBeforeBeta, &sdvListener::astrayOlde}) {
        listener->introPending.astray = true;
        (listener.get()->*call)();
        EXPECT_TRUE(meshManager->shapes.empty());
        EXPECT_EQ(listener->worldMenu, 4);
        EXPECT_FALSE(listener->introPending.astray);
        (listener.get()->*call)();
        EXPECT_TRUE(meshManager->shapes.empty()) << "the menu is still open";
        EXPECT_TRUE(listener->dismissIntro());
        EXPECT_EQ(listener->worldMenu, 0);
    }
}
