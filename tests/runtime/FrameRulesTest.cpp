// The small rules of the world frame on plain values.

#include "runtime/frameRules.h"
#include "runtime/overlayTemplates.h"
#include "runtime/sdvListener.h"

#include "../shapes/ProbeShape.h"

#include <gtest/gtest.h>

// The scroll moves against the sign of the step by 0.2 * step * dt, so a step of -1 over 0.1 s
// adds 0.02. A result that reaches 0.125 in size becomes 0: 0.105 + 0.02 wraps, while 0.1 + 0.02 =
// 0.12 stays.
TEST(FloorScroll, StepsScrollTheFloorAndWrapAtAnEighth)
{
    const struct {
        const char* name;
        float scroll;
        long double step;
        float dt;
        float expected;
    } cases[] = {
        {"a step back scrolls forward", 0.0f, -1, 0.1f, 0.02f},
        {"a step forward scrolls back", 0.0f, 1, 0.1f, -0.02f},
        {"no step leaves it", 0.05f, 0, 0.1f, 0.05f},
        {"reaching +0.125 wraps to 0", 0.105f, -1, 0.1f, 0.0f},
        {"reaching -0.125 wraps to 0", -0.105f, 1, 0.1f, 0.0f},
        {"just short of the wrap stays", 0.1f, -1, 0.1f, 0.12f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(floorScrollAfter(c.scroll, c.step, c.dt), c.expected, 1e-6) << c.name;
}

TEST(DialogTimer, RunsOnlyWhilePositiveAndInFramesShorterThanASecond)
{
    const struct {
        const char* name;
        float timer;
        float dt;
        float after;
        // True only for the call that takes a positive timer to zero or below. The next call finds
        // the timer idle, so running out is reported once.
        bool runsOut;
    } cases[] = {
        {"a short frame lowers it", 13, 0.5f, 12.5f, false},
        {"a frame of one second freezes it", 13, 1.0f, 13, false},
        {"a longer frame freezes it", 0.2f, 3.0f, 0.2f, false},
        {"reaching zero runs it out", 0.5f, 0.5f, 0, true},
        {"passing zero runs it out", 0.3f, 0.5f, -0.2f, true},
        {"an idle timer stays idle", -1, 0.5f, -1, false},
        {"a timer at zero is idle", 0, 0.5f, 0, false},
    };
    for (const auto& c : cases) {
        float timer = c.timer;
        EXPECT_EQ(dialogTimerRunsOut(timer, c.dt), c.runsOut) << c.name;
        EXPECT_FLOAT_EQ(timer, c.after) << c.name;
    }
}

TEST(Countdown, LowersWhileNotNegativeSoItStopsJustBelowZero)
{
    // Traces 0.15 to 0.05 to -0.05, where it rests. Unlike dialogTimerRunsOut, for which 0 is
    // idle, countDown still lowers a timer at exactly 0.
    float timer = 0.15f;
    countDown(timer, 0.1f);
    EXPECT_FLOAT_EQ(timer, 0.05f);
    countDown(timer, 0.1f);
    EXPECT_FLOAT_EQ(timer, -0.05f);
    countDown(timer, 0.1f);
    EXPECT_FLOAT_EQ(timer, -0.05f);
    timer = 0;
    countDown(timer, 0.1f);
    EXPECT_FLOAT_EQ(timer, -0.1f);
}

TEST(LoaderAnimation, AdvancesOneFrameAndWrapsAfterTheLast)
{
    EXPECT_EQ(nextLoaderFrame(0, 8), 1);
    EXPECT_EQ(nextLoaderFrame(6, 8), 7);
    EXPECT_EQ(nextLoaderFrame(7, 8), 0);
    EXPECT_EQ(nextLoaderFrame(0, 1), 0) << "a still picture stays on its frame";
    // A frame count of 0 must give frame 0, so the wrap cannot be a bare modulo by the count.
    EXPECT_EQ(nextLoaderFrame(0, 0), 0);
}

TEST(InteractionHint, FirstTextScriptShapeWithinReachHorizontally)
{
    ProbeShape far("far"), near("near"), silent("silent"), second("second");
    far.interactFile = "./sdvScripts/far.txt";
    far.renderPositions = {{5, 0, 0, 1}};
    near.interactFile = "./sdvScripts/near.txt";
    // The first position is about 12.7 away, the second about 2.83 in (x, z), so one position
    // within reach is enough.
    near.renderPositions = {{9, 0, 9, 1}, {2, 50, 2, 1}}; // high above, but near in (x, z)
    silent.renderPositions = {{0.1f, 0, 0, 1}};           // "SDV-NOINTERACTION"
    second.interactFile = "second.txt";
    second.renderPositions = {{0, 0, 1, 1}};
    const long double reach = 15 * 0.24L; // 3.6
    // List order decides, not distance: second is only 1 away but comes after near. silent is
    // closest of all and is skipped for having no text script.
    EXPECT_EQ(shapeToInteractWith({&far, &silent, &near, &second}, reach), &near);
    EXPECT_EQ(shapeToInteractWith({&far, &silent}, reach), nullptr);
    far.renderPositions = {{3.7f, 0, 0, 1}};
    EXPECT_EQ(shapeToInteractWith({&far}, reach), nullptr) << "just beyond the reach";
}

TEST(HeightCaption, MetresWithTheEnginesFloatText)
{
    EXPECT_EQ(heightCaption(1.5f, 1), "1.5 mts");
    EXPECT_EQ(heightCaption(5, 0.2f), "1 mts");
    // The second argument multiplies the height, and the product must print as 0.3 without
    // trailing float digits.
    EXPECT_EQ(heightCaption(1.5f, 0.2f), "0.3 mts");
}
