// The kernel's hot paths over a vertex array of realistic size.

#include "geometry/hyperbolic.h"
#include "geometry/sdvMatrix4.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kPoints = 100000;

std::vector<PlimoVector4> kleinPoints(int n)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-0.55, 0.55);
    std::vector<PlimoVector4> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.emplace_back(u(rng), u(rng), u(rng));
    return out;
}

void BM_BoostConstruction(benchmark::State& state)
{
    const auto points = kleinPoints(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        sdvMatrix4 t;
        t.setTranslation(points[i++ & 1023]);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_BoostConstruction);

// A turn as every world and viewer turn builds it (extended precision), and
// as the agents' step turns build it (the engine's single-precision
// quaternion), over a spread of angles.
void BM_RotationConstruction(benchmark::State& state)
{
    const bool engine = state.range(0) != 0;
    long double angle = 0.5L;
    for (auto _ : state) {
        sdvMatrix4 r = engine ? sdvEngineRotation(angle, 0, 1, 0) : sdvRotation(angle, 0, 1, 0);
        benchmark::DoNotOptimize(r);
        angle += 0.37L;
    }
}
BENCHMARK(BM_RotationConstruction)->ArgName("engine")->Arg(0)->Arg(1);

void BM_MatrixProduct(benchmark::State& state)
{
    sdvMatrix4 a, b;
    a.setTranslation(0.3L, 0.1L, -0.2L);
    b = sdvRotation(17, 0, 1, 0);
    for (auto _ : state) {
        sdvMatrix4 c = a * b;
        benchmark::DoNotOptimize(c);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MatrixProduct);

void BM_MatrixTimesPointDivideW(benchmark::State& state)
{
    const auto points = kleinPoints(kPoints);
    std::vector<PlimoVector4> out(points.size());
    sdvMatrix4 m;
    m.setTranslation(0.3L, 0.1L, -0.2L);
    m = m * sdvRotation(17, 0, 1, 0);
    for (auto _ : state) {
        for (std::size_t i = 0; i < points.size(); ++i)
            out[i] = (m * points[i]).divideW();
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    // Printed in seconds with an SI prefix: "12n" is 12 ns per point.
    state.counters["time_per_point"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kPoints, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MatrixTimesPointDivideW)->Unit(benchmark::kMillisecond);

void BM_DistanceConversion(benchmark::State& state)
{
    long double d = 0.1L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(eDistance2SdvDistance(d));
        d += 1e-6L;
    }
}
BENCHMARK(BM_DistanceConversion);

} // namespace

BENCHMARK_MAIN();
