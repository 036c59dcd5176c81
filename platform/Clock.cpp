/*
 * Supplies the time and the waits that pace the game, on top of the POSIX monotonic clock. Callers
 * go through GameClock, which returns the override when one is set and the host clock otherwise.
 * The near sleeps turn their target into a point on the nanosecond counter, and each measured
 * wake-up feeds the lateness used for the next.
 */
#include "platform/Clock.h"

#include <time.h>

#include <cerrno>
#include <ctime>
#include <thread>

#include "platform/NearSleep.h"

namespace platform {
namespace {

class HostClock final : public Clock {
public:
    uint32_t Milliseconds() override {
        // Derived from the same counter, so both clocks advance together; the cast makes it wrap
        // at 2^32.
        return static_cast<uint32_t>(PerformanceCounter() / 1000000ull);
    }
    uint64_t PerformanceCounter() override {
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull +
               static_cast<uint64_t>(ts.tv_nsec);
    }
    uint64_t PerformanceFrequency() override { return 1000000000ull; }
    void Sleep(uint32_t ms) override {
        if (ms == 0) {
            std::this_thread::yield();
            return;
        }
        // tv_nsec must stay below one second, hence the split: 1500 ms is 1 s and 500000000 ns.
        timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
        nanosleep(&ts, nullptr);
    }
    uint32_t Seconds() override { return static_cast<uint32_t>(std::time(nullptr)); }

    void SleepNearMilliseconds(uint32_t target) override {
        if (const auto deadline = MillisecondDeadline(PerformanceCounter(), target)) {
            SleepBefore(*deadline);
        }
    }
    void SleepNearTicks(uint64_t ticks) override { SleepBefore(PerformanceCounter() + ticks); }

private:
    // Sleeps until the guard and the recent lateness before `deadline` (on the counter),
    // then measures how late the sleep woke.
    void SleepBefore(uint64_t deadline) {
        const auto wake = NearSleepWake(deadline, PerformanceCounter(), lateness_);
        if (!wake) return;
        const timespec ts{static_cast<time_t>(*wake / 1000000000ull),
                          static_cast<long>(*wake % 1000000000ull)};
        // The wake time is absolute, so a sleep broken by a signal resumes towards the same point.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
        const uint64_t now = PerformanceCounter();
        // The comparison keeps the unsigned subtraction from wrapping.
        lateness_ = NextLateness(lateness_, now > *wake ? now - *wake : 0);
    }

    uint64_t lateness_ = 0;  // ns; only the main loop's pacing sleeps here
};

Clock* g_override = nullptr;

}  // namespace

Clock& SystemClock() {
    static HostClock clock;
    return clock;
}

Clock& GameClock() { return g_override != nullptr ? *g_override : SystemClock(); }

// The pointer is not owned: the clock must outlive its use, and null brings back the system clock.
void SetGameClock(Clock* clock) { g_override = clock; }

}  // namespace platform
