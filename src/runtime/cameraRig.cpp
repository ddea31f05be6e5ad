/*
 * Every change goes to the camera's parent scene node, which rig looks up anew on each call and
 * which may be null.
 */
#include "runtime/cameraRig.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

namespace {
Ogre::SceneNode* rig(Ogre::Camera* camera)
{
    return camera ? camera->getParentSceneNode() : nullptr;
}
}

void placeCamera(Ogre::Camera* camera, const Ogre::Vector3& position)
{
    if (Ogre::SceneNode* node = rig(camera))
        node->setPosition(position);
}

void aimCamera(Ogre::Camera* camera, const Ogre::Vector3& target)
{
    Ogre::SceneNode* node = rig(camera);
    if (!node)
        return;
    // Must come before lookAt: with the yaw axis fixed the node keeps its horizon level, where a
    // free turn could leave it rolled.
    node->setFixedYawAxis(true);
    node->lookAt(target, Ogre::Node::TS_WORLD);
}

void placeCamera(Ogre::Camera* camera, const std::pair<Ogre::Vector3, Ogre::Vector3>& pose)
{
    // The aim is worked out from the node's position, so the position has to be set first.
    placeCamera(camera, pose.first);
    aimCamera(camera, pose.second);
}

void yawCamera(Ogre::Camera* camera, const Ogre::Radian& angle)
{
    // Yaw in the parent's space keeps turns level even when the camera is pitched.
    if (Ogre::SceneNode* node = rig(camera))
        node->yaw(angle, Ogre::Node::TS_PARENT);
}

void pitchCamera(Ogre::Camera* camera, const Ogre::Radian& angle)
{
    if (Ogre::SceneNode* node = rig(camera))
        node->pitch(angle, Ogre::Node::TS_LOCAL);
}

void moveCameraRelative(Ogre::Camera* camera, const Ogre::Vector3& v)
{
    if (Ogre::SceneNode* node = rig(camera))
        node->translate(v, Ogre::Node::TS_LOCAL);
}
