// A world frame allocates nothing once the world is built: the frame runs for
// every shape every frame, and the footprint map alone adds one polygon per
// shape of the world.

#include "ShapeTestSupport.h"

#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/kinds/sdvPolygon.h"
#include "shapes/kinds/sdvPolygonFloor.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// Counts the allocations made while counting is on; this binary's every
// allocation goes through here. (GCC takes the free of a replaced operator
// delete for a mismatch.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    if (counting)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

std::vector<PlimoVector4> disc(int points, long double radius)
{
    std::vector<PlimoVector4> out{PlimoVector4(0, 0, 0)};
    const auto rim = polygonBase(points, radius);
    out.insert(out.end(), rim.begin(), rim.end());
    return out;
}

TEST_F(ShapeTest, AWorldFrameAllocatesNothing)
{
    sdvMeshManager manager(parent);
    sdvMainGlobals::Instance()->meshManager = &manager;
    std::vector<std::unique_ptr<sdvShape>> world;
    auto keep = [&](sdvShape* s) {
        s->draw(parent, scene());
        manager.add(s, s->name, true);
        world.emplace_back(s);
    };
    auto* prism = new sdvExtrude("prism", 'y', 0.5L, 2, 2, 10);
    prism->setMat("BaseWhite");
    prism->setBaseManually(polygonBase(5, 0.5L));
    prism->create();
    keep(prism);
    auto* post = new sdvAnySquareTube("post", 'y', 0.2L, 2, 2, 10);
    post->setMat("BaseWhite");
    post->create();
    keep(post);
    auto* beam = new sdvAnySquareTube("beam", 'x', 0.2L, 2, 2, 10);
    beam->setMat("BaseWhite");
    beam->create();
    keep(beam);
    auto* footprint = new sdvPolygon("footprint", 'y', 0, 0, 0, 10);
    footprint->setMat("BaseWhite");
    footprint->setBaseManually(disc(6, 0.3L));
    footprint->create();
    keep(footprint);
    auto* ground = new sdvPolygonFloor("ground", 'y', 0, 0, 0, 10);
    ground->setMat("BaseWhite");
    ground->setBaseManually(disc(12, 4));
    ::testing::internal::CaptureStdout();
    ground->create();
    keep(ground);
    ::testing::internal::GetCapturedStdout();

    for (const bool depth : {false, true}) {
        sdvMainGlobals::Instance()->depthMode = depth;
        // The first frames capture the rest poses and grow the registry's
        // short history to its size.
        for (int frame = 0; frame < 16; ++frame) {
            counting = frame >= 12;
            manager.prepareForWorking();
            manager.updateAll();
            manager.moveAllCamera(PlimoVector4(-0.05L, 0, 0), true);
            manager.originRotateAllCamera(PlimoVector4(0, 1, 0), 2, true);
            manager.moveAllCameraAlt(PlimoVector4(0, -0.36L, 0), true);
            manager.prepareForRendering();
            counting = false;
        }
        EXPECT_EQ(allocations.exchange(0), 0) << (depth ? "depth mode" : "flat");
    }
    sdvMainGlobals::Instance()->meshManager = nullptr;
}

} // namespace
