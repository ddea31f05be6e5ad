#pragma once
// The scene's one spot light "mainlight": grey, white highlights, from
// (-10, 3, 0) along +x, cone 30° inside and 55° outside. A light takes its
// place and direction from a node in this engine ("mainlightNode").

namespace Ogre {
class Light;
class SceneManager;
}

Ogre::Light* createMainLight(Ogre::SceneManager* sceneManager);
