// Whole-world motions shared out among threads: each shape is worked on
// once, its points come out as one thread alone makes them, and an error in
// the work reaches the caller.

#include "ShapeTestSupport.h"

#include "ProbeShape.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/shapeWorkers.h"

#include <atomic>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

namespace {

// Compares work shared among threads with the same work done shape by shape on the test's own
// thread, and asks for equal values, not near ones. The sharing is reached directly through
// forEachShapeAtOnce or through the moves and frames of a mesh manager. Probes come from a seeded
// generator, so two calls with equal arguments yield twins. The tests own the shapes and hand out
// plain pointers, so the owning vectors have to outlive the work.
class ShapeWorkersTest : public ShapeTest {
protected:
    // count shapes of 3 to 60 points each, the same for every seed.
    std::vector<std::unique_ptr<ProbeShape>> shapes(std::size_t count, unsigned seed = 11)
    {
        std::mt19937 rng(seed);
        // Coordinates within 0.4 keep the radius below 0.4 * sqrt(3) = 0.693, inside the unit
        // ball.
        std::uniform_real_distribution<double> u(-0.4, 0.4);
        std::vector<std::unique_ptr<ProbeShape>> out;
        for (std::size_t k = 0; k < count; ++k) {
            std::vector<PlimoVector4> points;
            // The size runs from 3 at k = 0 to 60 at k = 57, then starts again at 3, so the pieces
            // of work are uneven.
            for (std::size_t i = 0; i < 3 + k % 58; ++i)
                points.emplace_back(u(rng), u(rng), u(rng));
            out.push_back(std::make_unique<ProbeShape>("s" + std::to_string(k), points));
        }
        return out;
    }

    static std::vector<sdvShape*> pointers(const std::vector<std::unique_ptr<ProbeShape>>& owned)
    {
        std::vector<sdvShape*> out;
        for (const auto& s : owned)
            out.push_back(s.get());
        return out;
    }
};

TEST_F(ShapeWorkersTest, WorldMotionsOfManyShapesGiveThePointsOfOneShapeAtATime)
{
    // Enough points for the helpers to take part, moved and turned as a
    // builder places its districts; beside them the same shapes moved one by
    // one on this thread.
    const auto shared = shapes(400);
    // Same count and seed, hence the same points: 12,444 of them in 400 shapes.
    const auto alone = shapes(400);
    sdvMeshManager manager(parent);
    for (const auto& s : shared)
        manager.add(s.get(), s->name, true);
    for (int i = 0; i < 24; ++i) {
        // The remainders give six different steps, some with zero components, while the angle runs
        // from 15 to 176 degrees.
        const PlimoVector4 step(0.3L * (i % 3), 0.1L * (i % 2), -0.2L);
        const long double degrees = 15 + 7 * i;
        manager.moveAll(step, false);
        manager.originRotateAll(PlimoVector4(0, 1, 0), degrees, false);
        for (const auto& s : alone) {
            // Motions do not commute, so the twins have to take the same letters, and the move
            // before the turn, as the manager does.
            s->translateMoveWithWorld(step, "yzx");
            s->originRotateWithWorld(PlimoVector4(0, 1, 0), degrees);
        }
    }
    for (std::size_t k = 0; k < shared.size(); ++k) {
        const std::vector<PlimoVector4>& got = shared[k]->vertices();
        const std::vector<PlimoVector4>& want = alone[k]->vertices();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            ASSERT_EQ(got[i].x, want[i].x) << "shape " << k << " point " << i;
            ASSERT_EQ(got[i].y, want[i].y) << "shape " << k << " point " << i;
            ASSERT_EQ(got[i].z, want[i].z) << "shape " << k << " point " << i;
            ASSERT_EQ(got[i].w, want[i].w) << "shape " << k << " point " << i;
        }
    }
}

TEST_F(ShapeWorkersTest, EveryShapeIsTakenOnceAndAnErrorReachesTheCaller)
{
    const auto owned = shapes(500);
    const std::vector<sdvShape*> list = pointers(owned);
    // Sized once, since atomics can be neither copied nor moved. The counts are atomic because
    // several threads may raise them at the same time.
    std::vector<std::atomic<int>> taken(list.size());
    const auto index = [&](const sdvShape& s) { return static_cast<std::size_t>(std::stoul(s.name.substr(1))); };

    // Repeated because errors in sharing depend on timing. A count of 0 means a skipped shape, 2
    // one that was handed out twice.
    for (int round = 0; round < 20; ++round) {
        for (auto& t : taken)
            t = 0;
        forEachShapeAtOnce(list, [&](sdvShape& s) { ++taken[index(s)]; });
        for (std::size_t k = 0; k < taken.size(); ++k)
            ASSERT_EQ(taken[k], 1) << "round " << round << " shape " << k;
    }

    // The error of one shape comes back; the workers take the next job as before.
    EXPECT_THROW(forEachShapeAtOnce(list,
                                    [&](sdvShape& s) {
                                        // Shape 250 lies in the middle of the list, so the
                                        // exception may arise on a helper thread and still has to
                                        // come out of the call here.
                                        if (index(s) == 250)
                                            throw std::runtime_error("no");
                                    }),
                 std::runtime_error);
    // The failed job may have counted some shapes and not others, so the counts start again from
    // zero.
    for (auto& t : taken)
        t = 0;
    forEachShapeAtOnce(list, [&](sdvShape& s) { ++taken[index(s)]; });
    for (std::size_t k = 0; k < taken.size(); ++k)
        EXPECT_EQ(taken[k], 1) << "after the error, shape " << k;
}

TEST_F(ShapeWorkersTest, AFrameOfManyExtrusionsWritesWhatEachRedrawAloneWrites)
{
    // Two worlds of the same 300 extrusions, moved by the viewer alike: one
    // drawn by the frame of the mesh manager, whose redraws share the
    // threads, the other shape by shape on this thread.
    const auto world = [&](const std::string& prefix) {
        std::vector<std::unique_ptr<sdvExtrude>> out;
        for (int k = 0; k < 300; ++k) {
            // Both worlds are drawn in one scene, where entity names have to be unique, hence the
            // prefix.
            auto e = std::make_unique<sdvExtrude>(prefix + std::to_string(k), 'y', 0.5L, 1 + k % 4, 1 + k % 3, 10);
            e->setMat(k % 2 ? "BaseWhite" : "BaseWhiteNoLighting");
            e->setBaseManually(polygonBase(3 + k % 6, 0.5L));
            e->create();
            e->translate(PlimoVector4(0.05L * (k % 17) - 0.4L, 0, 0.04L * (k % 13) - 0.25L), "yzx");
            // Drawn beforehand, since prepareForRendering projects nothing for an undrawn shape.
            e->draw(parent, scene());
            out.push_back(std::move(e));
        }
        return out;
    };
    const auto shared = world("a");
    const auto alone = world("b");
    sdvMeshManager manager(parent);
    for (const auto& e : shared)
        manager.add(e.get(), e->name, true);
    for (const bool depth : {true, false}) {
        // The manager's prepareForRendering takes no argument and goes by this setting; the lone
        // shapes are passed the mode directly.
        sdvMainGlobals::Instance()->depthMode = depth;
        manager.prepareForWorking();
        manager.moveAllCamera(PlimoVector4(0.1L, 0, -0.05L), false);
        manager.prepareForRendering();
        for (const auto& e : alone) {
            e->prepareForWorking();
            // Reads the view matrix left by moveAllCamera, so the manager's half of the frame has
            // to run first.
            e->multiplyByMatrix(sdvMainGlobals::Instance()->worldTrs->viewMatrix);
            e->prepareForRendering(depth);
        }
        for (std::size_t k = 0; k < shared.size(); ++k) {
            ASSERT_EQ(shared[k]->renderPositions, alone[k]->renderPositions) << "shape " << k;
            const auto got = readVertices(*shared[k]), want = readVertices(*alone[k]);
            ASSERT_EQ(got.size(), want.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                ASSERT_EQ(got[i].position, want[i].position) << "shape " << k << " vertex " << i;
                ASSERT_EQ(got[i].normal, want[i].normal) << "shape " << k << " vertex " << i;
            }
            EXPECT_EQ(shared[k]->mesh->getBounds(), alone[k]->mesh->getBounds()) << "shape " << k;
        }
    }
    sdvMainGlobals::Instance()->depthMode = false;
}

TEST_F(ShapeWorkersTest, FewPointsStayOnTheCallersThread)
{
    const auto owned = shapes(4);
    const std::vector<sdvShape*> list = pointers(owned);
    // A plain vector without a lock is enough only while the work stays on one thread, as it has
    // to for these 3 + 4 + 5 + 6 = 18 points.
    std::vector<std::thread::id> threads;
    forEachShapeAtOnce(list, [&](sdvShape&) { threads.push_back(std::this_thread::get_id()); });
    ASSERT_EQ(threads.size(), 4u);
    for (const std::thread::id& id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

} // namespace
