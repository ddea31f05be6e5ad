/*
 * Sets up one application on one engine for each test and supplies the hyperbolic measurements the
 * tests compare against. The constructor resets the global state, loads the media and attaches the
 * scene, and the destructor undoes this in reverse. The measuring functions first divide out w and
 * then work on plain Klein coordinates. Those dealing in world lengths read the global mu at the
 * moment of the call, so a test must set mu before it builds or measures.
 */
#include "EarlySceneFixture.h"

#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

EarlySceneTest::EarlySceneTest()
    : logBundle_(std::string(KW_ARTEFACT_DIR) + "/early-scenes.app"), app_(EarlyApp::make(logBundle_, KW_BUNDLE_DIR))
{
    wexmu::setmu(0.5L);
    *registry() = sdvWorldTrs();
    // A non-fatal failure: construction goes on to attach, so the destructor finds a complete
    // fixture.
    if (!loadBundleMedia(KW_BUNDLE_DIR))
        ADD_FAILURE() << "no media in the staged bundle " KW_BUNDLE_DIR;
    app_->attach(engine_.sceneManager());
}

EarlySceneTest::~EarlySceneTest()
{
    // Done in the body, while both members are alive: engine_ is declared after app_ and so is
    // destroyed before it.
    app_->detach();
    // Both are shared by the whole process, so a test that changed them must not pass them on.
    wexmu::setmu(0.5L);
    *registry() = sdvWorldTrs();
}

sdvWorldTrs* EarlySceneTest::registry() { return sdvMainGlobals::Instance()->worldTrs; }

sdvShape* EarlySceneTest::shape(const std::string& name) const
{
    // Relies on names and shapes running in parallel, index for index.
    for (std::size_t i = 0; i < meshManager()->names.size(); ++i)
        if (meshManager()->names[i] == name)
            return meshManager()->shapes[i];
    return nullptr;
}

namespace early {

namespace {

PlimoVector4 klein(const PlimoVector4& v) { return v.divideW(); }

long double squared(const PlimoVector4& p) { return p.x * p.x + p.y * p.y + p.z * p.z; }

} // namespace

long double distance(const PlimoVector4& k) { return distance(PlimoVector4(0, 0, 0), k); }

long double distance(const PlimoVector4& a, const PlimoVector4& b)
{
    // sinh²d = (|p - q|² - |p × q|²) / ((1 - |p|²)(1 - |q|²)): exact also for
    // points close together, where the acosh of the usual form loses half
    // the digits.
    const PlimoVector4 p = klein(a), q = klein(b);
    const long double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
    const long double cx = p.y * q.z - p.z * q.y, cy = p.z * q.x - p.x * q.z, cz = p.x * q.y - p.y * q.x;
    const long double s2 =
        (dx * dx + dy * dy + dz * dz - (cx * cx + cy * cy + cz * cz)) / ((1 - squared(p)) * (1 - squared(q)));
    // Rounding can push s2 slightly below zero for coinciding points, hence the clamp. Dividing by
    // atanh(mu) makes a Klein radius of mu one world unit: at mu = 0.5, s2 = 0.25 / 0.75 = 1/3,
    // asinh(0.577) = 0.549 = atanh(0.5), so the distance is 1.
    return std::asinh(std::sqrt(std::max(s2, 0.0L))) / std::atanh(wexmu::getmu());
}

long double bearing(const PlimoVector4& k)
{
    const PlimoVector4 p = klein(k);
    return std::atan2(p.x, p.z) * 180 / M_PIl;
}

long double bearingGap(long double a, long double b)
{
    // fmod leaves a value strictly between -360 and 360, so one correction is enough. For 170 and
    // -170 the difference 340 becomes -20, and an exact -180 becomes 180.
    long double d = std::fmod(a - b, 360.0L);
    if (d > 180)
        d -= 360;
    if (d <= -180)
        d += 360;
    return d;
}

PlimoVector4 centre(const std::vector<PlimoVector4>& points)
{
    long double x = 0, y = 0, z = 0, w = 0;
    for (const PlimoVector4& v : points) {
        const PlimoVector4 p = klein(v);
        // The w of the point's lift, which weights points near the rim more. For x = 0 and x = 0.8
        // the weights are 1 and 5/3, giving (4/3) / (8/3) = 0.5, the hyperbolic midpoint, where a
        // plain mean gives 0.4. An empty set would divide zero by zero.
        const long double g = 1 / std::sqrt(1 - squared(p));
        x += g * p.x;
        y += g * p.y;
        z += g * p.z;
        w += g;
    }
    return PlimoVector4(x / w, y / w, z / w);
}

PlimoVector4 ringCentre(sdvShape* shape, std::size_t first, std::size_t count)
{
    const std::vector<PlimoVector4>& v = shape->vertices();
    // The range is not checked: first + count must not exceed the number of vertices.
    return centre(std::vector<PlimoVector4>(v.begin() + first, v.begin() + first + count));
}

::testing::AssertionResult insideBall(sdvShape* shape)
{
    const std::vector<PlimoVector4>& v = shape->vertices();
    // Without this an empty shape would pass, since the loop would find nothing to reject.
    if (v.empty())
        return ::testing::AssertionFailure() << shape->name << " has no vertices";
    for (std::size_t k = 0; k < v.size(); ++k) {
        const PlimoVector4 p = klein(v[k]);
        const long double r2 = squared(p);
        if (!std::isfinite(static_cast<double>(r2)) || !(r2 < 1))
            return ::testing::AssertionFailure() << shape->name << " vertex " << k << " at squared radius "
                                                 << static_cast<double>(r2);
    }
    return ::testing::AssertionSuccess();
}

PlimoVector4 boost(const PlimoVector4& k, char axis, long double worldLength)
{
    const long double t = std::tanh(worldLength * std::atanh(wexmu::getmu()));
    const long double s = std::sqrt(1 - t * t);
    PlimoVector4 p = klein(k);
    long double* along = axis == 'x' ? &p.x : axis == 'y' ? &p.y : &p.z;
    const long double d = 1 + t * *along;
    // Taken before the scaling below, because along points into p and would otherwise read the
    // shrunken value. At mu = 0.5 a length of 1 gives t = 0.5, which moves x = 0.5 to 1 / 1.25 =
    // 0.8.
    const long double a = (*along + t) / d;
    p.x *= s / d;
    p.y *= s / d;
    p.z *= s / d;
    *along = a;
    return PlimoVector4(p.x, p.y, p.z);
}

PlimoVector4 turn(const PlimoVector4& k, long double degrees)
{
    const PlimoVector4 p = klein(k);
    const long double a = degrees * M_PIl / 180;
    return PlimoVector4(p.x * std::cos(a) + p.z * std::sin(a), p.y, -p.x * std::sin(a) + p.z * std::cos(a));
}

} // namespace early
