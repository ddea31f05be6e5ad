#pragma once
// The application with its early scene builders reachable on the scene of a
// test's or a probe's own engine: the scene node "sdvNode" and the mesh
// manager made by the application's own step, its camera set by its own step.

#include "app/sdvApp.h"

#include <memory>
#include <string>

namespace Ogre {
class Camera;
class SceneManager;
}

class EarlyApp : public sdvApp {
public:
    // The application writes its log into <logBundle>/Contents/MacOS (made
    // here), never into the staged bundle that window tests read; afterwards
    // the bundle path names mediaBundle, where the program's media lie.
    static std::unique_ptr<EarlyApp> make(const std::string& logBundle, const std::string& mediaBundle);

    // "sdvNode" and the mesh manager on this scene manager; with a camera,
    // the camera at the origin looking along +x.
    void attach(Ogre::SceneManager* sceneManager, Ogre::Camera* camera = nullptr);
    // Removes every shape's engine objects, deletes the shapes and the mesh
    // manager and clears the globals' pointer to it.
    void detach();

    sdvMeshManager* meshManager() const { return mMeshManager; }
    Ogre::SceneNode* shapeNode() const { return mShapeNode; }
    Ogre::SceneManager* sceneManager() const { return mSceneMgr; }
    using sdvApp::earlyScene;

private:
    EarlyApp() = default;
};

// Registers the bundle's world media folders (materials, textures, models) in
// the group "SONDRAVELARES" and initialises it, as the program's resource list
// does. False, with the reason on standard error, when the engine refuses.
bool loadBundleMedia(const std::string& mediaBundle);
