// Soak: a simulated stretch of walking at 60 frames a second through a world
// of 400 buildings (the start world is built elsewhere; this one has the
// pipeline benchmark's size), headless. The viewer walks out to a far control
// point and back to one at home, wiggling left and right, the eye raised and
// lowered every 25 seconds. Reported: the largest drift of the view
// matrix from a hyperbolic isometry, whether any matrix or render position
// held a NaN, the control points taken, the registry's history length and the
// process's resident memory at the end. The argument is the simulated
// seconds (3600 for the hour).

#include "FakeDevices.h"
#include "HeadlessEngine.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "runtime/sdvListener.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long double kPi = 3.14159265358979323846L;
constexpr float kFrameTime = 1.0f / 60;
constexpr int kLegFrames = 60 * 15; // fifteen seconds out, fifteen back

// Largest |M^T J M / s - J| over the entries, J = diag(1, 1, 1, -1), s
// chosen so that the last entry matches: zero for an exact isometry.
double isometryDrift(const sdvMatrix4& m)
{
    long double g[16] = {};
    const long double j[4] = {1, 1, 1, -1};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                g[4 * r + c] += m.m[4 * k + r] * j[k] * m.m[4 * k + c];
    const long double s = -g[15];
    double worst = 0;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            worst = std::max(worst, static_cast<double>(std::fabs(g[4 * r + c] / s - (r == c ? j[r] : 0))));
    return worst;
}

bool hasNaN(const sdvMatrix4& m)
{
    return std::any_of(std::begin(m.m), std::end(m.m), [](long double v) { return std::isnan(v); });
}

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

struct SoakWorld {
    HeadlessEngine engine;
    Journal journal;
    FakeRenderWindow window{1024, 768};
    FakeKeyboard keyboard{journal};
    FakeMouse mouse{journal};
    std::unique_ptr<sdvMeshManager> manager;
    std::vector<std::unique_ptr<sdvExtrude>> shapes;
    std::unique_ptr<sdvListener> listener;
    Ogre::Camera* camera = nullptr;

    SoakWorld()
    {
        wexmu::setmu(0.24L);
        sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
        trs->delTrs();
        trs->indentitySet();
        Ogre::SceneManager* scene = engine.sceneManager();
        Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode("sdvNode");
        manager = std::make_unique<sdvMeshManager>(node);
        sdvMainGlobals::Instance()->meshManager = manager.get();
        camera = scene->createCamera("PlayerCam");
        scene->getRootSceneNode()->createChildSceneNode("PlayerCamNode")->attachObject(camera);
        listener = std::make_unique<sdvListener>(&window, camera, scene, InputDevices{&keyboard, &mouse, nullptr});
        listener->setMeshManager(manager.get());
        listener->walkFactor = 0.4f;
        listener->eyeHeight = 1.5f;
        for (int k = 0; k < 400; ++k) {
            const int points = 3 + k % 6;
            std::vector<PlimoVector4> base;
            for (int i = 0; i < points; ++i) {
                const long double a = 2 * kPi * i / points;
                base.emplace_back(0.5L * cosl(a), 0, 0.5L * sinl(a));
            }
            const long double distance = 2 + 18.0L * k / 399;
            const long double angle = 2.39996322972865332L * k;
            add("b" + std::to_string(k), base, 1 + (k / 6) % 8, k % 5 < 2 ? 3 : 2,
                PlimoVector4(distance * cosl(angle), 0, distance * sinl(angle)));
        }
    }

    ~SoakWorld()
    {
        listener.reset();
        sdvMainGlobals::Instance()->meshManager = nullptr;
    }

    sdvExtrude* add(const std::string& name, const std::vector<PlimoVector4>& base, int height, int delta,
                    PlimoVector4 at)
    {
        auto e = std::make_unique<sdvExtrude>(name, 'y', 0.5L, height, delta, 10.0L);
        e->setMat("BaseWhite");
        e->setBaseManually(base);
        e->setHeight(height);
        e->setDelta(delta);
        e->create();
        e->translate(at, "yzx");
        e->draw(manager->node, engine.sceneManager());
        manager->add(e.get(), name, true);
        shapes.push_back(std::move(e));
        return shapes.back().get();
    }

    // One world frame's motion work, as the frame loop orders it.
    void frame(int f)
    {
        sdvListener& l = *listener;
        manager->prepareForWorking();
        l.viewerMoved = false;
        l.verticalStep = false;
        l.frameStep = l.hyperSpeed * kFrameTime;
        l.frameTurn = l.turnSpeed * kFrameTime;
        const bool outward = (f / kLegFrames) % 2 == 0;
        l.pendingStep = (outward ? -1 : 1) * l.frameStep * l.walkFactor;
        // Half a second left, half a second right.
        l.pendingTurn = ((f / 30) % 2 == 0 ? 1 : -1) * l.frameTurn.valueDegrees() * 0.25f;
        if (f % (60 * 25) == 0)
            l.eyeHeight = l.eyeHeight == 1.5f ? 5.0f : 1.5f;
        l.moveCamera();
        l.stepVector = Ogre::Vector3::ZERO;
        if (!l.viewerMoved)
            manager->moveAllCamera(PlimoVector4(0, 0, 0), false);
        manager->moveAllCameraAlt(PlimoVector4(0, -l.eyeHeight * wexmu::getmu(), 0), false);
        manager->prepareForRendering();
        if (l.eyeHeight < 5.1f)
            l.checkPtoControl();
        if (l.controlPointShift.x != 0 || l.controlPointShift.y != 0 || l.controlPointShift.z != 0) {
            manager->moveAllCamera(l.controlPointShift, true);
            l.controlPointShift = PlimoVector4(0, 0, 0, 1);
        }
    }
};

void BM_WalkSoak(benchmark::State& state)
{
    const int frames = static_cast<int>(state.range(0)) * 60;
    for (auto _ : state) {
        SoakWorld world;
        sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
        // The far control point's snapshot: the view at the end of the first leg.
        for (int f = 0; f < kLegFrames; ++f)
            world.frame(f);
        const sdvMatrix4 far = trs->viewMatrix, farInverse = trs->viewInverse;
        trs->delTrs();
        trs->indentitySet();
        world.listener->flightHeight = 0;
        const std::vector<PlimoVector4> marker{PlimoVector4(0, 0, 0), PlimoVector4(0.2L, 0, 0),
                                               PlimoVector4(0.2L, 0, 0.2L)};
        // Markers stand where the viewer turns: at home, and where the first leg ends.
        world.manager->addPtoControl(world.add("ptoControlHome", marker, 1, 1, PlimoVector4(0.3L, 0, 0)));
        world.manager->addPtoControlMat(sdvMatrix4(), sdvMatrix4());
        const long double leg = 2 * kLegFrames * world.listener->hyperSpeed * kFrameTime * 0.4L;
        world.manager->addPtoControl(world.add("ptoControlFar", marker, 1, 1, PlimoVector4(leg + 0.3L, 0, 0)));
        world.manager->addPtoControlMat(far, farInverse);

        double drift = 0;
        bool nan = false;
        int taken = 0, lastActive = -1;
        std::printf("\n"); // the control points' lines follow
        for (int f = 0; f < frames; ++f) {
            world.frame(f);
            drift = std::max(drift, isometryDrift(trs->viewMatrix));
            nan = nan || hasNaN(trs->viewMatrix) || hasNaN(trs->viewInverse) || hasNaN(trs->floorMatrix);
            if (world.manager->activeControl != lastActive) {
                lastActive = world.manager->activeControl;
                ++taken;
            }
            if (f % 60 == 0)
                for (const auto& s : world.shapes)
                    for (const Ogre::Vector4& p : s->renderPositions)
                        nan = nan || std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
        }
        state.counters["isometry_drift"] = drift;
        state.counters["nan_seen"] = nan ? 1 : 0;
        state.counters["control_points_taken"] = taken;
        state.counters["history_entries"] = static_cast<double>(trs->kinds.size());
        state.counters["resident_KiB"] = static_cast<double>(residentKiB());
    }
}

} // namespace

BENCHMARK(BM_WalkSoak)->Arg(120)->Arg(3600)->Iterations(1)->Unit(benchmark::kSecond);
