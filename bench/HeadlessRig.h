#pragma once
// What a benchmark needs to run the in-world listener on the headless engine:
// the engine with its overlay system, a 1024 x 768 stand-in window, fake
// input devices, the mesh manager's node and the player camera. The mesh
// manager is the caller's to delete, before the rig goes.

#include "FakeDevices.h"
#include "HeadlessEngine.h"

#include "runtime/sdvListener.h"
#include "shapes/sdvMeshManager.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreOverlaySystem.h>

#include <memory>

struct HeadlessRig {
    HeadlessEngine engine;
    std::unique_ptr<Ogre::OverlaySystem> overlays = std::make_unique<Ogre::OverlaySystem>();
    Journal journal;
    FakeRenderWindow window{1024, 768};
    FakeKeyboard keyboard{journal};
    FakeMouse mouse{journal};
    FakeJoyStick joystick{journal};
    Ogre::SceneManager* scene = engine.sceneManager();
    sdvMeshManager* meshManager = new sdvMeshManager(scene->getRootSceneNode()->createChildSceneNode("sdvNode"));
    Ogre::Camera* camera = makeCamera(scene);

    InputDevices devices() { return InputDevices{&keyboard, &mouse, &joystick}; }

private:
    static Ogre::Camera* makeCamera(Ogre::SceneManager* scene)
    {
        Ogre::Camera* camera = scene->createCamera("PlayerCam");
        scene->getRootSceneNode()->createChildSceneNode("PlayerCamNode")->attachObject(camera);
        return camera;
    }
};
