#include "stereo/stereoCameraPose.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

// A camera without a node keeps its own position; the engine still offers
// that for cameras standing alone.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace stereo {

Ogre::Vector3 cameraPosition(const Ogre::Camera* camera)
{
    if (const Ogre::SceneNode* node = camera->getParentSceneNode())
        return node->getPosition();
    return camera->getPosition();
}

void setCameraPosition(Ogre::Camera* camera, const Ogre::Vector3& position)
{
    if (Ogre::SceneNode* node = camera->getParentSceneNode())
        node->setPosition(position);
    else
        camera->setPosition(position);
}

void moveCameraInWorld(Ogre::Camera* camera, const Ogre::Vector3& offset)
{
    if (Ogre::SceneNode* node = camera->getParentSceneNode())
        node->translate(offset, Ogre::Node::TS_WORLD);
    else
        camera->move(offset);
}

void moveCameraRelative(Ogre::Camera* camera, const Ogre::Vector3& offset)
{
    moveCameraInWorld(camera, camera->getDerivedOrientation() * offset);
}

} // namespace stereo
