#include "app/ExampleApplication.h"

#include "app/frameLoop.h"
#include "app/pluginList.h"
#include "geometry/printFlushed.h"
#include "platform/bundleFiles.h"
#include "platform/plimoMacBundlePath.h"
#include "platform/xDisplay.h"

#include <Bites/OgreWindowEventUtilities.h>
#include <OgreLogManager.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreTextureManager.h>
#include <OgreTimer.h>
#include <Overlay/OgreOverlaySystem.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The engine side of the frame loops: one root, one window, one listener.
class EngineLoopPort : public FrameLoopPort {
public:
    EngineLoopPort(Ogre::Root& root, Ogre::RenderWindow& window, ExampleFrameListener& listener)
        : root_(root), window_(window), listener_(listener)
    {
    }
    void pumpMessages() override { OgreBites::WindowEventUtilities::messagePump(); }
    std::uint64_t milliseconds() override { return root_.getTimer()->getMilliseconds(); }
    bool windowClosed() override { return window_.isClosed(); }
    bool windowActiveAndVisible() override { return window_.isActive() && window_.isVisible(); }
    bool updateListener(const Ogre::FrameEvent& event) override { return listener_.updateOneFrame(event); }
    void renderOneFrame() override { root_.renderOneFrame(); }

private:
    Ogre::Root& root_;
    Ogre::RenderWindow& window_;
    ExampleFrameListener& listener_;
};

} // namespace

ExampleApplication::ExampleApplication()
{
    mResourcePath = macBundlePath_plimo() + "/Contents/MacOS/";
    // Every line of the engine log carries the local time. With no zone
    // named, the C library looks at the zone file again for every line, and a
    // world's teardown writes thousands of them: the system's zone is named
    // once, which gives the same times.
    setenv("TZ", ":/etc/localtime", 0);
    // The log is made here, before the first root, so that the second root
    // appends to it instead of starting it anew.
    mLogManager = new Ogre::LogManager();
    const std::string logPath = mResourcePath + "Ogre.log";
    mLogManager->createLog(logPath, true, false, false);
    // The engine goes on without its file when it cannot make it (a
    // read-only bundle): the user is told once.
    if (const std::string reason = unwritableFileReason(logPath, "the engine log"); !reason.empty())
        std::fprintf(stderr, "KleinWalk: %s: the run goes on without it\n", reason.c_str());
}

ExampleApplication::~ExampleApplication()
{
    delete mFrameListener;
    deleteRoot();
    delete mLogManager;
}

void ExampleApplication::createRoot()
{
    // No configuration file; the bundle's plugin list is loaded once the root stands.
    mRoot = new Ogre::Root("", "", mResourcePath + "Ogre.log");
    loadPluginList(*mRoot, macBundlePath_plimo() + "/Contents/MacOS/plugins.cfg");
    // Overlays are a component of their own, one per root, made before any
    // resource group is initialised.
    mOverlaySystem = new Ogre::OverlaySystem();
}

void ExampleApplication::deleteRoot()
{
    for (Ogre::RenderWindow* window : mPumpedWindows)
        OgreBites::WindowEventUtilities::_removeRenderWindow(window);
    mPumpedWindows.clear();
    delete mOverlaySystem;
    mOverlaySystem = nullptr;
    delete mRoot;
    mRoot = nullptr;
}

bool ExampleApplication::StartupSetup() { return setupPhase(kStartupPhase); }

bool ExampleApplication::setup() { return setupPhase(kMainPhase); }

bool ExampleApplication::setupPhase(int phase)
{
    // The render system's plugin opens the display as it is loaded and
    // would end the run with the engine's own words: it is tried first.
    if (const std::string reason = unopenableDisplayReason(); !reason.empty()) {
        std::fflush(stdout);
        std::fprintf(stderr, "KleinWalk: %s\n", reason.c_str());
        return false;
    }
    createRoot();
    setupResources();
    const bool configured = configurePlimo(phase);
    printFlushed("setup01\n");
    if (!configured)
        return false;
    mPumpedWindows.push_back(phase == kStartupPhase ? mWindow2 : mWindow);
    OgreBites::WindowEventUtilities::_addRenderWindow(mPumpedWindows.back());
    printFlushed("setup02\n");
    chooseSceneManager(phase);
    printFlushed("setup03\n");
    createCamera(phase);
    printFlushed("setup04\n");
    createViewports(phase);
    printFlushed("setup05\n");
    Ogre::TextureManager::getSingleton().setDefaultNumMipmaps(5);
    printFlushed("setup06\n");
    createResourceListener();
    printFlushed("setup07\n");
    loadResources();
    printFlushed("setup08\n");
    if (phase == kMainPhase)
        createScene();
    printFlushed("setup09\n");
    if (phase == kStartupPhase)
        createStartupListener();
    else
        createFrameListener();
    printFlushed("setup D0ne\n");
    return true;
}

// Hands the start-up phase back before the second root is made; the engine
// allows one root at a time, and its first GL window cannot be destroyed
// while that root lives on.
void ExampleApplication::releaseStartupPhase()
{
    mFrameListener2->windowClosed(mWindow2); // its devices read the window about to go
    OgreBites::WindowEventUtilities::removeWindowEventListener(mWindow2, mFrameListener2);
    OgreBites::WindowEventUtilities::_removeRenderWindow(mWindow2);
    mPumpedWindows.erase(std::remove(mPumpedWindows.begin(), mPumpedWindows.end(), mWindow2), mPumpedWindows.end());
    mRoot->removeFrameListener(mFrameListener2);
    delete mFrameListener2; // its choices were copied out; its devices went above
    mFrameListener2 = nullptr;
    mSceneMgr2->removeRenderQueueListener(mOverlaySystem);
    delete mOverlaySystem;
    mOverlaySystem = nullptr;
    mRoot->destroyRenderTarget(mWindow2);
    delete mRoot;
    mRoot = nullptr;
    mWindow2 = nullptr;
    mCamera2 = nullptr;
    mSceneMgr2 = nullptr;
}

bool ExampleApplication::go()
{
    if (!StartupSetup())
        return false;
    EngineLoopPort startupPort(*mRoot, *mWindow2, *mFrameListener2);
    const LoopResult startup = runStartupLoop(startupPort);
    if (startup.end == LoopEnd::WindowClosed)
        return true; // the user closed the start-up window: the run ends there

    mVideoMode = mFrameListener2->chosenResolution;
    mFsaa = mFrameListener2->chosenQuality;
    mFullScreen = mFrameListener2->chosenFullScreen;

    std::printf("\nAbout to Destroy mWindow2");
    releaseStartupPhase();
    std::printf("\nmWindow2 Destroyed");

    if (!setup())
        return false;
    EngineLoopPort mainPort(*mRoot, *mWindow, *mFrameListener);
    runMainLoop(mainPort, startup.lastPassTime);
    destroyScene();
    return true;
}
