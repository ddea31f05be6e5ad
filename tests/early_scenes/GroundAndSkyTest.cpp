// The early grounds and sky: the hand-made floor mesh read back from its
// buffers, the plane and the base on the one "groundy" node, the hidden
// compass rose, and the engine state the sky leaves.

#include "EarlySceneFixture.h"

#include "shapes/sdvMeshManager.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreLight.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <cstdint>

namespace {

// Clears what the ground and sky builders put on the engine outside the mesh manager's shapes.
// Meshes are kept by name in the engine's global manager, so one left behind could meet the next
// test that builds the same name.
class EarlyGroundTest : public EarlySceneTest {
protected:
    ~EarlyGroundTest() override
    {
        // This destructor runs before the fixture's, so the scene is still attached. Entities go
        // before the meshes they refer to.
        sceneManager()->clearScene();
        sceneManager()->destroyAllLights();
        // A test may have made either mesh, both or neither, so existence is checked first. The
        // two live in different groups, and removal has to name the right one.
        for (const char* mesh : {"SdvFloor.mesh", "ground"})
            if (Ogre::MeshManager::getSingleton().resourceExists(mesh, "Custom") ||
                Ogre::MeshManager::getSingleton().resourceExists(
                    mesh, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME))
                Ogre::MeshManager::getSingleton().remove(mesh, mesh == std::string("ground")
                                                                   ? Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME
                                                                   : "Custom");
    }
};

} // namespace

// Checks the layout before the contents, because the raw reads further down depend on it. A vertex
// is three position, three normal and two texture floats, 32 bytes in all, which puts the normal
// at byte 12 and the texture coordinates at byte 24.
TEST_F(EarlyGroundTest, TheFloorMeshIsAnOctagonalFanOfThirtyTwoByteVertices)
{
    app().createSdvGround();
    // Stops here if the builder made nothing, as the node lookup that follows throws on an unknown
    // name.
    ASSERT_TRUE(sceneManager()->hasEntity("SdvFloorEnt"));
    Ogre::SceneNode* node = sceneManager()->getSceneNode("SdvFloorNode");
    EXPECT_EQ(node->getParentSceneNode(), sceneManager()->getRootSceneNode()) << "not under the shape node";

    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().getByName("SdvFloor.mesh", "Custom");
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->getNumSubMeshes(), 1u);
    Ogre::SubMesh* sub = mesh->getSubMesh(0);
    EXPECT_FALSE(sub->useSharedVertices);
    EXPECT_EQ(sub->operationType, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    EXPECT_EQ(sub->getMaterialName(), "Sondravela/floor");
    // The centre and eight rim points. The count is asserted because the read below takes exactly
    // nine vertices.
    ASSERT_EQ(sub->vertexData->vertexCount, 9u);
    const Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    EXPECT_EQ(declaration->getVertexSize(0), 32u);
    EXPECT_EQ(declaration->findElementBySemantic(Ogre::VES_NORMAL)->getOffset(), 12u);
    EXPECT_EQ(declaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES)->getOffset(), 24u);

    // The buffers have no shadow copy: read them back through a copy of our own.
    Ogre::HardwareVertexBufferSharedPtr vertices = sub->vertexData->vertexBufferBinding->getBuffer(0);
    std::vector<float> v(9 * 8);
    vertices->readData(0, v.size() * sizeof(float), v.data());
    // The rim in buffer order, clockwise seen from above, starting at the +z side.
    const float rim[8][3] = {{-50, -0.2f, 110}, {-110, -0.2f, 50}, {-110, -0.2f, -50}, {-50, -0.2f, -110},
                             {50, -0.2f, -110}, {110, -0.2f, -50}, {110, -0.2f, 50},   {50, -0.2f, 110}};
    EXPECT_FLOAT_EQ(v[0], 0);
    EXPECT_FLOAT_EQ(v[1], -0.2f);
    EXPECT_FLOAT_EQ(v[6], 0.5f);
    for (int k = 0; k < 8; ++k) {
        // Vertex 0 is the centre, so rim point k begins at float 8 * (k + 1).
        const float* p = &v[8 * (k + 1)];
        EXPECT_FLOAT_EQ(p[0], rim[k][0]) << k;
        EXPECT_FLOAT_EQ(p[1], rim[k][1]) << k;
        EXPECT_FLOAT_EQ(p[2], rim[k][2]) << k;
        EXPECT_EQ(p[3] * p[3] + p[4] * p[4] + p[5] * p[5], 0) << "kept as intended: zero normals";
    }
    // Must hold before the read, which fills an array of exactly 24 indices; the 16-bit type
    // checked next is what lets them be read as uint16.
    ASSERT_EQ(sub->indexData->indexCount, 24u);
    EXPECT_EQ(sub->indexData->indexBuffer->getType(), Ogre::HardwareIndexBuffer::IT_16BIT);
    std::uint16_t indices[24];
    sub->indexData->indexBuffer->readData(0, sizeof indices, indices);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(indices[3 * t], 0) << "a fan around the centre";
        // Triangle t runs from rim vertex t + 1 back to t, for instance (0, 2, 1) for t = 1.
        // Triangle 0 closes the fan with (0, 1, 8).
        EXPECT_EQ(indices[3 * t + 1], t == 0 ? 1 : t + 1);
        EXPECT_EQ(indices[3 * t + 2], t == 0 ? 8 : t);
        // Counter-clockwise seen from above: the normal of (a, b, c) points up.
        const float* a = &v[8 * indices[3 * t]];
        const float* b = &v[8 * indices[3 * t + 1]];
        const float* c = &v[8 * indices[3 * t + 2]];
        // The y component of (b - a) × (c - a). For t = 1, b is (-110, 50) and c is (-50, 110) in
        // x and z, so it is -50 * 50 + 110 * 110 = 9600. A reversed winding would turn the sign,
        // and back-face culling could then hide the floor from above.
        const float up = (c[0] - a[0]) * (b[2] - a[2]) - (b[0] - a[0]) * (c[2] - a[2]);
        EXPECT_GT(up, 0) << "triangle " << t;
    }
    const Ogre::AxisAlignedBox& box = mesh->getBounds();
    // The box reaches 0.2 below the vertices, which all lie at -0.2, so it has some thickness.
    EXPECT_EQ(box.getMinimum(), Ogre::Vector3(-110, -0.4f, -110));
    EXPECT_EQ(box.getMaximum(), Ogre::Vector3(110, -0.2f, 110));
    // The square root of 110² + 110², the reach of the box's corners in the ground plane; the rim
    // points themselves lie only about 120.8 out.
    EXPECT_NEAR(mesh->getBoundingSphereRadius(), 155.5635, 1e-3);
}

// The order of the two builders matters: createGround makes the node at the origin, and
// createEasyGround then finds it and hangs its base there.
TEST_F(EarlyGroundTest, ThePlaneGroundAndTheBaseShareOneNode)
{
    app().createGround();
    Ogre::Entity* ground = sceneManager()->getEntity("GroundEntity");
    EXPECT_EQ(ground->getSubEntity(0)->getMaterialName(), "Examples/Rockwall");
    EXPECT_FALSE(ground->getCastShadows());
    Ogre::MeshPtr plane = Ogre::MeshManager::getSingleton().getByName(
        "ground", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->sharedVertexData->vertexCount, 21u * 21u) << "20 by 20 segments";
    Ogre::SceneNode* node = sceneManager()->getSceneNode("groundy");
    EXPECT_EQ(node->getPosition(), Ogre::Vector3::ZERO);

    // The base then goes on the same node instead of ending the run on a
    // second node of that name.
    ::testing::internal::CaptureStdout();
    app().createEasyGround();
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("groundy exists already"), std::string::npos);
    Ogre::Entity* base = sceneManager()->getEntity("groundbuu");
    EXPECT_EQ(base->getParentSceneNode(), node);
    EXPECT_EQ(base->getQueryFlags(), 16u);
    // The scale sits on the shared node, so it now applies to the plane as well as to the base.
    EXPECT_EQ(node->getScale(), Ogre::Vector3(25.5f, 1, 25.5f));
}

// With no earlier ground, createEasyGround makes the node itself and sets it two units down,
// unlike the shared case, where the node was first made at the origin.
TEST_F(EarlyGroundTest, TheBaseStandsBelowTheOriginScaledWide)
{
    app().createEasyGround();
    Ogre::SceneNode* node = sceneManager()->getSceneNode("groundy");
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(0, -2, 0));
    EXPECT_EQ(node->getScale(), Ogre::Vector3(25.5f, 1, 25.5f));
    EXPECT_EQ(sceneManager()->getEntity("groundbuu")->getMesh()->getName(), "sdvBasebas.mesh");
}

TEST_F(EarlyGroundTest, TheCompassRoseEndsHiddenAfterItsTwoTurns)
{
    app().createCuatroVientos();
    Ogre::SceneNode* node = sceneManager()->getSceneNode("cuatrovientosNode");
    EXPECT_EQ(node->getParentSceneNode(), sceneManager()->getSceneNode("cuatrovientosNodeParent"));
    EXPECT_EQ(node->getPosition(), Ogre::Vector3(4, 1, 2));
    EXPECT_EQ(node->getScale(), Ogre::Vector3(0.5f, 0.5f, 0.5f));
    // The right-hand factor acts first. The rose's +y goes to +x by the turn about z and then to
    // +z by the second turn, while its +x ends at -y. Swapping the factors would give another
    // orientation.
    const Ogre::Quaternion expected = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3(0, -1, 0)) *
                                      Ogre::Quaternion(Ogre::Degree(-90), Ogre::Vector3(0, 0, 1));
    EXPECT_TRUE(node->getOrientation().equals(expected, Ogre::Degree(0.1f)));
    Ogre::Entity* rose = sceneManager()->getEntity("cuatrovientos");
    EXPECT_FALSE(rose->isVisible());
    EXPECT_EQ(rose->getQueryFlags(), 16u);
}

TEST_F(EarlyGroundTest, TheSkyLeavesAmbientShadowsFogAndOneSpotLight)
{
    app().createSky();
    EXPECT_EQ(sceneManager()->getAmbientLight(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1));
    EXPECT_EQ(sceneManager()->getShadowTechnique(), Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
    // Pins the number as well as the name: the texture flag 0x20 together with the modulative flag
    // 0x02.
    EXPECT_EQ(static_cast<int>(sceneManager()->getShadowTechnique()), 34);
    EXPECT_TRUE(sceneManager()->isSkyBoxEnabled());
    EXPECT_EQ(sceneManager()->getFogMode(), Ogre::FOG_LINEAR);
    EXPECT_EQ(sceneManager()->getFogColour(), Ogre::ColourValue(0.9f, 0.9f, 0.9f, 1));
    EXPECT_EQ(sceneManager()->getFogStart(), 10);
    EXPECT_EQ(sceneManager()->getFogEnd(), 5000);
    Ogre::Light* light = sceneManager()->getLight("mainlight");
    EXPECT_EQ(light->getType(), Ogre::Light::LT_SPOTLIGHT);
    EXPECT_EQ(light->getDiffuseColour(), Ogre::ColourValue(0.7f, 0.7f, 0.7f));
    // Derived values include the transform of the node that carries the light, so the check holds
    // however the builder splits the offset between light and node.
    EXPECT_EQ(light->getDerivedPosition(true), Ogre::Vector3(-10, 3, 0));
    // Compared with a tolerance, since a direction that passes through a rotation picks up
    // rounding.
    EXPECT_TRUE(light->getDerivedDirection().positionEquals(Ogre::Vector3(1, 0, 0), 1e-5f));
    EXPECT_EQ(light->getSpotlightInnerAngle(), Ogre::Radian(Ogre::Degree(30)));
    EXPECT_EQ(light->getSpotlightOuterAngle(), Ogre::Radian(Ogre::Degree(55)));
}

TEST_F(EarlyGroundTest, TheOldScenePrintsItsLineAndNothingElse)
{
    ::testing::internal::CaptureStdout();
    // The output is compared whole, so even an added line break would fail, and the empty shape
    // list shows that nothing was registered.
    app().createSceneOld();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Mom, mom, mom, mommy, mommy...");
    EXPECT_TRUE(meshManager()->shapes.empty());
}
