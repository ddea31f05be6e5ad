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

LoopResult runStartupLoop(FrameLoopPort& port)
{
    float dt = 0;
    bool goOn = true;
    while (goOn) {
        port.pumpMessages();
        // Closing the window before Enter ends the run; its input devices
        // went with it, so the listener is not called again.
        if (port.windowClosed())
            return {LoopEnd::WindowClosed, dt};
        const std::uint64_t t0 = port.milliseconds();
        goOn = port.updateListener(frameEventFor(dt));
        port.renderOneFrame();
        dt = secondsBetween(t0, port.milliseconds());
    }
    return {LoopEnd::ListenerDone, dt};
}

LoopResult runMainLoop(FrameLoopPort& port, float firstPassTime)
{
    float dt = firstPassTime;
    bool goOn = true;
    while (goOn) {
        port.pumpMessages();
        if (port.windowClosed())
            return {LoopEnd::WindowClosed, dt};
        const std::uint64_t t0 = port.milliseconds();
        if (port.windowActiveAndVisible()) {
            std::printf("\nREND a");
            goOn = port.updateListener(frameEventFor(dt));
            port.renderOneFrame();
        }
        dt = secondsBetween(t0, port.milliseconds());
    }
    return {LoopEnd::ListenerDone, dt};
}
