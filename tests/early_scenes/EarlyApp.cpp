/*
 * Gives the application's base class a scene that the caller owns, in place of one it would set up
 * itself. The object comes from make, attach then fills the inherited scene pointers, and detach
 * empties them again while the scene manager still exists. The media loader does not touch the
 * object: it works on the engine's global resource groups, so the engine must be running first.
 */
#include "EarlyApp.h"

#include "geometry/sdvMainGlobals.h"
#include "shapes/sdvMeshManager.h"
#include "shapes/sdvShape.h"

#include <OgreCamera.h>
#include <OgreException.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

std::unique_ptr<EarlyApp> EarlyApp::make(const std::string& logBundle, const std::string& mediaBundle)
{
    std::filesystem::create_directories(logBundle + "/Contents/MacOS");
    setenv("KLEINWALK_BUNDLE", logBundle.c_str(), 1);
    // The constructor runs while the variable names the log bundle, so the order of the two setenv
    // calls matters. It is private, which rules out std::make_unique.
    std::unique_ptr<EarlyApp> app(new EarlyApp());
    setenv("KLEINWALK_BUNDLE", mediaBundle.c_str(), 1);
    return app;
}

void EarlyApp::attach(Ogre::SceneManager* sceneManager, Ogre::Camera* camera)
{
    mSceneMgr = sceneManager;
    createSdvMeshManager();
    if (camera) {
        mCamera = camera;
        // A camera that already hangs on a node stays there, as the engine refuses to attach an
        // object twice.
        if (!camera->getParentSceneNode())
            sceneManager->getRootSceneNode()->createChildSceneNode()->attachObject(camera);
        cameraSet();
    }
}

void EarlyApp::detach()
{
    // Makes a second call, or a call without attach, do nothing.
    if (!mMeshManager)
        return;
    mMeshManager->destroyAll(mSceneMgr);
    // Another manager may have been registered since, and its pointer must survive this.
    if (sdvMainGlobals::Instance()->meshManager == mMeshManager)
        sdvMainGlobals::Instance()->meshManager = nullptr;
    delete mMeshManager;
    mMeshManager = nullptr;
    mShapeNode = nullptr;
    mSceneMgr = nullptr;
    mCamera = nullptr;
}

bool loadBundleMedia(const std::string& mediaBundle)
{
    const std::string macOS = mediaBundle + "/Contents/MacOS/";
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    try {
        // A global group, as the program's resource list makes it: names
        // asked for in the default group are found there too.
        if (!groups.resourceGroupExists("SONDRAVELARES"))
            groups.createResourceGroup("SONDRAVELARES", true);
        for (const char* folder : {"mediaSondravela/materials", "mediaSondravela/textures", "mediaSondravela/models"})
            groups.addResourceLocation(macOS + folder, "FileSystem", "SONDRAVELARES");
        // Comes after the locations, because initialising parses the scripts found in the folders
        // known by then.
        groups.initialiseResourceGroup("SONDRAVELARES");
    } catch (const Ogre::Exception& e) {
        std::fprintf(stderr, "the bundle's media could not be loaded: %s\n", e.getFullDescription().c_str());
        return false;
    }
    return true;
}
