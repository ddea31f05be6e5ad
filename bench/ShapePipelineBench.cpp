// The per-frame shape pipeline as a user meets it, over a world the size of
// the start world: 400 extrusions of 3 to 8 base points and 1 to 8 height
// units, 2 to 20 world units from the viewer, mu 0.24 (about 25,500
// hyperbolic and 94,000 engine vertices).
//
// The world frame is the calls the program's frame makes: back to the rest
// pose, the agents' step, a recorded step forward, a recorded turn, the eye
// height and the projection with the buffer rewrites. The walking frame has
// the step alone. Each is timed with every shape lit ("BaseWhite", as the
// start world's buildings are: about four fifths of its engine vertices) and
// with every shape unlit ("BaseWhiteNoLighting", as every shape of the Astray,
// Ugly and Ombra worlds), whose redraws work out no normals. The frame's
// redraws share the worker threads of the shapes, as in the program. The
// floor beside it is the arithmetic no frame can avoid, on one thread: one
// extended-precision 4x4 product per hyperbolic vertex, the division by w
// and a store of three floats, timed right after every frame so that both
// come from the same spells of a shared machine. Reported: ns per hyperbolic
// vertex and the ratio to the floor, median and best.
//
// The world build is the other cost a user waits for: 720 recorded world
// motions (moves and turns, as a world builder places its districts) over the
// same 400 drawn shapes, shared out among the worker threads, against the
// one-thread floor over as many points.

#include "DenseFloorMatrix.h"
#include "HeadlessEngine.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr long double kPi = 3.14159265358979323846L;
constexpr long double kMu = 0.24L;
constexpr long double kFrameTime = 1.0L / 60;
constexpr long double kWalkStep = -2 * kFrameTime; // forward at 2 world units a second
constexpr long double kTurn = 2 * 0.5L;           // a held turn key, doubled as the frame doubles it
constexpr long double kEyeHeight = 1.5L;
// Each walk starts again from home after this many frames: a second of
// walking, so that every run times the same stretch of the world.
constexpr int kWalkFrames = 60;

struct World {
    HeadlessEngine engine;
    std::unique_ptr<sdvMeshManager> manager;
    std::vector<std::unique_ptr<sdvExtrude>> shapes;
    Ogre::SceneNode* node = nullptr;
    std::size_t hyperbolicVertices = 0;
    std::size_t engineVertices = 0;

    explicit World(const char* material = "BaseWhite")
    {
        wexmu::setmu(kMu);
        *sdvMainGlobals::Instance()->worldTrs = sdvWorldTrs();
        node = engine.sceneManager()->getRootSceneNode()->createChildSceneNode("sdvNode");
        manager = std::make_unique<sdvMeshManager>(node);
        sdvMainGlobals::Instance()->meshManager = manager.get();
        // A spiral of buildings, each its own base, height and ring spacing.
        for (int k = 0; k < 400; ++k) {
            const int points = 3 + k % 6;
            const int height = 1 + (k / 6) % 8;
            const int delta = k % 5 < 2 ? 3 : 2;
            auto e = std::make_unique<sdvExtrude>("b" + std::to_string(k), 'y', 0.5L, height, delta, 10.0L);
            e->setMat(material);
            std::vector<PlimoVector4> base;
            for (int i = 0; i < points; ++i) {
                const long double a = 2 * kPi * i / points;
                base.emplace_back(0.5L * cosl(a), 0, 0.5L * sinl(a));
            }
            e->setBaseManually(base);
            e->create();
            const long double distance = 2 + 18.0L * k / 399;
            const long double angle = 2.39996322972865332L * k; // the golden angle
            e->translate(PlimoVector4(distance * cosl(angle), 0, distance * sinl(angle)), "yzx");
            e->draw(node, engine.sceneManager());
            manager->add(e.get(), e->name, true);
            hyperbolicVertices += e->vertices().size();
            engineVertices += e->engineVertices.size() / sdvShape::kFloatsPerVertex;
            shapes.push_back(std::move(e));
        }
    }

    ~World() { sdvMainGlobals::Instance()->meshManager = nullptr; }

    void frame(bool turning)
    {
        manager->prepareForWorking();
        manager->updateAll();
        manager->moveAllCamera(PlimoVector4(kWalkStep, 0, 0), true);
        if (turning)
            manager->originRotateAllCamera(PlimoVector4(0, 1, 0), kTurn, true);
        manager->moveAllCameraAlt(PlimoVector4(0, -kEyeHeight * wexmu::getmu(), 0), true);
        manager->prepareForRendering();
    }

    std::vector<PlimoVector4> restPoints() const
    {
        std::vector<PlimoVector4> points;
        for (const auto& s : shapes)
            points.insert(points.end(), s->restVertices.begin(), s->restVertices.end());
        return points;
    }

    std::vector<PlimoVector4> placedPoints() const
    {
        std::vector<PlimoVector4> points;
        for (const auto& s : shapes)
            points.insert(points.end(), s->vertices().begin(), s->vertices().end());
        return points;
    }
};

// The floor: one long double product per point, the division by w and three
// floats stored.
struct Floor {
    std::vector<PlimoVector4> points;
    std::vector<float> out;
    sdvMatrix4 m;

    explicit Floor(std::vector<PlimoVector4> p) : points(std::move(p)), out(3 * points.size()), m(denseFloorMatrix())
    {
    }

    double seconds()
    {
        const auto start = Clock::now();
        float* o = out.data();
        for (const PlimoVector4& p : points) {
            const PlimoVector4 q = (m * p).divideW();
            o[0] = static_cast<float>(q.x);
            o[1] = static_cast<float>(q.y);
            o[2] = static_cast<float>(q.z);
            o += 3;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
        return secondsSince(start);
    }
};

struct Samples {
    std::vector<double> frame, floor;

    static double median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const std::size_t n = v.size();
        return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
    static double best(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

    void report(benchmark::State& state, double perItem) const
    {
        const double fm = median(frame), fb = best(frame), bm = median(floor), bb = best(floor);
        state.counters["median_us"] = fm * 1e6;
        state.counters["best_us"] = fb * 1e6;
        state.counters["median_ns_per_vertex"] = fm * 1e9 / perItem;
        state.counters["best_ns_per_vertex"] = fb * 1e9 / perItem;
        state.counters["floor_median_us"] = bm * 1e6;
        state.counters["floor_best_us"] = bb * 1e6;
        state.counters["ratio_median"] = bm > 0 ? fm / bm : 0;
        state.counters["ratio_best"] = bb > 0 ? fb / bb : 0;
    }
};

void worldFrame(benchmark::State& state, bool turning)
{
    World world(state.range(1) != 0 ? "BaseWhite" : "BaseWhiteNoLighting");
    sdvMainGlobals::Instance()->depthMode = state.range(0) != 0;
    world.frame(turning); // rest poses captured outside the timing
    Floor floor(world.restPoints());
    Samples samples;
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kWalkFrames == 0) {
            state.PauseTiming();
            *sdvMainGlobals::Instance()->worldTrs = sdvWorldTrs();
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        world.frame(turning);
        samples.frame.push_back(secondsSince(start));
        state.PauseTiming();
        samples.floor.push_back(floor.seconds());
        state.ResumeTiming();
    }
    samples.report(state, static_cast<double>(world.hyperbolicVertices));
    state.counters["hyperbolic_vertices"] = static_cast<double>(world.hyperbolicVertices);
    state.counters["engine_vertices"] = static_cast<double>(world.engineVertices);
    sdvMainGlobals::Instance()->depthMode = false;
}

void BM_WalkAndTurnFrame(benchmark::State& state)
{
    worldFrame(state, true);
}
BENCHMARK(BM_WalkAndTurnFrame)
    ->ArgNames({"depth", "lit"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2);

void BM_WalkFrame(benchmark::State& state)
{
    worldFrame(state, false);
}
BENCHMARK(BM_WalkFrame)
    ->ArgNames({"depth", "lit"})
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2);

// 720 recorded world motions: a district placed by a turn, a move out and
// a move back, a quarter of them with a side step as well.
void BM_WorldBuild(benchmark::State& state)
{
    Samples samples;
    std::size_t points = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        Floor floor(world->placedPoints());
        points = 720 * world->hyperbolicVertices;
        state.ResumeTiming();

        const auto start = Clock::now();
        for (int i = 0; i < 720; ++i) {
            switch (i % 4) {
            case 0:
                world->manager->originRotateAll(PlimoVector4(0, 1, 0), 15, true);
                break;
            case 1:
                world->manager->moveAll(PlimoVector4(1.5L, 0, 0), true);
                break;
            case 2:
                world->manager->moveAll(PlimoVector4(-1.5L, 0, 0.5L), true);
                break;
            default:
                world->manager->moveAll(PlimoVector4(0, 0, -0.5L), true);
                break;
            }
        }
        samples.frame.push_back(secondsSince(start));

        state.PauseTiming();
        double floorSeconds = 0;
        for (int i = 0; i < 720; ++i)
            floorSeconds += floor.seconds();
        samples.floor.push_back(floorSeconds);
        world.reset();
        state.ResumeTiming();
    }
    samples.report(state, static_cast<double>(points));
    state.counters["motions"] = 720;
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_WorldBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
