// Frame pacing: the frame start, the overrun test, the wait by timing mode and the
// frame-length pattern. Reads time only through the injected clock.
#pragma once
#include <cstdint>

#include "engine/System.h"
#include "platform/Clock.h"
#include "state/PlayState.h"

// Extra milliseconds on a 16 ms base: 27 frames take 450 ms (exactly 60 per second).
inline constexpr uint32_t kFrameLengthPattern[27] = {0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 0, 1, 1, 1,
                                                     0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 0, 1};

struct FrameTimer {
    uint32_t frameStart = 0;
    uint32_t counterStart = 0;
    uint32_t ticksPerFrame = 0;
    uint32_t patternPosition = 0;
    int32_t skipNextPresent = 0;
};

class FramePacer {
public:
    FramePacer(platform::Clock& clock, uint32_t ticksPerFrame);

    // Takes the frame start for the mode (NoWait reads nothing).
    void BeginFrame(TimingMode mode);
    // With frame skip on: marks the next present to be skipped when this frame overran.
    void MeasureOverrun(TimingMode mode);
    // Waits out the rest of the frame.
    void WaitForFrameEnd(TimingMode mode, bool windowActive);
    void AdvancePattern(FramePattern pattern);

    FrameTimer timer;

private:
    uint32_t CounterLow() { return static_cast<uint32_t>(clock_.PerformanceCounter()); }
    uint32_t PatternTarget() const;
    void WaitMilliseconds(uint32_t target, uint32_t sleepMs);
    void WaitCounter();

    platform::Clock& clock_;
};

// Advances the play-time counters by one frame of scene s (title frames do not count).
void AdvancePlayTime(RuntimeState& runtime, SceneId scene);
