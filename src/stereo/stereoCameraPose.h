#pragma once
// Where the stereo camera stands, whether it hangs from a scene node (then
// the node carries its position) or stands on its own.

#include <OgreVector.h>

namespace Ogre {
class Camera;
}

namespace stereo {

// The camera's position: its node's, in the node's parent space, or its own.
Ogre::Vector3 cameraPosition(const Ogre::Camera* camera);
void setCameraPosition(Ogre::Camera* camera, const Ogre::Vector3& position);
// Moves the camera by a vector given in world axes.
void moveCameraInWorld(Ogre::Camera* camera, const Ogre::Vector3& offset);
// Moves the camera by a vector given in the camera's own axes.
void moveCameraRelative(Ogre::Camera* camera, const Ogre::Vector3& offset);

} // namespace stereo
