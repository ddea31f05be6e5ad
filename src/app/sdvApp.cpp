/*
 * Fills in the application's own steps: its two listeners, the scene and the camera's place.
 * createScene makes the shape node and the mesh manager and publishes the manager through
 * sdvMainGlobals. createFrameListener later hands that manager to the listener, so the scene has
 * to be created first.
 */
#include "app/sdvApp.h"

#include "app/plimoStartupListener.h"
#include "app/sceneOptionText.h"
#include "geometry/sdvMainGlobals.h"
#include "runtime/sdvListener.h"
#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <cstdio>

void sdvApp::createStartupListener()
{
    mFrameListener2 = new plimoStartupListener(mWindow2, mCamera2, mSceneMgr2);
    mRoot->addFrameListener(mFrameListener2);
}

void sdvApp::createFrameListener()
{
    mFrameListener = new sdvListener(mWindow, mCamera, mSceneMgr);
    mRoot->addFrameListener(mFrameListener);
    // Before createScene has run, mMeshManager is still null and the listener would be given null.
    mFrameListener->setMeshManager(mMeshManager);
}

void sdvApp::createScene()
{
    mSceneMgr->showBoundingBoxes(false);

    std::printf("\n\n\nOption Keys SceneMgr\n\n");
    Ogre::StringVector keys;
    mSceneMgr->getOptionKeys(keys);
    for (const auto& key : keys) {
        std::printf("%s\n", key.c_str());
        // Zeroed for each key, so an option that writes nothing prints as empty text instead of
        // the previous value.
        char value[kOptionBufferSize] = {};
        mSceneMgr->getOption(key, value);
        std::printf("%s:\n", sceneOptionText(value).c_str());
    }
    std::fflush(stdout);

    createSdvMeshManager();
    cameraSet();
}

void sdvApp::createSdvMeshManager()
{
    mShapeNode = mSceneMgr->getRootSceneNode()->createChildSceneNode("sdvNode", Ogre::Vector3::ZERO,
                                                                     Ogre::Quaternion::IDENTITY);
    mMeshManager = new sdvMeshManager(mShapeNode);
    sdvMainGlobals::Instance()->meshManager = mMeshManager;
}

// The viewer stays at the origin looking along +x; the world moves around it.
void sdvApp::cameraSet()
{
    // This is the node createCamera attached the camera to; its start position and direction are
    // replaced here, as is the near distance.
    Ogre::SceneNode* node = mCamera->getParentSceneNode();
    node->setPosition(0, 0, 0);
    node->lookAt(Ogre::Vector3(1, 0, 0), Ogre::Node::TS_WORLD);
    mCamera->setFarClipDistance(10000);
    mCamera->setNearClipDistance(0.01f);
}
