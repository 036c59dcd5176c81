#include <gtest/gtest.h>

#include "engine/FramePacer.h"
#include "support/FakeClock.h"

namespace {

// Runs n frames of pacing only (no scene) and returns the milliseconds they took.
uint32_t RunFrames(FakeClock& clock, FramePacer& pacer, TimingMode mode, FramePattern pattern,
                   int n, bool active = true) {
    const uint32_t start = clock.Milliseconds();
    for (int i = 0; i < n; ++i) {
        pacer.BeginFrame(mode);
        pacer.WaitForFrameEnd(mode, active);
        pacer.AdvancePattern(pattern);
    }
    return clock.Milliseconds() - start;
}

}  // namespace

TEST(FramePacer, FrameLengthsByModeAndPattern) {
    struct Case {
        TimingMode mode;
        FramePattern pattern;
        int frames;
        uint32_t ms;
    };
    const Case cases[] = {
        {TimingMode::TimeGetTime, FramePattern::Cycle27, 27, 450},
        {TimingMode::TimeGetTime, FramePattern::Cycle27, 54, 900},
        {TimingMode::TimeGetTime, FramePattern::Cycle3, 3, 50},
        {TimingMode::TimeGetTime, FramePattern::Fixed, 10, 160},
        {TimingMode::Sleep, FramePattern::Cycle27, 27, 27 * 16},  // ignores the pattern
    };
    for (const auto& c : cases) {
        FakeClock clock;
        FramePacer pacer(clock, 1000000 / 60);
        EXPECT_EQ(RunFrames(clock, pacer, c.mode, c.pattern, c.frames), c.ms)
            << static_cast<int>(c.mode) << "/" << static_cast<int>(c.pattern);
    }
}

TEST(FramePacer, PerformanceCounterWaitsOneSixtiethOfASecond) {
    FakeClock clock;
    clock.counterStep_ = 10;
    FramePacer pacer(clock, 1000000 / 60);
    pacer.BeginFrame(TimingMode::PerformanceCounter);
    const uint64_t start = clock.micros_;
    pacer.WaitForFrameEnd(TimingMode::PerformanceCounter, true);
    EXPECT_GE(clock.micros_ - start, 16666u);
    EXPECT_LT(clock.micros_ - start, 16666u + 1100u);
}

// A frame that worked before its wait sleeps only the rest of it: the frame still ends on
// its sixtieth of a second, not a whole frame after the work.
TEST(FramePacer, APerformanceCounterFrameWithWorkSleepsOnlyTheRest) {
    for (uint32_t workMs : {0u, 5u, 12u}) {
        SCOPED_TRACE(workMs);
        FakeClock clock;
        clock.nearSleeps_ = true;
        clock.counterStep_ = 10;
        FramePacer pacer(clock, 1000000 / 60);
        pacer.BeginFrame(TimingMode::PerformanceCounter);
        const uint64_t start = clock.micros_;
        clock.Advance(workMs);
        pacer.WaitForFrameEnd(TimingMode::PerformanceCounter, true);
        EXPECT_GE(clock.micros_ - start, 16666u);
        EXPECT_LT(clock.micros_ - start, 16666u + 1100u);
        EXPECT_EQ(clock.nearSleepCount_, 1);
    }
}

TEST(FramePacer, InactiveWindowSleepsOneMillisecondAtATime) {
    FakeClock clock;
    FramePacer pacer(clock, 1000000 / 60);
    EXPECT_EQ(RunFrames(clock, pacer, TimingMode::TimeGetTime, FramePattern::Cycle27, 27, false),
              27u * 16u);
    EXPECT_EQ(clock.sleepOnes_, clock.sleeps_);
    // NoWait refreshes no frame start: one Sleep(1) per inactive frame.
    FakeClock noWait;
    FramePacer idle(noWait, 1000000 / 60);
    noWait.Advance(100);
    RunFrames(noWait, idle, TimingMode::NoWait, FramePattern::Fixed, 5, false);
    EXPECT_EQ(noWait.sleepOnes_, 5);
}

TEST(FramePacer, MillisecondClockWrapIsWaitedOut) {
    FakeClock clock;
    clock.SetMilliseconds(0xFFFFFFFFu - 5);
    FramePacer pacer(clock, 1000000 / 60);
    pacer.BeginFrame(TimingMode::TimeGetTime);
    pacer.WaitForFrameEnd(TimingMode::TimeGetTime, true);
    // The target wrapped to 10; the wait ends there, not at once.
    EXPECT_EQ(clock.Milliseconds(), 10u);
}

TEST(FramePacer, AnOverrunSkipsOnlyTheNextPresent) {
    FakeClock clock;
    FramePacer pacer(clock, 1000000 / 60);
    pacer.BeginFrame(TimingMode::TimeGetTime);
    clock.Advance(17);  // position 0 allows 16 ms
    pacer.MeasureOverrun(TimingMode::TimeGetTime);
    EXPECT_EQ(pacer.timer.skipNextPresent, 1);

    FramePacer onTime(clock, 1000000 / 60);
    onTime.BeginFrame(TimingMode::Sleep);
    onTime.timer.patternPosition = 1;  // 17 ms allowed, even in Sleep mode
    clock.Advance(17);
    onTime.MeasureOverrun(TimingMode::Sleep);
    EXPECT_EQ(onTime.timer.skipNextPresent, 0);
    onTime.MeasureOverrun(TimingMode::NoWait);
    EXPECT_EQ(onTime.timer.skipNextPresent, 0);
}

TEST(PlayTime, CountsEveryFrameButTheTitleAndSaturates) {
    struct Case {
        SceneId scene;
        uint32_t low, high;
        uint32_t wantLow, wantHigh;
    };
    const uint32_t m = 0xFFFFFFFFu;
    const Case cases[] = {
        {SceneId::Field, 5, 0, 6, 0},
        {SceneId::Title, 5, 0, 5, 0},
        {SceneId::Battle, m, 7, 0, 8},
        {SceneId::Field, m, m, 0, m},
        {SceneId::Title, m, 3, 0, 3},  // the low half at M is still reset on the title
        {SceneId::Title, m, m, 0, m},
    };
    for (const auto& c : cases) {
        RuntimeState rt{};
        rt.playFramesLow = c.low;
        rt.playFramesHigh = c.high;
        AdvancePlayTime(rt, c.scene);
        EXPECT_EQ(rt.playFramesLow, c.wantLow);
        EXPECT_EQ(rt.playFramesHigh, c.wantHigh);
    }
}

// The frame is slept up to shortly before its end and finished by the mode's own wait: the
// lengths stay exactly as they are, and only the last stretch is yielded or spun.
TEST(FramePacer, SleepsNearTheFrameEndThenFinishesWithTheModesOwnWait) {
    struct Case {
        FramePattern pattern;
        int frames;
        uint32_t ms;
    };
    const Case cases[] = {{FramePattern::Cycle27, 54, 900},
                          {FramePattern::Cycle3, 3, 50},
                          {FramePattern::Fixed, 10, 160}};
    for (const auto& c : cases) {
        FakeClock clock;
        clock.nearSleeps_ = true;
        clock.Advance(3);
        clock.micros_ += 400;  // the frames start inside a millisecond
        FramePacer pacer(clock, 1000000 / 60);
        EXPECT_EQ(RunFrames(clock, pacer, TimingMode::TimeGetTime, c.pattern, c.frames), c.ms);
        EXPECT_EQ(clock.nearSleepCount_, c.frames);
        EXPECT_LE(clock.sleeps_, 3 * c.frames) << "Sleep(0) only for the last stretch";
    }

    FakeClock counter;
    counter.nearSleeps_ = true;
    counter.counterStep_ = 10;
    FramePacer spinner(counter, 1000000 / 60);
    EXPECT_EQ(RunFrames(counter, spinner, TimingMode::PerformanceCounter, FramePattern::Fixed, 6),
              100u);
    EXPECT_EQ(counter.nearSleepCount_, 6);
    EXPECT_EQ(counter.sleeps_, 6) << "one Sleep(0) a frame, then the spin";

    // The Sleep mode and an inactive window already sleep 1 ms at a time.
    FakeClock idle;
    idle.nearSleeps_ = true;
    FramePacer sleeper(idle, 1000000 / 60);
    RunFrames(idle, sleeper, TimingMode::Sleep, FramePattern::Cycle27, 3);
    RunFrames(idle, sleeper, TimingMode::TimeGetTime, FramePattern::Cycle27, 3, false);
    EXPECT_EQ(idle.nearSleepCount_, 0);
    EXPECT_EQ(idle.sleepOnes_, idle.sleeps_);
}
