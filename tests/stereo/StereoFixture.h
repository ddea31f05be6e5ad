#pragma once
// The stereo manager on the headless engine: a render system that draws
// nothing, render targets of the test's own that remember their listeners,
// one camera on a scene node, and a manager whose inner state the tests read.

#include "FakeRenderSystem.h"
#include "HeadlessEngine.h"
#include "stereo/StereoManager.h"

#include <OgreRenderTarget.h>

#include <algorithm>
#include <memory>
#include <vector>

class RecordingTarget : public Ogre::RenderTarget {
public:
    explicit RecordingTarget(const Ogre::String& name, unsigned width = 200, unsigned height = 100)
    {
        mName = name;
        mWidth = width;
        mHeight = height;
    }
    void copyContentsToMemory(const Ogre::Box&, const Ogre::PixelBox&, FrameBuffer) override {}
    bool requiresTextureFlipping() const override { return false; }
    void addListener(Ogre::RenderTargetListener* l) override
    {
        Ogre::RenderTarget::addListener(l);
        listeners.push_back(l);
    }
    void removeListener(Ogre::RenderTargetListener* l) override
    {
        Ogre::RenderTarget::removeListener(l);
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
    }
    bool has(const Ogre::RenderTargetListener* l) const
    {
        return std::find(listeners.begin(), listeners.end(), l) != listeners.end();
    }

    std::vector<Ogre::RenderTargetListener*> listeners;
};

// The manager with its inner state in reach.
class StereoAccess : public Ogre::StereoManager {
public:
    using StereoManager::availableModes;
    using StereoManager::camera;
    using StereoManager::compositorInstance;
    using StereoManager::debugPlane;
    using StereoManager::debugPlaneNode;
    using StereoManager::deviceLostListener;
    using StereoManager::eyesInverted;
    using StereoManager::focalPlaneFixed;
    using StereoManager::init;
    using StereoManager::leftCameraListener;
    using StereoManager::leftDebugMaterial;
    using StereoManager::leftViewport;
    using StereoManager::renderTargetDependencies;
    using StereoManager::rightCameraListener;
    using StereoManager::rightDebugMaterial;
    using StereoManager::rightViewport;
    using StereoManager::screenWidth;
    using StereoManager::stereoMode;
    using StereoManager::updateCamera;
};

class StereoTest : public HeadlessEngineTest {
protected:
    StereoTest();
    ~StereoTest() override;

    // Raises the viewport's update events on the listener, as its target would.
    static void pre(Ogre::RenderTargetListener& l, Ogre::Viewport* vp) { l.preViewportUpdate({vp}); }
    static void post(Ogre::RenderTargetListener& l, Ogre::Viewport* vp) { l.postViewportUpdate({vp}); }

    FakeRenderSystem renderSystem;
    std::unique_ptr<RecordingTarget> leftTarget, rightTarget, otherTarget;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* cameraNode = nullptr;
    Ogre::Viewport* leftVp = nullptr;
    Ogre::Viewport* rightVp = nullptr;
    std::unique_ptr<StereoAccess> stereo;
};
