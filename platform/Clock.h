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
    // Wall-clock time in whole seconds (random seeds).
    virtual uint32_t Seconds() = 0;
};

// The host's clock (1 ms grain).
Clock& SystemClock();

// The clock the game uses; the system clock unless a test set another.
Clock& GameClock();
void SetGameClock(Clock* clock);

}  // namespace platform
