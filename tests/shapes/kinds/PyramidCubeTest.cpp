// The two kinds no world builds: the pyramid and the cube.

#include "ShapeTestSupport.h"

#include "shapes/kinds/sdvCube.h"
#include "shapes/kinds/sdvPyramid.h"
#include "shapes/sdvExtrude.h"

#include <OgreEntity.h>

namespace {

// Tests the pyramid by holding it against an extrusion of the same base, height and delta, and the
// cube by reading back what it drew. Both kinds print while they work, so most calls run inside a
// helper that captures the output, which some tests then compare. The pyramid tests look mainly at
// the generated vertices, ring by ring, and the cube tests at counts, texture coordinates and
// normals. A shape is configured, then created, and only then drawn.
class PyramidCubeTest : public ShapeTest {
protected:
    template <class Kind>
    static void configure(Kind& shape, int height, int delta, std::vector<PlimoVector4> base)
    {
        // The height is a whole number here; a test that wants a fraction calls setHeight again
        // before create.
        shape.setHeight(height);
        shape.setDelta(delta);
        shape.setBaseManually(std::move(base));
    }
    static std::string quietly(const std::function<void()>& f)
    {
        ::testing::internal::CaptureStdout();
        // Googletest allows one capture of stdout at a time, so calls to this helper must not be
        // nested.
        f();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(PyramidCubeTest, APyramidAlongXOrZIsAnExtrusion)
{
    for (const char axis : {'x', 'z'}) {
        sdvPyramid pyramid(std::string("p") + axis, axis, 0.5, 1, 1, 10);
        sdvExtrude prism(std::string("e") + axis, axis, 0.5, 1, 1, 10);
        configure(pyramid, 3, 2, squareBase(1));
        configure(prism, 3, 2, squareBase(1));
        quietly([&] { pyramid.create(); });
        prism.create();
        // The loop indexes both arrays with the prism's size, so a difference has to stop the test
        // here.
        ASSERT_EQ(pyramid.generatedVertices.size(), prism.generatedVertices.size());
        for (std::size_t i = 0; i < prism.generatedVertices.size(); ++i) {
            EXPECT_EQ(pyramid.generatedVertices[i].x, prism.generatedVertices[i].x) << axis << i;
            EXPECT_EQ(pyramid.generatedVertices[i].z, prism.generatedVertices[i].z) << axis << i;
        }
        EXPECT_EQ(pyramid.total, prism.total);
    }
}

TEST_F(PyramidCubeTest, APyramidAlongYWidensInXRingByRingAndItsThirdPointGoesToMinusX)
{
    // Points 0 and 2 on +x, 1 and 3 on -x.
    const std::vector<PlimoVector4> base{PlimoVector4(1, 0, 1), PlimoVector4(-1, 0, 1), PlimoVector4(1, 0, -1),
                                         PlimoVector4(-1, 0, -1)};
    sdvPyramid pyramid("pyr", 'y', 0.5, 1, 1, 10);
    sdvExtrude prism("prism", 'y', 0.5, 1, 1, 10);
    configure(pyramid, 4, 1, base);
    configure(prism, 4, 1, base);
    const std::string out = quietly([&] { pyramid.create(); });
    prism.create();
    EXPECT_NE(out.find("\n\nhooola pyramid"), std::string::npos);
    EXPECT_NE(out.find("\n\nhooola pyramidIntrude"), std::string::npos);
    // Four base points on five rings: the base itself and 4 x 1 steps above it.
    ASSERT_EQ(pyramid.generatedVertices.size(), 20u);
    const auto& p = pyramid.generatedVertices;
    const auto& e = prism.generatedVertices;
    // Ring 0 is the base and is left out, as the widening is looked for from ring 1 on.
    for (std::size_t ring = 1; ring < 5; ++ring) {
        // Index of the ring's first point; ring 2, for instance, holds points 8 to 11.
        const std::size_t r = 4 * ring;
        EXPECT_GT(p[r].x, e[r].x) << ring;         // the +x side pushed out
        EXPECT_LT(p[r + 1].x, e[r + 1].x) << ring; // the -x side pushed out
        EXPECT_LT(p[r + 3].x, e[r + 3].x) << ring;
        EXPECT_LT(p[r + 2].x, e[r + 2].x) << ring; // the third point towards -x, though on +x
        // Compares with the same point one ring below, so the shift must grow at each step and not
        // merely be there.
        EXPECT_LT(p[r + 2].x, p[r - 4 + 2].x) << ring;
    }
}

TEST_F(PyramidCubeTest, APyramidNeitherTakesTheDepthFactorNorTheCut)
{
    sdvPyramid pyramid("far", 'x', 0.5, 1, 1, 100);
    configure(pyramid, 2, 1, squareBase(1));
    quietly([&] { pyramid.create(); });
    pyramid.draw(parent, scene());
    const auto drawn = readVertices(pyramid);
    pyramid.redraw(false);
    const auto flat = readVertices(pyramid);
    // The longest position shows that the shape reaches far enough out for the test to mean
    // something.
    float longest = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].position, flat[i].position);
        longest = std::max(longest, drawn[i].position.length());
    }
    EXPECT_GT(longest, 50); // Klein radius above 0.5 at render scale 100
    const Ogre::AxisAlignedBox& box = pyramid.mesh->getBounds();
    // Klein radii stay below 1, so at scale 100 nothing reaches past 100, and half a unit is left
    // as slack. The lower bound rules out a box that is far too small.
    EXPECT_LT(box.getMaximum().x, 100.5f);
    EXPECT_GT(box.getMaximum().x, longest * 0.5f);
}

TEST_F(PyramidCubeTest, FractionRingsComeWithoutSidewaysMove)
{
    sdvPyramid pyramid("frac", 'y', 0.5, 1, 1, 10);
    configure(pyramid, 2, 2, squareBase(1));
    // Replaces the whole height given above. With delta 2, the 2 units give four rings over the
    // base and the remaining 0.5 gives two more, hence 4 x 7 = 28 vertices.
    pyramid.setHeight(2.5L);
    quietly([&] { pyramid.create(); });
    EXPECT_EQ(pyramid.generatedVertices.size(), 4u * (1 + 4 + 2));
    const auto& g = pyramid.generatedVertices;
    // The last two rings only climb: x shrinks by the boost along y, never grows.
    EXPECT_LT(g[24].x, g[20].x);
    EXPECT_LT(g[20].x, g[16].x);
}

TEST_F(PyramidCubeTest, ACubeHasSixTexturedFacesWhoseNormalsFaceTheViewer)
{
    sdvCube cube("cube", 'y', 1, 1, 1, 10);
    EXPECT_EQ(quietly([&] { cube.create(); }), "\nhello1\n");
    // Moves the cube off the origin along +z, so that there is a definite near and far face for
    // the normals below.
    cube.translateMove(PlimoVector4(0, 0, 6), "zxy", false);
    const std::string out = quietly([&] { cube.draw(scene()); });
    EXPECT_EQ(out, "\nhello\n");
    // The flag stays false even though the cube has just been drawn, so it cannot be used to tell
    // whether a cube is on screen.
    EXPECT_FALSE(cube.drawn);
    // Drawn without a parent, the cube hangs from the scene's root; the next test passes a parent
    // and finds the node there.
    EXPECT_EQ(cube.sceneNode->getParentSceneNode(), scene()->getRootSceneNode());
    EXPECT_EQ(cube.entity->getQueryFlags(), Ogre::MovableObject::getDefaultQueryFlags());
    const auto v = readVertices(cube);
    // Corners are not shared: six faces of four corners give 24 vertices, and two triangles a face
    // give 36 indices.
    ASSERT_EQ(v.size(), 24u);
    EXPECT_EQ(readIndices(cube).size(), 36u);
    // Vertex 6 is the third corner of the second face, and vertex 22 the third corner of the last.
    EXPECT_FLOAT_EQ(v[6].u, 1);
    EXPECT_FLOAT_EQ(v[6].v, 0.33f);
    EXPECT_FLOAT_EQ(v[22].v, 1);
    for (std::size_t f = 0; f < 24; f += 4) {
        EXPECT_NEAR(v[f].normal.length(), 1, 1e-5);
        // Away from the cube's centre, which lies along +z: towards the viewer.
        EXPECT_LE(v[f].normal.z, 1e-6f) << f / 4;
    }
    // An outward normal on the far face would have z = +1. Finding -1 on both shows that the
    // normals are turned to the viewer and not to the outside.
    EXPECT_NEAR(v[16].normal.z, -1, 1e-5); // the z = -a face, nearest the viewer
    EXPECT_NEAR(v[0].normal.z, -1, 1e-5);  // the far face as well
}

TEST_F(PyramidCubeTest, ASecondCubeCreateConvertsAgainAndAppendsEightCorners)
{
    sdvCube cube("twice", 'y', 1, 1, 1, 10);
    quietly([&] {
        cube.create();
        cube.create();
    });
    // create neither clears the corners nor remembers the conversion: 8 + 8 corners, and a half
    // side converted twice. The drawing still comes to 24 vertices.
    EXPECT_EQ(cube.vertices().size(), 16u);
    EXPECT_DOUBLE_EQ(static_cast<double>(cube.half), static_cast<double>(eDistance2SdvDistance(eDistance2SdvDistance(1))));
    quietly([&] { cube.draw(parent, scene()); });
    EXPECT_EQ(readVertices(cube).size(), 24u);
    EXPECT_EQ(cube.sceneNode->getParentSceneNode(), parent);
}

} // namespace
