#include "app/frameLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A scripted window and clock: pass i takes durations[i] ms between the
// reading after the pump and the one after rendering.
class FakePort : public FrameLoopPort {
public:
    std::vector<unsigned> durations;        // ms per pass
    std::vector<bool> active;               // per pass; missing means active
    std::function<bool(int pass)> listener; // result per call
    int closeAtPass = -1;                   // window closed from this pass on

    std::vector<float> received;     // dt of every listener call
    std::vector<float> receivedLast; // timeSinceLastEvent of every call
    std::vector<int> calledOnPass;
    int renders = 0;
    int pass = -1;

    void pumpMessages() override { ++pass; readings = 0; }
    std::uint64_t milliseconds() override
    {
        // First reading of a pass: now; second: now plus its duration.
        if (readings++ == 0)
            return clock;
        clock += durations.at(static_cast<std::size_t>(pass));
        return clock;
    }
    bool windowClosed() override { return closeAtPass >= 0 && pass >= closeAtPass; }
    bool windowActiveAndVisible() override
    {
        return static_cast<std::size_t>(pass) >= active.size() || active[static_cast<std::size_t>(pass)];
    }
    bool updateListener(const Ogre::FrameEvent& e) override
    {
        received.push_back(e.timeSinceLastFrame);
        receivedLast.push_back(e.timeSinceLastEvent);
        calledOnPass.push_back(pass);
        return listener(pass);
    }
    void renderOneFrame() override { ++renders; }

    std::uint64_t clock = 1000;
    int readings = 0;
};

} // namespace

TEST(StartupLoop, FirstCallGetsZeroAndTheFalsePassStillRenders)
{
    FakePort port;
    port.durations = {16, 20, 33};
    port.listener = [](int pass) { return pass < 2; };
    const LoopResult r = runStartupLoop(port);
    EXPECT_EQ(r.end, LoopEnd::ListenerDone);
    EXPECT_EQ(port.received, (std::vector<float>{0.0f, 0.016f, 0.020f}));
    EXPECT_EQ(port.receivedLast, port.received);
    EXPECT_EQ(port.renders, 3);
    EXPECT_FLOAT_EQ(r.lastPassTime, 0.033f);
}

TEST(StartupLoop, EnterOnFirstPassEndsAfterOneRenderedFrame)
{
    FakePort port;
    port.durations = {7};
    port.listener = [](int) { return false; };
    const LoopResult r = runStartupLoop(port);
    EXPECT_EQ(port.received, std::vector<float>{0.0f});
    EXPECT_EQ(port.renders, 1);
    EXPECT_FLOAT_EQ(r.lastPassTime, 0.007f);
}

TEST(StartupLoop, ClosedWindowEndsTheRunWithoutCallingTheListener)
{
    FakePort port;
    port.durations = {10, 10, 10};
    port.listener = [](int) { return true; };
    port.closeAtPass = 2;
    const LoopResult r = runStartupLoop(port);
    EXPECT_EQ(r.end, LoopEnd::WindowClosed);
    EXPECT_EQ(port.calledOnPass, (std::vector<int>{0, 1}));
    EXPECT_EQ(port.renders, 2);
}

TEST(MainLoop, FirstPassGetsTheLastStartupTimeAndInactivePassesAreMeasuredOnly)
{
    FakePort port;
    port.durations = {40, 5, 6, 30, 12};
    port.active = {true, false, false, true, true};
    port.listener = [](int pass) { return pass < 4; };
    const LoopResult r = runMainLoop(port, 0.25f);
    EXPECT_EQ(r.end, LoopEnd::ListenerDone);
    EXPECT_EQ(port.calledOnPass, (std::vector<int>{0, 3, 4}));
    // After an inactive spell the listener gets the short time of the last empty pass.
    EXPECT_EQ(port.received, (std::vector<float>{0.25f, 0.006f, 0.030f}));
    EXPECT_EQ(port.renders, 3);
}

TEST(MainLoop, ClosedWindowEndsTheLoopAsIfTheListenerHadStopped)
{
    FakePort port;
    port.durations = {10, 10, 10, 10};
    port.active = {false, false, false, false};
    port.listener = [](int) { return true; };
    port.closeAtPass = 3;
    const LoopResult r = runMainLoop(port, 0);
    EXPECT_EQ(r.end, LoopEnd::WindowClosed);
    EXPECT_TRUE(port.calledOnPass.empty());
    EXPECT_EQ(port.renders, 0);
}

TEST(FrameTime, KeepsMillisecondPrecisionAfterLongRuns)
{
    // About 4.7 h and 50 days of uptime: a float of the raw reading cannot
    // tell a 1 ms pass from none; the integer difference can.
    for (std::uint64_t start : {std::uint64_t{17'000'000}, std::uint64_t{4'320'000'000}})
        EXPECT_FLOAT_EQ(secondsBetween(start, start + 1), 0.001f) << start;
    EXPECT_FLOAT_EQ(secondsBetween(500, 500), 0.0f);
}
