// Opens one engine window on the current display, clears it to a known
// colour and keeps rendering until killed or the given seconds pass. Used by
// the harness's smoke test to prove that GL windows work under Xvfb.

#include "ProbeWindow.h"

#include <Ogre.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    try {
        ProbeWindow probe("KleinWalk probe", 320, 240, "window open", seconds);
        Ogre::SceneManager* scene = probe.root().createSceneManager();
        Ogre::Camera* camera = scene->createCamera("probe");
        Ogre::Viewport* vp = probe.window()->addViewport(camera);
        vp->setBackgroundColour(Ogre::ColourValue(0.8f, 0.2f, 0.1f));
        while (probe.nextFrame())
            probe.render();
    } catch (const std::exception& e) {
        std::cerr << "probe failed: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
