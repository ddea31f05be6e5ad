#pragma once
// The program with a probe's own frame listener: Listener is made from the
// window, the camera, the scene manager and the probe's options, and finds
// the shapes through the program's mesh manager. Its frames are the ones the
// window tests drive (ProbeFrames.h), each at least options.frameAtLeast long.

#include "app/sdvApp.h"

#include "ProbeFrames.h"

#include <OgreRoot.h>

template <class Listener, class Options> class ProbeApp : public sdvApp {
public:
    explicit ProbeApp(const Options& options) : options_(options) {}

protected:
    void createFrameListener() override
    {
        mFrameListener =
            new ProbeFrames<Listener>(options_.frameAtLeast, mWindow, mCamera, mSceneMgr, options_);
        mRoot->addFrameListener(mFrameListener);
        mFrameListener->setMeshManager(mMeshManager);
    }

private:
    Options options_;
};
