#pragma once
// The application: the start-up options listener, the in-world listener and
// the root of the hyperbolic scene (the shape node with the mesh manager).

#include "app/ExampleApplication.h"

namespace Ogre {
class SceneNode;
}
class sdvMeshManager;

class sdvApp : public ExampleApplication {
public:
    sdvApp() = default;
    ~sdvApp() override = default;

protected:
    void createStartupListener() override;
    void createFrameListener() override;
    void createScene() override;

    void createSdvMeshManager();
    void cameraSet();

    sdvMeshManager* mMeshManager = nullptr; // lives until exit
    Ogre::SceneNode* mShapeNode = nullptr;  // "sdvNode", carries every shape
};
