// Time for pacing and seeding. The game reads it only through a Clock, so tests inject one.
#pragma once
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32 (timeGetTime).
    virtual uint32_t Milliseconds() = 0;
    virtual uint64_t PerformanceCounter() = 0;
    virtual uint64_t PerformanceFrequency() = 0;
    // Sleep(0) yields the processor; Sleep(n) waits about n ms.
    virtual void Sleep(uint32_t ms) = 0;
    // Sleeps until shortly before the millisecond clock reads `target` (at once when it is
    // that late already), so that a short yield or spin ends the wait on time. A clock that
    // cannot sleep so finely returns at once: the caller's own wait then does all of it.
    virtual void SleepNearMilliseconds(uint32_t target) { (void)target; }
    // The same for the point `ticks` performance-counter ticks from now.
    virtual void SleepNearTicks(uint64_t ticks) { (void)ticks; }
    // Wall-clock time in whole seconds (random seeds).
    virtual uint32_t Seconds() = 0;
};

// The host's clock (1 ms grain).
Clock& SystemClock();

// The clock the game uses; the system clock unless a test set another.
Clock& GameClock();
void SetGameClock(Clock* clock);

}  // namespace platform
