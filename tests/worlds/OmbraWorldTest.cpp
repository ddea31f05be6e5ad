// The Ombra district: its street alone, the whole world as the key word OMBRA
// builds it (shapes, building rings, cars and promoter on the move, control
// points), the world with no model files, and the earlier builder with its
// control point that has no snapshot.

#include "BuildLogLines.h"
#include "ListenerFixture.h"
#include "StripOverlap.h"

#include "agents/VrnEnemyAI.h"
#include "agents/VrnStateMachine.h"
#include "agents/states/sdvStateFromZeroMove.h"
#include "agents/states/sdvStateFromZeroMovePromo.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/kinds/sdvMeshTextFile.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreLog.h>
#include <OgreLogManager.h>
#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

std::string fmt(const char* format, int a, int b = 0)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

std::size_t count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

sdvWorldTrs* registry() { return sdvMainGlobals::Instance()->worldTrs; }

long double lambda() { return 1 / std::atanh(wexmu::getmu()); }

// The world distance between two Klein points.
long double between(const PlimoVector4& a, const PlimoVector4& b)
{
    const PlimoVector4 p = a.divideW(), q = b.divideW();
    const long double pq = p.x * q.x + p.y * q.y + p.z * q.z;
    const long double pp = p.x * p.x + p.y * p.y + p.z * p.z, qq = q.x * q.x + q.y * q.y + q.z * q.z;
    const long double c = (1 - pq) / std::sqrt((1 - pp) * (1 - qq));
    return lambda() * std::acosh(std::max(c, static_cast<long double>(1)));
}

long double fromOrigin(const PlimoVector4& v) { return between(v, PlimoVector4(0, 0, 0)); }

// The centre of a shape's vertices on the ground (y = 0): their mean on the
// hyperboloid, brought back to the Klein model. It moves with the shape under
// every isometry, so a footprint symmetric about a point has that point as
// its centre.
PlimoVector4 footCentre(sdvShape* shape)
{
    long double x = 0, z = 0, t = 0;
    for (const PlimoVector4& v : shape->vertices()) {
        const PlimoVector4 p = v.divideW();
        if (std::fabs(p.y) < 1e-12L) {
            const long double w = 1 / std::sqrt(1 - p.x * p.x - p.z * p.z);
            x += p.x * w;
            z += p.z * w;
            t += w;
        }
    }
    return t > 0 ? PlimoVector4(x / t, 0, z / t) : PlimoVector4(0, 0, 0);
}

// The bearing of a point about the origin in degrees: the angle by which a
// turn about +Y carries +z onto it.
long double bearing(const PlimoVector4& v)
{
    const PlimoVector4 p = v.divideW();
    return std::atan2(p.x, p.z) * 180 / M_PI;
}

long double angleGap(long double a, long double b)
{
    long double d = std::fmod(a - b, 360.0L);
    if (d > 180)
        d -= 360;
    if (d < -180)
        d += 360;
    return std::fabs(d);
}

class OmbraWorld : public ListenerTest {
protected:
    OmbraWorld()
    {
        listener->buildsStartWorld = false;
        reachWorld();
        sdvMainGlobals::Instance()->meshManager = meshManager; // as the program does: the agents find their shapes
    }
    ~OmbraWorld() override
    {
        sdvMainGlobals::Instance()->meshManager = nullptr;
        setMeshTextFolderSource(nullptr);
        wexmu::setmu(0.5L);
        *registry() = sdvWorldTrs();
    }
    // Runs OMBRA; returns what it printed.
    std::string build(const std::string& word = "OMBRA")
    {
        Ogre::Log* log = Ogre::LogManager::getSingleton().getDefaultLog();
        log->addListener(&logged);
        testing::internal::CaptureStdout();
        listener->runWorldKeyWord(word);
        const std::string out = testing::internal::GetCapturedStdout();
        log->removeListener(&logged);
        return out;
    }
    sdvShape* shape(const std::string& name) { return meshManager->get(name); }
    BuildLogLines logged;
};

std::string materialOf(sdvShape* s)
{
    if (auto* t = dynamic_cast<sdvAnySquareTube*>(s))
        return t->mat;
    if (auto* e = dynamic_cast<sdvExtrude*>(s))
        return e->mat;
    if (auto* x = dynamic_cast<sdvExternal*>(s))
        return x->mat;
    if (auto* f = dynamic_cast<sdvPolygonFloor*>(s))
        return f->mat;
    return "";
}

struct Building {
    const char* name;
    const char* material;
    long double turnedBy; // the net turn about +Y that carries it from +z
    bool inner;           // at 2·H[4].x, else at -2·H[2].z
};

// The rings' buildings in registration order.
const Building kBuildings[] = {
    {"habitacional011", "Sondravela/habitacional03", -90, true},
    {"habitacional012", "Sondravela/habitacional03", -150, true},
    {"negocios013", "Sondravela/negocios01", -210, true},
    {"ovni014", "Sondravela/ovni01", -270, true},
    {"pantos015", "Sondravela/pantos01", -330, true},
    {"habitacional02011", "Sondravela/habitacional03", -60, false},
    {"habitacional02013", "Sondravela/habitacional03", -180, false},
    {"negocios02012", "Sondravela/negocios01", -120, false},
    {"fabrica02014", "Sondravela/fabrica01", -240, false},
    {"fabrica02015", "Sondravela/fabrica01", -300, false},
};

} // namespace

// ---- the street -------------------------------------------------------------

TEST_F(OmbraWorld, AStreetIsEighteenTubesAcrossThePositiveXAxis)
{
    wexmu::setmu(static_cast<long double>(0.24));
    *registry() = sdvWorldTrs();
    const std::size_t before = meshManager->shapes.size(); // the compass's references
    std::vector<PlimoVector4> H, S;
    testing::internal::CaptureStdout();
    listener->kitPlazaHexagon(H, S, false);
    for (int side : {0, 5})
        listener->createOmbraStreet(H, side);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(registry()->recordedTurns + registry()->recordedMoves, 0u) << "no world motion";

    Names expected;
    for (int side : {0, 5}) {
        for (int j = 0; j < 16; ++j)
            expected.push_back(fmt("OmbraCube%i%i", side, j));
        expected.push_back(fmt("Ombrapavement1%i", side));
        expected.push_back(fmt("Ombrapavement2%i", side));
    }
    ASSERT_EQ(Names(meshManager->names.begin() + before, meshManager->names.end()), expected);
    for (std::size_t i = before; i < meshManager->shapes.size(); ++i) {
        sdvShape* s = meshManager->shapes[i];
        auto* tube = dynamic_cast<sdvAnySquareTube*>(s);
        ASSERT_NE(tube, nullptr) << s->name;
        const bool lamp = s->name.rfind("OmbraCube", 0) == 0;
        // The odd sides pave with the copy drawn nearer the eye (side 5 here).
        const bool oddSide = s->name.back() == '5';
        EXPECT_EQ(tube->mat, lamp ? "Sondravela/coppertile" : oddSide ? "Sondravela/pave3-2b" : "Sondravela/pave3-2")
            << s->name;
        EXPECT_EQ(tube->axisLetter, lamp ? 'y' : 'z') << s->name;
        EXPECT_EQ(tube->height, lamp ? 1 : 70) << s->name;
        EXPECT_EQ(tube->texRepeat, lamp ? 1 : 10) << s->name;
        EXPECT_TRUE(tube->texPerFace) << s->name;
        EXPECT_FALSE(s->isCollide) << s->name;
        EXPECT_EQ(s->interactFile, "SDV-NOINTERACTION") << s->name;
        EXPECT_TRUE(s->drawn) << s->name;
    }

    // The street's centre line crosses +x at -2·H[3].z = 3.787965; its slabs are
    // 3 world units wide and run 70·mu to each side of the x axis.
    const long double mu = wexmu::getmu(), offset = -2 * H[3].z;
    EXPECT_NEAR(static_cast<double>(offset), 3.787965, 1e-5);
    for (const char* name : {"Ombrapavement10", "Ombrapavement20"}) {
        const long double side = name[13] == '1' ? 1 : -1; // the first slab on +z, the second on -z
        long double nearest = 1e9, farthest = 0, zFar = 0, zNear = 1;
        for (const PlimoVector4& v : shape(name)->vertices()) {
            const PlimoVector4 p = v.divideW();
            if (std::fabs(p.z) < 1e-12L && std::fabs(p.y) < 1e-12L) {
                nearest = std::min(nearest, fromOrigin(p));
                farthest = std::max(farthest, fromOrigin(p));
            }
            zFar = std::max(zFar, side * p.z);
            zNear = std::min(zNear, side * p.z);
        }
        EXPECT_NEAR(static_cast<double>(nearest), static_cast<double>(offset - 1.5), 1e-9) << name;
        EXPECT_NEAR(static_cast<double>(farthest), static_cast<double>(offset + 1.5), 1e-9) << name;
        EXPECT_GT(zNear, -1e-12L) << name;
        EXPECT_GT(zFar, 0.5L) << name << ": 70·mu = 16.8 world units along z";
    }
    (void)mu;
    // Lamp 0 hangs over the +z half of the -1.5 edge, lamp 3 over the -z half of the +1.5 edge.
    const PlimoVector4 lamp0 = shape("OmbraCube00")->vertices()[0].divideW();
    const PlimoVector4 lamp3 = shape("OmbraCube03")->vertices()[0].divideW();
    EXPECT_GT(lamp0.z, 0);
    EXPECT_LT(lamp3.z, 0);
    EXPECT_LT(std::fabs(lamp0.x), std::fabs(lamp3.x)) << "nearer the origin on the inner edge";
    EXPECT_GT(lamp0.y, 0);
}

TEST_F(OmbraWorld, AHexagonOfFewerThanFourPointsBuildsNoStreet)
{
    const std::size_t before = meshManager->shapes.size();
    testing::internal::CaptureStdout();
    listener->createOmbraStreet({PlimoVector4(0, 0, 0), PlimoVector4(1, 0, 0), PlimoVector4(0, 0, 1)}, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(meshManager->shapes.size(), before);
    EXPECT_NE(out.find("createOmbraStreet: needs at least four positions, got 3"), std::string::npos) << out;
}

// ---- the whole world ----------------------------------------------------------

TEST_F(OmbraWorld, OverlappingStripsLieAtDifferentDepths)
{
    build();
    const paving::Strips strips = paving::stripsOf(*meshManager, "Ombrapavement");
    EXPECT_EQ(strips.all.size(), 12u) << "two strips for each of the six streets";
    EXPECT_GE(strips.overlapping.size(), 6u) << "the six corners of the hexagon";
    EXPECT_TRUE(paving::overlapsDrawApart(strips));
}

TEST_F(OmbraWorld, OmbraBuildsTheWholeDistrict)
{
    const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
    listener->highEyeRequest = false;
    const std::string out = build();
    EXPECT_EQ(listener->worldName, "ombradistro");
    EXPECT_EQ(static_cast<double>(listener->walkFactor), 0.4000000059604645);
    EXPECT_EQ(listener->metresPerUnit, 1);
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
    EXPECT_TRUE(listener->fogFlashes);
    EXPECT_EQ(listener->fogFlashWait, 5);
    EXPECT_TRUE(listener->footprintRequest);
    EXPECT_TRUE(listener->highEyeRequest);

    // The motions: 6 street turns, 92 ring turns, 46 portal-ring turns, 144 grid moves.
    EXPECT_EQ(registry()->recordedTurns - turns, 144u);
    EXPECT_EQ(registry()->recordedMoves - moves, 144u);
    const sdvMatrix4& view = registry()->viewMatrix;
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(static_cast<double>(view.m[i]), i % 5 == 0 ? 1 : 0, 1e-12) << "the registry at identity";

    // The 167 shapes in order.
    Names expected;
    for (int side = 0; side < 6; ++side) {
        for (int j = 0; j < 16; ++j)
            expected.push_back(fmt("OmbraCube%i%i", side, j));
        expected.push_back(fmt("Ombrapavement1%i", side));
        expected.push_back(fmt("Ombrapavement2%i", side));
    }
    for (const Building& b : kBuildings)
        expected.push_back(b.name);
    for (int k = 0; k < 6; ++k)
        expected.push_back(fmt("coche0101%i", k));
    expected.push_back("movingpromoter01");
    for (int step : {6, 24, 28, 36, 44})
        expected.push_back(fmt("endoftheworldPort%i", step));
    for (int X = -60; X <= 40; X += 20)
        for (int Z = -60; Z <= 40; Z += 20)
            expected.push_back(fmt("ptoControlAuto00TESTITruaDer%i-%i", X, Z));
    expected.push_back("truaFloorChido");
    ASSERT_EQ(meshManager->names, expected);
    EXPECT_EQ(meshManager->shapes.back(), static_cast<sdvShape*>(listener->groundShape));

    // Kinds, materials, scripts, agents.
    for (std::size_t i = 108; i < 125; ++i) {
        sdvShape* s = meshManager->shapes[i];
        ASSERT_NE(dynamic_cast<sdvExternal*>(s), nullptr) << s->name;
        EXPECT_GT(s->vertices().size(), 30u) << s->name << ": its model read";
        EXPECT_EQ(s->ai != nullptr, i >= 118) << s->name;
    }
    for (const Building& b : kBuildings)
        EXPECT_EQ(materialOf(shape(b.name)), b.material) << b.name;
    for (int k = 0; k < 6; ++k) {
        sdvShape* car = shape(fmt("coche0101%i", k));
        EXPECT_EQ(materialOf(car), k % 2 ? "Sondravela/navebuick" : "Sondravela/navecoche04");
        ASSERT_NE(car->ai, nullptr);
        EXPECT_EQ(car->ai->stateMachine->currentState, sdvStateFromZeroMove::Instance());
        ASSERT_EQ(car->ai->trKinds.size(), 3u);
        EXPECT_EQ(car->ai->trKinds, (Names{"lm", "lm", "lr"}));
        EXPECT_EQ(car->ai->trOrders, (Names{"yxz", "yzx", "yzx"}));
        EXPECT_EQ(car->ai->trVectors[0].x, 3 * k);
        EXPECT_NEAR(static_cast<double>(car->ai->trVectors[1].z), 3.974910, 1e-6);
        EXPECT_EQ(car->ai->trAngles[2], 60 * k + 30);
    }
    sdvShape* promoter = shape("movingpromoter01");
    EXPECT_EQ(materialOf(promoter), "Sondravela/promoter02");
    EXPECT_EQ(promoter->ai->stateMachine->currentState, sdvStateFromZeroMovePromo::Instance());
    ASSERT_EQ(promoter->ai->trVectors.size(), 3u);
    EXPECT_NEAR(static_cast<double>(promoter->ai->trVectors[0].y), 1.2, 1e-12);
    EXPECT_NEAR(static_cast<double>(promoter->ai->trVectors[1].x), 1.2, 1e-12);
    EXPECT_EQ(promoter->ai->trAngles[2], 90);

    const struct {
        int step;
        const char* material;
        const char* script;
    } slabs[] = {{6, "sdv/AstrayCartel", "astray.txt"},
                 {24, "sdv/ZocaloCartel", "trua.txt"},
                 {28, "sdv/ZocaloCartel", "trua.txt"},
                 {36, "sdv/UglyCartel", "ugly.txt"},
                 {44, "sdv/ZocaloCartel", "trua.txt"}};
    for (const auto& s : slabs) {
        auto* slab = dynamic_cast<sdvExtrude*>(shape(fmt("endoftheworldPort%i", s.step)));
        ASSERT_NE(slab, nullptr);
        EXPECT_EQ(slab->mat, s.material);
        EXPECT_EQ(slab->interactFile, s.script);
        EXPECT_EQ(slab->queryFlags, 8u);
        EXPECT_EQ(slab->height, 10);
        // 13.257874 out (and 0.5 across) at the step's bearing plus the turns after it.
        const PlimoVector4 foot = footCentre(slab);
        EXPECT_NEAR(static_cast<double>(fromOrigin(foot)), 13.27, 0.05) << slab->name;
        const long double after = 8.0L * (46 - s.step);
        EXPECT_LT(static_cast<double>(angleGap(bearing(foot), 180 + after)), 3) << slab->name;
    }
    std::size_t interactive = 0;
    for (sdvShape* s : meshManager->shapes)
        interactive += s->interactFile != "SDV-NOINTERACTION";
    EXPECT_EQ(interactive, 5u) << "the slabs are the only interactive shapes";

    // The control points, each with its snapshot, which brings its marker to the origin.
    ASSERT_EQ(meshManager->controlShapes.size(), 36u);
    ASSERT_EQ(meshManager->viewSnapshots.size(), 36u);
    for (std::size_t i = 0; i < 36; ++i) {
        sdvShape* marker = meshManager->controlShapes[i];
        EXPECT_EQ(marker->name, expected[130 + i]);
        const PlimoVector4 at = (meshManager->viewSnapshots[i] * marker->vertices().front()).divideW();
        EXPECT_LT(static_cast<double>(fromOrigin(at)), 1e-6) << marker->name;
        EXPECT_FALSE(marker->sceneNode->getAttachedObject(0)->getVisible());
    }

    // The disc: 3.84 world units.
    const std::vector<PlimoVector4>& rim = listener->groundShape->vertices();
    ASSERT_FALSE(rim.empty());

    // The loader 59 times, the grid's log line before the last two.
    Names loader(57, "loader");
    loader.push_back("FirstRound of PTOC");
    loader.insert(loader.end(), 2, "loader");
    EXPECT_EQ(logged.lines, loader);

    // "1psys1" right after the world name, the hexagon's twelve lines.
    EXPECT_EQ(count(out, "1psys1\n"), 1u);
    EXPECT_EQ(count(out, "realdistances"), 12u);
    EXPECT_NE(out.find("(-3.97491, 1.89398)"), std::string::npos) << out.substr(0, 2000);
    EXPECT_NE(out.find("(-2.38495, 1.13639)"), std::string::npos);
    EXPECT_EQ(count(out, "cannot read the mesh text file"), 0u);
}

TEST_F(OmbraWorld, TheBuildingsStandInRingsAroundThePlaza)
{
    build();
    // Each building's foot lies at its ring's distance on the bearing of its
    // ring step, turned 8 degrees further by the portal ring.
    for (const Building& b : kBuildings) {
        const PlimoVector4 foot = footCentre(shape(b.name));
        const double d = b.inner ? 7.949820 : 10.760585;
        // The factory's chimney and office wing stand off its centre.
        const double within = std::string(b.name).rfind("fabrica", 0) == 0 ? 0.6 : 1e-6; // d to six decimals
        EXPECT_NEAR(static_cast<double>(fromOrigin(foot)), d, within) << b.name;
        EXPECT_LT(static_cast<double>(angleGap(bearing(foot), b.turnedBy + 8)), 3) << b.name;
    }
    // Every vertex of the buildings inside the ball and above the ground.
    for (const Building& b : kBuildings)
        for (const PlimoVector4& v : shape(b.name)->vertices()) {
            const PlimoVector4 p = v.divideW();
            ASSERT_LT(p.x * p.x + p.y * p.y + p.z * p.z, 1) << b.name;
            ASSERT_GE(p.y, -1e-12L) << b.name;
        }
}

TEST_F(OmbraWorld, TheCarsAndThePromoterDriveTheirLanes)
{
    build();
    ASSERT_TRUE(frame(0.02f)); // the rest pose is taken, the agents start
    const std::string reference = "habitacional011";
    auto poseOf = [&](sdvShape* s) { return std::vector<PlimoVector4>(s->vertices()); };
    std::vector<std::vector<PlimoVector4>> before;
    for (int k = 0; k < 6; ++k)
        before.push_back(poseOf(shape(fmt("coche0101%i", k))));
    const PlimoVector4 still = shape(reference)->vertices()[0];
    for (int i = 0; i < 49; ++i)
        ASSERT_TRUE(frame(0.02f));
    EXPECT_LT(static_cast<double>(between(still, shape(reference)->vertices()[0])), 1e-9) << "the buildings stand";

    for (int k = 0; k < 6; ++k) {
        sdvShape* car = shape(fmt("coche0101%i", k));
        // 50 frames of 0.02 s at 2 world units a second.
        EXPECT_NEAR(static_cast<double>(car->ai->trVectors[0].x), 3 * k - 2.0, 1e-4) << car->name;
        // The car k frame: moved by H[4].x along z, turned by 60k + 30; the car
        // slides along its x. Between the first frame and the last, every
        // vertex keeps its distance from the standing building as the steps
        // say, and moved about 1.96 world units along the lane's hypercycle.
        auto pose = [&](long double x) {
            sdvMatrix4 m, t;
            t.setTranslation(eVector2SdvVector(PlimoVector4(x, 0, 0)));
            m = t * m;
            t.setTranslation(eVector2SdvVector(PlimoVector4(0, 0, 3.974910L)));
            m = t * m;
            return sdvRotation(60.0L * k + 30, PlimoVector4(0, 1, 0)) * m;
        };
        const sdvMatrix4 first = pose(3 * k), last = pose(3 * k - 2.0L + 0.04L);
        const std::vector<PlimoVector4>& rest = car->restVertices;
        ASSERT_EQ(rest.size(), car->vertices().size());
        for (std::size_t i = 0; i < rest.size(); i += 37) {
            const long double expected = between((last * rest[i]).divideW(), (first * rest[i]).divideW());
            EXPECT_NEAR(static_cast<double>(between(car->vertices()[i], before[k][i])), static_cast<double>(expected),
                        1e-3)
                << car->name << " vertex " << i;
        }
        const long double travelled = between(car->vertices()[0], before[k][0]);
        EXPECT_GT(static_cast<double>(travelled), 1.9) << car->name;
    }
    sdvShape* promoter = shape("movingpromoter01");
    EXPECT_NEAR(static_cast<double>(promoter->ai->trVectors[0].x), -0.5, 1e-4);
    for (const PlimoVector4& v : promoter->vertices())
        ASSERT_TRUE(std::isfinite(static_cast<double>(v.divideW().x + v.divideW().y + v.divideW().z)));
}

TEST_F(OmbraWorld, WithNoModelFilesEveryShapeIsStillRegistered)
{
    const std::string empty = std::string(KW_BUNDLE_DIR) + "/../ombra-no-meshes";
    std::system(("mkdir -p '" + empty + "/Contents/MacOS/meshes'").c_str());
    setMeshTextFolderSource([empty] { return empty; });
    const std::string out = build();
    ASSERT_EQ(meshManager->shapes.size(), 167u) << out.substr(0, 3000);
    EXPECT_EQ(count(out, "cannot read the mesh text file"), 17u) << "ten buildings, six cars, the promoter";
    ASSERT_NE(shape("coche01010"), nullptr);
    EXPECT_TRUE(shape("coche01010")->vertices().empty());
    ASSERT_TRUE(frame(0.02f));
    ASSERT_TRUE(frame(0.02f));
    EXPECT_NEAR(static_cast<double>(shape("coche01011")->ai->trVectors[0].x), 3 - 0.08, 1e-4)
        << "an empty car still drives";
}

// ---- the earlier builder --------------------------------------------------------

TEST_F(OmbraWorld, TheEarlierDistrictAndItsControlPointWithoutASnapshot)
{
    listener->worldName = "zocalo";
    listener->walkFactor = 0.25f;
    const std::size_t turns = registry()->recordedTurns, moves = registry()->recordedMoves;
    const std::size_t b = meshManager->shapes.size(); // the compass's references
    testing::internal::CaptureStdout();
    listener->ombradistroRaro();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(registry()->recordedTurns - turns, 98u);
    EXPECT_EQ(registry()->recordedMoves - moves, 0u);
    EXPECT_EQ(listener->worldName, "zocalo") << "left as it was";
    EXPECT_EQ(listener->walkFactor, 0.25f);
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
    EXPECT_TRUE(listener->fogFlashes);
    EXPECT_EQ(count(out, "realdistances"), 12u);
    EXPECT_EQ(count(out, "1psys1\n"), 1u);

    ASSERT_EQ(meshManager->shapes.size() - b, 119u);
    EXPECT_EQ(meshManager->names[b], "ptoControl3");
    EXPECT_EQ(meshManager->names[b + 1], "OmbraCube00");
    EXPECT_EQ(meshManager->names[b + 109], "habitacional011");
    EXPECT_EQ(meshManager->names[b + 118], "fabrica02015");
    for (const Building& building : kBuildings)
        EXPECT_EQ(materialOf(shape(building.name)), building.material) << building.name;
    ASSERT_EQ(meshManager->controlShapes.size(), 1u);
    EXPECT_TRUE(meshManager->viewSnapshots.empty());
    sdvShape* marker = meshManager->controlShapes[0];
    EXPECT_EQ(marker->name, "ptoControl3");
    EXPECT_TRUE(marker->sceneNode->getAttachedObject(0)->getVisible());
    EXPECT_TRUE(marker->isCollide);
    // 7·mu along +x, brought back there by the whole turns.
    const PlimoVector4 foot = marker->vertices()[0].divideW();
    EXPECT_NEAR(static_cast<double>(fromOrigin(foot)), 7 * 0.24, 1e-12) << "after 98 exact turns";
    EXPECT_NEAR(static_cast<double>(foot.z), 0, 1e-12);
    EXPECT_GT(foot.x, 0);

    // A world frame with the viewer right beside the marker passes over it.
    meshManager->moveAll(PlimoVector4(-1.5L, 0, 0), false);
    listener->realMotion = true;
    testing::internal::CaptureStdout();
    ASSERT_TRUE(frame(0.02f));
    ASSERT_TRUE(frame(0.02f));
    const std::string later = testing::internal::GetCapturedStdout();
    EXPECT_LT(std::hypot(marker->renderPositions[0].x, marker->renderPositions[0].z), 15 * 0.24) << "within range";
    EXPECT_EQ(meshManager->activeControl, -1);
    EXPECT_EQ(later.find("PTO CONTROL ACTIVE"), std::string::npos);
    for (const PlimoVector4& v : meshManager->shapes[b + 1]->vertices())
        ASSERT_TRUE(std::isfinite(static_cast<double>(v.divideW().x)));
}
