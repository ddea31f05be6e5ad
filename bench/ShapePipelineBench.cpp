// The per-frame shape pipeline of a world frame over a world the size of the
// start world: 400 extrusions, about 25,000 hyperbolic and 94,000 engine
// vertices. One frame is: back to the rest pose, the agents' step, a recorded
// viewer step, the eye-height boost and the projection with the buffer
// uploads. Reported per hyperbolic vertex and as a ratio to a bare loop that
// multiplies as many points by one long double matrix and divides by w.

#include "HeadlessEngine.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

struct World {
    HeadlessEngine engine;
    std::unique_ptr<sdvMeshManager> manager;
    std::vector<std::unique_ptr<sdvExtrude>> shapes;
    std::size_t hyperbolicVertices = 0;
    std::size_t engineVertices = 0;

    World()
    {
        wexmu::setmu(0.5L);
        *sdvMainGlobals::Instance()->worldTrs = sdvWorldTrs();
        Ogre::SceneNode* node = engine.sceneManager()->getRootSceneNode()->createChildSceneNode("sdvNode");
        manager = std::make_unique<sdvMeshManager>(node);
        // A 20 x 20 grid two world units apart: half the buildings square
        // prisms of 13 rings, half pentagonal ones of 15.
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 20; ++j) {
                const bool square = (i + j) % 2 == 0;
                const int points = square ? 4 : 5;
                auto e = std::make_unique<sdvExtrude>("b" + std::to_string(i) + "_" + std::to_string(j), 'y', 0.5L,
                                                      square ? 3 : 7, square ? 4 : 2, 10.0L);
                e->setMat("BaseWhite");
                std::vector<PlimoVector4> base;
                for (int k = 0; k < points; ++k) {
                    const long double a = 2 * 3.14159265358979323846L * k / points;
                    base.emplace_back(0.6L * cosl(a), 0, 0.6L * sinl(a));
                }
                e->setBaseManually(base);
                e->create();
                e->translate(PlimoVector4(2.0L * (i - 9.5L), 0, 2.0L * (j - 9.5L)), "yzx");
                e->draw(node, engine.sceneManager());
                manager->add(e.get(), e->name, true);
                hyperbolicVertices += e->currentVertices.size();
                engineVertices += e->engineVertices.size() / sdvShape::kFloatsPerVertex;
                shapes.push_back(std::move(e));
            }
        }
    }

    void frame()
    {
        manager->prepareForWorking();
        manager->updateAll();
        manager->moveAllCamera(PlimoVector4(0.01L, 0, 0), true);
        manager->moveAllCameraAlt(PlimoVector4(0, -1.7L * wexmu::getmu(), 0), true);
        manager->prepareForRendering();
    }
};

// The baseline: one product by a long double 4x4 matrix and a division by w
// over as many points as the world has hyperbolic vertices.
struct BareLoop {
    std::vector<PlimoVector4> points, out;
    sdvMatrix4 m;

    explicit BareLoop(std::vector<PlimoVector4> p) : points(std::move(p)), out(points.size())
    {
        m.setTranslation(0.3L, 0.1L, -0.2L);
        m = m * sdvRotation(17, 0, 1, 0);
    }

    double seconds()
    {
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < points.size(); ++i)
            out[i] = (m * points[i]).divideW();
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
};

void BM_WorldFrame(benchmark::State& state)
{
    World world;
    sdvMainGlobals::Instance()->depthMode = state.range(0) != 0;
    world.frame(); // rest poses captured outside the timing

    std::vector<PlimoVector4> points;
    for (const auto& s : world.shapes)
        points.insert(points.end(), s->restVertices.begin(), s->restVertices.end());

    // The bare loop runs beside every frame, so that both best times come
    // from the same spells of a noisy machine.
    BareLoop bareLoop(std::move(points));
    double best = 1e30, bare = 1e30;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        world.frame();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        bare = std::min(bare, bareLoop.seconds());
        state.ResumeTiming();
    }
    const double n = static_cast<double>(world.hyperbolicVertices);
    state.counters["hyperbolic_vertices"] = n;
    state.counters["engine_vertices"] = static_cast<double>(world.engineVertices);
    state.counters["ns_per_vertex"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["best_frame_us"] = best * 1e6;
    state.counters["bare_loop_us"] = bare * 1e6;
    state.counters["ratio_to_bare"] = best / bare;
    sdvMainGlobals::Instance()->depthMode = false;
}
BENCHMARK(BM_WorldFrame)->ArgName("depth")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
