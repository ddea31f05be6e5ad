#pragma once
// The in-world frame listener of the main window, in its first form: on its
// first frame it loads the world media named by the bundle's resource list
// and puts one small prism in front of the viewer; from then on every frame
// runs the shape pipeline of the mesh manager, and Escape ends the run.

#include "app/ExampleFrameListener.h"

namespace Ogre {
class SceneNode;
}
class sdvMeshManager;

class sdvListener : public ExampleFrameListener {
public:
    enum Mode { kMenuMode = 0, kWorldMode = 1 };

    sdvListener(Ogre::RenderWindow* window, Ogre::Camera* camera, Ogre::SceneManager* sceneManager);
    ~sdvListener() override;

    bool frameRenderingQueued(const Ogre::FrameEvent& evt) override;
    bool processUnbufferedKeyInput(const Ogre::FrameEvent& evt) override;
    void setMeshManager(sdvMeshManager* meshManager) override;
    bool updateOneFrame(const Ogre::FrameEvent& evt) override;

    // Reads resources.cfg of the bundle and initialises "SONDRAVELARES" and "Custom".
    void setupSdvResources();

    int mode = kMenuMode;
    sdvMeshManager* meshManager = nullptr; // not owned
    Ogre::SceneNode* shapeNode = nullptr;  // the mesh manager's node, not owned

private:
    void addPrism();
    bool worldFrame(const Ogre::FrameEvent& evt);
};
