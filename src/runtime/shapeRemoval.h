#pragma once
// Removing one shape's engine objects: its node and entity once, then its
// mesh when the engine still holds it in "Custom".

namespace Ogre {
class SceneManager;
}
class sdvShape;

void removeShapeEngineObjects(sdvShape& shape, Ogre::SceneManager* sceneManager);
