// The program's own frame rate in a real window: the start world at
// 1024 x 768 in a private X server with Mesa's software GL, the viewer
// walking and turning (Up and Right held with real key events), measured by
// the program itself (tests/runtime/trua_probe.cpp, --stats: one line per
// second of frames). Beside it, the same scene with the shape pipeline
// skipped (--skip-pipeline): what the renderer itself costs. Reported per
// one-second window: frames per second, median and best, and the median
// share of the frame spent in the listener's world frame.

#include "XvfbSession.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kWindowName = "OGRE Render Window";

void pause(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

struct Window {
    double fps, workShare;
};

// The "FRAME STATS" windows of the output after the given offset.
std::vector<Window> windows(const std::string& out, std::size_t from)
{
    std::vector<Window> result;
    for (std::size_t at = out.find("FRAME STATS", from); at != std::string::npos;
         at = out.find("FRAME STATS", at + 1)) {
        int frames = 0;
        double seconds = 0, work = 0;
        if (std::sscanf(out.c_str() + at, "FRAME STATS frames %d seconds %lf work %lf", &frames, &seconds, &work) ==
                3 &&
            seconds > 0)
            result.push_back({frames / seconds, work / seconds});
    }
    return result;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void runProbe(benchmark::State& state, bool skipPipeline)
{
    for (auto _ : state) {
        XvfbSession x(1024, 768);
        if (!x.ok()) {
            state.SkipWithError("no X server");
            return;
        }
        const std::string work = artefactDir() + (skipPipeline ? "/framerate-skipped" : "/framerate");
        std::system(("rm -rf '" + work + "' && mkdir -p '" + work + "' && ln -s '" KW_BUNDLE_DIR
                     "/Contents/MacOS/sdvScripts' '" + work + "/sdvScripts'")
                        .c_str());
        Process::Options options;
        options.workingDir = work;
        options.env = x.environment();
        options.env["KLEINWALK_BUNDLE"] = KW_BUNDLE_DIR;
        options.stdoutPath = work + "/run.out";
        options.stderrPath = work + "/run.err";
        std::vector<std::string> argv{KW_TRUA_PROBE_PATH, "--stats"};
        if (skipPipeline)
            argv.push_back("--skip-pipeline");
        Process program(argv, options);
        if (!waitForText(options.stdoutPath, "setup D0ne", 90000)) {
            state.SkipWithError("the program did not start");
            return;
        }
        pause(1500);
        for (int i = 0; i < 10 && !waitForText(options.stdoutPath, "START WORLD BUILT", i == 0 ? 0 : 15000); ++i) {
            x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "Return"});
            pause(150);
            x.xdotool({"keyup", "Return"});
        }
        pause(2000);
        // Walk and turn for twelve seconds, measured from the third second on.
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "Up", "keydown", "Right"});
        pause(2000);
        const std::size_t from = readFile(options.stdoutPath).size();
        pause(10000);
        const std::vector<Window> measured = windows(readFile(options.stdoutPath), from);
        x.xdotool({"keyup", "Up", "keyup", "Right"});
        x.xdotool({"search", "--name", kWindowName, "windowfocus", "--sync", "keydown", "Escape"});
        program.wait(std::chrono::seconds(60));
        x.xdotool({"keyup", "Escape"});
        if (measured.empty()) {
            state.SkipWithError("no frame statistics");
            return;
        }
        std::vector<double> fps, share;
        for (const Window& w : measured) {
            fps.push_back(w.fps);
            share.push_back(w.workShare);
        }
        state.counters["fps_median"] = median(fps);
        state.counters["fps_best"] = *std::max_element(fps.begin(), fps.end());
        state.counters["fps_worst"] = *std::min_element(fps.begin(), fps.end());
        state.counters["world_frame_share_median"] = median(share);
        state.counters["windows"] = static_cast<double>(measured.size());
    }
}

void BM_FrameRateWalking(benchmark::State& state) { runProbe(state, false); }
void BM_FrameRatePipelineSkipped(benchmark::State& state) { runProbe(state, true); }

} // namespace

BENCHMARK(BM_FrameRateWalking)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FrameRatePipelineSkipped)->Iterations(1)->Unit(benchmark::kSecond);
