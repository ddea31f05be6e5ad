#pragma once
// The main camera hangs from a scene node of its own; these place, aim, turn
// and move it through that node as the camera's own calls would (yaw about
// the fixed vertical axis, pitch about the camera's own x axis). A camera
// without a node is left alone.

#include <OgreMath.h>
#include <OgreVector.h>

#include <utility>

namespace Ogre {
class Camera;
}

void placeCamera(Ogre::Camera* camera, const Ogre::Vector3& position);
void aimCamera(Ogre::Camera* camera, const Ogre::Vector3& target);
// Position, then look at the target.
void placeCamera(Ogre::Camera* camera, const std::pair<Ogre::Vector3, Ogre::Vector3>& pose);
void yawCamera(Ogre::Camera* camera, const Ogre::Radian& angle);
void pitchCamera(Ogre::Camera* camera, const Ogre::Radian& angle);
// Moves by v in the camera's own axes.
void moveCameraRelative(Ogre::Camera* camera, const Ogre::Vector3& v);
