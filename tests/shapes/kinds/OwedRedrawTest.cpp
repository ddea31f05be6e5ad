// The whole-world motions of a build leave each drawn shape's redraw owed:
// it is done once, by the next frame or by the first reader before it, and
// whatever is read meanwhile is what a redraw right after every motion gave.
// Each shape has a twin moved shape by shape, with the redraw the motions used
// to make after every one of them.

#include "ShapeTestSupport.h"

#include "ProbeShape.h"
#include "shapes/kinds/sdvAnySquareTube.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace {

constexpr const char* kOrder = "yzx"; // the axis order of every world motion

void expectSameVertices(const std::vector<PlimoVector4>& got, const std::vector<PlimoVector4>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            const long double a = k == 0 ? got[i].x : k == 1 ? got[i].y : k == 2 ? got[i].z : got[i].w;
            const long double b = k == 0 ? want[i].x : k == 1 ? want[i].y : k == 2 ? want[i].z : want[i].w;
            EXPECT_EQ(a, b) << "vertex " << i << " coordinate " << k;
            EXPECT_EQ(std::signbit(a), std::signbit(b)) << "vertex " << i << " coordinate " << k;
        }
    }
}

void expectSameEngineVertices(const sdvShape& got, const sdvShape& want)
{
    const std::vector<EngineVertex> a = readVertices(got), b = readVertices(want);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position) << i;
        EXPECT_EQ(a[i].normal, b[i].normal) << i;
        EXPECT_EQ(a[i].u, b[i].u) << i;
        EXPECT_EQ(a[i].v, b[i].v) << i;
    }
}

class OwedRedrawTest : public ManagedShapeTest {
protected:
    template <class Shape>
    Shape* keep(std::unique_ptr<Shape> shape)
    {
        Shape* s = shape.get();
        owned.push_back(std::move(shape));
        return s;
    }

    // A drawn pentagonal prism (collision outline on) and a drawn square tube
    // along x (an outline of its own kind), each with a twin.
    std::unique_ptr<sdvExtrude> prism(const std::string& name)
    {
        auto e = std::make_unique<sdvExtrude>(name, 'y', 0.5L, 3, 2, 10.0L);
        e->setMat("BaseWhite");
        e->setBaseManually(polygonBase(5, 0.5L));
        e->create();
        e->translate(PlimoVector4(3, 0, 3), kOrder);
        e->draw(parent, scene());
        return e;
    }
    std::unique_ptr<sdvAnySquareTube> tube(const std::string& name)
    {
        auto t = std::make_unique<sdvAnySquareTube>(name, 'x', 0.3L, 2, 2, 10.0L);
        t->setMat("BaseWhite");
        t->create();
        t->translate(PlimoVector4(0, 0, -4), kOrder);
        t->draw(parent, scene());
        return t;
    }

    // The build's motions: turns, moves out and back, side steps.
    static void buildMotions(const std::function<void(const PlimoVector4&)>& move,
                             const std::function<void(long double)>& turn)
    {
        for (int i = 0; i < 36; ++i) {
            turn(10);
            move(PlimoVector4(1.5L, 0, 0));
            move(PlimoVector4(-1.5L, 0, 0.5L));
            move(PlimoVector4(0, 0, -0.5L));
        }
    }

    void moveWorld()
    {
        buildMotions([this](const PlimoVector4& v) { manager->moveAll(v, true); },
                     [this](long double d) { manager->originRotateAll(PlimoVector4(0, 1, 0), d, true); });
    }
    static void moveOneByOne(sdvShape& twin)
    {
        buildMotions([&twin](const PlimoVector4& v) { twin.translateMove(v, kOrder, true); },
                     [&twin](long double d) { twin.originRotate(PlimoVector4(0, 1, 0), d); });
    }

    void frame()
    {
        manager->prepareForWorking();
        manager->moveAllCamera(PlimoVector4(-0.05L, 0, 0), true);
        manager->moveAllCameraAlt(PlimoVector4(0, -1.5L * wexmu::getmu(), 0), true);
        manager->prepareForRendering();
    }

};

TEST_F(OwedRedrawTest, WhatIsReadAfterTheBuildIsWhatARedrawAfterEveryMotionGave)
{
    sdvExtrude* p = keep(prism("prism"));
    sdvAnySquareTube* t = keep(tube("tube"));
    manager->add(p, p->name, true);
    manager->add(t, t->name, true);
    auto pTwin = prism("prism twin");
    auto tTwin = tube("tube twin");

    moveWorld();
    moveOneByOne(*pTwin);
    moveOneByOne(*tTwin);

    using Pair = std::pair<sdvShape*, sdvShape*>;
    for (const Pair& pair : {Pair{p, pTwin.get()}, Pair{t, tTwin.get()}}) {
        sdvShape* shape = pair.first;
        sdvShape* twin = pair.second;
        SCOPED_TRACE(shape->name);
        EXPECT_TRUE(shape->owesRedraw());
        expectSameVertices(shape->vertices(), twin->vertices());
        EXPECT_EQ(shape->shownOutline(), twin->collisionOutline);
        EXPECT_FALSE(shape->owesRedraw()) << "the reader had the redraw done";
        EXPECT_EQ(shape->shownPositions(), twin->renderPositions);
        expectSameEngineVertices(*shape, *twin);
    }
}

TEST_F(OwedRedrawTest, TheNextFrameRedrawsEachShapeOnceAndDrawsWhatItDrewBefore)
{
    ProbeShape* probe = keep(std::make_unique<ProbeShape>(
        "probe", std::vector<PlimoVector4>{PlimoVector4(0.2L, 0, 0.1L), PlimoVector4(0.3L, 0.1L, 0), PlimoVector4(0, 0, 0.4L)}));
    ProbeShape* undrawn = keep(std::make_unique<ProbeShape>("undrawn"));
    sdvExtrude* p = keep(prism("prism"));
    probe->draw(parent, scene());
    manager->add(probe, probe->name, true);
    manager->add(undrawn, undrawn->name, true);
    manager->add(p, p->name, true);
    auto twin = prism("prism twin");
    ProbeShape probeTwin("probe twin", probe->vertices());
    probeTwin.draw(parent, scene());
    // A vertex off w = 1: a redraw brings it back to w = 1 in place, and the
    // motions after it start from there.
    probe->vertices()[1] = probeTwin.vertices()[1] = PlimoVector4(0.9L, 0.3L, 0.6L, 3);

    moveWorld();
    EXPECT_EQ(probe->redraws, 0) << "144 motions, no redraw yet";
    EXPECT_FALSE(undrawn->owesRedraw()) << "a shape never drawn owes nothing";
    moveOneByOne(*twin);
    moveOneByOne(probeTwin);
    expectSameVertices(probe->vertices(), probeTwin.vertices());
    expectSameVertices(p->vertices(), twin->vertices());

    frame();
    EXPECT_EQ(probe->redraws, 1);
    EXPECT_EQ(undrawn->redraws, 0);
    EXPECT_FALSE(p->owesRedraw());
    // The same frame over the twins, shape by shape.
    for (sdvShape* s : {static_cast<sdvShape*>(twin.get()), static_cast<sdvShape*>(&probeTwin)}) {
        s->prepareForWorking();
        s->multiplyByMatrix(registry().viewMatrix);
        sdvMatrix4 eye;
        eye.setTranslation(eVector2SdvVector(PlimoVector4(0, -1.5L * wexmu::getmu(), 0)));
        s->multiplyByMatrixCummulative(eye);
        s->prepareForRendering(sdvMainGlobals::Instance()->depthMode);
    }
    expectSameEngineVertices(*p, *twin);
    expectSameEngineVertices(*probe, probeTwin);
    EXPECT_EQ(p->shownPositions(), twin->renderPositions);
    EXPECT_EQ(p->shownOutline(), twin->collisionOutline);
}

TEST_F(OwedRedrawTest, NodeTurnsAndRemovalFindTheRedrawDone)
{
    sdvExtrude* p = keep(prism("prism"));
    manager->add(p, p->name, true);
    auto twin = prism("prism twin");

    manager->moveAll(PlimoVector4(0.7L, 0, 0.2L), true);
    twin->translateMove(PlimoVector4(0.7L, 0, 0.2L), kOrder, true);
    // A node turn turns the render positions as they stand.
    manager->originNodeRotateAll(PlimoVector4(0, 1, 0), 30, true);
    twin->originNodeRotate(PlimoVector4(0, 1, 0), 30);
    EXPECT_FALSE(p->owesRedraw());
    EXPECT_EQ(p->renderPositions, twin->renderPositions);

    // A shape taken off the lists no longer takes the frame's redraw.
    manager->moveAll(PlimoVector4(-0.4L, 0, 0), true);
    twin->translateMove(PlimoVector4(-0.4L, 0, 0), kOrder, true);
    manager->del(p->name);
    EXPECT_FALSE(p->owesRedraw());
    EXPECT_EQ(p->renderPositions, twin->renderPositions);
    expectSameEngineVertices(*p, *twin);
}

TEST_F(OwedRedrawTest, ADrawingAfterTheMotionsOwesNothing)
{
    auto late = std::make_unique<sdvExtrude>("late", 'y', 0.5L, 2, 2, 10.0L);
    late->setMat("BaseWhite");
    late->setBaseManually(polygonBase(4, 0.5L));
    late->create();
    sdvExtrude* shape = keep(std::move(late));
    manager->add(shape, shape->name, true);
    manager->moveAll(PlimoVector4(2, 0, 0), true);
    EXPECT_FALSE(shape->owesRedraw()) << "not drawn yet";
    shape->draw(parent, scene());
    EXPECT_FALSE(shape->owesRedraw());
    EXPECT_EQ(shape->renderPositions[0], sdvShape::renderPosition(shape->vertices()[0], true, 10));
}

} // namespace
