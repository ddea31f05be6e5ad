/*
 * Sets a scene's sky box after looking its material up in every resource group, so that a wrong
 * name costs one console line and a false result instead of an exception.
 */
#include "worlds/kit/skyBox.h"

#include <OgreMaterialManager.h>
#include <OgreQuaternion.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>

#include <cstdio>

namespace kit {

bool skyBox(Ogre::SceneManager* sceneManager, const std::string& material, float distance, const char* who)
{
    if (!Ogre::MaterialManager::getSingleton().resourceExists(
            material, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME)) {
        std::printf("%s: no sky-box material \"%s\": the sky is left as it was\n", who, material.c_str());
        std::fflush(stdout);
        return false;
    }
    // The first true enables the box; the second draws it before the rest of the scene.
    sceneManager->setSkyBox(true, material, distance, true, Ogre::Quaternion::IDENTITY,
                            Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    return true;
}

} // namespace kit
