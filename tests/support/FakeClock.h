// A clock that moves only when the game sleeps: frame pacing without waiting.
#pragma once
#include <cstdint>

#include "platform/Clock.h"

class FakeClock final : public platform::Clock {
public:
    uint32_t Milliseconds() override { return static_cast<uint32_t>(micros_ / 1000); }
    uint64_t PerformanceCounter() override {
        micros_ += counterStep_;  // a spinning reader moves time on
        return micros_;
    }
    uint64_t PerformanceFrequency() override { return 1000000; }
    // Sleep(0) takes one millisecond here, so that spin waits end.
    void Sleep(uint32_t ms) override {
        ++sleeps_;
        if (ms == 1) ++sleepOnes_;
        micros_ += (ms == 0 ? 1 : ms) * 1000ull;
    }
    uint32_t Seconds() override { return seconds_; }
    // With nearSleeps_ on, a near sleep moves time on to 1.5 ms before its point, as the
    // host's sleep does at worst; off, it returns at once (the mode's own loop waits).
    void SleepNearMilliseconds(uint32_t target) override {
        const auto ahead = static_cast<int32_t>(target - Milliseconds());
        SleepNearTicks(ahead > 0 ? static_cast<uint64_t>(ahead) * 1000 - micros_ % 1000 : 0);
    }
    void SleepNearTicks(uint64_t ticks) override {
        if (!nearSleeps_) return;
        ++nearSleepCount_;
        if (ticks > kNearMarginMicros) micros_ += ticks - kNearMarginMicros;
    }

    void SetMilliseconds(uint32_t ms) { micros_ = static_cast<uint64_t>(ms) * 1000; }
    void Advance(uint32_t ms) { micros_ += static_cast<uint64_t>(ms) * 1000; }
    uint64_t micros_ = 0;
    uint64_t counterStep_ = 1;
    uint32_t seconds_ = 1000;
    int sleeps_ = 0;
    int sleepOnes_ = 0;
    bool nearSleeps_ = false;
    int nearSleepCount_ = 0;
    static constexpr uint64_t kNearMarginMicros = 1500;
};
