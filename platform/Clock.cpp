#include "platform/Clock.h"

#include <time.h>

#include <ctime>
#include <thread>

namespace platform {
namespace {

class HostClock final : public Clock {
public:
    uint32_t Milliseconds() override {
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
        timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
        nanosleep(&ts, nullptr);
    }
    uint32_t Seconds() override { return static_cast<uint32_t>(std::time(nullptr)); }
};

Clock* g_override = nullptr;

}  // namespace

Clock& SystemClock() {
    static HostClock clock;
    return clock;
}

Clock& GameClock() { return g_override != nullptr ? *g_override : SystemClock(); }

void SetGameClock(Clock* clock) { g_override = clock; }

}  // namespace platform
