// The world teardown frees what it removes: a small world with every kind of
// shape a listener points at (a ground disc, control markers, a moving
// promoter with its agent, a block with an interaction, the rover, the
// minimap's footprints and compass markers) is built and torn down again and
// again. Under the sanitizer build this test runs with leak detection on: any
// shape, agent or rover the teardown forgets is reported, and so is any frame
// that still reads a freed shape.

#include "ListenerFixture.h"

#include "geometry/hyperbolic.h"
#include "shapes/kinds/sdvExternal.h"
#include "shapes/kinds/sdvExplode.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KW_LEAK_CHECK 1
#endif

namespace {

class WorldTeardownTest : public ListenerTest {
protected:
    WorldTeardownTest()
    {
        listener->buildsStartWorld = false;
        listener->realHooks = true;  // the rover is really made
        listener->realMotion = true; // and the control points really checked
        reachWorld();
    }
    // Every test ends with its world torn down, so that what is left at the
    // end of the run is only what a teardown forgot.
    ~WorldTeardownTest() override { listener->intelligentDestroyAll(); }

    // The small world, built the way the world builders build theirs.
    void buildSmallWorld()
    {
        wexmu::setmu(0.24L);
        auto* block = new sdvExtrude("smallBlock", 'y', 0.5, 1, 1, 10.0);
        listener->kitPrism(block, "Sondravela/colugn2", 1,
                           {PlimoVector4(1, 0, 1), PlimoVector4(2, 0, 1), PlimoVector4(2, 0, 2)}, false, 1, false,
                           false, "./sdvScripts/Greetings.txt");
        listener->kitRegister(block);
        listener->kitPromoter("smallPromoter", "Sondravela/promoter02", "./meshes/promoter01.ASE");
        listener->kitControlGrid("small grid");
        listener->kitGroundDisc(6.0f * static_cast<float>(wexmu::getmu()));
        listener->footprintRequest = true;
        listener->endLoader();
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(frame(0.02f));
    }

    // Every shape the world holds now, the rover's camera model included.
    std::set<const sdvShape*> worldShapes() const
    {
        std::set<const sdvShape*> all(meshManager->shapes.begin(), meshManager->shapes.end());
        all.insert(listener->roverCamShape);
        all.erase(nullptr);
        return all;
    }

    // The pointers the listener and the mesh manager keep to shapes, nulls left out.
    std::vector<const sdvShape*> keptPointers() const
    {
        std::vector<const sdvShape*> kept(meshManager->shapes.begin(), meshManager->shapes.end());
        kept.insert(kept.end(), meshManager->controlShapes.begin(), meshManager->controlShapes.end());
        kept.insert(kept.end(), listener->footprintShapes.begin(), listener->footprintShapes.end());
        kept.insert(kept.end(), listener->roverShapes.begin(), listener->roverShapes.end());
        kept.insert(kept.end(), listener->sandboxExtrudes.begin(), listener->sandboxExtrudes.end());
        kept.insert(kept.end(), listener->sandboxExplodes.begin(), listener->sandboxExplodes.end());
        kept.insert(kept.end(), {listener->groundShape, listener->compassMarkerA, listener->compassMarkerB,
                                 listener->roverShape, listener->roverCamShape, listener->roverTubeShape});
        kept.erase(std::remove(kept.begin(), kept.end(), nullptr), kept.end());
        return kept;
    }

    // Leaks so far; 0 without the sanitizer.
    static int leakCheck()
    {
#ifdef KW_LEAK_CHECK
        return __lsan_do_recoverable_leak_check();
#else
        return 0;
#endif
    }
};

TEST_F(WorldTeardownTest, TheSmallWorldStandsWithEveryKindOfShape)
{
    buildSmallWorld();
    frames(2);
    EXPECT_NE(listener->groundShape, nullptr);
    EXPECT_EQ(meshManager->controlShapes.size(), 36u);
    EXPECT_TRUE(listener->roverExists());
    ASSERT_NE(listener->compassMarkerA, nullptr);
    EXPECT_GT(listener->footprintShapes.size(), 2u);
    const sdvShape* promoter = meshManager->get("smallPromoter");
    ASSERT_NE(promoter, nullptr);
    EXPECT_NE(promoter->ai, nullptr);
}

TEST_F(WorldTeardownTest, AfterATeardownNothingPointsAtAFreedShapeAndFramesRun)
{
    buildSmallWorld();
    frames(3);
    const std::set<const sdvShape*> freed = worldShapes();
    ASSERT_GT(freed.size(), 40u);
    listener->intelligentDestroyAll();
    for (const sdvShape* kept : keptPointers())
        EXPECT_EQ(freed.count(kept), 0u) << "a pointer to a freed shape is kept";
    EXPECT_FALSE(listener->roverExists());
    // The world frame, the helicopter view, the minimap's footprints and a
    // second teardown, all on the empty world.
    frames(3);
    listener->helicopterViewButton(true);
    frames(1);
    listener->helicopterViewButton(false);
    listener->footprintRequest = true;
    frames(1);
    listener->intelligentDestroyAll();
    frames(1);
    EXPECT_TRUE(meshManager->shapes.empty());
}

TEST_F(WorldTeardownTest, RepeatedTeardownAndRebuildLeaksNothing)
{
    buildSmallWorld();
    frames(2);
    const std::size_t shapesOfTheWorld = meshManager->shapes.size();
    for (int round = 0; round < 5; ++round) {
        listener->intelligentDestroyAll();
        frames(1);
        buildSmallWorld();
        frames(2);
        EXPECT_EQ(meshManager->shapes.size(), shapesOfTheWorld) << "round " << round;
    }
    // Only a world switch's own objects: the last world goes too.
    listener->intelligentDestroyAll();
    frames(1);
    EXPECT_EQ(leakCheck(), 0) << "the teardown leaves shapes, agents or a rover behind";
}

TEST_F(WorldTeardownTest, TheSandboxListsKeepOnlyTheShapesNotYetDrawn)
{
    auto* drawn = new sdvExtrude("sandboxDrawn", 'y', 0.5, 1, 1, 10.0);
    listener->kitPrism(drawn, "Sondravela/colugn2", 1,
                       {PlimoVector4(0.1, 0, 0.1), PlimoVector4(-0.1, 0, 0.1), PlimoVector4(0, 0, -0.1)}, false, 1,
                       false, false);
    listener->kitRegister(drawn);
    auto waiting = std::make_unique<sdvExtrude>("sandboxWaiting", 'y', 0.5, 1, 1, 10.0);
    listener->sandboxExtrudes = {drawn, waiting.get()};
    listener->intelligentDestroyAll();
    EXPECT_EQ(listener->sandboxExtrudes, std::vector<sdvExtrude*>{waiting.get()});
    listener->sandboxExtrudes.clear();
}

} // namespace
