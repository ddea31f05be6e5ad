#pragma once
// The application base: two phases, each with an engine root and a window
// of its own. Phase one shows the start-up options window; its three choices
// then open the main window, whose listener runs until it asks to stop.

#include "app/ExampleFrameListener.h"
#include "app/renderOptions.h"

#include <map>
#include <string>
#include <vector>

namespace Ogre {
class Camera;
class LogManager;
class OverlaySystem;
class RenderWindow;
class Root;
class SceneManager;
}

class ExampleApplication {
public:
    ExampleApplication();
    virtual ~ExampleApplication();
    ExampleApplication(const ExampleApplication&) = delete;
    ExampleApplication& operator=(const ExampleApplication&) = delete;

    // Runs the whole run. False when a phase could not be set up (no usable
    // render system); engine errors leave as exceptions.
    virtual bool go();

protected:
    virtual bool StartupSetup();
    virtual bool setup();
    virtual bool configure();
    virtual bool configurePlimo(int phase);
    virtual void chooseSceneManager(int phase);
    virtual void createCamera(int phase);
    virtual void createStartupListener();
    virtual void createFrameListener();
    virtual void createScene() = 0;
    virtual void destroyScene();
    virtual void createViewports(int phase);
    virtual void setupResources();
    virtual void createResourceListener();
    virtual void loadResources();

    Ogre::Root* mRoot = nullptr;
    Ogre::Camera* mCamera = nullptr;
    Ogre::SceneManager* mSceneMgr = nullptr;
    ExampleFrameListener* mFrameListener = nullptr;
    Ogre::RenderWindow* mWindow = nullptr;
    Ogre::Camera* mCamera2 = nullptr;
    Ogre::SceneManager* mSceneMgr2 = nullptr;
    ExampleFrameListener* mFrameListener2 = nullptr;
    Ogre::RenderWindow* mWindow2 = nullptr;
    std::string mResourcePath;
    std::string mVideoMode;
    std::string mFullScreen;
    std::string mFsaa;
    std::vector<std::string> mConfigNames;
    std::map<std::string, OptionSet> mDirect3DOptionSets;
    std::map<std::string, OptionSet> mOpenGLOptionSets;

private:
    bool setupPhase(int phase);
    void createRoot();
    void applyOptions(Ogre::RenderSystem* renderSystem, const OptionSet& set, bool echo);
    Ogre::RenderWindow* openWindow(Ogre::RenderSystem* renderSystem);
    void releaseStartupPhase();
    void deleteRoot();

    Ogre::LogManager* mLogManager = nullptr;      // one log for both phases
    Ogre::OverlaySystem* mOverlaySystem = nullptr; // one per root
    std::vector<Ogre::RenderWindow*> mPumpedWindows;
};
