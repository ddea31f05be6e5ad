// The plane at the focal distance: made, placed, shown, given each eye's
// material and removed, and made again.

#include "StereoFixture.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <limits>

using Ogre::StereoManager;

namespace {

// Looks only in the default resource group. It shows that neither removal nor a failed creation
// leaves the mesh registered.
bool planeMeshExists()
{
    return Ogre::MeshManager::getSingleton().resourceExists("Stereo/Plane",
                                                            Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

class DebugPlaneTest : public StereoTest {
protected:
    DebugPlaneTest()
    {
        auto& materials = Ogre::MaterialManager::getSingleton();
        materials.create("Test/LeftEye", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        materials.create("Test/RightEye", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }
    // Reads sub-entity 0, the one sub-entity a mesh from createPlane has. It dereferences
    // debugPlane, so call it only after createDebugPlane has succeeded.
    std::string material() const { return stereo->debugPlane->getSubEntity(0)->getMaterialName(); }
};

} // namespace

TEST_F(DebugPlaneTest, IsCreatedOnceDestroyedAndCreatedAgain)
{
    stereo->createDebugPlane(scene());
    ASSERT_NE(stereo->debugPlane, nullptr);
    EXPECT_EQ(stereo->debugPlane->getName(), "Stereo/DebugPlane");
    EXPECT_EQ(stereo->debugPlaneNode->getName(), "Stereo/DebugPlaneNode");
    EXPECT_EQ(stereo->debugPlaneNode->getParentSceneNode(), scene()->getRootSceneNode());
    EXPECT_EQ(stereo->debugPlane->getMesh()->getName(), "Stereo/Plane");
    EXPECT_TRUE(stereo->debugPlane->isVisible());
    EXPECT_EQ(stereo->leftDebugMaterial, "Stereo/Wireframe");
    EXPECT_EQ(stereo->rightDebugMaterial, "Stereo/Wireframe");
    // Without a camera it stays at the origin with unit scale.
    EXPECT_EQ(stereo->debugPlaneNode->getPosition(), Ogre::Vector3::ZERO);
    EXPECT_EQ(stereo->debugPlaneNode->getScale(), Ogre::Vector3::UNIT_SCALE);

    Ogre::Entity* first = stereo->debugPlane;
    // While a plane exists, a second call is ignored as a whole: same entity, and the new material
    // names are not taken.
    stereo->createDebugPlane(scene(), "Test/LeftEye", "Test/RightEye");
    EXPECT_EQ(stereo->debugPlane, first);
    EXPECT_EQ(stereo->leftDebugMaterial, "Stereo/Wireframe");

    // Entity, node and mesh have fixed names that must be unique, so anything left over would
    // block the creation further down.
    stereo->destroyDebugPlane();
    EXPECT_EQ(stereo->debugPlane, nullptr);
    EXPECT_EQ(stereo->debugPlaneNode, nullptr);
    EXPECT_FALSE(scene()->hasEntity("Stereo/DebugPlane"));
    EXPECT_FALSE(scene()->hasSceneNode("Stereo/DebugPlaneNode"));
    EXPECT_FALSE(planeMeshExists());

    // An empty name means the default material, for that eye alone.
    stereo->createDebugPlane(scene(), "Test/LeftEye", "");
    ASSERT_NE(stereo->debugPlane, nullptr);
    EXPECT_EQ(stereo->leftDebugMaterial, "Test/LeftEye");
    EXPECT_EQ(stereo->rightDebugMaterial, "Stereo/Wireframe");
}

TEST_F(DebugPlaneTest, OperationsWithoutAPlaneDoNothing)
{
    // debugPlane is still null, and each of these calls has to accept that.
    stereo->enableDebugPlane(true);
    stereo->toggleDebugPlane();
    stereo->updateDebugPlane();
    stereo->destroyDebugPlane();
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    // An eye's update also sets the plane's material. Without a plane the listener must skip that
    // step and must not create one.
    pre(stereo->leftCameraListener, leftVp);
    post(stereo->leftCameraListener, leftVp);
    EXPECT_FALSE(scene()->hasEntity("Stereo/DebugPlane"));
}

TEST_F(DebugPlaneTest, FillsTheViewAtTheFocalDistance)
{
    cameraNode->setPosition(1, 2, 3);
    cameraNode->yaw(Ogre::Degree(90)); // looking along -x
    camera->setAspectRatio(1);
    stereo->setCamera(camera);
    // The view is now 1 wide at the focal distance of 10 and, with an aspect ratio of 1, also 1
    // high. The plane therefore lands at x = 1 - 10 = -9 with unit scale.
    stereo->useScreenWidth(1);
    stereo->createDebugPlane(scene());
    Ogre::SceneNode* node = stereo->debugPlaneNode;
    EXPECT_TRUE(node->getPosition().positionEquals(Ogre::Vector3(-9, 2, 3), 1e-5f)) << node->getPosition();
    EXPECT_TRUE(node->getOrientation().equals(camera->getDerivedOrientation(), Ogre::Radian(1e-5f)));
    EXPECT_TRUE(node->getScale().positionEquals(Ogre::Vector3(1, 1, 1), 1e-5f)) << node->getScale();

    // Parallel eyes: at 0.99 of the far clip distance, scaled for it.
    camera->setFarClipDistance(500);
    // With no finite focal distance to place the plane at, the far clip distance counts: 0.99 *
    // 500 = 495. The view is 1 wide at distance 10, hence 495 / 10 = 49.5 wide there.
    stereo->setFocalLength(std::numeric_limits<float>::infinity());
    stereo->updateDebugPlane();
    EXPECT_TRUE(node->getPosition().positionEquals(Ogre::Vector3(1 - 495, 2, 3), 1e-3f)) << node->getPosition();
    EXPECT_NEAR(node->getScale().x, 49.5f, 1e-3f);
    EXPECT_NEAR(node->getScale().y, 49.5f, 1e-3f);
}

TEST_F(DebugPlaneTest, ShowsEachEyesMaterialAndToggles)
{
    stereo->createDebugPlane(scene(), "Test/LeftEye", "Test/RightEye");
    stereo->init(leftVp, rightVp, StereoManager::DUALOUTPUT);
    // With the right eye run first, the second check passes only if the left listener really swaps
    // the material. It stays set after post, so it can be read here.
    pre(stereo->rightCameraListener, rightVp);
    post(stereo->rightCameraListener, rightVp);
    EXPECT_EQ(material(), "Test/RightEye");
    pre(stereo->leftCameraListener, leftVp);
    post(stereo->leftCameraListener, leftVp);
    EXPECT_EQ(material(), "Test/LeftEye");

    stereo->toggleDebugPlane();
    EXPECT_FALSE(stereo->debugPlane->isVisible());
    stereo->toggleDebugPlane();
    EXPECT_TRUE(stereo->debugPlane->isVisible());
    stereo->enableDebugPlane(false);
    EXPECT_FALSE(stereo->debugPlane->isVisible());
}

TEST_F(DebugPlaneTest, AnExistingPlaneMeshIsUsed)
{
    // The mesh manager refuses a second mesh of the same name in the same group, so
    // createDebugPlane has to use the one it finds.
    Ogre::MeshManager::getSingleton().createPlane("Stereo/Plane",
                                                  Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                  Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 1, 1);
    stereo->createDebugPlane(scene());
    ASSERT_NE(stereo->debugPlane, nullptr);
    EXPECT_EQ(stereo->debugPlane->getMesh()->getName(), "Stereo/Plane");
}

TEST_F(DebugPlaneTest, AFailedCreationLeavesNothingBehind)
{
    // The entity's name is taken.
    Ogre::MeshManager::getSingleton().createPlane("Test/Squatter", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME,
                                                  Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 1, 1);
    // Entity names are unique within a scene manager, so createDebugPlane cannot make its own
    // entity and throws.
    Ogre::Entity* squatter = scene()->createEntity("Stereo/DebugPlane", "Test/Squatter");
    EXPECT_ANY_THROW(stereo->createDebugPlane(scene()));
    EXPECT_EQ(stereo->debugPlane, nullptr);
    EXPECT_FALSE(planeMeshExists());
    scene()->destroyEntity(squatter);

    // The node's name is taken.
    Ogre::SceneNode* taken = scene()->getRootSceneNode()->createChildSceneNode("Stereo/DebugPlaneNode");
    EXPECT_ANY_THROW(stereo->createDebugPlane(scene()));
    EXPECT_EQ(stereo->debugPlane, nullptr);
    EXPECT_EQ(stereo->debugPlaneNode, nullptr);
    // The entity's name was free this time, so an entity may have been made before the node
    // failed; its removal is checked too.
    EXPECT_FALSE(scene()->hasEntity("Stereo/DebugPlane"));
    EXPECT_FALSE(planeMeshExists());
    scene()->destroySceneNode(taken);

    // Both names are free now. Success shows that the two failures left nothing holding a name.
    stereo->createDebugPlane(scene());
    EXPECT_NE(stereo->debugPlane, nullptr);
}
