// Control points with marker shapes made here: the strict range of 15 mu, the
// first in order skipping the active one, the re-anchoring and its shift.

#include "BindingsFixture.h"

#include "../shapes/ProbeShape.h"
#include "geometry/hyperbolic.h"
#include "geometry/sdvMainGlobals.h"
#include "geometry/sdvWorldTrs.h"
#include "shapes/sdvMeshManager.h"

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <ostream>

namespace {

// Places markers by writing their render positions directly, so no projection has to run, then
// lets check() make one search over them. The tests read the outcome from activeControl, the
// registry of motions and the listener's pending shift.
class ControlPointTest : public BindingsTest {
protected:
    // A marker whose first two render positions are p0 and p1 (render units,
    // as the frame's projection leaves them), with a snapshot of view.
    ProbeShape* marker(Ogre::Vector4 p0, Ogre::Vector4 p1 = Ogre::Vector4(0, 0, 0, 1), sdvMatrix4 view = {})
    {
        markers.push_back(std::make_unique<ProbeShape>("marker" + std::to_string(markers.size())));
        ProbeShape* m = markers.back().get();
        // A p1 of (0, 0, 0, 1) counts as not given, and the edge then runs one unit along +x: p0 =
        // (1, 0, 0, 1) gives p1 = (2, 0, 0, 1). The added w is 0, so w stays 1. A second point at
        // the origin itself can't be asked for.
        m->renderPositions = {p0, p1 == Ogre::Vector4(0, 0, 0, 1) ? p0 + Ogre::Vector4(1, 0, 0, 0) : p1};
        // Shape and snapshot are registered by separate calls, and a shape without a snapshot is
        // skipped by the search, so both are needed.
        meshManager->addPtoControl(m);
        meshManager->addPtoControlMat(view, view);
        return m;
    }
    sdvWorldTrs& registry() { return *sdvMainGlobals::Instance()->worldTrs; }
    // One search, returning what it printed; the text is empty when no marker was taken.
    std::string check()
    {
        testing::internal::CaptureStdout();
        listener->checkPtoControl();
        return testing::internal::GetCapturedStdout();
    }

    // Owns the shapes, while the mesh manager gets plain pointers. Each is allocated on its own,
    // so its address holds when the vector grows.
    std::vector<std::unique_ptr<ProbeShape>> markers;
};

struct Range {
    const char* name;
    Ogre::Vector4 p0;
    bool taken;
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const Range& c, std::ostream* os) { *os << c.name; }

class ControlPointRange : public ControlPointTest, public ::testing::WithParamInterface<Range> {};

} // namespace

// With mu = 0.5 the range is 7.5 render units, measured on x and z only.
TEST_P(ControlPointRange, IsStrictlyLessThan15Mu)
{
    marker(GetParam().p0);
    const std::string out = check();
    // An activeControl of -1 means that no control point is active.
    EXPECT_EQ(meshManager->activeControl, GetParam().taken ? 0 : -1);
    EXPECT_EQ(out.find("\nPTO CONTROL ACTIVE0\n") != std::string::npos, GetParam().taken) << out;
}

// Diagonal lies at sqrt(5.3 * 5.3 + 5.3 * 5.3) = 7.495, just inside 7.5, while HighAboveIsNear
// counts as 7.4 because its height is ignored. A distance that is not a number fails every
// less-than test, so that marker is not taken.
INSTANTIATE_TEST_SUITE_P(
    ControlPoints, ControlPointRange,
    ::testing::Values(Range{"JustInside", {7.4999f, 0, 0, 1}, true}, Range{"Exactly15Mu", {7.5f, 0, 0, 1}, false},
                      Range{"ExactlyOnZ", {0, 0, -7.5f, 1}, false}, Range{"HighAboveIsNear", {0, 90, 7.4f, 1}, true},
                      Range{"Diagonal", {5.3f, 0, -5.3f, 1}, true}, Range{"Far", {70, 0, 3, 1}, false},
                      Range{"NotANumber", {std::nanf(""), 0, 0, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlPointTest, TheFirstInOrderIsTakenSkippingTheActiveOne)
{
    marker({1, 0, 0, 1});
    marker({2, 0, 0, 1});
    check();
    EXPECT_EQ(meshManager->activeControl, 0);
    check();
    EXPECT_EQ(meshManager->activeControl, 1) << "the other one, once the first is active";
    // Marker 0 is now out of range and marker 1 is the active one, so the search finds nothing to
    // take.
    markers[0]->renderPositions[0] = Ogre::Vector4(50, 0, 0, 1);
    const std::size_t entries = registry().kinds.size();
    EXPECT_EQ(check(), "") << "standing next to the active marker does nothing";
    EXPECT_EQ(meshManager->activeControl, 1);
    EXPECT_EQ(registry().kinds.size(), entries);
    // Marker 0 wins from 3 units although marker 1 is nearer at 2, because the active marker is
    // skipped.
    markers[0]->renderPositions[0] = Ogre::Vector4(3, 0, 0, 1);
    check();
    EXPECT_EQ(meshManager->activeControl, 0);
}

TEST_F(ControlPointTest, TheViewIsReplacedByTheSnapshotTurnedToKeepTheHeading)
{
    sdvMatrix4 snapshot;
    snapshot.setTranslation(PlimoVector4(0.1L, 0, 0.2L));
    registry().viewMatrix.setTranslation(PlimoVector4(0, 0, 0.4L));
    marker({-3, 0, 0, 1}, {-3, 0, 1, 1}, snapshot); // its edge runs along +z
    check();
    ASSERT_EQ(registry().kinds.back(), "gr");
    // An edge along +x needs no turn, as the next test shows; this one runs along +z, so the last
    // registry entry is a quarter turn of -90 degrees.
    EXPECT_NEAR(static_cast<double>(registry().values.back()), -90, 1e-4);
    const PlimoVector4 moved = (registry().viewMatrix * PlimoVector4(0, 0, 0)).divideW();
    const PlimoVector4 expected = (snapshot * PlimoVector4(0, 0, 0)).divideW();
    // A turn about the origin changes the direction of the moved point but not its length, so just
    // the lengths are compared.
    EXPECT_NEAR(static_cast<double>(std::sqrt(moved.plimosqlen())), static_cast<double>(std::sqrt(expected.plimosqlen())),
                1e-6)
        << "the snapshot's distance, only turned";
    // The shift keeps the marker's sign and is converted from render units: x = -3 gives minus the
    // converted distance of 3.
    EXPECT_NEAR(static_cast<double>(listener->controlPointShift.x), static_cast<double>(-eDistance2SdvDistance(3)),
                1e-7);
    EXPECT_EQ(listener->controlPointShift.z, 0);
}

TEST_F(ControlPointTest, AMarkerAlongTheHeadingKeepsTheSnapshotExactlyAndOneAtXZeroLeavesNoShift)
{
    sdvMatrix4 snapshot;
    snapshot.setTranslation(PlimoVector4(0.3L, 0, 0));
    // The edge from (0, 0, 2) to (1, 0, 2) runs along +x, so the turn is zero and the snapshot
    // must come through unchanged.
    marker({0, 0, 2, 1}, {1, 0, 2, 1}, snapshot);
    check();
    const sdvMatrix4& view = registry().viewMatrix;
    for (int i = 0; i < 16; ++i) // both stand for their motion up to a scalar
        EXPECT_NEAR(static_cast<double>(view.m[i] / view.m[15]), static_cast<double>(snapshot.m[i] / snapshot.m[15]),
                    1e-15)
            << i;
    EXPECT_EQ(listener->controlPointShift.x, 0);
}

TEST_F(ControlPointTest, TheFrameAppliesTheShiftAlsoWithTheHighEye)
{
    listener->eyeHeight = 5;
    marker({-2, 0, 0, 1});
    frame(0.02f);
    EXPECT_EQ(meshManager->activeControl, 0);
    EXPECT_EQ(listener->controlPointShift.x, 0) << "applied and cleared";
    ASSERT_GE(registry().kinds.size(), 2u);
    // The shift ends up as the last motion in the registry. Its x is negative because the marker
    // stands at x = -2.
    EXPECT_EQ(registry().kinds.back(), "gm");
    EXPECT_NEAR(static_cast<double>(registry().vectors.back().x), static_cast<double>(-eDistance2SdvDistance(2)),
                1e-7);
}

TEST_F(ControlPointTest, TheHelpScreenIsShownByTheFirstControlPointAfterItsDelayOnly)
{
    Ogre::SceneNode* help = scene()->getRootSceneNode()->createChildSceneNode("helpProbe");
    // Visibility is read from an attached object, so the empty node gets a light to carry it.
    help->attachObject(scene()->createLight("helpProbeLight"));
    help->setVisible(false);
    listener->helpScreenNode = help;
    // Two markers in range let each check() take a new one: 0, then 1, then 0 again. The last
    // check thus shows that the help stays hidden although a control point was taken.
    marker({1, 0, 0, 1});
    marker({2, 0, 0, 1});
    listener->helpScreenDelay = 3;
    check();
    EXPECT_FALSE(help->getAttachedObject(0)->isVisible()) << "before the delay";
    // Below zero the delay has run out; a positive value is time still to wait.
    listener->helpScreenDelay = -0.1f;
    check();
    EXPECT_TRUE(help->getAttachedObject(0)->isVisible());
    help->setVisible(false);
    check();
    EXPECT_FALSE(help->getAttachedObject(0)->isVisible()) << "once per run";
}

TEST_F(ControlPointTest, MarkersWithoutASnapshotOrAnEdgeAreSkipped)
{
    ProbeShape lone("lone");
    lone.renderPositions = {Ogre::Vector4(1, 0, 0, 1), Ogre::Vector4(2, 0, 0, 1)};
    meshManager->addPtoControl(&lone);
    check();
    EXPECT_EQ(meshManager->activeControl, -1);
    // Takes out the pointer to the local shape and lets the second half start from empty lists.
    meshManager->delPtoControlAll();
    ProbeShape* single = marker({1, 0, 0, 1});
    // One point gives no edge, so there is no heading to turn the view to.
    single->renderPositions.resize(1);
    check();
    EXPECT_EQ(meshManager->activeControl, -1);
}

TEST_F(ControlPointTest, AControlPointIsTakenOnlyAtTheMuOfItsSnapshot)
{
    const long double made = wexmu::getmu();
    marker({1, 0, 0, 1});
    // The range would now be 15 * 0.7 = 10.5 units and the marker stands at 1, so it is refused
    // for its mu and not for its distance.
    wexmu::setmu(0.7L); // a world added on top with a larger mu
    EXPECT_EQ(check(), "");
    EXPECT_EQ(meshManager->activeControl, -1);
    // Besides allowing the second half, this puts the shared mu back for the tests that follow.
    wexmu::setmu(made);
    EXPECT_NE(check().find("\nPTO CONTROL ACTIVE0\n"), std::string::npos);
    EXPECT_EQ(meshManager->activeControl, 0);
}
