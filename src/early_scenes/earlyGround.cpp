// The early ground and sky: plain engine objects under the root scene node,
// which the mesh manager's world motions never touch. A hand-made octagonal
// floor, the engine's plane, the prepared base mesh, the compass rose, and
// the sky with its light, shadows and fog.

#include "app/sdvApp.h"

#include "app/mainLight.h"
#include "worlds/kit/skyBox.h"

#include <OgreAxisAlignedBox.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <cstdint>
#include <cstdio>

namespace {

// The node both grounds hang from. The engine refuses a second node of one
// name, so a second ground reuses it.
Ogre::SceneNode* groundNode(Ogre::SceneManager* scene, const Ogre::Vector3& at)
{
    // The position asked for counts only for the caller that makes the node. If createGround ran
    // first, the node stays at the origin and the -2 of createEasyGround is not applied; in the
    // other order the plane hangs at y = -2 and inherits the scale of the base mesh.
    if (scene->hasSceneNode("groundy")) {
        std::printf("\nthe node groundy exists already: the ground goes on it\n");
        std::fflush(stdout);
        return scene->getSceneNode("groundy");
    }
    return scene->getRootSceneNode()->createChildSceneNode("groundy", at, Ogre::Quaternion::IDENTITY);
}

} // namespace

// Kept as intended: every normal is zero, and the box's floor lies 0.2 below
// the vertices.
void sdvApp::createSdvGround()
{
    // Vertex 0 is the centre and vertices 1 to 8 go round the rim; the index list and the texture
    // coordinates below both rely on this order.
    const float positions[9][3] = {{0, -0.2f, 0},     {-50, -0.2f, 110}, {-110, -0.2f, 50},
                                   {-110, -0.2f, -50}, {-50, -0.2f, -110}, {50, -0.2f, -110},
                                   {110, -0.2f, -50}, {110, -0.2f, 50},   {50, -0.2f, 110}};
    // u follows x and v follows z, so the texture lies once across the 220 units of floor. The
    // corners are rounded to quarters: x = -50 gets 0.25, where an exact mapping would give 60 /
    // 220, about 0.27.
    const float uvs[9][2] = {{0.5f, 0.5f}, {0.25f, 1}, {0, 0.75f}, {0, 0.25f}, {0.25f, 0},
                             {0.75f, 0},   {1, 0.25f}, {1, 0.75f}, {0.75f, 1}};
    // A fan of eight triangles round vertex 0. Each runs counter-clockwise seen from above, which
    // the engine's usual culling takes as the front; swapping two indices of a triangle would make
    // it vanish from above.
    static const std::uint16_t kIndices[24] = {0, 1, 8, 0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4, 0, 6, 5, 0, 7, 6, 0, 8, 7};

    // The engine refuses a second resource of one name, so this method can run only once while the
    // mesh exists.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual("SdvFloor.mesh", "Custom");
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;

    // The submesh owns this vertex data and frees it with itself.
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexStart = 0;
    sub->vertexData->vertexCount = 9;
    Ogre::VertexDeclaration* declaration = sub->vertexData->vertexDeclaration;
    // Each element starts where the one before ends: position at byte 0, normal at 12, texture
    // coordinates at 24, 32 bytes per vertex in all. The fill loop has to write its eight floats
    // in exactly this order.
    std::size_t offset = 0;
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    offset += declaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    declaration->addElement(0, offset, Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES, 0);
    Ogre::HardwareVertexBufferSharedPtr vertices = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        declaration->getVertexSize(0), 9, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);

    Ogre::AxisAlignedBox box;
    for (const auto& p : positions)
        box.merge(Ogre::Vector3(p[0], p[1], p[2]));
    // All vertices share y = -0.2, so the merged box is flat; lowering its minimum gives it a
    // thickness, from -0.4 to -0.2.
    box.setMinimum(box.getMinimum() - Ogre::Vector3(0, 0.2f, 0));

    // Discarding the old content is fine because the loop writes the whole buffer, 9 times 8
    // floats.
    auto* out = static_cast<float*>(vertices->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    for (int v = 0; v < 9; ++v) {
        *out++ = positions[v][0];
        *out++ = positions[v][1];
        *out++ = positions[v][2];
        *out++ = 0;
        *out++ = 0;
        *out++ = 0;
        *out++ = uvs[v][0];
        *out++ = uvs[v][1];
    }
    vertices->unlock();
    sub->vertexData->vertexBufferBinding->setBinding(0, vertices);

    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = 24;
    sub->indexData->indexBuffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, 24, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    sub->indexData->indexBuffer->writeData(0, sizeof kIndices, kIndices, true);

    // The engine does not work out bounds for a hand-made mesh, and without them the floor would
    // be culled. The radius is half the box's diagonal, about 155.6, more than the 120.8 from the
    // centre to a rim corner.
    mesh->_setBounds(box, false);
    mesh->_setBoundingSphereRadius((box.getMaximum() - box.getMinimum()).length() / 2);
    sub->setMaterialName("Sondravela/floor", Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    mesh->load();

    Ogre::Entity* floor = mSceneMgr->createEntity("SdvFloorEnt", "SdvFloor.mesh");
    Ogre::SceneNode* node = mSceneMgr->getRootSceneNode()->createChildSceneNode("SdvFloorNode", Ogre::Vector3::ZERO,
                                                                                Ogre::Quaternion::IDENTITY);
    node->attachObject(floor);
}

void sdvApp::createGround()
{
    const Ogre::Plane plane(Ogre::Vector3::UNIT_Y, 0);
    // 200 by 200 units in 20 by 20 segments, with the texture repeated 5 times each way, so one
    // repeat covers 40 units. The up vector UNIT_Z must not be parallel to the plane's normal.
    Ogre::MeshManager::getSingleton().createPlane(
        "ground", Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, plane, 200, 200, 20, 20, true, 1, 5, 5,
        Ogre::Vector3::UNIT_Z, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true, true);
    Ogre::Entity* ground = mSceneMgr->createEntity("GroundEntity", "ground");
    ground->setMaterialName("Examples/Rockwall");
    ground->setCastShadows(false);
    groundNode(mSceneMgr, Ogre::Vector3::ZERO)->attachObject(ground);
}

void sdvApp::createEasyGround()
{
    Ogre::Entity* base = mSceneMgr->createEntity("groundbuu", "sdvBasebas.mesh");
    // Query flags are a bit mask: a scene query finds this entity only if its mask includes bit
    // 16. The compass rose carries the same bit.
    base->setQueryFlags(16);
    Ogre::SceneNode* node = groundNode(mSceneMgr, Ogre::Vector3(0, -2, 0));
    node->attachObject(base);
    // The scale belongs to the node, not the mesh, so it stretches whatever else hangs there: the
    // 200 unit plane of createGround would become 5100 units wide. It also multiplies, so a second
    // scaling would add to the first.
    node->scale(25.5f, 1, 25.5f);
}

// Kept as intended: the rose ends hidden.
void sdvApp::createCuatroVientos()
{
    Ogre::Entity* rose = mSceneMgr->createEntity("cuatrovientos", "cuatrovientos.mesh");
    rose->setQueryFlags(16);
    Ogre::SceneNode* parent = mSceneMgr->getRootSceneNode()->createChildSceneNode(
        "cuatrovientosNodeParent", Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    Ogre::SceneNode* node =
        parent->createChildSceneNode("cuatrovientosNode", Ogre::Vector3(4, 1, 2), Ogre::Quaternion::IDENTITY);
    node->attachObject(rose);
    node->scale(0.5f, 0.5f, 0.5f);
    // Both turns are in the node's own axes, so the second one is about a z axis already swung by
    // the first; exchanging them gives another orientation.
    node->rotate(Ogre::Vector3(0, -1, 0), Ogre::Degree(90), Ogre::Node::TS_LOCAL);
    node->rotate(Ogre::Vector3(0, 0, 1), Ogre::Degree(-90), Ogre::Node::TS_LOCAL);
    // Hiding acts on the objects attached at this moment, so it has to follow attachObject.
    node->setVisible(false, true);
}

void sdvApp::createSky()
{
    mSceneMgr->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1));
    mSceneMgr->setShadowTechnique(Ogre::SHADOWTYPE_TEXTURE_MODULATIVE);
    kit::skyBox(mSceneMgr, "Sondravela/psky", 10000, "the sky");
    // Linear fog ignores the density argument, here 0. It starts at distance 10 and is complete at
    // 5000, so at 2505 half of the colour is fog.
    mSceneMgr->setFog(Ogre::FOG_LINEAR, Ogre::ColourValue(0.9f, 0.9f, 0.9f, 1), 0, 10, 5000);
    createMainLight(mSceneMgr);
}

void sdvApp::createSceneOld() { std::printf("Mom, mom, mom, mommy, mommy..."); }
