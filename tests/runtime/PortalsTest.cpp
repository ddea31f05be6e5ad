// Interaction scripts run by the world frame's interpreter, the teardown of a
// world and the rover made after every build, on the headless engine.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "runtime/scriptMoves.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreMeshManager.h>
#include <OgreEntity.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <numeric>

namespace {

// Walks every mesh the engine holds and adds one for each in the group "Custom". The tests expect
// 0 after a teardown, so a mesh left registered there shows up even when its shape is gone.
std::size_t countCustomMeshes()
{
    std::size_t n = 0;
    auto it = Ogre::MeshManager::getSingleton().getResourceIterator();
    while (it.hasMoreElements())
        n += it.getNext()->getGroup() == "Custom";
    return n;
}

// Scripts run step by step through the interpreter.
class ScriptTest : public ListenerTest {
protected:
    // Loads the script text and enters script mode, as run_script does.
    void runScript(const std::string& text)
    {
        // The scripter is made on first use and left with the listener, so a second call in the
        // same test reuses it.
        if (!listener->scripter)
            listener->scripter = new ZelScripter;
        // A failed ASSERT returns from this helper only. The calling test goes on, with
        // scriptRunning left as it was.
        ASSERT_TRUE(listener->scripter->parseText(text));
        listener->scriptRunning = true;
    }
    // Runs the interpreter alone for one frame of the given length, without drawing. The qualified
    // call skips any override of scriptMode.
    void step(float seconds)
    {
        listener->frameTime = seconds;
        listener->sdvListener::scriptMode();
    }
    sdvWorldTrs& registry() { return *sdvMainGlobals::Instance()->worldTrs; }
    // Adds up the x part of the recorded "gm" moves; kinds and vectors run in parallel, so one
    // index serves both. A timed move leaves many small entries, and their sum is what can be
    // compared with the whole move.
    long double recordedX()
    {
        long double x = 0;
        for (std::size_t i = 0; i < registry().kinds.size(); ++i)
            if (registry().kinds[i] == "gm")
                x += registry().vectors[i].x;
        return x;
    }
    static std::size_t customMeshes()
    {
        return countCustomMeshes();
    }
};

class PortalsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        // Both flags must be set before reachWorld, which runs the world's setup. Without the
        // start world only the rover's two shapes stand in the manager.
        listener->buildsStartWorld = false;
        listener->realHooks = true;
        reachWorld();
    }
};

// Two script lines take three steps: the end is noticed only when the interpreter asks for a
// further action and gets code 0, and that is what clears scriptRunning.
TEST_F(PortalsTest, OneActionStartsPerFrameAndCode0EndsTheScript)
{
    runScript("0013 0:0:0\n0014 x\n");
    step(0.02f);
    EXPECT_EQ(listener->currentAction.code, 13);
    step(0.02f);
    EXPECT_EQ(listener->currentAction.code, 14);
    EXPECT_TRUE(listener->scriptRunning);
    step(0.02f); // past the end: code 0
    EXPECT_EQ(listener->currentAction.code, 0);
    EXPECT_FALSE(listener->scriptRunning);
}

// Three seconds in frames of 0.4 s: seven frames cover 2.8 s, and the eighth may only make the
// remaining 0.2 s of the move. A full eighth step would overshoot.
TEST_F(PortalsTest, ATimedMoveEndsWithExactlyItsWholeMove)
{
    // Empties the registry, so that recordedX sums this move alone.
    registry().delTrs();
    runScript("0012 3 1:0:0\n");
    step(0.4f); // starts the move
    // Read after the starting step, so that the eight moves counted below match the eight frames
    // of the loop.
    const std::size_t before = registry().recordedMoves;
    int frames = 0;
    while (listener->scriptWait != 0 && frames < 100) {
        step(0.4f);
        ++frames;
    }
    EXPECT_EQ(frames, 8); // seven whole frames and a shortened last one
    EXPECT_EQ(registry().recordedMoves - before, 8u);
    // One unit in a script line comes to one mu along the axis.
    EXPECT_NEAR(static_cast<double>(recordedX()), static_cast<double>(wexmu::getmu()), 1e-6);
    EXPECT_FALSE(listener->timedMoveActive);
}

struct LongMove {
    // Goes into the test's name and into a file name, so it has to be unique and made of letters
    // and digits.
    const char* name;
    const char* line;
    // Must repeat the duration written in line, since the expected time left is worked out from
    // it.
    double seconds;
};
void PrintTo(const LongMove& c, std::ostream* os) { *os << c.name; }

class LongTimedMove : public PortalsTest, public ::testing::WithParamInterface<LongMove> {};

// Every 0.02 s frame lowers the time left, however long the move; the move
// runs out with exactly its whole move made, and a script started meanwhile
// runs once it has. The long middle is crossed with long frames.
TEST_P(LongTimedMove, RunsOutAndTheNextScriptRuns)
{
    const LongMove& c = GetParam();
    registry().delTrs();
    runScript(c.line);
    step(0.02f); // starts the move
    ASSERT_TRUE(listener->timedMoveActive);
    // One file per case: the cases may run at the same time.
    const std::string later = ::testing::TempDir() + "/later_script_" + c.name + ".txt";
    {
        // The inner scope closes the stream, so the text is on disk before run_script reads it.
        std::ofstream file(later);
        file << "0014 x\n";
    }
    listener->scriptPath = later;
    listener->run_script(); // waits behind the move
    ASSERT_TRUE(listener->scriptRunning);

    const int shortFrames = 40;
    for (int i = 0; i < shortFrames && listener->timedMoveActive; ++i)
        step(0.02f);
    // After 40 frames 0.8 s are gone, leaving 0.2 s of the one-second move. A float near 600000
    // has a spacing of 0.0625, so taking 0.02 from it would change nothing; this check would catch
    // such a stuck countdown. The expected value uses 0.02f because that is the frame time really
    // passed in.
    EXPECT_NEAR(listener->timedMoveLeft, c.seconds - shortFrames * static_cast<double>(0.02f), 1e-9 * c.seconds);
    EXPECT_EQ(listener->currentAction.code, 12) << "the later script waits";
    int longFrames = 0;
    while (listener->timedMoveActive && longFrames < 200) {
        // Each long frame is a hundredth of the whole move, so about 100 are enough and the bound
        // of 200 only stops an endless loop.
        step(static_cast<float>(c.seconds / 100));
        ++longFrames;
    }
    EXPECT_FALSE(listener->timedMoveActive);
    EXPECT_EQ(listener->scriptWait, 0);
    EXPECT_NEAR(static_cast<double>(recordedX()), static_cast<double>(wexmu::getmu()), 1e-9);
    // The step that ends the move takes no new action; the waiting script starts on the one after.
    step(0.02f);
    EXPECT_EQ(listener->currentAction.code, 14) << "the later script's first action";
}

INSTANTIATE_TEST_SUITE_P(Portals, LongTimedMove,
                         ::testing::Values(LongMove{"OneSecond", "0012 1 1:0:0\n", 1},
                                           LongMove{"SixHundredThousandSeconds", "0012 600000 1:0:0\n", 600000},
                                           LongMove{"AMillionSeconds", "0012 1000000 1:00\n", 1000000},
                                           LongMove{"TenMillionSeconds", "0012 10000000 1:0:0\n", 1e7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The value 9 in the line has no effect. The first step starts the wait, four more of 0.5 s use up
// its two seconds, and only the step after that takes the next action.
TEST_F(PortalsTest, TheWaitLastsTwoSecondsWhateverItsValue)
{
    runScript("0011 9 0:0:0\n0014 x\n");
    step(0.5f);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(listener->scriptWait, 0) << i;
        step(0.5f);
    }
    EXPECT_EQ(listener->scriptWait, 0);
    step(0.5f);
    EXPECT_EQ(listener->currentAction.code, 14);
}

// A move whose Klein radius comes out as 1 lies on the rim and is refused whole, so recordedMoves
// must not change across all three lines.
TEST_F(PortalsTest, MovesReachingTheRimAreRefusedAndTimedMovesOfValue0DoNothing)
{
    const std::size_t before = registry().recordedMoves;
    runScript("0010 1e200:0:0\n0012 3 1e200:0:0\n0012 0 1:0:0\n");
    step(0.02f);
    step(0.02f); // the timed move starts
    step(0.02f); // and its first step is refused, which ends it
    EXPECT_EQ(listener->scriptWait, 0);
    EXPECT_FALSE(listener->timedMoveActive);
    // A duration of 0 must leave neither a wait nor an active move behind, or the script would
    // stall here.
    step(0.02f);
    EXPECT_EQ(listener->scriptWait, 0);
    EXPECT_FALSE(listener->timedMoveActive);
    EXPECT_EQ(registry().recordedMoves, before);
    EXPECT_LT(scriptMoveKleinRadius(PlimoVector4(1, 1, 1)), 1);
    // At this size the conversion rounds to exactly 1, so a test for reaching the rim has to count
    // 1 itself as refused.
    EXPECT_EQ(scriptMoveKleinRadius(PlimoVector4(0, 1e30L, 0)), 1);
}

// The second 0080 runs on a world that is already empty and must find nothing left to destroy
// twice. No build follows, so the rover stays away and the loader stays up.
TEST_F(PortalsTest, TwoTeardownsInARowLeaveAnEmptyWorldAndTheLoaderShown)
{
    ASSERT_TRUE(listener->roverExists());
    // Moved off its usual 1.5 so that the reset by the teardown can be seen.
    listener->eyeHeight = 5;
    runScript("0080 x\n0080 x\n");
    step(0.02f);
    step(0.02f);
    EXPECT_TRUE(meshManager->shapes.empty());
    EXPECT_FALSE(listener->roverExists());
    EXPECT_EQ(listener->eyeHeight, 1.5f);
    EXPECT_TRUE(listener->loaderPanel->isVisible());
    EXPECT_EQ(customMeshes(), 0u);
    EXPECT_FALSE(scene()->hasEntity("hyperRoverCam"));
}

TEST_F(PortalsTest, EachActionTakenIsPrintedWithItsValueAsAStreamWritesAFloat)
{
    // The first line has a word where the others have a number, and its value is printed as 1.
    runScript("0090 NOSUCHWORLD\n0014 2.5 xy\n0013 1234567 xy\n0014 0.1 xy\n");
    testing::internal::CaptureStdout();
    for (int i = 0; i < 4; ++i)
        step(0.02f);
    const std::string out = testing::internal::GetCapturedStdout();
    for (const char* line : {"\n90  1\n", "\n14  2.5\n", "\n13  1.23457e+06\n", "\n14  0.1\n"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in " << out;
    // Fixed notation would write 2.5 as 2.500000; a run of zeros in the output gives that away.
    EXPECT_EQ(out.find("000"), std::string::npos) << out;
}

TEST_F(PortalsTest, KeyWordsWithAndWithoutTeardown)
{
    // Each step takes one line, so the four key words can be checked one at a time against the
    // same world.
    runScript("0090 UGLY\n0090 TRUA\r\n0090 SANDBOX\n0090 TRUA\n");
    step(0.02f); // no Ugly world in this program: a line, nothing else
    EXPECT_TRUE(listener->roverExists());
    step(0.02f); // a carriage return defeats the key word
    EXPECT_TRUE(listener->roverExists());
    // The address tells a rover that was kept from one that was rebuilt under the same name.
    sdvShape* rover = listener->roverCamShape;
    step(0.02f); // SANDBOX adds to the world: the rover stays
    EXPECT_EQ(listener->roverCamShape, rover);
    EXPECT_FALSE(listener->loaderPanel->isVisible());
    step(0.02f); // TRUA tears down and builds: a new rover
    // Only its existence is checked here, because a new shape may be given the old one's address.
    EXPECT_TRUE(listener->roverExists());
    EXPECT_FALSE(listener->loaderPanel->isVisible());
    EXPECT_EQ(meshManager->shapes.size(), 2u); // the start world stands in empty: the rover's two
}

TEST_F(PortalsTest, TheRoverStandsHiddenWithItsTwoShapesInTheManager)
{
    ASSERT_TRUE(listener->roverExists());
    EXPECT_EQ(meshManager->get("hyperRover"), listener->roverShape);
    EXPECT_EQ(meshManager->get("hyperRoverTubo"), listener->roverTubeShape);
    // "hyperRoverCam" names an entity in the scene, not a shape in the manager, so a lookup here
    // finds nothing.
    EXPECT_EQ(meshManager->get("hyperRoverCam"), nullptr);
    frame(0.02f);
    for (sdvShape* s : listener->roverShapes)
        EXPECT_FALSE(s->entity->isVisible()) << s->name;
    // The teardown takes the rover away and endLoader brings it back, so the two calls have to
    // come in this order.
    listener->intelligentDestroyAll();
    listener->endLoader();
    EXPECT_TRUE(listener->roverExists());
    EXPECT_TRUE(scene()->hasEntity("hyperRoverCam"));
}

// introGate returns true as long as the intro holds the world back. The first call puts up menu 3,
// a repeated call changes nothing, and after the dismissal the same flag lets the caller through.
TEST_F(PortalsTest, TheIntroIsDismissedByTheNextInteractionOnly)
{
    listener->introPending.garden = true;
    EXPECT_TRUE(listener->introGate(listener->introPending.garden, 3));
    EXPECT_TRUE(listener->introShown());
    EXPECT_EQ(listener->worldMenu, 3);
    EXPECT_TRUE(listener->introGate(listener->introPending.garden, 3)); // gate shut while the menu is up
    journal.clear();
    // A cooldown still running could swallow the interaction that is meant to close the intro.
    listener->interactCooldown = 0;
    listener->interactOnce();
    EXPECT_FALSE(listener->introShown());
    EXPECT_EQ(listener->worldMenu, 0);
    // The press that closes the intro is used up by it and must not also interact with the world.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "interact"), 0);
    EXPECT_FALSE(listener->introGate(listener->introPending.garden, 3));
}

class StartWorldPortalsTest : public ScriptTest {
protected:
    void SetUp() override
    {
        listener->realHooks = true;
        reachWorld();
    }
    // Both lists follow the manager's order, so one index means the same shape in each. They hold
    // copies and stay valid after the shapes are destroyed.
    struct Snapshot {
        std::vector<std::string> engineNames;
        std::vector<std::vector<PlimoVector4>> vertices;
    };
    Snapshot snapshot()
    {
        Snapshot s;
        for (sdvShape* shape : meshManager->shapes) {
            s.engineNames.push_back(shape->entityName());
            s.vertices.push_back(shape->vertices());
        }
        return s;
    }
};

TEST_F(StartWorldPortalsTest, TornDownAndBuiltAgainItIsTheSameWorld)
{
    // The first snapshot is taken after a key word build too, so both sides of the comparison come
    // from a build that follows a teardown.
    listener->runWorldKeyWord("TRUA");
    const Snapshot first = snapshot();
    // Guards against a comparison of two nearly empty worlds, which would pass without showing
    // anything.
    ASSERT_GT(first.engineNames.size(), 100u);
    listener->intelligentDestroyAll();
    EXPECT_EQ(countCustomMeshes(), 0u);
    listener->trua();
    // Also makes the rover again; its shapes are in the first snapshot, so leaving this out would
    // make the lists differ.
    listener->endLoader();
    const Snapshot second = snapshot();
    EXPECT_EQ(first.engineNames, second.engineNames);
    // The sizes are asserted before the loops because both snapshots are read with the same
    // indices.
    ASSERT_EQ(first.vertices.size(), second.vertices.size());
    for (std::size_t i = 0; i < first.vertices.size(); ++i) {
        ASSERT_EQ(first.vertices[i].size(), second.vertices[i].size()) << first.engineNames[i];
        for (std::size_t j = 0; j < first.vertices[i].size(); ++j) {
            // Compared exactly, without a tolerance: the same build has to repeat the same
            // arithmetic, and a remainder of the old world's state would show as a small
            // difference.
            EXPECT_EQ(first.vertices[i][j].x, second.vertices[i][j].x);
            EXPECT_EQ(first.vertices[i][j].z, second.vertices[i][j].z);
        }
    }
}

// Ogre refuses two entities of one name in a scene manager, so the second copy needs fresh engine
// names while the shapes keep their own. The map counts each engine name and expects every count
// to be 1.
TEST_F(StartWorldPortalsTest, SandboxAddsASecondDrawnCopyUnderFreeEngineNames)
{
    const std::size_t before = meshManager->shapes.size();
    listener->runWorldKeyWord("SANDBOX");
    frame(0.02f);
    ASSERT_GT(meshManager->shapes.size(), before + 100);
    std::map<std::string, int> engineNames;
    for (sdvShape* shape : meshManager->shapes) {
        ++engineNames[shape->entityName()];
        ASSERT_NE(shape->entity, nullptr) << shape->name;
        EXPECT_TRUE(shape->entity->isInScene()) << shape->name;
    }
    for (const auto& [name, count] : engineNames)
        EXPECT_EQ(count, 1) << name;
    // Both copies of a shape keep its name in the manager's lists.
    const std::string name = meshManager->names.at(5);
    // The name taken from the list must occur twice, once for each copy.
    EXPECT_EQ(std::count(meshManager->names.begin(), meshManager->names.end(), name), 2);
    // And the whole of it tears down.
    listener->intelligentDestroyAll();
    EXPECT_TRUE(meshManager->shapes.empty());
}



// True only if no element is infinite or not a number.
bool finite(const sdvMatrix4& m)
{
    for (long double e : m.m)
        if (!std::isfinite(e))
            return false;
    return true;
}

struct MoveCase {
    const char* line;
    long double mu; // 0: the start world's own
    // Whether the registry records the move; false means that it is refused with a printed line.
    bool carried;
};

// Moves on both sides of the rim: the registry boosts to the per-axis
// conversion of the move, which must stay inside the Klein ball.
const MoveCase kMoves[] = {
    {"0010 14:0:14", 0, true},
    {"0010 15:0:15", 0, true}, // 2 tanh(3.6 atanh 0.24)^2 = 0.99965
    {"0010 15.1:0:15.1", 0, false},
    {"0010 16:0:16", 0, false},
    {"0010 -16:0:0", 0, true},
    {"0010 0:0:-150", 0, true},
    {"0010 400:0:0", 0, false}, // one axis that rounds to the rim
    {"0012 0.04 16:0:16", 0, true},   // two steps of half of it
    {"0012 0.021 17:0:17", 0, false}, // its first step is most of it
    {"0010 -5:0:3", 0.5L, false},
    {"0010 -4:0:2", 0.5L, true},
    {"0010 4:0:4", 0.5L, false},
    {"0010 3:0:3", 0.5L, true},
    {"0012 0.021 -5:0:3", 0.5L, false},
    {"0012 0.06 -5:0:3", 0.5L, true},
};


TEST_F(StartWorldPortalsTest, TheRegistryCarriesEveryMoveItAcceptsAndRefusesTheRest)
{
    const long double startMu = wexmu::getmu();
    // The cases without a mu of their own were chosen around the rim for 0.24; another start value
    // would move the limit.
    ASSERT_EQ(startMu, static_cast<long double>(0.24));
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(c.line);
        wexmu::setmu(c.mu != 0 ? c.mu : startMu);
        // Every case starts with an empty registry and an identity view, so earlier moves cannot
        // add to this one.
        registry().delTrs();
        registry().indentitySet();
        const std::size_t before = registry().recordedMoves;
        testing::internal::CaptureStdout();
        runScript(std::string(c.line) + "\n");
        step(0.02f);
        // Lets a timed move run out; the longest here, 0.06 s, needs far fewer than ten frames.
        for (int i = 0; i < 10 && listener->scriptWait != 0; ++i)
            step(0.02f);
        const std::string out = testing::internal::GetCapturedStdout();
        // The refusal line and the count of recorded moves are checked separately, so a move
        // cannot be both refused and recorded.
        EXPECT_EQ(out.find("refused: it reaches the rim of the world") == std::string::npos, c.carried) << out;
        EXPECT_EQ(registry().recordedMoves > before, c.carried);
        EXPECT_FALSE(listener->timedMoveActive);
        ASSERT_TRUE(finite(registry().viewMatrix));
        ASSERT_TRUE(finite(registry().viewInverse));
        // A full frame applies the view to every shape, so a bad matrix would also show in the
        // drawn positions below.
        frame(0.02f);
        ASSERT_TRUE(finite(registry().viewMatrix));
        for (sdvShape* shape : meshManager->shapes)
            for (const Ogre::Vector4& p : shape->renderPositions)
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << shape->name;
    }
    // mu is set through a static call and outlives the test; a run to the end leaves it at 0.5.
    wexmu::setmu(0.5L);
}

} // namespace
