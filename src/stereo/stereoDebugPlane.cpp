// The plane that shows the focal plane: as large as the camera's view at the
// focal distance, one material per eye.

#include "stereo/StereoManager.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cmath>

namespace Ogre {

namespace {
const char* const kPlaneMesh = "Stereo/Plane";
// Entity and node names must be unique within a scene manager, so a second stereo manager cannot
// add its plane to the same scene; the engine throws.
const char* const kPlaneEntity = "Stereo/DebugPlane";
const char* const kPlaneNode = "Stereo/DebugPlaneNode";
const char* const kDefaultMaterial = "Stereo/Wireframe";
}

void StereoManager::createDebugPlane(SceneManager* sceneManager, const String& leftMaterial,
                                     const String& rightMaterial)
{
    if (debugPlane)
        return;
    debugSceneManager = sceneManager;

    // A plane mesh left by an earlier manager is used as it is.
    MeshManager& meshes = MeshManager::getSingleton();
    const String& group = ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    // Remembered so that a failure below removes the mesh only if this call made it.
    const bool madeMesh = !meshes.resourceExists(kPlaneMesh, group);
    if (madeMesh) {
        // The plane is one unit wide and high, so the node's scale is its size. It faces +Z,
        // towards a camera that looks along its own -Z.
        Plane plane(Vector3::UNIT_Z, 0);
        meshes.createPlane(kPlaneMesh, group, plane, 1, 1, 10, 10, true, 1, 1, 1, Vector3::UNIT_Y,
                           HardwareBuffer::HBU_STATIC_WRITE_ONLY, HardwareBuffer::HBU_STATIC_WRITE_ONLY, true,
                           true);
    }

    Entity* entity = nullptr;
    try {
        entity = sceneManager->createEntity(kPlaneEntity, kPlaneMesh);
        SceneNode* node =
            sceneManager->getRootSceneNode()->createChildSceneNode(kPlaneNode, Vector3::ZERO, Quaternion::IDENTITY);
        node->attachObject(entity);
        // The members are set only after every step has worked, so after a failure debugPlane is
        // still null and the call can be repeated.
        debugPlane = entity;
        debugPlaneNode = node;
    } catch (...) {
        if (entity)
            sceneManager->destroyEntity(entity);
        if (madeMesh)
            meshes.remove(kPlaneMesh, group);
        throw;
    }
    leftDebugMaterial = leftMaterial.empty() ? String(kDefaultMaterial) : leftMaterial;
    rightDebugMaterial = rightMaterial.empty() ? String(kDefaultMaterial) : rightMaterial;

    enableDebugPlane(true);
    // Without a camera this returns at once, and the plane stays unscaled at the origin until a
    // later update.
    updateDebugPlane();
}

void StereoManager::destroyDebugPlane()
{
    if (!debugPlane)
        return;
    // Destroying the node detaches the entity, which can then be destroyed by name.
    debugPlaneNode->getParentSceneNode()->removeAndDestroyChild(kPlaneNode);
    debugPlaneNode = nullptr;
    debugSceneManager->destroyEntity(kPlaneEntity);
    debugPlane = nullptr;
    MeshManager::getSingleton().remove(kPlaneMesh, ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

void StereoManager::enableDebugPlane(bool enable)
{
    // Only the visibility changes; a hidden plane keeps its materials and is still moved by
    // updateDebugPlane.
    if (debugPlane)
        debugPlane->setVisible(enable);
}

void StereoManager::toggleDebugPlane()
{
    if (debugPlane)
        debugPlane->setVisible(!debugPlane->isVisible());
}

// Places the plane for the camera's present pose. The plane does not hang from the camera, so this
// has to be called again after the camera moves.
void StereoManager::updateDebugPlane()
{
    if (!debugPlaneNode || !camera)
        return;
    // Infinity cannot be drawn, so the plane goes just inside the far clip distance: 990 for a far
    // distance of 1000.
    const Real distance = focalLengthInfinite ? camera->getFarClipDistance() * 0.99f : focalLength;
    // World values can be used as they are because the node is a child of the root node.
    debugPlaneNode->setPosition(camera->getDerivedPosition() + camera->getDerivedDirection() * distance);
    debugPlaneNode->setOrientation(camera->getDerivedOrientation());
    // A field of view of 90 degrees at distance 10 gives a height of 2 * tan(45°) * 10 = 20, and
    // an aspect ratio of 1.5 then gives a width of 30.
    const Real height = 2.0f * std::tan(camera->getFOVy().valueRadians() / 2.0f) * distance;
    debugPlaneNode->setScale(height * camera->getAspectRatio(), height, 1);
}

void StereoManager::chooseDebugPlaneMaterial(bool isLeftEye)
{
    if (debugPlane)
        debugPlane->setMaterialName(isLeftEye ? leftDebugMaterial : rightDebugMaterial);
}

} // namespace Ogre
