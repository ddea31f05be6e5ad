// The viewer's motion: what the registry and the shapes hold after scripted
// steps, turns, flights and returns to the ground.

#include "BindingsFixture.h"
#include "LorentzRulers.h"

#include "../shapes/ProbeShape.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTextureUnitState.h>

#include <cmath>

namespace {

// Checks the viewer's motion from two sides: where probe shapes end up and what the motion history
// records. The fixture registers a plain probe and a floor probe; a test then holds keys or
// joystick controls and runs frames, or sets a pending value and calls moveCamera directly. In
// hyperbolic mode the world moves and the camera stays home, so results are read from the probes'
// vertices and from the registry, whose last entry is the newest. The registry and the scale mu
// are global, so a test that replaces them has to put them back.
class MotionTest : public BindingsTest {
protected:
    MotionTest()
    {
        listener->eyeHeight = 0; // no eye-height boost on the probes
        listener->walkFactor = 1;
        // The manager gets pointers to members of this fixture; they are constructed before this
        // body runs, although declared further down.
        meshManager->add(&probe, "probe", true);
        meshManager->add(&probeFloor, "probeFloor", true);
    }
    // Returned by reference: an assignment through it replaces the history and the view matrices
    // for the whole program.
    sdvWorldTrs& registry() { return *sdvMainGlobals::Instance()->worldTrs; }
    // The probe must have at least one vertex, as front() is undefined on an empty list.
    PlimoVector4 at(sdvShape* s) { return s->vertices().front(); }

    ProbeShape probe{"probe"};
    // Both probes are of one class; the kind name given here is what makes this one move as a
    // floor, half as far as the other.
    ProbeShape probeFloor{"probeFloor", {PlimoVector4(0, 0, 0)}, "sdvPolygonFloor"};
    sdvShape* shape = &probe;
    sdvShape* floor = &probeFloor;
};

// Distance from the origin in the Klein model, where one world unit lies at mu. The 0.5 is written
// in, so this holds only under that scale: kleinOf(1) = 0.5, kleinOf(2) = 0.8, and large distances
// approach 1.
long double kleinOf(long double worldUnits)
{
    return std::tanh(worldUnits * std::atanh(0.5L));
}

} // namespace

TEST_F(MotionTest, AWalkMovesShapesTwiceAsFarAsTheFloor)
{
    hold({OIS::KC_UP});
    frames(10, 0.1f); // ten steps of 4 mu x 0.1 = 0.2 units
    hold({});
    // A frame after the release must add nothing: the distance below counts ten steps only.
    frame(0.1f);
    // 10 x 0.2 = 2 units, so the floor is expected at kleinOf(2) = 0.8 and the shape at
    // kleinOf(4), about 0.976.
    const long double walked = 10 * 4 * 0.5L * 0.1f;
    EXPECT_NEAR(static_cast<double>(std::fabs(at(shape).x)), static_cast<double>(kleinOf(2 * walked)), 1e-6);
    EXPECT_NEAR(static_cast<double>(std::fabs(at(floor).x)), static_cast<double>(kleinOf(walked)), 1e-6);
    EXPECT_GT(at(shape).x * at(floor).x, 0) << "the same way";
    ASSERT_FALSE(registry().kinds.empty());
    EXPECT_EQ(registry().kinds.back(), "gm");
    // One entry holds the whole walk, -2, and not the last step's -0.2.
    EXPECT_NEAR(static_cast<double>(registry().vectors.back().x), static_cast<double>(-walked), 1e-6)
        << "forward steps are negative x, merged in the history";
}

TEST_F(MotionTest, AStepAndATurnInOneFrameAreRecordedStepFirstTheTurnDoubled)
{
    hold({OIS::KC_UP, OIS::KC_RIGHT});
    frame(0.1f);
    const std::vector<std::string> tail(registry().kinds.end() - 2, registry().kinds.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"gm", "gr"}));
    // 24 degrees a second for 0.1 s is 2.4, recorded as 4.8.
    EXPECT_NEAR(static_cast<double>(registry().values.back()), 2 * 24 * 0.1, 1e-5);
}

TEST_F(MotionTest, A1DegreeTurnTurnsTheWorldTheSkyAndTheFloorTextureBy2)
{
    Ogre::SceneNode* sky = scene()->getSkyBoxNode();
    ASSERT_NE(sky, nullptr);
    const Ogre::Quaternion before = sky->getOrientation();
    // Set directly, so that the angle is exact and does not depend on a frame time.
    listener->pendingTurn = 1;
    listener->moveCamera();
    EXPECT_NEAR(static_cast<double>(registry().values.back()), 2, 1e-12);
    Ogre::Radian angle;
    Ogre::Vector3 axis;
    (before.Inverse() * sky->getOrientation()).ToAngleAxis(angle, axis);
    // The product is the turn made since "before", whatever orientation the sky box started with.
    EXPECT_NEAR(angle.valueDegrees(), 2, 1e-4);
    // A turn of -2 about y also reads as 2 about -y, so the sign of the axis is left open.
    EXPECT_NEAR(std::fabs(axis.y), 1, 1e-5);
    EXPECT_FLOAT_EQ(listener->floorRotation, 2);
    ASSERT_NE(listener->floorTexture, nullptr);
    EXPECT_NEAR(listener->floorTexture->getTextureRotate().valueDegrees(), 2, 1e-4);
}

TEST_F(MotionTest, AGroundRequestAtGroundLevelRecordsNothingButCountsAsAMove)
{
    const std::size_t entries = registry().kinds.size();
    listener->groundRequest = true;
    listener->viewerMoved = false;
    listener->moveCamera();
    EXPECT_TRUE(listener->viewerMoved);
    EXPECT_FALSE(listener->groundRequest);
    EXPECT_EQ(registry().kinds.size(), entries);
}

TEST_F(MotionTest, FlightUpAndBackToTheGroundLeavesTheShapesWhereTheyWere)
{
    // Capturing starts before the flight, so that sound commands of the whole flight are caught.
    testing::internal::CaptureStdout();
    joyButton(3, true);
    frames(5, 0.1f);
    joyButton(3, false);
    // frameStep holds the last frame's step; the product is the height only because all five
    // frames last equally long.
    const long double up = 5 * listener->frameStep;
    EXPECT_NEAR(static_cast<double>(listener->flightHeight), static_cast<double>(up), 1e-9);
    EXPECT_GT(std::fabs(at(shape).y), 0.1L);
    EXPECT_TRUE(listener->windPlaying);
    hold({OIS::KC_A});
    frame(0.1f);
    hold({});
    frame(0.1f);
    EXPECT_EQ(listener->flightHeight, 0);
    EXPECT_NEAR(static_cast<double>(at(shape).y), 0, 1e-9);
    // Flight is vertical: it must leave no sideways shift in the floor.
    EXPECT_NEAR(static_cast<double>(at(floor).x), 0, 1e-12);
    hold({OIS::KC_UP});
    frame(0.1f);
    EXPECT_FALSE(listener->windPlaying) << "a walking step stops the wind";
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\nplaysound"), std::string::npos);
}

TEST_F(MotionTest, TheFreeCameraMovesItselfAndAGroundRequestWaitsForHyperbolicMode)
{
    // The height is set without flying, so that the ground request has something to undo and its
    // entry can be counted.
    listener->flightHeight = 1;
    hold({OIS::KC_A, OIS::KC_I});
    const std::size_t entries = registry().kinds.size();
    frame(0.1f);
    EXPECT_FALSE(listener->hyperMode);
    // One 0.1 s frame at 2 units a second moves the camera node itself by 0.2, and the history
    // stays as it was.
    EXPECT_TRUE(cameraPosition().positionEquals(Ogre::Vector3(0, 0.2f, 0), 1e-5f));
    EXPECT_TRUE(listener->groundRequest);
    EXPECT_EQ(registry().kinds.size(), entries);
    // A is no longer held here: the landing comes from the request kept since the last frame, and
    // adds exactly one entry.
    hold({OIS::KC_O});
    frame(0.1f);
    EXPECT_FALSE(listener->groundRequest);
    EXPECT_EQ(listener->flightHeight, 0);
    EXPECT_EQ(cameraPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(registry().kinds.size(), entries + 1);
}

TEST_F(MotionTest, AStepAfterLookingAroundPutsTheCameraBackHome)
{
    listener->hyperMode = false;
    joyAxis(3, 30000);
    EXPECT_TRUE(listener->lookedAround);
    // The axis is centred again, so that the step frame below has no looking around in it.
    joyAxis(3, 0);
    listener->hyperMode = true;
    // An arbitrary place away from home; without it the zero position below would prove nothing.
    camera->getParentSceneNode()->setPosition(3, 4, 5);
    hold({OIS::KC_UP});
    frame(0.1f);
    EXPECT_FALSE(listener->lookedAround);
    EXPECT_EQ(cameraPosition(), Ogre::Vector3::ZERO);
}


// Under the start world's scale the viewer walks until the world stands 20
// world units off (each step enters the view twice), turns on the spot for
// 576 frames (two whole circles) and walks back. The view stays an isometry,
// matches the same motions in exact arithmetic all the way, and the world
// stands where it stood.
TEST_F(MotionTest, AWalkOutATurnOnTheSpotAndBackLeaveTheWorldWhereItStood)
{
    const long double savedMu = wexmu::getmu();
    wexmu::setmu(0.24L);
    // Starts from an unmoved view, since the model matrices below contain this test's motions
    // alone.
    registry() = sdvWorldTrs();
    ProbeShape marks("marks", {PlimoVector4(0.3L, 0, 0.1L), PlimoVector4(-0.2L, 0.05L, -0.4L), PlimoVector4(0, 0, 0.6L)});
    meshManager->add(&marks, "marks", true);
    const std::vector<PlimoVector4> start = marks.vertices();

    const int steps = 200;
    const long double step = 0.05L;
    auto walk = [&](long double s) {
        for (int i = 0; i < steps; ++i) {
            listener->pendingStep = s;
            listener->moveCamera();
        }
        // moveCamera is called without the frame around it, so the step is cleared here; the turns
        // that follow must be pure turns.
        listener->pendingStep = 0;
    };
    walk(-step);
    // 2 x 200 x 0.05 = 20 world units, a rapidity of about -4.9; cosh^2 is then near 4470 and the
    // bound near 4.5e-12.
    const long double rapidity = -2 * steps * step * std::atanh(0.24L);
    // Extended-precision rounding amplified by the boost, about cosh^2 of the
    // distance; single-precision turns leave the view 0.02 from an isometry
    // after the first 48 frames.
    const long double bound = 1e-15L * std::cosh(rapidity) * std::cosh(rapidity);
    // Counted from 1, so that f is the number of turns done: each is 1.25 degrees, a check falls
    // every 60 degrees, and 576 of them make 720.
    for (int f = 1; f <= 576; ++f) {
        listener->pendingTurn = 0.625L; // carried out twice over
        listener->moveCamera();
        if (f % 48 != 0)
            continue;
        // The walk came first, so its boost stands on the right, next to the points, and the turn
        // on the left.
        const sdvMatrix4 model = rulers::lorentzTurn(1.25L * f) * rulers::lorentzBoost(0, rapidity);
        EXPECT_LT(rulers::normalisedDifference(registry().viewMatrix, model), bound) << f;
        EXPECT_LT(rulers::isometryDrift(registry().viewMatrix), bound) << f;
        EXPECT_LT(rulers::isometryDrift(registry().viewInverse), bound) << f;
    }
    listener->pendingTurn = 0;
    // The opposite step undoes the walk only because the turns add up to whole circles; after half
    // a circle it would lead further away.
    walk(step);
    EXPECT_LT(rulers::normalisedDifference(registry().viewMatrix, sdvMatrix4()), bound);
    EXPECT_LT(rulers::isometryDrift(registry().viewMatrix), bound);
    const std::vector<PlimoVector4> back = marks.vertices();
    ASSERT_EQ(back.size(), start.size());
    for (std::size_t k = 0; k < start.size(); ++k) {
        EXPECT_NEAR(static_cast<double>(back[k].x), static_cast<double>(start[k].x), 1e-12) << k;
        EXPECT_NEAR(static_cast<double>(back[k].y), static_cast<double>(start[k].y), 1e-12) << k;
        EXPECT_NEAR(static_cast<double>(back[k].z), static_cast<double>(start[k].z), 1e-12) << k;
    }
    // Both globals are put back, or later tests would start with this view and this scale.
    registry() = sdvWorldTrs();
    wexmu::setmu(savedMu);
}
