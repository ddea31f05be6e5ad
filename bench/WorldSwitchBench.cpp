// World switches on the headless engine, with the staged bundle's media: the
// listener reaches the start world as the program does, then its key words
// switch 100 times round the Ugly, Ombra, Astray and start worlds, each
// switch a real teardown followed by the builder and a few world frames. The
// resident memory (/proc/self/statm) is read after every switch. Reported:
// the resident memory after the first round and after the last switch, and
// the growth per switch in between (the memory after every switch is listed
// on standard error).

#include "WorldSwitchRig.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const char* const kRound[] = {"UGLY", "OMBRA", "ASTRAY", "TRUA"};
constexpr int kWorlds = sizeof kRound / sizeof kRound[0];
constexpr int kSwitches = 100;

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void WorldSwitches(benchmark::State& state)
{
    if (!enterStagedBundle()) {
        state.SkipWithError("no staged bundle");
        return;
    }
    HeadlessRig rig;
    std::vector<double> resident;
    double shapes[kWorlds] = {};
    {
        sdvListener listener(&rig.window, rig.camera, rig.scene, rig.devices());
        listener.setMeshManager(rig.meshManager);
        reachStartWorld(listener);
        for (auto _ : state) {
            resident.clear();
            for (int i = 0; i < kSwitches; ++i) {
                // No intro stops a builder: every key word builds its world.
                listener.introPending = sdvListener::IntroFlags{false, false, false, false};
                listener.runWorldKeyWord(kRound[i % kWorlds]);
                worldFrames(listener, 3, 0.02f);
                resident.push_back(residentMegabytes());
                if (i < kWorlds)
                    shapes[i] = static_cast<double>(rig.meshManager->shapes.size());
            }
        }
        listener.intelligentDestroyAll();
    }
    delete rig.meshManager;

    const double afterRound = resident[kWorlds - 1], afterAll = resident.back();
    state.counters["rss_round1_MB"] = afterRound;
    state.counters["rss_last_MB"] = afterAll;
    for (int w = 0; w < kWorlds; ++w)
        state.counters[std::string("shapes_") + kRound[w]] = shapes[w];
    state.counters["growth_per_switch_MB"] = (afterAll - afterRound) / (kSwitches - kWorlds);
    std::fprintf(stderr, "resident MB after each switch:");
    for (std::size_t i = 0; i < resident.size(); ++i)
        std::fprintf(stderr, "%s%.1f", i % 10 ? " " : "\n  ", resident[i]);
    std::fprintf(stderr, "\n");
}
BENCHMARK(WorldSwitches)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
