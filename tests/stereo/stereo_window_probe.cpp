// One camera in stereo in a real window: a white board on the left of the
// view that only the left eye's mask lets through (flag 1) and one on the
// right that only the right eye's does (flag 2), on black, at the focal
// distance. Usage: stereo_window_probe <mode name | MISSING_MATERIAL> [seconds]
// Prints what init did, then "stereo probe ready <width> <height>" after the
// first frame; runs until killed or the seconds pass.

#include "ProbeWindow.h"
#include "stereo/StereoManager.h"

#include <Ogre.h>
#include <OgreCompositorInstance.h>
#include <OgreCompositorManager.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// The manager with the device-restore event and its eye targets in reach.
class ProbeStereo : public Ogre::StereoManager {
public:
    // Hands the event straight to the manager's own listener, so its restore handling runs though
    // no device was lost.
    void restoreDevice() { deviceLostListener.eventOccurred("DeviceRestored", nullptr); }
    bool eyesOnCompositorTargets() const
    {
        // The null tests come first, so a manager without a compositor or a viewport gives false.
        // The targets are looked up by name at each call, not kept from before a restore.
        return compositorInstance && leftViewport &&
               leftViewport->getTarget() == compositorInstance->getRenderTarget("Stereo/Left") && rightViewport &&
               rightViewport->getTarget() == compositorInstance->getRenderTarget("Stereo/Right");
    }
    StereoMode mode() const { return stereoMode; }
};

// A rectangle 12 units high, 10 in front of a camera at the origin. With a 90 degree field of
// view, half the view's height there is 10 * tan 45 = 10, so the board covers 6 / 10 of it.
void board(Ogre::SceneManager* scene, const char* name, float x0, float x1, Ogre::uint32 flags)
{
    Ogre::ManualObject* quad = scene->createManualObject(name);
    quad->begin("BaseWhiteNoLighting", Ogre::RenderOperation::OT_TRIANGLE_LIST);
    quad->position(x0, -6, -10);
    quad->position(x1, -6, -10);
    quad->position(x1, 6, -10);
    quad->position(x0, 6, -10);
    // The corners run counter-clockwise as the camera sees them, so both triangles face it and are
    // not culled.
    quad->quad(0, 1, 2, 3);
    quad->end();
    // An object is drawn where its flags share a bit with the viewport's mask; 1 and 2 share none.
    quad->setVisibilityFlags(flags);
    scene->getRootSceneNode()->attachObject(quad);
}

void say(const std::string& line)
{
    std::printf("%s\n", line.c_str());
    // Output to a pipe or file is buffered, so without the flush a waiting reader would not see
    // the line yet.
    std::fflush(stdout);
}

} // namespace

// Exits with 2 without a mode name, 1 when an exception reaches the outer handler and 0 otherwise,
// also after an init failure caught by the inner one.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: stereo_window_probe <mode> [seconds]\n";
        return 2;
    }
    const std::string modeName = argv[1];
    // Text that is no number gives 0: the time is then up before the first frame and no ready line
    // appears.
    const double seconds = argc > 2 ? std::atof(argv[2]) : 30.0;
    try {
        ProbeWindow probe("KleinWalk stereo probe", 400, 300, "stereo probe ready", seconds);
        auto& groups = Ogre::ResourceGroupManager::getSingleton();
        groups.addResourceLocation(KW_STEREO_MEDIA, "FileSystem", "Popular");
        groups.initialiseAllResourceGroups();

        Ogre::SceneManager* scene = probe.root().createSceneManager();
        Ogre::Camera* camera = scene->createCamera("stereo probe camera");
        scene->getRootSceneNode()->createChildSceneNode("stereo probe camera node")->attachObject(camera);
        camera->setNearClipDistance(0.1f);
        camera->setFarClipDistance(1000);
        camera->setFOVy(Ogre::Degree(90));
        board(scene, "left eye board", -11, -2, 1);
        board(scene, "right eye board", 2, 11, 2);

        // Declared after probe, so it is destroyed while the window and root still exist.
        ProbeStereo stereo;
        stereo.setVisibilityMask(1, 2);
        Ogre::RenderWindow* window = probe.window();
        if (modeName == "DUALOUTPUT") {
            Ogre::Viewport* left = window->addViewport(camera, 0, 0, 0, 0.5f, 1);
            Ogre::Viewport* right = window->addViewport(camera, 1, 0.5f, 0, 0.5f, 1);
            left->setBackgroundColour(Ogre::ColourValue::Black);
            right->setBackgroundColour(Ogre::ColourValue::Black);
            // Each eye has 200 by 300 pixels: the half width seen at distance 10 is 10 * 200 / 300
            // = 6.7, so boards reaching out to 11 are cut at the edge.
            camera->setAspectRatio(200.0f / 300.0f);
            stereo.init(left, right, Ogre::StereoManager::DUALOUTPUT);
        } else {
            Ogre::Viewport* vp = window->addViewport(camera);
            vp->setBackgroundColour(Ogre::ColourValue::Black);
            // Here the half width is 10 * 400 / 300 = 13.3, and both boards fit whole.
            camera->setAspectRatio(400.0f / 300.0f);
            // Stays NONE for a name that is not in the table; the restore step below is then
            // skipped.
            Ogre::StereoManager::StereoMode mode = Ogre::StereoManager::NONE;
            const std::pair<const char*, Ogre::StereoManager::StereoMode> modes[] = {
                {"ANAGLYPH_RED_CYAN", Ogre::StereoManager::ANAGLYPH_RED_CYAN},
                {"ANAGLYPH_YELLOW_BLUE", Ogre::StereoManager::ANAGLYPH_YELLOW_BLUE},
                {"INTERLACED_VERTICAL", Ogre::StereoManager::INTERLACED_VERTICAL},
                {"INTERLACED_HORIZONTAL", Ogre::StereoManager::INTERLACED_HORIZONTAL},
                {"INTERLACED_CHECKBOARD", Ogre::StereoManager::INTERLACED_CHECKBOARD},
                {"MISSING_MATERIAL", Ogre::StereoManager::INTERLACED_CHECKBOARD},
            };
            for (const auto& m : modes)
                if (modeName == m.first)
                    mode = m.second;
            // Comes after the groups are initialised, which parses the material scripts, and
            // before init, which must run without this material.
            if (modeName == "MISSING_MATERIAL")
                Ogre::MaterialManager::getSingleton().remove("Stereo/CheckboardInterlace", "Popular");
            try {
                stereo.init(vp, nullptr, mode);
            } catch (const Ogre::InternalErrorException& e) {
                say("init failed: " + e.getDescription());
                say(std::string("mode after failure: ") + (stereo.mode() == Ogre::StereoManager::NONE ? "NONE" : "set"));
                say(std::string("compositor chain: ") +
                    (Ogre::CompositorManager::getSingleton().hasCompositorChain(vp) ? "yes" : "no"));
            }
            if (stereo.mode() != Ogre::StereoManager::NONE) {
                stereo.restoreDevice();
                say(std::string("after device restore, eyes on the compositor's targets: ") +
                    (stereo.eyesOnCompositorTargets() ? "yes" : "no"));
            }
        }
        while (probe.nextFrame())
            probe.render();
    } catch (const std::exception& e) {
        std::cerr << "stereo probe failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
