// A world switch as a user meets it, on the headless engine with the staged
// bundle's media: from the key word (the teardown of the world left and the
// build of the new one, its loader frames included) to the end of the new
// world's first frame. Each loader frame, and the first frame, runs the
// engine's frame as far as the headless engine has one: the frame listeners
// and controllers, and the scene graph's update. The floor, timed in the same
// run, moves as many points as the switch's world motions move, each by a
// dense 4x4 extended-precision product, divided by w and stored. Reported for
// each of the four main worlds: the switch's median and best time, the
// floor's, their ratios, the points moved and the loader frames.

#include "MovedPointsFloor.h"
#include "WorldSwitchRig.h"

#include "geometry/sdvMatrix4.h"

#include <OgreRoot.h>
#include <OgreSceneManager.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void engineFrame(Ogre::SceneManager& scene, Ogre::Camera& camera)
{
    Ogre::Root& root = Ogre::Root::getSingleton();
    root._fireFrameStarted();
    scene._updateSceneGraph(&camera);
    root._fireFrameRenderingQueued();
    root._fireFrameEnded();
}

class RenderingLoader : public sdvListener {
public:
    using sdvListener::sdvListener;
    void updateLoader() override
    {
        sdvListener::updateLoader();
        engineFrame(*sceneManager, *camera);
        ++loaderFrames;
    }
    long loaderFrames = 0;
};

void runKeyWord(sdvListener& listener, const char* word)
{
    // No intro stops a builder: every key word builds its world.
    listener.introPending = sdvListener::IntroFlags{false, false, false, false};
    listener.runWorldKeyWord(word);
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A switch into the world of the key word, from the world of the other.
void WorldSwitch(benchmark::State& state, const char* word, const char* from)
{
    if (!enterStagedBundle()) {
        state.SkipWithError("no staged bundle");
        return;
    }
    HeadlessRig rig;
    std::vector<double> switches, floors;
    long points = 0, loaderFrames = 0;
    {
        RenderingLoader listener(&rig.window, rig.camera, rig.scene, rig.devices());
        listener.setMeshManager(rig.meshManager);
        reachStartWorld(listener);
        for (auto _ : state) {
            runKeyWord(listener, from);
            worldFrames(listener, 2, 0.02f);
            listener.kitPointsMoved = 0;
            listener.loaderFrames = 0;

            const Clock::time_point start = Clock::now();
            runKeyWord(listener, word);
            worldFrames(listener, 1, 0.02f);
            engineFrame(*rig.scene, *rig.camera);
            const double seconds = secondsSince(start);

            points = listener.kitPointsMoved;
            loaderFrames = listener.loaderFrames;
            switches.push_back(seconds);
            floors.push_back(movedPointsFloorSeconds(points));
            state.SetIterationTime(seconds);
        }
        listener.intelligentDestroyAll();
    }
    delete rig.meshManager;

    const double best = *std::min_element(switches.begin(), switches.end());
    const double floorBest = *std::min_element(floors.begin(), floors.end());
    state.counters["switch_median_ms"] = 1e3 * median(switches);
    state.counters["switch_best_ms"] = 1e3 * best;
    state.counters["floor_median_ms"] = 1e3 * median(floors);
    state.counters["floor_best_ms"] = 1e3 * floorBest;
    state.counters["ratio_median"] = median(switches) / median(floors);
    state.counters["ratio_best"] = best / floorBest;
    state.counters["points"] = static_cast<double>(points);
    state.counters["loader_frames"] = static_cast<double>(loaderFrames);
}
BENCHMARK_CAPTURE(WorldSwitch, Trua, "TRUA", "UGLY")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldSwitch, Ugly, "UGLY", "TRUA")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldSwitch, Ombra, "OMBRA", "TRUA")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WorldSwitch, Astray, "ASTRAY", "TRUA")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
