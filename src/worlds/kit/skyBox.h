#pragma once
// The sky box of a scene, set only when its material exists: this engine
// throws for a missing one. A missing material is named after `who` and the
// sky is left as it was.

#include <string>

namespace Ogre {
class SceneManager;
}

namespace kit {

// True when the sky box was set.
bool skyBox(Ogre::SceneManager* sceneManager, const std::string& material, float distance, const char* who);

} // namespace kit
