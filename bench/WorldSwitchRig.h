#pragma once
// The in-world listener of the world-switch benchmarks on the headless rig,
// with the staged bundle's media, reaching the start world as the program
// does.

#include "HeadlessRig.h"

#include <OgreFrameListener.h>

#include <cstdlib>
#include <unistd.h>

// Into the staged bundle as the program runs there; false when it is missing.
inline bool enterStagedBundle()
{
    setenv("KLEINWALK_BUNDLE", KW_BUNDLE_DIR, 1);
    return chdir(KW_BUNDLE_DIR "/Contents/MacOS") == 0;
}

inline void worldFrames(sdvListener& listener, int n, float seconds)
{
    Ogre::FrameEvent event;
    event.timeSinceLastEvent = event.timeSinceLastFrame = seconds;
    for (int i = 0; i < n; ++i)
        listener.updateOneFrame(event);
}

// The resource list and the loader, the menu stage's second, and the start
// world's first frames.
inline void reachStartWorld(sdvListener& listener)
{
    worldFrames(listener, 1, 0);
    worldFrames(listener, 4, 0.25f);
    worldFrames(listener, 2, 0.02f);
}
