/*
 * Holds a frame to its length by stamping its start and later measuring or waiting against that
 * stamp, on the millisecond clock or the performance counter as the mode asks. BeginFrame comes
 * first, because the overrun check and the waits read its stamps. The pattern position kept in
 * timer varies the millisecond target from frame to frame. Played frames are counted apart from
 * this, in two 32-bit halves.
 */
#include "engine/FramePacer.h"

namespace {
constexpr uint32_t kMax = 0xFFFFFFFFu;
constexpr uint32_t kHalf = 0x80000000u;
}  // namespace

FramePacer::FramePacer(platform::Clock& clock, uint32_t ticksPerFrame) : clock_(clock) {
    timer.ticksPerFrame = ticksPerFrame;
}

void FramePacer::BeginFrame(TimingMode mode) {
    if (mode == TimingMode::PerformanceCounter) timer.counterStart = CounterLow();
    // Counter mode takes this stamp too, since an inactive window is waited for in milliseconds.
    if (mode != TimingMode::NoWait) timer.frameStart = clock_.Milliseconds();
}

uint32_t FramePacer::PatternTarget() const {
    return timer.frameStart + 16u + kFrameLengthPattern[timer.patternPosition % 27];
}

void FramePacer::MeasureOverrun(TimingMode mode) {
    switch (mode) {
        case TimingMode::PerformanceCounter: {
            const uint32_t e = CounterLow() - timer.counterStart;
            // The upper bound tells a late frame from a counter that reads behind its start, whose
            // unsigned difference comes out huge.
            if (e > timer.ticksPerFrame && e - timer.ticksPerFrame <= kHalf) {
                timer.skipNextPresent = 1;
            }
            break;
        }
        case TimingMode::TimeGetTime:
        case TimingMode::Sleep:
            if (clock_.Milliseconds() > PatternTarget()) timer.skipNextPresent = 1;
            break;
        case TimingMode::NoWait: break;
    }
}

// Waits until the millisecond clock reaches `target`, sleeping before each reading.
// When the target wrapped past 2^32, the clock is first let wrap itself.
void FramePacer::WaitMilliseconds(uint32_t target, uint32_t sleepMs) {
    // A start of 0xFFFFFFF8 plus 16 gives target 8; without this loop the unwrapped clock would
    // already exceed it and end the wait.
    if (target < timer.frameStart) {
        do {
            clock_.Sleep(sleepMs);
        } while (clock_.Milliseconds() > kMax - 16u);
    }
    do {
        clock_.Sleep(sleepMs);
    } while (clock_.Milliseconds() < target);
}

// The bulk of the frame is slept; one Sleep(0) and the spin end it on the counter.
void FramePacer::WaitCounter() {
    const uint32_t e = CounterLow() - timer.counterStart;
    if (e > timer.ticksPerFrame && e - timer.ticksPerFrame > kHalf) {
        clock_.Sleep(0);
        while (CounterLow() == timer.counterStart) {
        }
    } else if (e < timer.ticksPerFrame) {
        clock_.SleepNearTicks(timer.ticksPerFrame - e);
    }
    clock_.Sleep(0);
    // Unsigned subtraction survives a 32-bit wrap: start 0xFFFFFFF0 and reading 0x10 give 32
    // ticks.
    while (CounterLow() - timer.counterStart < timer.ticksPerFrame) {
    }
}

void FramePacer::WaitForFrameEnd(TimingMode mode, bool windowActive) {
    if (!windowActive || mode == TimingMode::Sleep) {
        WaitMilliseconds(timer.frameStart + 16u, 1);
        return;
    }
    switch (mode) {
        case TimingMode::TimeGetTime:
            // The bulk of the frame is slept; the Sleep(0) readings end it on the clock.
            clock_.SleepNearMilliseconds(PatternTarget());
            WaitMilliseconds(PatternTarget(), 0);
            break;
        case TimingMode::PerformanceCounter: WaitCounter(); break;
        default: break;  // NoWait
    }
}

void FramePacer::AdvancePattern(FramePattern pattern) {
    // Position 10 left by the long cycle becomes 11 % 3 = 2, so the short cycle is entered within
    // its range.
    if (pattern == FramePattern::Cycle3) timer.patternPosition = (timer.patternPosition + 1) % 3;
    if (pattern == FramePattern::Cycle27) timer.patternPosition = (timer.patternPosition + 1) % 27;
}

void AdvancePlayTime(RuntimeState& runtime, SceneId scene) {
    const bool counts = scene != SceneId::Title;
    const bool wrap = runtime.playFramesLow == kMax;
    if (counts) runtime.playFramesLow += 1;
    if (!wrap) return;
    runtime.playFramesLow = 0;
    const bool wrapHigh = runtime.playFramesHigh == kMax;
    if (counts) runtime.playFramesHigh += 1;
    // The high half stays at its maximum instead of wrapping to 0.
    if (wrapHigh) runtime.playFramesHigh = kMax;
}
