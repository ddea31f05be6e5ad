// Opens one engine window on the current display, clears it to a known
// colour and keeps rendering until killed or the given seconds pass. Used by
// the harness's smoke test to prove that GL windows work under Xvfb.

#include <Bites/OgreWindowEventUtilities.h>
#include <Ogre.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    try {
        auto* log = new Ogre::LogManager();
        log->createLog("probe.log", true, false, true);
        Ogre::Root root("", "", "");
        root.loadPlugin(KW_OGRE_PLUGIN_DIR "/RenderSystem_GL");
        Ogre::RenderSystem* rs = root.getRenderSystemByName("OpenGL Rendering Subsystem");
        if (!rs) {
            std::cerr << "no OpenGL render system\n";
            return 1;
        }
        root.setRenderSystem(rs);
        root.initialise(false);
        Ogre::RenderWindow* window = root.createRenderWindow("KleinWalk probe", 320, 240, false);
        OgreBites::WindowEventUtilities::_addRenderWindow(window);
        Ogre::SceneManager* scene = root.createSceneManager();
        Ogre::Camera* camera = scene->createCamera("probe");
        Ogre::Viewport* vp = window->addViewport(camera);
        vp->setBackgroundColour(Ogre::ColourValue(0.8f, 0.2f, 0.1f));
        const auto start = std::chrono::steady_clock::now();
        bool announced = false;
        while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
            OgreBites::WindowEventUtilities::messagePump();
            if (window->isClosed())
                break;
            root.renderOneFrame();
            if (!announced) {
                std::printf("window open %u %u\n", window->getWidth(), window->getHeight());
                std::fflush(stdout);
                announced = true;
            }
        }
        OgreBites::WindowEventUtilities::_removeRenderWindow(window);
    } catch (const std::exception& e) {
        std::cerr << "probe failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
