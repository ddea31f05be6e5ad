// Soak: a simulated stretch of walking at 60 frames a second through the
// start world, built as the program builds it on the headless engine with the
// staged bundle's media. The viewer walks out for fifteen seconds and back,
// wiggling left and right, the heading drifting a little with every leg so
// that the walks cross the world's grid of control points in many places; the
// eye is raised and lowered every 25 seconds. Reported: the largest drift of
// the view matrix from a hyperbolic isometry, whether any matrix, vertex or
// render position held a NaN, the control points taken, the registry's
// history length, the process's resident memory at the end, and the picture
// error: once a simulated second, how far (in pixels at 1024 x 768) the first
// vertex of every shape stands from where the same motions put it in exact
// arithmetic (Lorentz matrices of each step, turn and control point, from
// their rapidities and angles). The argument is the simulated seconds (3600
// for the hour).

#include "HeadlessRig.h"
#include "LorentzRulers.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "runtime/sdvListener.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvShape.h"
#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreMatrix4.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int kLegFrames = 60 * 15; // fifteen seconds out, fifteen back

// A move by u world units along one axis, as the model has it: the boost of
// rapidity u atanh mu.
sdvMatrix4 exactMove(int axis, long double u)
{
    return rulers::lorentzBoost(axis, u * std::atanh(wexmu::getmu()));
}

// A recorded viewer step enters the view twice (camera and world).
void exactStep(sdvMatrix4& view, int axis, long double u)
{
    const sdvMatrix4 t = exactMove(axis, u);
    view = t * (t * view);
    view.wexnormalise();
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
    HeadlessRig rig;
    sdvMeshManager* manager = rig.meshManager;
    Ogre::Camera* camera = rig.camera;
    std::unique_ptr<sdvListener> listener;
    // The view the frames' motions give in exact arithmetic.
    sdvMatrix4 exactView;

    SoakWorld()
    {
        sdvMainGlobals::Instance()->meshManager = manager;
        listener = std::make_unique<sdvListener>(&rig.window, camera, rig.scene, rig.devices());
        listener->setMeshManager(manager);
        Ogre::FrameEvent event;
        listener->updateOneFrame(event); // the resource list and the loader
        sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
        trs->delTrs();
        trs->indentitySet();
        listener->trua();
        listener->eyeHeight = 1.5f;
        camera->setAspectRatio(1024.0f / 768); // as the application sets it from its viewport
    }

    ~SoakWorld()
    {
        listener.reset();
        sdvMainGlobals::Instance()->meshManager = nullptr;
        delete manager;
    }

    // One world frame's motion work, as the frame loop orders it, mirrored
    // in exact arithmetic.
    void frame(int f)
    {
        sdvListener& l = *listener;
        sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
        manager->prepareForWorking();
        l.viewerMoved = false;
        l.verticalStep = false;
        l.frameStep = l.hyperSpeed * kFrameTime;
        l.frameTurn = l.turnSpeed * kFrameTime;
        const int leg = f / kLegFrames;
        const bool outward = leg % 2 == 0;
        l.pendingStep = (outward ? -1 : 1) * l.frameStep * l.walkFactor;
        // Half a second left, half a second right; the first second of every
        // leg turns the heading a little further.
        l.pendingTurn = ((f / 30) % 2 == 0 ? 1 : -1) * l.frameTurn.valueDegrees() * 0.25f;
        if (f % kLegFrames < 60)
            l.pendingTurn += l.frameTurn.valueDegrees() * 0.2f;
        if (f % (60 * 25) == 0)
            l.eyeHeight = l.eyeHeight == 1.5f ? 5.0f : 1.5f;
        const long double step = l.pendingStep;
        l.moveCamera();
        if (step != 0)
            exactStep(exactView, 0, step);
        if (l.pendingTurn != 0) { // doubled by the move
            exactView = rulers::lorentzTurn(l.pendingTurn) * exactView;
            exactView.wexnormalise();
        }
        l.stepVector = Ogre::Vector3::ZERO;
        if (!l.viewerMoved)
            manager->moveAllCamera(PlimoVector4(0, 0, 0), false);
        manager->moveAllCameraAlt(PlimoVector4(0, -l.eyeHeight * wexmu::getmu() * l.metresPerUnit, 0), false);
        manager->prepareForRendering();
        const int before = manager->activeControl;
        if (l.eyeHeight < 5.1f)
            l.checkPtoControl();
        if (manager->activeControl != before)
            exactControlPoint(static_cast<std::size_t>(manager->activeControl), *trs);
        if (l.controlPointShift.x != 0 || l.controlPointShift.y != 0 || l.controlPointShift.z != 0) {
            manager->moveAllCamera(l.controlPointShift, true);
            exactStep(exactView, 0, l.controlPointShift.x);
            l.controlPointShift = PlimoVector4(0, 0, 0, 1);
        }
    }

    // A control point taken: the exact view is its grid point's (moves of
    // X mu along x, then Z mu along z, as its marker's name says), turned by
    // the angle the control point measured (read back from the registry's
    // view against the snapshot's inverse).
    void exactControlPoint(std::size_t i, const sdvWorldTrs& trs)
    {
        int X = 0, Z = 0;
        std::sscanf(manager->controlShapes[i]->name.c_str(), "ptoControlAuto00TESTITruaDer%d-%d", &X, &Z);
        const long double mu = wexmu::getmu();
        const sdvMatrix4 turn = trs.viewMatrix * manager->viewInverseSnapshots[i];
        const long double degrees = std::atan2(turn.m[2], turn.m[0]) * 180 / rulers::kPi;
        exactView = rulers::lorentzTurn(degrees) * exactMove(2, Z * mu) * exactMove(0, X * mu);
        exactView.wexnormalise();
    }

    // The largest distance in pixels between the first vertex of every
    // ordinary shape as the registry's view shows it and as the exact view
    // does, both raised to the eye, over the points the camera sees.
    double pictureError() const
    {
        const sdvMatrix4& view = sdvMainGlobals::Instance()->worldTrs->viewMatrix;
        const sdvMatrix4 eye = exactMove(1, -listener->eyeHeight * wexmu::getmu() * listener->metresPerUnit);
        const sdvMatrix4 shown = eye * view, exact = eye * exactView;
        const Ogre::Matrix4 project = camera->getProjectionMatrix() * camera->getViewMatrix();
        auto pixel = [&](const sdvMatrix4& m, const PlimoVector4& p, long double scale, Ogre::Vector2& out) {
            const Ogre::Vector4 r = sdvShape::renderPosition((m * p).divideW(), true, scale);
            const Ogre::Vector4 c = project * Ogre::Vector4(r.x, r.y, r.z, 1);
            if (c.w <= 0)
                return false;
            out = Ogre::Vector2((c.x / c.w + 1) * 512, (1 - c.y / c.w) * 384);
            return std::fabs(c.x / c.w) <= 1 && std::fabs(c.y / c.w) <= 1;
        };
        double worst = 0;
        for (sdvShape* s : manager->shapes) {
            if (s->ai || s->viewerMotion != sdvShape::ViewerMotion::view || s->restVertices.empty())
                continue;
            Ogre::Vector2 a, b;
            const bool seen = pixel(shown, s->restVertices.front(), s->renderScale, a);
            if (pixel(exact, s->restVertices.front(), s->renderScale, b) && seen)
                worst = std::max(worst, static_cast<double>(a.distance(b)));
        }
        return worst;
    }

    bool anyNaN() const
    {
        for (sdvShape* s : manager->shapes) {
            for (const PlimoVector4& v : s->vertices())
                if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z) || std::isnan(v.w))
                    return true;
            for (const Ogre::Vector4& p : s->renderPositions)
                if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z))
                    return true;
        }
        return false;
    }
};

void BM_WalkSoak(benchmark::State& state)
{
    const int frames = static_cast<int>(state.range(0)) * 60;
    setenv("KLEINWALK_BUNDLE", KW_BUNDLE_DIR, 1);
    if (chdir(KW_BUNDLE_DIR "/Contents/MacOS") != 0) {
        state.SkipWithError("no staged bundle");
        return;
    }
    for (auto _ : state) {
        SoakWorld world;
        sdvWorldTrs* trs = sdvMainGlobals::Instance()->worldTrs;
        const long startKiB = residentKiB();
        // The control points' snapshots as the build leaves them, and the drift
        // of the walk's own view before the first re-anchoring.
        double snapshotDrift = 0, walkDrift = 0;
        for (const sdvMatrix4& m : world.manager->viewSnapshots)
            snapshotDrift = std::max(snapshotDrift, static_cast<double>(rulers::isometryDrift(m)));
        double drift = 0, picture = 0, lastPicture = 0;
        int secondsOff = 0;
        bool nan = false;
        int taken = 0, lastActive = world.manager->activeControl;
        std::printf("\n"); // the control points' lines follow
        for (int f = 0; f < frames; ++f) {
            world.frame(f);
            drift = std::max(drift, static_cast<double>(rulers::isometryDrift(trs->viewMatrix)));
            if (taken == 0)
                walkDrift = drift;
            nan = nan || hasNaN(trs->viewMatrix) || hasNaN(trs->viewInverse) || hasNaN(trs->floorMatrix);
            if (world.manager->activeControl != lastActive) {
                lastActive = world.manager->activeControl;
                ++taken;
            }
            if (f % 60 == 0) {
                nan = nan || world.anyNaN();
                lastPicture = world.pictureError();
                picture = std::max(picture, lastPicture);
                secondsOff += lastPicture > 1 ? 1 : 0;
            }
        }
        nan = nan || world.anyNaN();
        state.counters["isometry_drift"] = drift;
        state.counters["drift_before_first_control_point"] = walkDrift;
        state.counters["snapshot_drift_max"] = snapshotDrift;
        state.counters["nan_seen"] = nan ? 1 : 0;
        state.counters["control_points_taken"] = taken;
        state.counters["picture_error_px_max"] = picture;
        state.counters["picture_error_px_last"] = lastPicture;
        state.counters["seconds_off_by_over_1px"] = secondsOff;
        state.counters["control_points"] = static_cast<double>(world.manager->controlShapes.size());
        state.counters["shapes"] = static_cast<double>(world.manager->shapes.size());
        state.counters["history_entries"] = static_cast<double>(trs->kinds.size());
        state.counters["resident_KiB_after_build"] = static_cast<double>(startKiB);
        state.counters["resident_KiB"] = static_cast<double>(residentKiB());
    }
}

} // namespace

BENCHMARK(BM_WalkSoak)->Arg(120)->Arg(3600)->Iterations(1)->Unit(benchmark::kSecond);
