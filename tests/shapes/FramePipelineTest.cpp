// The world frame as the shapes see it: the work a frame owes a shape is done
// once, on the way to the render positions or when the vertices are read, and
// any other operation finds it done. The engine buffers keep what the frame
// does not rewrite.

#include "ShapeTestSupport.h"

#include "ProbeShape.h"
#include "shapes/sdvExtrude.h"
#include "shapes/sdvMeshManager.h"

#include <memory>

namespace {

class FramePipelineTest : public ManagedShapeTest {
protected:
    // A drawn pentagonal prism 3 world units out along x and z.
    sdvExtrude* building(const std::string& name)
    {
        auto e = std::make_unique<sdvExtrude>(name, 'y', 0.5L, 3, 2, 10.0L);
        e->setMat("BaseWhite");
        e->setBaseManually(polygonBase(5, 0.5L));
        e->create();
        e->translate(PlimoVector4(3, 0, 3), "yzx");
        e->draw(parent, scene());
        sdvExtrude* shape = e.get();
        manager->add(shape, name, true);
        owned.push_back(std::move(e));
        return shape;
    }

    // One frame of a walking, turning viewer, as the program's frame makes it.
    void frame()
    {
        manager->prepareForWorking();
        manager->updateAll();
        manager->moveAllCamera(PlimoVector4(-0.05L, 0, 0), true);
        manager->originRotateAllCamera(PlimoVector4(0, 1, 0), 3, true);
        manager->moveAllCameraAlt(PlimoVector4(0, -1.5L * wexmu::getmu(), 0), true);
        manager->prepareForRendering();
    }

    // What the frame asks of an ordinary shape, done eagerly: the view matrix
    // on the rest pose, then the eye-height boost, each product brought to w = 1.
    static std::vector<PlimoVector4> eagerly(const std::vector<PlimoVector4>& rest, const sdvMatrix4& view)
    {
        sdvMatrix4 eye;
        eye.setTranslation(eVector2SdvVector(PlimoVector4(0, -1.5L * wexmu::getmu(), 0)));
        std::vector<PlimoVector4> out;
        for (const PlimoVector4& p : rest)
            out.push_back((eye * (view * p).divideW()).divideW());
        return out;
    }

};

TEST_F(FramePipelineTest, RenderPositionsAreTheProjectionOfTheVerticesRead)
{
    for (const bool depth : {false, true}) {
        sdvMainGlobals::Instance()->depthMode = depth;
        sdvExtrude* e = building(depth ? "deep" : "flat");
        for (int i = 0; i < 5; ++i)
            frame();
        const std::vector<Ogre::Vector4> projected = e->renderPositions; // before the vertices are read
        const std::vector<PlimoVector4> want = eagerly(e->restVertices, registry().viewMatrix);
        ASSERT_EQ(e->vertices().size(), want.size());
        ASSERT_EQ(projected.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            const PlimoVector4& v = e->vertices()[i];
            EXPECT_NEAR(static_cast<double>(v.x - want[i].x), 0, 1e-17) << i;
            EXPECT_NEAR(static_cast<double>(v.y - want[i].y), 0, 1e-17) << i;
            EXPECT_NEAR(static_cast<double>(v.z - want[i].z), 0, 1e-17) << i;
            EXPECT_EQ(v.w, 1);
            const Ogre::Vector4 again = sdvShape::renderPosition(v, depth, e->renderScale);
            EXPECT_EQ(projected[i], again) << "vertex " << i << (depth ? " in the depth mode" : "");
        }
    }
}

TEST_F(FramePipelineTest, PlacementMovesAndRebuildsFindTheFramesWorkDone)
{
    sdvExtrude* moved = building("moved");
    sdvExtrude* rebuilt = building("rebuilt");
    frame();
    const std::vector<PlimoVector4> framed = eagerly(moved->restVertices, registry().viewMatrix);

    // A move after the frame starts from the framed pose.
    sdvMatrix4 step;
    step.setTranslation(eDistance2SdvDistance(0.5L), 0, 0);
    moved->translateMove(PlimoVector4(0.5L, 0, 0), "xyz", false);
    ASSERT_EQ(moved->vertices().size(), framed.size());
    for (std::size_t i = 0; i < framed.size(); ++i) {
        const PlimoVector4 want = (step * framed[i]).divideW();
        EXPECT_NEAR(static_cast<double>(moved->vertices()[i].x - want.x), 0, 1e-15) << i;
        EXPECT_NEAR(static_cast<double>(moved->vertices()[i].z - want.z), 0, 1e-15) << i;
    }

    // A rebuild after the frame keeps what it built: nothing owed overwrites it.
    rebuilt->create();
    const std::vector<PlimoVector4> built = rebuilt->generatedVertices;
    ASSERT_EQ(rebuilt->vertices().size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(rebuilt->vertices()[i].x, built[i].x) << i;
}

TEST_F(FramePipelineTest, AgentPosesComposeWithTheView)
{
    ProbeShape* agent = new ProbeShape("walker", {PlimoVector4(0.2L, 0, 0.1L)});
    owned.emplace_back(agent);
    manager->add(agent, "walker", true);
    agent->createAI();
    manager->prepareForWorking();
    sdvMatrix4 pose;
    pose.setTranslation(0, 0, eDistance2SdvDistance(0.4L));
    agent->multiplyByMatrix(pose);
    manager->moveAllCamera(PlimoVector4(0.3L, 0, 0), true);
    manager->moveAllCameraAlt(PlimoVector4(0, -0.2L, 0), true);

    sdvMatrix4 eye;
    eye.setTranslation(eVector2SdvVector(PlimoVector4(0, -0.2L, 0)));
    const PlimoVector4 want =
        (eye * (registry().viewMatrix * (pose * PlimoVector4(0.2L, 0, 0.1L)).divideW()).divideW()).divideW();
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].x - want.x), 0, 1e-17);
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].y - want.y), 0, 1e-17);
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].z - want.z), 0, 1e-17);
}

TEST_F(FramePipelineTest, RedrawsRewritePositionsAndKeepTextureCoordinates)
{
    sdvExtrude* e = building("textured");
    const std::vector<EngineVertex> drawn = readVertices(*e);
    const Ogre::AxisAlignedBox bounds = e->mesh->getBounds();
    ASSERT_FALSE(drawn.empty());
    for (int i = 0; i < 3; ++i)
        frame();
    const std::vector<EngineVertex> now = readVertices(*e);
    ASSERT_EQ(now.size(), drawn.size());
    bool moved = false;
    for (std::size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].u, drawn[i].u) << i;
        EXPECT_EQ(now[i].v, drawn[i].v) << i;
        moved = moved || now[i].position != drawn[i].position;
    }
    EXPECT_TRUE(moved);
    // The bounds follow the vertices from frame to frame.
    EXPECT_TRUE(boundsFollowTheVertices(*e));
    EXPECT_NE(e->mesh->getBounds(), bounds);
}

// Render positions that do not match the base any more: drawing before
// create, or a base with more points set after the mesh was built.
TEST_F(FramePipelineTest, AnExtrusionWithTooFewRenderPositionsDrawsWhatItHas)
{
    sdvExtrude early("early", 'y', 0.5L, 2, 2, 10.0L);
    early.setMat("BaseWhite");
    early.setBaseManually(polygonBase(6, 0.5L));
    early.draw(parent, scene()); // never created
    EXPECT_EQ(early.subMesh->vertexData->vertexCount, 0u);
    early.redraw(true);

    sdvExtrude* grown = building("grown");
    const std::size_t engineVertices = grown->subMesh->vertexData->vertexCount;
    grown->setBaseManually(polygonBase(40, 0.5L)); // more points than a ring holds
    frame();
    const std::vector<EngineVertex> now = readVertices(*grown);
    ASSERT_EQ(now.size(), engineVertices);
    for (const EngineVertex& v : now)
        EXPECT_EQ(v.position, Ogre::Vector3::ZERO); // no band fits the mesh any more
}

} // namespace
