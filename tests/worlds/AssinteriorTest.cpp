// Assinterior: its surroundings, its ten furniture models where the world
// moves put them, the registry reset at its end and the frames after it, on
// an empty world and on top of the start world.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Ld = long double;

// The boost along one axis of a world move of s world units (s != 0).
PlimoVector4 move(char axis, Ld s, PlimoVector4 p)
{
    // The boost formula below holds for Klein coordinates with w = 1, so the point is brought to
    // that form first.
    p = p.divideW();
    // A Klein-space speed with the sign of s. It has to stay strictly between -1 and 1, or the
    // root below is zero or not real. The origin lands exactly at t on the chosen axis.
    const Ld t = signof(s) * eDistance2SdvDistance(std::fabs(s));
    const Ld along = axis == 'x' ? p.x : axis == 'y' ? p.y : p.z;
    // With t = 0.5 and a point at 0.5 along the axis, d = 1.25 and g is about 0.866. The point
    // moves to (0.5 + 0.5) / 1.25 = 0.8, and an offset of 0.1 across the axis shrinks to about
    // 0.069.
    const Ld d = 1 + t * along, g = std::sqrt(1 - t * t);
    // All three coordinates get the scaling meant for the two across the axis; the next statement
    // overwrites the one along it.
    PlimoVector4 q(p.x * g / d, p.y * g / d, p.z * g / d);
    (axis == 'x' ? q.x : axis == 'y' ? q.y : q.z) = (along + t) / d;
    return q;
}

// A turn about the y axis: a positive angle takes +z towards +x, so 90 degrees carry (0, 0, 0.5)
// to (0.5, 0, 0).
PlimoVector4 turn(Ld degrees, PlimoVector4 p)
{
    p = p.divideW();
    const Ld a = degrees * 3.14159265358979323846L / 180;
    return PlimoVector4(p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a));
}

// What the test expects of one piece of furniture, enough to load the same model separately and
// work out where its vertices must stand.
struct Model {
    const char* name;
    const char* material;
    const char* file;
    // Given to load() as it is; the room's model must report it multiplied by mu, so 5 becomes 1.2
    // at mu 0.24.
    int scale;
    Ld degrees; // its own turn
    std::vector<std::pair<char, Ld>> movesBefore; // world moves, axis and multiple of mu
};

// The order matters: the test matches entry i with the i-th shape added after the base shapes.
const Model kModels[] = {
    {"buro", "Sondravela/astint-buro", "./meshes/astint-buro01.ASE", 5, 90, {{'z', 2.5}, {'x', -3}}},
    {"cama", "Sondravela/astint-bed", "./meshes/astint-cama01.ASE", 7, 90, {{'z', 8}, {'x', 1}}},
    {"colcha", "Sondravela/astint-colcha", "./meshes/astint-colcha01.ASE", 7, 90, {{'z', 8}, {'x', 1}, {'y', -1}}},
    {"estufa", "Sondravela/astint-estufa", "./meshes/astint-estufa01.ASE", 7, 180, {{'z', -18}, {'x', 6}}},
    {"mesa", "Sondravela/astint-mesa", "./meshes/astint-mesa01.ASE", 6, 0, {{'z', -9}}},
    {"mueble", "Sondravela/astint-mueble", "./meshes/astint-mueble01.ASE", 12, 0, {{'z', 8}, {'x', 13}}},
    {"silla", "Sondravela/astint-mesa", "./meshes/astint-silla01.ASE", 9, 0, {{'z', -9}, {'z', -4}}},
    {"wc01", "Sondravela/astint-wc", "./meshes/astint-wc01.ASE", 6, -90, {{'z', -8}, {'x', 10}}},
    {"cortina", "Sondravela/astint-cortina", "./meshes/astint-cortina01.ASE", 15, 90, {{'z', -15}, {'x', 10}}},
    {"lavabo", "Sondravela/astint-lavabo", "./meshes/astint-lavabo01.ASE", 7, 0, {{'z', -12}, {'x', 13}}},
};

// Empty lines inside the text are kept, so positions in the result count them too; a final line
// break adds no extra entry.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Compares whole lines, so a trailing space in the expected text counts.
bool has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

void expectIdentity(const sdvMatrix4& m, const char* what)
{
    // In a 4x4 matrix stored as 16 entries, the indices divisible by 5 (0, 5, 10, 15) are the
    // diagonal. The comparison is exact: a reset matrix has no rounding.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m.m[i], i % 5 == 0 ? 1 : 0) << what << " entry " << i;
}

void expectFinite(const sdvMatrix4& m, const char* what)
{
    // A failed assertion here leaves only this helper; the calling test goes on.
    for (int i = 0; i < 16; ++i)
        ASSERT_TRUE(std::isfinite(static_cast<double>(m.m[i]))) << what;
}

class Assinterior : public ListenerTest {
protected:
    // mu is shared by the whole process and the room leaves it at 0.24, so it is put back for the
    // tests that follow.
    ~Assinterior() override { wexmu::setmu(0.5L); }
    // Runs the key word and returns what it printed, one entry per line.
    std::vector<std::string> build(const char* word = "ASSINTERIOR")
    {
        ::testing::internal::CaptureStdout();
        listener->runWorldKeyWord(word);
        // Pushes text still held in C's output buffer into the capture before it is read.
        std::fflush(stdout);
        return lines(::testing::internal::GetCapturedStdout());
    }
    sdvWorldTrs* trs() const { return sdvMainGlobals::Instance()->worldTrs; }
};

class AssinteriorOnAnEmptyWorld : public Assinterior {
protected:
    AssinteriorOnAnEmptyWorld()
    {
        // Must come before reachWorld(), which would otherwise bring up the start world.
        listener->buildsStartWorld = false;
        reachWorld();
        wexmu::setmu(0.5L); // replaced by the room's
    }
};

} // namespace

TEST_F(AssinteriorOnAnEmptyWorld, SetsUpTheRoomsSurroundings)
{
    // Recognisable values set before the build, so the checks below can tell that it leaves name
    // and walk factor alone and takes the start pose as the home pose.
    listener->worldName = "before";
    listener->walkFactor = 0.7f;
    listener->startPose = {Ogre::Vector3(1, 2, 3), Ogre::Vector3(4, 2, 3)};
    // The headless engine has no particle plugin: the rain is reported
    // missing and the room is built without it.
    const std::vector<std::string> out = build();

    ASSERT_GE(out.size(), 4u);
    EXPECT_EQ(out[1], "key word ASSINTERIOR: the furnished room");
    EXPECT_EQ(out[3], "ASITN1");
    EXPECT_EQ(out[4], "1psys1");
    EXPECT_TRUE(has(out, "world prologue: no particle template \"sdv/truaLluvia\": no rain"));
    EXPECT_FALSE(scene()->hasParticleSystem("astrayPsys1"));
    // The plaza under mu 0.24, whatever mu was before.
    EXPECT_TRUE(has(out, "realdistances not Tru barot   : (-3.97491, 1.89398) "));
    // The pair above times -0.6: 3.97491 · 0.6 = 2.38495 and 1.89398 · 0.6 = 1.13639.
    EXPECT_TRUE(has(out, "realdistances barot   : (2.38495, -1.13639) "));

    // The double 0.24 widened, not 0.24L: where long double is more precise the two differ, and
    // this comparison is exact.
    EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24));
    EXPECT_EQ(listener->worldName, "before");
    EXPECT_EQ(listener->walkFactor, 0.7f);
    EXPECT_TRUE(listener->fogFlashes);
    EXPECT_EQ(listener->fogFlashWait, 5);
    EXPECT_EQ(listener->fogFlashLeft, -1000);
    EXPECT_EQ(scene()->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_EQ(scene()->getFogColour(), Ogre::ColourValue(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(scene()->getFogStart(), 100);
    EXPECT_EQ(scene()->getFogEnd(), 5000);
    EXPECT_TRUE(scene()->isSkyBoxEnabled());
    EXPECT_EQ(listener->homePose, listener->startPose);
    const Ogre::SceneNode* eye = camera->getParentSceneNode();
    EXPECT_EQ(eye->getPosition(), Ogre::Vector3(1, 2, 3));
    // The pose's second vector is a point to look at, not a direction: from (1, 2, 3) to (4, 2, 3)
    // is (3, 0, 0), which is +x. A node's forward direction is its local -z.
    EXPECT_TRUE((eye->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z).positionEquals(Ogre::Vector3::UNIT_X, 1e-5f));

    // The flashes go on in the frames that follow: the first after 5 seconds.
    for (int i = 0; i < 27; ++i)
        frame(0.2f);
    // 27 frames of 0.2 seconds make 5.4, just past the wait of 5.
    EXPECT_EQ(scene()->getFogColour(), Ogre::ColourValue(1, 1, 1, 1)) << "a white flash";
}

TEST_F(AssinteriorOnAnEmptyWorld, PlacesTheFurnitureAndResetsTheRegistry)
{
    const long moves0 = listener->kitMovesRecorded;
    const std::size_t base = meshManager->shapes.size(); // the compass markers of an empty world
    build();
    // The table lists 20 moves; each is made and undone, which gives 40, and the final move along
    // -x is the 41st.
    EXPECT_EQ(listener->kitMovesRecorded - moves0, 41);
    EXPECT_TRUE(trs()->kinds.empty());
    expectIdentity(trs()->worldMatrix, "world");
    expectIdentity(trs()->viewMatrix, "view");
    frame(0.02f);

    const Ld mu = static_cast<long double>(0.24);
    ASSERT_EQ(meshManager->shapes.size(), base + 10);
    for (std::size_t i = 0; i < 10; ++i) {
        const Model& m = kModels[i];
        EXPECT_EQ(meshManager->names[base + i], m.name);
        auto* model = dynamic_cast<sdvExternal*>(meshManager->shapes[base + i]);
        ASSERT_NE(model, nullptr) << m.name;
        EXPECT_EQ(model->mat, m.material);
        EXPECT_EQ(model->modelScale, m.scale * mu) << m.name;
        // Takes exactly three characters, so no terminating zero is needed.
        EXPECT_EQ(std::string(model->order, 3), "zxy") << m.name;

        // The same model at the origin with its own turn, carried by the
        // opposite moves in reverse order and the final move along -x.
        sdvExternal alone(m.name, 'y', 0.5, 1, 4, 10.0);
        alone.load(m.file, m.scale, "zxy");
        alone.create();
        // Rest vertices, because the shown ones are lowered by the eye height in every frame.
        const std::vector<PlimoVector4>& here = model->restVertices;
        ASSERT_EQ(here.size(), alone.vertices().size()) << m.name;
        // Without this, a file that could not be read would leave two empty lists that agree.
        ASSERT_GT(here.size(), 30u) << m.name << ": the furniture file was read";
        double meanX = 0;
        for (std::size_t v = 0; v < here.size(); ++v) {
            PlimoVector4 p = turn(m.degrees, alone.vertices()[v]);
            // Moves along different axes do not commute, so the order counts. For buro (z 2.5,
            // then x -3) the point goes +3·mu along x, then -2.5·mu along z, and last -22·mu along
            // x.
            for (auto it = m.movesBefore.rbegin(); it != m.movesBefore.rend(); ++it)
                p = move(it->first, -it->second * mu, p);
            p = move('x', -22 * mu, p);
            const PlimoVector4 got = here[v].divideW();
            ASSERT_NEAR(static_cast<double>(got.x), static_cast<double>(p.x), 1e-6) << m.name << " vertex " << v;
            ASSERT_NEAR(static_cast<double>(got.y), static_cast<double>(p.y), 1e-6) << m.name << " vertex " << v;
            ASSERT_NEAR(static_cast<double>(got.z), static_cast<double>(p.z), 1e-6) << m.name << " vertex " << v;
            meanX += static_cast<double>(got.x) / static_cast<double>(here.size());
        }
        // Behind the camera, between about 19·mu and 35·mu along -x.
        EXPECT_LT(meanX, 0) << m.name;
        // Back from Klein distance to multiples of mu. Along x alone, buro gives about 3 - 22 =
        // -19 and mueble -13 - 22 = -35; the limits of 14 and 40 leave room for the moves along z
        // and the models' own size.
        const double worldX = static_cast<double>(sdvDistance2EDistance(meanX)) / 0.24;
        EXPECT_GT(worldX, 14) << m.name;
        EXPECT_LT(worldX, 40) << m.name;
    }
}

TEST_F(Assinterior, OnTopOfTheStartWorldDropsTheWalkAndKeepsRunning)
{
    reachWorld();
    const std::size_t before = meshManager->shapes.size();
    // The viewer has walked and turned.
    trs()->addTr("gm", "yzx", PlimoVector4(0.3, 0, 0.5), 0);
    trs()->addTr("gr", "yzx", PlimoVector4(0, 1, 0), 40);
    trs()->addTr("gm", "yzx", PlimoVector4(-0.1, 0, 0.2), 0);
    frame(0.02f);
    // The registry as the room's moves leave it: all but the last cancel.
    sdvWorldTrs expected = *trs();
    // Goes into the copy taken before the build, so the walk and this one move of -22 · 0.24 =
    // -5.28 are what the live registry is compared with.
    expected.addTr("gm", "yzx", PlimoVector4(-22 * static_cast<long double>(0.24), 0, 0), 0);

    build();
    // Only the view matrix returns to the identity; its stored inverse still holds the walk and
    // the last move, so right after the build the two do not belong together.
    expectIdentity(trs()->viewMatrix, "view");
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(static_cast<double>(trs()->viewInverse.m[i]), static_cast<double>(expected.viewInverse.m[i]), 1e-6)
            << "kept as the moves left it, entry " << i;
    // The room is added behind the shapes that already stand, so the old ones keep their indices.
    ASSERT_EQ(meshManager->shapes.size(), before + 10);
    EXPECT_EQ(meshManager->names[before], "buro");

    // From the next frame every shape that stood before is shown at its rest
    // vertices (lowered by the eye height, as in every frame).
    frame(0.02f);
    // Read after the build, so mu is the room's 0.24 and no longer the start world's.
    const Ld eye = listener->eyeHeight * wexmu::getmu() * listener->metresPerUnit;
    for (std::size_t i = 0; i < before; ++i) {
        sdvShape* shape = meshManager->shapes[i];
        // The ground shape and shapes without rest vertices have nothing to compare here and are
        // passed over.
        if (shape == static_cast<sdvShape*>(listener->groundShape) || shape->restVertices.empty())
            continue;
        const std::vector<PlimoVector4>& now = shape->vertices();
        ASSERT_EQ(now.size(), shape->restVertices.size());
        for (std::size_t v = 0; v < now.size(); v += 5) {
            // The lowering is a hyperbolic move along y, not a subtraction, so x and z change
            // slightly as well.
            const PlimoVector4 a = now[v].divideW(), b = move('y', -eye, shape->restVertices[v]);
            ASSERT_NEAR(static_cast<double>(a.x), static_cast<double>(b.x), 1e-7) << shape->name;
            ASSERT_NEAR(static_cast<double>(a.y), static_cast<double>(b.y), 1e-7) << shape->name;
            ASSERT_NEAR(static_cast<double>(a.z), static_cast<double>(b.z), 1e-7) << shape->name;
        }
    }

    // Frames with the viewer's motion and the control points: all finite.
    listener->realMotion = true;
    listener->stepFromKeys = 0.5L;
    for (int i = 0; i < 20; ++i)
        frame(0.05f);
    expectFinite(trs()->viewMatrix, "view");
    expectFinite(trs()->viewInverse, "view inverse");
    expectFinite(trs()->worldMatrix, "world");
    for (sdvShape* shape : meshManager->shapes)
        for (const PlimoVector4& v : shape->vertices()) {
            const PlimoVector4 p = v.divideW();
            // One test covers all three coordinates: an infinity or NaN in any of them makes the
            // sum non-finite.
            ASSERT_TRUE(std::isfinite(static_cast<double>(p.x + p.y + p.z))) << shape->name;
        }
    for (const sdvMatrix4& m : meshManager->viewSnapshots)
        expectFinite(m, "control point");
}
