// The build of the start world, headless: sdvListener::trua from the loader's
// first frame on (the loader updates only advance the animation here, since
// the headless engine renders nothing), against a bare extended-precision
// loop over as many points as the build's world motions transform: one dense
// 4x4 product per point, the division by w and a store. Reported: the build's
// time, the points moved, and the ratio to the bare loop. The program's own
// output goes to standard error, so that standard output holds the report
// alone (--benchmark_format=json reads as JSON).

#include "HeadlessRig.h"
#include "MovedPointsFloor.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct BuildResult {
    double seconds;
    long points;
};

BuildResult buildOnce()
{
    HeadlessRig rig;
    BuildResult result{};
    {
        sdvListener listener(&rig.window, rig.camera, rig.scene, rig.devices());
        listener.setMeshManager(rig.meshManager);
        Ogre::FrameEvent event;
        listener.updateOneFrame(event); // the resource list and the loader
        sdvMainGlobals::Instance()->worldTrs->indentitySet();
        wexmu::setmu(0.5);
        const auto t0 = Clock::now();
        listener.trua();
        result.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        result.points = listener.kitPointsMoved;
    }
    delete rig.meshManager;
    return result;
}

void TruaBuild(benchmark::State& state)
{
    const char* bundle = KW_BUNDLE_DIR;
    setenv("KLEINWALK_BUNDLE", bundle, 1);
    if (chdir(KW_BUNDLE_DIR "/Contents/MacOS") != 0) {
        state.SkipWithError("no staged bundle");
        return;
    }
    double best = 1e9, bareBest = 1e9;
    long points = 0;
    for (auto _ : state) {
        const BuildResult r = buildOnce();
        points = r.points;
        const double bare = movedPointsFloorSeconds(points);
        best = std::min(best, r.seconds);
        bareBest = std::min(bareBest, bare);
        state.SetIterationTime(r.seconds);
    }
    state.counters["build_s"] = best;
    state.counters["points"] = static_cast<double>(points);
    state.counters["bare_s"] = bareBest;
    state.counters["ratio"] = best / bareBest;
}
BENCHMARK(TruaBuild)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
