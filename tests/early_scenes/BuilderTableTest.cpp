// Every early builder of rooms and of the entrance hub on a fresh scene: the
// shapes it registers, in order, with their names, kinds, materials, flags and
// scripts; the world motions it records; its vertices inside the Klein ball;
// and the media it names present in the bundle.

#include "EarlySceneFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvWorldTrs.h"
#include "runtime/ZelScripter.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreMaterialManager.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What one registered shape must be.
struct Expected {
    std::string name;
    char axis;
    std::string material;
    int height;
    bool texPerFace;
    int texRepeat;
    unsigned int flags = 16;
    std::string script = "SDV-NOINTERACTION";
    bool collide = true;
    // At mu = 0.5 two shapes leave the Klein ball: the board's corners,
    // converted axis by axis from 7.2·mu along x with 2·mu along z, lie
    // outside it, and the tower's top, about 27 units of distance out, is
    // the rim itself in extended precision. At the worlds' mu of 0.24 both
    // lie inside (TheBuildersFollowTheMuOfTheMoment).
    bool leavesTheBallAtOneHalf = false;
};

std::string fmt(const char* format, int i)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, i);
    return buffer;
}

using Shapes = std::vector<Expected>;

Shapes viewerRoom()
{
    return {{"flying-1-tapetito", 'z', "Sondravela/colugn2", 1, true, 5, 8, "levitate.txt"},
            {"flying-2-tapetito", 'z', "Sondravela/colugn2", 1, true, 5, 8, "levitateDown.txt"}};
}

Shapes firstRooms()
{
    const char* ringMaterial[] = {"Sondravela/dared01-completeI2",   "Sondravela/dared02-complete",
                                  "Sondravela/dared01-completeI2",   "Sondravela/dared02-complete",
                                  "Sondravela/daredtrans01-complete", "Sondravela/dared01-completeI2"};
    const char* secondMaterial[] = {"Sondravela/dared13-complete", "Sondravela/dared04-complete",
                                    "Sondravela/dared05-complete1", "Sondravela/dared04-complete",
                                    "Sondravela/dared13-complete", "Sondravela/dared13-complete"};
    Shapes out = viewerRoom();
    for (int i = 0; i <= 5; ++i) {
        out.push_back({fmt("quorvaRoom-%i", i), 'y', ringMaterial[i], i == 0 ? 6 : 5, false, 1});
        out.push_back({fmt("quorvaRoom-%i-tapetito", i), 'z', "Sondravela/colugn2", 1, true, 5, 8, "testOne.txt"});
        out.push_back({fmt("quorvaRoom-%i-port", i), 'y', "Sondravela/portal01", 1, true, 1, 8, "Enter.txt"});
        if (i == 0)
            continue;
        out.push_back({fmt("quorvaRoom31-%i", i), 'y', "Sondravela/dared03-complete", 5, false, 1});
        out.push_back({fmt("quorvaRoom32-%i", i), 'y', "Sondravela/dared04-complete", 5, false, 1});
        out.push_back({fmt("quorvaRoom33-%i", i), 'y', "Sondravela/dared05-complete2", 5, false, 1});
    }
    for (int j = 0; j <= 5; ++j) {
        out.push_back({fmt("quorvaRoom2-%i", j), 'y', secondMaterial[j], 5, false, 1});
        out.push_back({fmt("quorvaRoom2-%i-tapetito", j), 'z', "Sondravela/colugn2", 1, true, 5, 8, "testOne.txt"});
        out.push_back({fmt("quorvaRoom41-%i", j), 'y', "Sondravela/dared14-complete", 5, false, 1});
        out.push_back({fmt("quorvaRoom42-%i", j), 'y', "Sondravela/dared05-complete3", 5, false, 1});
    }
    return out;
}

Shapes tesselRooms()
{
    Shapes out;
    for (const char* format : {"tesselRoom-%i", "tesselRoom2-%i"})
        for (int i = 0; i <= 7; ++i)
            out.push_back({fmt(format, i), 'y', "Sondravela/tesselmos01", 12, false, 1});
    return out;
}

Shapes billboard()
{
    return {{"anunciopostEnt1", 'y', "Sondravela/colugn2", 3, false, 1},
            {"anuncioSalutEnt", 'y', "Sondravela/sdvAnuncio19-t", 2, true, 1, 16, "SDV-NOINTERACTION", false, true}};
}

Shapes entrance()
{
    Shapes out = billboard();
    const struct {
        const char* name;
        const char* material;
        const char* script;
    } portals[] = {{"Entrance-Astray-port", "Sondravela/portalAst01", "astray.txt"},
                   {"Entrance-Garden-port", "Sondravela/portalAst01", "garden.txt"},
                   {"Entrance-Tessel-port", "Sondravela/portalTessel01", "ombradistro.txt"},
                   {"Entrance-Ugly-port", "Sondravela/portalUgly01", "ugly.txt"},
                   {"Sandbox-Ugly-port", "Sondravela/portalUgly01", "sandbox.txt"},
                   {"Sandbox-Extra-port", "Sondravela/portalUgly01", "asint.txt"}};
    for (const auto& p : portals)
        out.push_back({p.name, 'y', p.material, 2, true, 1, 8, p.script});
    return out;
}

Shapes tower()
{
    return {{"quorva", 'y', "Sondravela/squareonion", 30, true, 15, 16, "SDV-NOINTERACTION", true, true}};
}

struct Builder {
    const char* name;
    void (sdvApp::*call)();
    Shapes (*shapes)();
    std::size_t turns;
    std::size_t moves;
};

void PrintTo(const Builder& b, std::ostream* os) { *os << b.name; }

const Builder kBuilders[] = {
    {"createViewerRoom", &sdvApp::createViewerRoom, viewerRoom, 0, 0},
    // Five outer turns of 8 and the -36 turn, six second-ring passes of 6;
    // four moves in each of the first ring's five passes and the second
    // ring's six, and the closing move.
    {"createFirstRoom", &sdvApp::createFirstRoom, firstRooms, 5 * 8 + 1 + 6 * 6, 5 * 4 + 6 * 4 + 1},
    {"createMusaRoom", &sdvApp::createMusaRoom, [] { return Shapes{}; }, 0, 0},
    // Seven pairs, the pair around the second ring and its eight pairs.
    {"createTesselRooms", &sdvApp::createTesselRooms, tesselRooms, 7 * 2 + 2 + 8 * 2, 0},
    {"createEntrance", &sdvApp::createEntrance, entrance, 0, 0},
    {"createAnuncioEntrance", &sdvApp::createAnuncioEntrance, billboard, 0, 0},
    {"createQuorvaBuild", &sdvApp::createQuorvaBuild, tower, 0, 0},
};

class EachBuilder : public EarlySceneTest, public ::testing::WithParamInterface<Builder> {};

} // namespace

TEST_P(EachBuilder, RegistersItsShapesInOrderAndRecordsItsMotions)
{
    const Builder& b = GetParam();
    (app().*b.call)();
    EXPECT_EQ(registry()->recordedTurns, b.turns);
    EXPECT_EQ(registry()->recordedMoves, b.moves);
    EXPECT_EQ(wexmu::getmu(), 0.5L) << "no builder sets mu";

    const Shapes expected = b.shapes();
    std::vector<std::string> names;
    for (const Expected& e : expected)
        names.push_back(e.name);
    ASSERT_EQ(meshManager()->names, names);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        auto* s = dynamic_cast<sdvExtrude*>(meshManager()->shapes[i]);
        ASSERT_NE(s, nullptr) << e.name << " is an extrusion";
        EXPECT_EQ(s->name, e.name);
        EXPECT_EQ(s->typeName, "sdvExtrude") << e.name;
        EXPECT_EQ(s->axisLetter, e.axis) << e.name;
        EXPECT_EQ(s->mat, e.material) << e.name;
        EXPECT_EQ(s->height, e.height) << e.name;
        EXPECT_EQ(s->delta, 1) << e.name;
        EXPECT_EQ(s->texPerFace, e.texPerFace) << e.name;
        EXPECT_EQ(s->texRepeat, e.texRepeat) << e.name;
        EXPECT_EQ(s->queryFlags, e.flags) << e.name;
        EXPECT_EQ(s->interactFile, e.script) << e.name;
        EXPECT_EQ(s->isCollide, e.collide) << e.name;
        EXPECT_TRUE(s->drawn) << e.name;
        EXPECT_EQ(s->vertices().size(), s->count * static_cast<std::size_t>(e.height + 1)) << e.name;
        if (!e.leavesTheBallAtOneHalf) {
            EXPECT_TRUE(early::insideBall(s));
        }
        for (const PlimoVector4& v : s->vertices())
            ASSERT_TRUE(std::isfinite(static_cast<double>(v.x + v.y + v.z + v.w))) << e.name;
    }
}

TEST_P(EachBuilder, NamesOnlyMediaOfTheBundle)
{
    const Builder& b = GetParam();
    const std::string scripts = KW_BUNDLE_DIR "/Contents/MacOS/sdvScripts/";
    for (const Expected& e : b.shapes()) {
        EXPECT_TRUE(Ogre::MaterialManager::getSingleton().resourceExists(e.material, "SONDRAVELARES"))
            << e.material << " of " << e.name;
        if (e.script.find(".txt") == std::string::npos)
            continue;
        ZelScripter script;
        EXPECT_TRUE(script.parse(scripts + e.script)) << e.script << " of " << e.name;
        EXPECT_FALSE(script.codes.empty()) << e.script;
    }
}

INSTANTIATE_TEST_SUITE_P(Early, EachBuilder, ::testing::ValuesIn(kBuilders),
                         [](const ::testing::TestParamInfo<Builder>& i) { return std::string(i.param.name); });

// The builders read mu when they run: built at another mu, every shape
// stands elsewhere; built twice on one scene, the second set of names is
// taken already and the run goes on.
TEST_F(EarlySceneTest, TheBuildersFollowTheMuOfTheMoment)
{
    for (const Builder& b : kBuilders) {
        const std::size_t first = meshManager()->shapes.size();
        wexmu::setmu(0.5L);
        (app().*b.call)();
        const std::size_t count = meshManager()->shapes.size() - first;
        wexmu::setmu(static_cast<long double>(0.24));
        (app().*b.call)();
        ASSERT_EQ(meshManager()->shapes.size(), first + 2 * count) << b.name;
        EXPECT_EQ(wexmu::getmu(), static_cast<long double>(0.24)) << b.name;
        for (std::size_t i = first; i < first + count; ++i) {
            sdvShape* a = meshManager()->shapes[i];
            sdvShape* c = meshManager()->shapes[i + count];
            EXPECT_EQ(a->name, c->name);
            EXPECT_NE(a->entityName(), c->entityName()) << "one engine name each";
            const PlimoVector4 p = a->vertices().back().divideW(), q = c->vertices().back().divideW();
            EXPECT_GT(std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z), 1e-3L) << a->name;
            EXPECT_TRUE(early::insideBall(c));
        }
    }
}
