#pragma once
// The matrix the benchmarks' floors multiply by: a boost and a turn, every
// entry a value the compiler cannot know, so that the floor does the 16
// multiplications of a dense product as the world's matrices need.

#include "geometry/sdvMatrix4.h"

#include <benchmark/benchmark.h>

inline sdvMatrix4 denseFloorMatrix()
{
    sdvMatrix4 m;
    m.setTranslation(0.3L, 0.1L, -0.2L);
    m = m * sdvRotation(17, 0, 1, 0);
    benchmark::DoNotOptimize(m);
    return m;
}
