#pragma once
// The floor of the benchmarks that time world motions: the given number of
// points, each moved by a dense long-double product (a matrix the compiler
// cannot know), divided by w and narrowed to the floats a render position
// holds. It is the arithmetic a motion of that many points cannot avoid.

#include "DenseFloorMatrix.h"

#include "geometry/PlimoVector4.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

inline double movedPointsFloorSeconds(long points)
{
    const sdvMatrix4 m = denseFloorMatrix();
    std::vector<PlimoVector4> from;
    for (int i = 0; i < 4096; ++i)
        from.emplace_back(0.0001L * i, 0.2L - 0.00003L * i, 0.3L);
    std::vector<float> out(3 * from.size());
    const auto start = std::chrono::steady_clock::now();
    for (long done = 0; done < points;) {
        for (std::size_t i = 0; i < from.size() && done < points; ++i, ++done) {
            const PlimoVector4 p = (m * from[i]).divideW();
            out[3 * i] = static_cast<float>(p.x);
            out[3 * i + 1] = static_cast<float>(p.y);
            out[3 * i + 2] = static_cast<float>(p.z);
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(out.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
