// The mesh manager: registration, teardown, the world moves and turns, the
// per-kind dispatch of the viewer's motion and the control points.

#include "ShapeTestSupport.h"

#include "ProbeShape.h"
#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>

#include <memory>
#include <ostream>

namespace {

// Checks the mesh manager through probe shapes whose vertices can be compared with matrices worked
// out by hand. The fixture builds a manager on the inherited scene node, and probe() hands it raw
// pointers while the test keeps the shapes in owned. The frame tests start with prepareForWorking,
// apply the viewer's motion and then read vertices(), the registry's record or the engine buffer.
// A motion is written to the registry only when its last argument says so, and later frames are
// rebuilt from that record. The remaining tests cover world moves, teardown, lookup by name and
// control points.
class MeshManagerTest : public ShapeTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the manager is constructed on the parent node
        // inherited from it.
        ShapeTest::SetUp();
        manager = std::make_unique<sdvMeshManager>(parent);
    }

    // A probe registered under its own name; the test keeps ownership unless
    // it lets the manager delete it.
    ProbeShape* probe(const std::string& name, std::vector<PlimoVector4> pts = {PlimoVector4(0, 0, 0)},
                      const std::string& kind = "sdvExtrude")
    {
        // The name is copied into the probe here and used again for add, so only the points may be
        // moved from.
        owned.push_back(std::make_unique<ProbeShape>(name, std::move(pts), kind));
        manager->add(owned.back().get(), name, true);
        return owned.back().get();
    }

    std::unique_ptr<sdvMeshManager> manager;
    // Declared after the manager, so the probes are destroyed before it. A test that lets the
    // manager delete them must release these pointers first.
    std::vector<std::unique_ptr<ProbeShape>> owned;
};

// One viewer step and where it leaves a vertex that began at the origin, the default point of a
// probe. The distances are lengths, so the direction of the motion is not checked.
struct DispatchCase {
    const char* what;
    PlimoVector4 step;
    bool record;
    long double ordinary, floor, rover; // world distance from the viewer afterwards
};

// Test names show the case, not its bytes.
void PrintTo(const DispatchCase& c, std::ostream* os)
{
    *os << c.what;
}

class Dispatch : public MeshManagerTest, public ::testing::WithParamInterface<DispatchCase> {};

// Puts one probe of each kind through the same step. House and ground differ in kind, while the
// two rover parts are told apart by name alone, as they share the default kind.
TEST_P(Dispatch, EachKindMovesByItsOwnMatrix)
{
    const DispatchCase c = GetParam();
    ProbeShape* ordinary = probe("house");
    ProbeShape* floor = probe("ground", {PlimoVector4(0, 0, 0)}, "sdvPolygonFloor");
    ProbeShape* rover = probe("hyperRover");
    ProbeShape* tube = probe("hyperRoverTubo");
    manager->prepareForWorking();
    manager->updateAll();
    manager->moveAllCamera(c.step, c.record);
    EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(ordinary->vertices()[0])),
                static_cast<double>(c.ordinary), 1e-9)
        << c.what;
    EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(floor->vertices()[0])), static_cast<double>(c.floor),
                1e-9)
        << c.what;
    for (ProbeShape* r : {rover, tube})
        EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(r->vertices()[0])), static_cast<double>(c.rover),
                    1e-9)
            << c.what;
    // The next frame starts again from the rest pose and the recorded matrices.
    manager->prepareForWorking();
    // A zero, unrecorded step adds nothing, so what shows is the recorded view matrix on the rest
    // pose: 0.6 again for "forward", but 0 for "unrecorded".
    manager->moveAllCamera(PlimoVector4(0, 0, 0), false);
    EXPECT_NEAR(static_cast<double>(worldLengthFromOrigin(ordinary->vertices()[0])),
                static_cast<double>(c.ordinary), 1e-9)
        << c.what;
}

// A horizontal step counts twice for an ordinary shape, once for the floor and not at all for the
// rover: 0.3 gives 0.6, 0.3 and 0. A vertical step of 0.25 still gives 0.5 and 0.25, but the rover
// now takes 0.25 as well. Unrecorded steps move none of them.
INSTANTIATE_TEST_SUITE_P(Table, Dispatch,
                         ::testing::Values(DispatchCase{"forward", PlimoVector4(0.3L, 0, 0), true, 0.6L, 0.3L, 0},
                                           DispatchCase{"sideways", PlimoVector4(0, 0, -0.2L), true, 0.4L, 0.2L, 0},
                                           DispatchCase{"up", PlimoVector4(0, 0.25L, 0), true, 0.5L, 0.25L, 0.25L},
                                           DispatchCase{"unrecorded", PlimoVector4(0.3L, 0, 0), false, 0, 0, 0},
                                           DispatchCase{"zero", PlimoVector4(0, 0, 0), true, 0, 0, 0}));

TEST_F(MeshManagerTest, AgentShapesTakeTheViewMatrixOnTopOfTheirPose)
{
    ProbeShape* agent = probe("hyperRover"); // the agent test comes before the rover name
    agent->createAI();
    ProbeShape* plain = probe("plain");
    manager->prepareForWorking();
    // The agent's pose for this frame.
    sdvMatrix4 pose;
    pose.setTranslation(0, 0, eDistance2SdvDistance(0.4L));
    // The pose has to be set after prepareForWorking and before the camera moves, so that the view
    // matrix lands on top of it.
    agent->multiplyByMatrix(pose);
    manager->moveAllCamera(PlimoVector4(0.3L, 0, 0), true);

    const sdvMatrix4 view = registry().viewMatrix;
    // Pose first, then view, with each product brought to w = 1 before the next one, the same
    // order the shape has to follow.
    const PlimoVector4 want = (view * (pose * PlimoVector4(0, 0, 0)).divideW()).divideW();
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].x), static_cast<double>(want.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].z), static_cast<double>(want.z), 1e-15);
    // The camera moved along x only, so the agent's z can come only from its pose and the plain
    // probe's z must stay exactly 0.
    EXPECT_GT(agent->vertices()[0].z, 0.1L);
    EXPECT_EQ(plain->vertices()[0].z, 0);
}

TEST_F(MeshManagerTest, TurnRecordsCameraAndWorldRotationAndKeepsTheAgentPose)
{
    ProbeShape* plain = probe("plain", {PlimoVector4(0.3L, 0, 0)});
    ProbeShape* agent = probe("walker", {PlimoVector4(0.3L, 0, 0)});
    agent->createAI();
    manager->prepareForWorking();
    sdvMatrix4 pose;
    pose.setTranslation(0, 0.2L, 0);
    agent->multiplyByMatrix(pose);
    // Taken before the turn, so that the expected value below is the posed point with exactly one
    // view matrix on it.
    const PlimoVector4 posed = agent->vertices()[0];

    manager->originRotateAllCamera(PlimoVector4(0, 1, 0), 30, true);

    ASSERT_FALSE(registry().kinds.empty());
    EXPECT_EQ(registry().kinds.back(), "gr");
    EXPECT_EQ(registry().values.back(), 30);
    EXPECT_FLOAT_EQ(registry().yaw, 60); // the camera turn and the world turn both add to the yaw
    const sdvMatrix4 turn = sdvRotation(30, 0, 1, 0);
    // Although the yaw counts 60, the view matrix must hold a single turn of 30 degrees.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(static_cast<double>(registry().viewMatrix[i]), static_cast<double>(turn[i]), 1e-7) << i;

    const PlimoVector4 turned = (turn * PlimoVector4(0.3L, 0, 0)).divideW();
    EXPECT_NEAR(static_cast<double>(plain->vertices()[0].x), static_cast<double>(turned.x), 1e-7);
    EXPECT_NEAR(static_cast<double>(plain->vertices()[0].z), static_cast<double>(turned.z), 1e-7);
    // The agent's pose with the view matrix applied once.
    const PlimoVector4 once = (registry().viewMatrix * posed).divideW();
    // Applying the view twice would turn the agent by 60 degrees and shrink its x to 0.5 of the
    // posed value, where one turn leaves about 0.87.
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].x), static_cast<double>(once.x), 1e-15);
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].y), static_cast<double>(once.y), 1e-15);
    EXPECT_NEAR(static_cast<double>(agent->vertices()[0].z), static_cast<double>(once.z), 1e-15);
}

TEST_F(MeshManagerTest, EyeHeightBoostIsUnrecordedAndReachesEveryKind)
{
    // The order matters: index 3 is made an agent below, which gives one shape for each way the
    // manager treats a motion.
    ProbeShape* shapes[] = {probe("a"), probe("floor", {PlimoVector4(0, 0, 0)}, "sdvPolygonFloor"),
                            probe("hyperRover"), probe("agent")};
    shapes[3]->createAI();
    manager->prepareForWorking();
    manager->moveAllCamera(PlimoVector4(0, 0, 0), false);
    // A zero boost must leave y at exactly 0, hence the exact comparison before the real boost.
    manager->moveAllCameraAlt(PlimoVector4(0, 0, 0), true);
    for (ProbeShape* s : shapes)
        EXPECT_EQ(s->vertices()[0].y, 0) << s->name;

    manager->moveAllCameraAlt(PlimoVector4(0, -0.8L, 0), true);
    for (ProbeShape* s : shapes)
        EXPECT_NEAR(static_cast<double>(s->vertices()[0].y), static_cast<double>(-eDistance2SdvDistance(0.8L)),
                    1e-15)
            << s->name;
    // The boost is passed true and still leaves no trace: the record stays empty and the view
    // matrix is the identity to the last bit.
    EXPECT_TRUE(registry().kinds.empty());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(registry().viewMatrix[i], sdvMatrix4()[i]);
}

TEST_F(MeshManagerTest, WorldBuildingMovesAndTurnsAreRecordedAndRestoreTheNode)
{
    ProbeShape* p = probe("placed", {PlimoVector4(0.2L, 0, 0)});
    p->draw(parent, scene());
    // Kept so that the test can tell the node's temporary turn from the state moveAll has to bring
    // back.
    const Ogre::Quaternion saved = parent->getOrientation();

    // This turn shows on the scene node and is recorded as "gn"; the node stays turned until the
    // next moveAll.
    manager->originNodeRotateAll(PlimoVector4(0, 1, 0), 90, true);
    EXPECT_FALSE(parent->getOrientation().equals(saved, Ogre::Radian(1e-4f)));
    EXPECT_EQ(registry().kinds.back(), "gn");

    manager->moveAll(PlimoVector4(0.5L, 0, 0), true);
    EXPECT_TRUE(parent->getOrientation().equals(saved, Ogre::Radian(1e-6f)));
    EXPECT_EQ(registry().kinds.back(), "gm");
    EXPECT_EQ(registry().orders.back(), "yzx");
    // What a reader sees after moveAll is the drawn shape redrawn with the depth factor.
    EXPECT_EQ(p->shownPositions()[0], sdvShape::renderPosition(p->vertices()[0], true, 10));

    // Read after the move, so the comparison isolates the half turn about y, which takes x to -x.
    const long double x = p->vertices()[0].x;
    manager->originRotateAll(PlimoVector4(0, 1, 0), 180, true);
    EXPECT_EQ(registry().kinds.back(), "gr");
    EXPECT_NEAR(static_cast<double>(p->vertices()[0].x), static_cast<double>(-x), 1e-6);

    // Unrecorded moves leave the registry's record as it was.
    const std::size_t recorded = registry().kinds.size();
    manager->moveAll(PlimoVector4(0.1L, 0, 0), false);
    manager->originRotateAll(PlimoVector4(0, 1, 0), 10, false);
    EXPECT_EQ(registry().kinds.size(), recorded);
}

TEST_F(MeshManagerTest, RaisedCameraTurnSkipsTheRoverAndAimsTheCameraAtTheOrigin)
{
    ProbeShape* house = probe("house", {PlimoVector4(0.3L, 0, 0)});
    ProbeShape* rover = probe("hyperRover", {PlimoVector4(0.3L, 0, 0)});
    // The offset node hangs below the turned one, so turning the parent swings the point (0, 5,
    // 10) around the vertical axis.
    Ogre::SceneNode* turned = scene()->getRootSceneNode()->createChildSceneNode("turned");
    Ogre::SceneNode* offset = turned->createChildSceneNode("offset", Ogre::Vector3(0, 5, 10));
    // Without a camera the shapes still turn.
    manager->originRotateAllCameraAbove(PlimoVector4(0, 1, 0), 90, turned, offset, true);
    EXPECT_EQ(registry().kinds.back(), "gr");
    // A quarter turn about y takes (0.3, 0, 0) to (0, 0, -0.3). The rover is skipped, so its x is
    // compared exactly.
    EXPECT_NEAR(static_cast<double>(house->vertices()[0].z), -0.3, 1e-7);
    EXPECT_EQ(rover->vertices()[0].x, 0.3L);

    Ogre::Camera* camera = scene()->createCamera("raised");
    Ogre::SceneNode* eye = scene()->getRootSceneNode()->createChildSceneNode("eye");
    eye->attachObject(camera);
    manager->camera = camera;
    // A turn by 0 adds nothing to the yaw left by the first call, so this call shows just the
    // placing and aiming of the camera.
    manager->originRotateAllCameraAbove(PlimoVector4(0, 1, 0), 0, turned, offset, false);
    // turned was yawed by -90 degrees: the offset (0, 5, 10) ends at (-10, 5, 0).
    EXPECT_TRUE(eye->getPosition().positionEquals(Ogre::Vector3(-10, 5, 0), 1e-4f)) << eye->getPosition();
    // The eye node is a child of the root, so its negated position points at the origin. A dot
    // product above 0.9999 allows less than one degree of error.
    const Ogre::Vector3 towardsOrigin = -eye->getPosition().normalisedCopy();
    EXPECT_GT(camera->getDerivedDirection().dotProduct(towardsOrigin), 0.9999f);
}

TEST_F(MeshManagerTest, WithoutShapesTheMotionIsStillRecorded)
{
    manager->moveAllCamera(PlimoVector4(0.4L, 0, 0), true);
    manager->originRotateAll(PlimoVector4(0, 1, 0), 15, true);
    ASSERT_EQ(registry().kinds.size(), 2u);
    EXPECT_EQ(registry().kinds[0], "gm");
    EXPECT_EQ(registry().kinds[1], "gr");
    // Entry 3 holds the x translation and is 0 in the identity, so a non-zero value shows that the
    // move reached the view matrix.
    EXPECT_NE(registry().viewMatrix[3], 0);
}

TEST_F(MeshManagerTest, PrepareForRenderingFollowsTheDepthMode)
{
    ProbeShape* p = probe("deep", {PlimoVector4(0.5L, 0, 0)});
    p->draw(parent, scene());
    // Returning to false at the end shows that the depth mode leaves nothing behind. The point 0.5
    // is drawn at 5 when flat and at 5 * atanh(0.5), about 2.75, in depth.
    for (bool depth : {false, true, false}) {
        sdvMainGlobals::Instance()->depthMode = depth;
        manager->prepareForWorking();
        manager->moveAllCamera(PlimoVector4(0, 0, 0), false);
        manager->prepareForRendering();
        EXPECT_FLOAT_EQ(readVertices(*p)[0].position.x, depth ? static_cast<float>(5 * atanhl(0.5L)) : 5.0f);
    }
}

TEST_F(MeshManagerTest, DestroyAllGoesFromLastToFirstAndEmptiesTheLists)
{
    std::vector<std::string> order, deleted;
    for (const char* n : {"first", "second", "third"}) {
        ProbeShape* p = probe(n, {PlimoVector4(0.1L, 0, 0)});
        p->destroyLog = &order;
        p->deleteLog = &deleted;
        p->draw(parent, scene());
    }
    // The list is now first, second, third, second again. Going backwards, the last entry destroys
    // "second", so its earlier entry must be passed over, which gives second, third, first.
    manager->add(owned[1].get(), "second again", true);
    manager->addPtoControl(owned[0].get());
    manager->addPtoControlMat(sdvMatrix4(), sdvMatrix4());
    for (auto& p : owned)
        p.release(); // the manager deletes them
    // The pointers were released above; otherwise the fixture would delete the same probes a
    // second time.
    manager->destroyAll(scene());
    EXPECT_EQ(order, (std::vector<std::string>{"second", "third", "first"}));
    EXPECT_EQ(deleted, order); // each once, right after its engine objects
    EXPECT_TRUE(manager->shapes.empty());
    EXPECT_TRUE(manager->names.empty());
    EXPECT_TRUE(manager->controlShapes.empty());
    EXPECT_TRUE(manager->viewSnapshots.empty());
    EXPECT_EQ(parent->numChildren(), 0u);
}

TEST_F(MeshManagerTest, LookupAndRemovalByName)
{
    ProbeShape* x1 = probe("x");
    probe("x");
    ProbeShape* b = probe("b");
    // The list now reads x, x, b, a, with x1 in it under two names. Lookup by name gives the first
    // match, and index 2 is b.
    manager->add(x1, "a", false);
    EXPECT_FALSE(x1->registered);
    EXPECT_EQ(manager->get("x"), x1);
    EXPECT_EQ(manager->get("missing"), nullptr);
    EXPECT_EQ(manager->get(2), b);

    // Removal goes by name and not by shape: both "x" entries go, while x1 stays under "a".
    manager->del(std::string("x"));
    EXPECT_EQ(manager->names, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(manager->shapes, (std::vector<sdvShape*>{b, x1}));
    manager->del(0);
    EXPECT_EQ(manager->names, (std::vector<std::string>{"a"}));
}

TEST_F(MeshManagerTest, ControlPointsKeepMarkersAndSnapshots)
{
    ProbeShape* m1 = probe("marker1");
    ProbeShape* m2 = probe("marker2");
    sdvMatrix4 view;
    view.setTranslation(0.1L, 0, 0);
    manager->addPtoControl(m1);
    // Each marker is followed by its pair of matrices, so the same index in the three lists
    // belongs to the same control point.
    manager->addPtoControlMat(view, sdvMatrix4());
    manager->addPtoControl(m2);
    manager->addPtoControlMat(sdvMatrix4(), view);
    ASSERT_EQ(manager->controlShapes, (std::vector<sdvShape*>{m1, m2}));
    EXPECT_EQ(manager->viewSnapshots[0][3], view[3]);
    EXPECT_EQ(manager->viewInverseSnapshots[1][3], view[3]);

    EXPECT_EQ(manager->activeControl, -1);
    manager->activeControl = 3;
    manager->delPtoControlAll();
    EXPECT_TRUE(manager->controlShapes.empty());
    EXPECT_TRUE(manager->viewSnapshots.empty());
    EXPECT_TRUE(manager->viewInverseSnapshots.empty());
    // Clearing the lists does not reset the active index: it stays 3 although no control point is
    // left.
    EXPECT_EQ(manager->activeControl, 3);
}

} // namespace
