/*
 * Builds just enough of the engine to hold meshes, materials and a scene in memory; the destructor
 * takes it down in an order that its parts depend on.
 */
#include "HeadlessEngine.h"

#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreRoot.h>
#include <OgreTextureManager.h>

HeadlessEngine::HeadlessEngine()
{
    // A log manager made before (the application's own) is used as it is.
    log_ = Ogre::LogManager::getSingletonPtr() ? nullptr : new Ogre::LogManager();
    if (log_)
        log_->createLog("headless.log", true, false, true); // no console, no file
    root_ = new Ogre::Root("", "", "");
    buffers_ = new Ogre::DefaultHardwareBufferManager();
    textures_ = new Ogre::DefaultTextureManager();
    Ogre::MaterialManager::getSingleton().initialise();
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists("Custom"))
        groups.createResourceGroup("Custom", true);
    scene_ = root_->createSceneManager();
}

// Textures go while the root's resource group manager still exists, buffers after the root has
// released its meshes, and the log last, as the others may still write to it.
HeadlessEngine::~HeadlessEngine()
{
    delete textures_;
    delete root_;
    delete buffers_;
    delete log_;
}
