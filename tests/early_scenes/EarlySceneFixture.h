#pragma once
// The application's early scene builders on the headless engine: an EarlyApp
// with "sdvNode" and a mesh manager on a fresh scene, the bundle's world media
// loaded, mu back at 0.5 and a fresh world-transform registry for each test.
// Also the rulers the builders' tests measure with.

#include "EarlyApp.h"
#include "HeadlessEngine.h"

#include "geometry/PlimoVector4.h"
#include "geometry/sdvMatrix4.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class sdvShape;
class sdvWorldTrs;

class EarlySceneTest : public ::testing::Test {
protected:
    EarlySceneTest();
    ~EarlySceneTest() override;

    EarlyApp& app() { return *app_; }
    sdvMeshManager* meshManager() const { return app_->meshManager(); }
    Ogre::SceneManager* sceneManager() const { return engine_.sceneManager(); }
    static sdvWorldTrs* registry();
    // The registered shape of that name (the first one), or null.
    sdvShape* shape(const std::string& name) const;

private:
    std::string logBundle_;
    std::unique_ptr<EarlyApp> app_;
    HeadlessEngine engine_;
};

namespace early {

// Hyperbolic distance from the origin, in world units, of a Klein point.
long double distance(const PlimoVector4& klein);
// Hyperbolic distance between two Klein points, in world units.
long double distance(const PlimoVector4& a, const PlimoVector4& b);
// Bearing in the ground plane, in degrees within (-180, 180]: atan2(x, z), so
// that a point on +z turned by a about (0, 1, 0) has bearing a.
long double bearing(const PlimoVector4& klein);
// The difference of two bearings brought into (-180, 180].
long double bearingGap(long double a, long double b);
// The centre of a set of Klein points: the mean of their lifts to the
// hyperboloid, back in the Klein ball. Isometries carry it along.
PlimoVector4 centre(const std::vector<PlimoVector4>& klein);
// The centre of vertices [first, first + count) of a shape.
PlimoVector4 ringCentre(sdvShape* shape, std::size_t first, std::size_t count);
// Every vertex finite and strictly inside the Klein ball.
::testing::AssertionResult insideBall(sdvShape* shape);

// Rulers for where a placement should put a point, made here from the
// formulas of the model, not from the kernel's own motions.
// The boost along axis ('x', 'y' or 'z') by a signed world length.
PlimoVector4 boost(const PlimoVector4& klein, char axis, long double worldLength);
// The turn about (0, 1, 0) by degrees: +z goes towards +x.
PlimoVector4 turn(const PlimoVector4& klein, long double degrees);

} // namespace early
