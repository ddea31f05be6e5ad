// Projection into render positions and the engine mesh of a shape, read back
// from the vertex buffer.

#include "ShapeTestSupport.h"

#include "ProbeShape.h"
#include "shapes/sdvExtrude.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// Checks how Klein points become engine positions: first through renderPosition alone, driven by a
// table of cases, then through drawn shapes whose vertex buffers are read back. A case holds a
// point, the depth switch, the scale and the position wanted. The shape tests call draw, which
// makes the mesh, before any read-back; then they move or redraw the shape and compare positions,
// bounds or texture coordinates.
struct ProjectionCase {
    const char* what;
    PlimoVector4 klein;
    bool depth;
    long double scale;
    Ogre::Vector3 expected;
};

// Test names show the case, not its bytes.
void PrintTo(const ProjectionCase& c, std::ostream* os)
{
    *os << c.what;
}

const long double kHalfDistance = atanhl(0.5L); // hyperbolic distance of Klein radius 0.5

class Projection : public ShapeTest, public ::testing::WithParamInterface<ProjectionCase> {};

// The rows fix one rule: the point times the scale, with depth also times atanh of the Klein
// radius, and anything longer than 200 shortened to 200 along its own direction. Radius 0.5 at
// scale 10 with depth gives 10 * 0.5 * 0.5493 = 2.7465.
TEST_P(Projection, RenderPositionOfOnePoint)
{
    const ProjectionCase c = GetParam();
    const Ogre::Vector4 p = sdvShape::renderPosition(c.klein, c.depth, c.scale);
    // Floats near 200 lie about 1.5e-5 apart, so 2e-4 leaves room for a few rounding steps.
    EXPECT_NEAR(p.x, c.expected.x, 2e-4f) << c.what;
    EXPECT_NEAR(p.y, c.expected.y, 2e-4f) << c.what;
    EXPECT_NEAR(p.z, c.expected.z, 2e-4f) << c.what;
    EXPECT_EQ(p.w, 1) << c.what;
}

const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The slanted row has length 0.5 * 1000 = 500, so the cut scales (300, 400, 0) by 200 / 500. On
// the rim atanh is infinite and outside it undefined; with depth both go to length 200, as in 200
// * 0.6 / sqrt(1.36). A NaN coordinate ends at the origin.
INSTANTIATE_TEST_SUITE_P(
    Table, Projection,
    ::testing::Values(
        ProjectionCase{"origin", PlimoVector4(0, 0, 0), false, 10, {0, 0, 0}},
        ProjectionCase{"origin, depth", PlimoVector4(0, 0, 0), true, 10, {0, 0, 0}},
        ProjectionCase{"scaled", PlimoVector4(0.5L, -0.25L, 0.1L), false, 10, {5, -2.5f, 1}},
        ProjectionCase{"depth factor", PlimoVector4(0, 0.5L, 0), true, 10,
                       {0, static_cast<float>(5 * kHalfDistance), 0}},
        ProjectionCase{"exactly at the cut", PlimoVector4(0.5L, 0, 0), false, 400, {200, 0, 0}},
        ProjectionCase{"past the cut", PlimoVector4(0.5L, 0, 0), false, 401, {200, 0, 0}},
        ProjectionCase{"past the cut, slanted", PlimoVector4(0.3L, 0.4L, 0), false, 1000, {120, 160, 0}},
        ProjectionCase{"rim, depth", PlimoVector4(0, 0, -1), true, 10, {0, 0, -200}},
        ProjectionCase{"outside, depth", PlimoVector4(0.6L, 0.8L, 0.6L), true, 10,
                       {120 / 1.16619038f, 160 / 1.16619038f, 120 / 1.16619038f}},
        ProjectionCase{"rim, no depth", PlimoVector4(1, 0, 0), false, 10, {10, 0, 0}},
        ProjectionCase{"no direction", PlimoVector4(kNaN, 0, 0), true, 10, {0, 0, 0}},
        ProjectionCase{"no direction, no depth", PlimoVector4(0, kNaN, 0), false, 10, {0, 0, 0}}));

// Exact equality at scale 400 shows that a length of precisely 200 passes untouched; 401 would
// give 200.5 and comes back to 200.
TEST_F(ShapeTest, CutKeepsLength200AndShortensLonger)
{
    EXPECT_EQ(sdvShape::renderPosition(PlimoVector4(0.5L, 0, 0), false, 400).x, 200.0f);
    const Ogre::Vector4 cut = sdvShape::renderPosition(PlimoVector4(0.5L, 0, 0), false, 401);
    EXPECT_FLOAT_EQ(cut.x, 200.0f);
    EXPECT_EQ(cut.y, 0);
}

// A probe with the points of the table above, drawn and redrawn: the buffer
// holds what the depth rule says, and never a NaN.
TEST_F(ShapeTest, DrawAlwaysTakesTheDepthFactorAndRedrawFollowsTheMode)
{
    // The origin, an inner point, the rim, a point outside the ball (length 0.6 * sqrt(3) = 1.039)
    // and one with w = 0.5, which stands for x = 0.2 / 0.5 = 0.4.
    const std::vector<PlimoVector4> points = {PlimoVector4(0, 0, 0), PlimoVector4(0, 0.5L, 0),
                                              PlimoVector4(1, 0, 0), PlimoVector4(0.6L, 0.6L, 0.6L),
                                              PlimoVector4(0.2L, 0, 0, 0.5L)};
    ProbeShape probe("probe", points);
    probe.draw(parent, scene());

    struct Expect {
        Ogre::Vector3 depth, flat;
    };
    const std::vector<Expect> expected = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, static_cast<float>(5 * kHalfDistance), 0}, {0, 5, 0}},
        {{200, 0, 0}, {10, 0, 0}},
        {{200 / std::sqrt(3.0f), 200 / std::sqrt(3.0f), 200 / std::sqrt(3.0f)}, {6, 6, 6}},
        {{4 * static_cast<float>(atanhl(0.4L)), 0, 0}, {4, 0, 0}},
    };
    auto check = [&](bool depth, const char* when) {
        const auto v = readVertices(probe);
        // A failed ASSERT leaves this lambda but not the test, so the later redraws are still
        // checked.
        ASSERT_EQ(v.size(), expected.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            const Ogre::Vector3 e = depth ? expected[i].depth : expected[i].flat;
            EXPECT_TRUE(v[i].position.positionEquals(e, 1e-4f)) << when << " point " << i << ": " << v[i].position;
        }
    };
    check(true, "draw");
    probe.redraw(false);
    check(false, "redraw(false)");
    probe.redraw(true);
    check(true, "redraw(true)");
    // The projection left the current vertices divided by w.
    EXPECT_EQ(probe.vertices()[4].x, 0.4L);
    EXPECT_EQ(probe.vertices()[4].w, 1);
}

TEST_F(ShapeTest, FarBaseOfAnExtrusionStaysFiniteInTheBuffer)
{
    // Base points past about 23 lambda reach the rim of the ball in extended
    // precision; their depth-scaled positions go to the cut.
    sdvExtrude e("far", 'y', 0.5L, 1, 1, 10);
    e.setMat("BaseWhite");
    e.setBaseManually({PlimoVector4(60, 0, 0), PlimoVector4(0, 0, 60), PlimoVector4(-60, 0, 0)});
    e.create();
    // The point has to lie exactly on the rim, where atanh is infinite; short of it the checks
    // below would pass without meeting that case.
    ASSERT_EQ(e.vertices()[0].x, 1);
    e.draw(parent, scene());
    for (const EngineVertex& v : readVertices(e)) {
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y) && std::isfinite(v.position.z));
        ASSERT_TRUE(std::isfinite(v.normal.x) && std::isfinite(v.normal.y) && std::isfinite(v.normal.z));
        EXPECT_LE(v.position.length(), 200.01f);
    }
    EXPECT_TRUE(e.renderPositions[0].xyz().positionEquals(Ogre::Vector3(200, 0, 0), 1e-3f));
}

TEST_F(ShapeTest, EngineObjectsBoundsAndFlags)
{
    ProbeShape probe("obj", {PlimoVector4(0.1L, 0, 0), PlimoVector4(0, 0.1L, 0), PlimoVector4(0, 0, 0.1L)});
    probe.setEntflag(8);
    probe.draw(parent, scene());

    ASSERT_TRUE(scene()->hasEntity("obj"));
    ASSERT_TRUE(scene()->hasSceneNode("objNode"));
    Ogre::Entity* entity = scene()->getEntity("obj");
    EXPECT_EQ(entity, probe.entity);
    EXPECT_EQ(entity->getQueryFlags(), 8u);
    EXPECT_EQ(entity->getVisibilityFlags(), 1u);
    EXPECT_EQ(entity->getParentSceneNode(), probe.sceneNode);
    EXPECT_EQ(probe.sceneNode->getParent(), parent);
    EXPECT_EQ(probe.mesh->getName(), "obj.mesh");
    EXPECT_EQ(probe.mesh->getGroup(), "Custom");
    EXPECT_FALSE(probe.subMesh->useSharedVertices);

    // Three floats of position, three of normal and two of texture make 12 + 12 + 8 = 32 bytes.
    // readVertices picks its floats by these places, so a new layout has to be followed there.
    const Ogre::VertexDeclaration* decl = probe.subMesh->vertexData->vertexDeclaration;
    ASSERT_EQ(decl->getElementCount(), 3u);
    EXPECT_EQ(decl->getVertexSize(0), 32u);
    EXPECT_EQ(decl->findElementBySemantic(Ogre::VES_POSITION)->getOffset(), 0u);
    EXPECT_EQ(decl->findElementBySemantic(Ogre::VES_NORMAL)->getOffset(), 12u);
    EXPECT_EQ(decl->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES)->getOffset(), 24u);

    EXPECT_TRUE(boundsFollowTheVertices(probe)) << "drawn";
    // Repeated moves catch bounds that stay as first drawn and bounds that merely grow, since
    // boundsFollowTheVertices also refuses a box that is too wide.
    for (int i = 0; i < 3; ++i) {
        // A copy, because getBounds returns a reference to the box that the move changes.
        const Ogre::AxisAlignedBox before = probe.mesh->getBounds();
        probe.translateMove(PlimoVector4(3, 1, 0), "xyz", true);
        EXPECT_TRUE(boundsFollowTheVertices(probe)) << "move " << i;
        EXPECT_GT(probe.mesh->getBounds().getCenter().x, before.getCenter().x) << "move " << i;
    }
}

TEST_F(ShapeTest, DrawCreatesTheMeshGroupWhenAbsent)
{
    Ogre::ResourceGroupManager::getSingleton().destroyResourceGroup("Custom");
    ProbeShape probe("grouped");
    probe.draw(parent, scene());
    EXPECT_TRUE(Ogre::ResourceGroupManager::getSingleton().resourceGroupExists("Custom"));
    EXPECT_FALSE(!Ogre::MeshManager::getSingleton().getByName("grouped.mesh", "Custom"));
}

// Redraws rewrite the positions but have to keep the texture coordinates exactly. With a repeat of
// 2, a factor applied again at each redraw would reach 2^5 = 32 after five rounds.
TEST_F(ShapeTest, TextureCoordinatesSurviveAnyNumberOfRedraws)
{
    sdvExtrude e("tex", 'y', 0.5L, 2, 3, 10);
    e.setMat("BaseWhite");
    e.setTexRepeat(2);
    e.setBaseManually(squareBase(0.5L));
    e.create();
    e.draw(parent, scene());
    const auto before = readVertices(e);
    for (int i = 0; i < 5; ++i) {
        e.translateMove(PlimoVector4(0.3L, 0, 0.2L), "yzx", false);
        e.redraw(i % 2 == 0);
    }
    const auto after = readVertices(e);
    ASSERT_EQ(before.size(), after.size());
    // Unchanged texture coordinates would prove little if the redraws had written nothing.
    bool moved = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].u, after[i].u) << i;
        EXPECT_EQ(before[i].v, after[i].v) << i;
        moved = moved || !(before[i].position == after[i].position);
    }
    EXPECT_TRUE(moved);
}

} // namespace
