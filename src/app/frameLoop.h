#pragma once
// The two frame loops of the application. They talk to the engine through a
// small port, so their timing and their end can be driven by a fake clock
// and window.

#include <OgreFrameListener.h>

#include <cstdint>

class FrameLoopPort {
public:
    virtual ~FrameLoopPort() = default;
    virtual void pumpMessages() = 0;
    virtual std::uint64_t milliseconds() = 0; // the current root's timer
    virtual bool windowClosed() = 0;
    virtual bool windowActiveAndVisible() = 0;
    virtual bool updateListener(const Ogre::FrameEvent& event) = 0;
    virtual void renderOneFrame() = 0;
};

enum class LoopEnd {
    ListenerDone, // the listener returned false
    WindowClosed, // the window went away before that
};

struct LoopResult {
    LoopEnd end;
    float lastPassTime; // seconds the last pass took, handed to the next loop
};

// A frame event carrying dt in both of its time fields.
Ogre::FrameEvent frameEventFor(float dt);

// Seconds between two readings of the millisecond timer. The readings are
// subtracted as integers first so that long runs keep their precision.
float secondsBetween(std::uint64_t start, std::uint64_t end);

// Start-up loop: pump, call the listener with the previous pass's time (0 on
// the first pass), render, also on the pass whose call returned false.
LoopResult runStartupLoop(FrameLoopPort& port);

// Main loop: pump and, while the window is active and visible, call the
// listener and render; the time is measured on every pass. The first pass
// receives firstPassTime, the last time of the start-up loop.
LoopResult runMainLoop(FrameLoopPort& port, float firstPassTime);
