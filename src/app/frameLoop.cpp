#include "app/frameLoop.h"

#include <cstdio>

Ogre::FrameEvent frameEventFor(float dt)
{
    Ogre::FrameEvent event;
    event.timeSinceLastEvent = dt;
    event.timeSinceLastFrame = dt;
    return event;
}

float secondsBetween(std::uint64_t start, std::uint64_t end)
{
    return static_cast<float>(end - start) / 1000.0f;
}

namespace {

// One loop for both phases. The start-up window is served on every pass; the
// main window only while it is active and visible, though every pass is
// timed. A closed window ends the loop before its listener is called again:
// its input devices went with it.
LoopResult runLoop(FrameLoopPort& port, float dt, bool onlyWhileShown)
{
    bool goOn = true;
    while (goOn) {
        port.pumpMessages();
        if (port.windowClosed())
            return {LoopEnd::WindowClosed, dt};
        const std::uint64_t t0 = port.milliseconds();
        if (!onlyWhileShown || port.windowActiveAndVisible()) {
            if (onlyWhileShown)
                std::printf("\nREND a");
            goOn = port.updateListener(frameEventFor(dt));
            port.renderOneFrame();
        }
        dt = secondsBetween(t0, port.milliseconds());
    }
    return {LoopEnd::ListenerDone, dt};
}

} // namespace

LoopResult runStartupLoop(FrameLoopPort& port) { return runLoop(port, 0, false); }

LoopResult runMainLoop(FrameLoopPort& port, float firstPassTime) { return runLoop(port, firstPassTime, true); }
