// The host clock's near sleep: it wakes the guard and the lateness seen before its deadline,
// not at all when that is no longer ahead, and its lateness estimate rises fast, falls slowly
// and is capped.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "platform/NearSleep.h"

namespace {

constexpr uint64_t kUs = 1000, kMs = 1000000;
constexpr uint64_t kWrapMs = uint64_t{1} << 32;  // the millisecond clock wraps here

TEST(NearSleep, TheMillisecondDeadlineOnTheCounter) {
    struct Case {
        uint64_t now;
        uint32_t target;
        std::optional<uint64_t> deadline;
    };
    const Case cases[] = {
        {5 * kMs + 300 * kUs, 20, 20 * kMs},  // within a millisecond: its whole start counts
        {5 * kMs + 999 * kUs, 6, 6 * kMs},
        {5 * kMs, 5, std::nullopt},  // there already
        {5 * kMs + 10, 4, std::nullopt},
        {(kWrapMs - 2) * kMs, 3, (kWrapMs + 3) * kMs},     // the target wrapped past 2^32
        {(kWrapMs + 3) * kMs, 0xFFFFFFFEu, std::nullopt},  // just past a wrapped target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(platform::MillisecondDeadline(c.now, c.target), c.deadline);
    }
}

TEST(NearSleep, WakesTheGuardAndTheLatenessBeforeTheDeadline) {
    struct Case {
        uint64_t deadline, now, lateness;
        std::optional<uint64_t> wake;
    };
    const Case cases[] = {
        {20 * kMs, 5 * kMs, 0, 20 * kMs - 250 * kUs},
        {20 * kMs, 5 * kMs, 100 * kUs, 20 * kMs - 350 * kUs},
        {20 * kMs, 5 * kMs, 2 * kMs, 18 * kMs - 250 * kUs},
        {20 * kMs, 20 * kMs - 350 * kUs - 1, 100 * kUs, 20 * kMs - 350 * kUs},  // 1 ns ahead
        {20 * kMs, 20 * kMs - 350 * kUs, 100 * kUs, std::nullopt},              // no longer ahead
        {20 * kMs, 20 * kMs - 100 * kUs, 0, std::nullopt},                      // inside the guard
        {20 * kMs, 25 * kMs, 0, std::nullopt},                                  // late already
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(platform::NearSleepWake(c.deadline, c.now, c.lateness), c.wake);
    }
}

TEST(NearSleep, TheLatenessRisesByAQuarterFallsByAThirtySecondAndIsCapped) {
    struct Case {
        uint64_t lateness, late, next;
    };
    const Case cases[] = {
        {0, 400 * kUs, 100 * kUs},
        {100 * kUs, 500 * kUs, 200 * kUs},
        {100 * kUs, 100 * kUs, 100 * kUs},
        {400 * kUs, 0, 400 * kUs - 12500},
        {400 * kUs, 80 * kUs, 390 * kUs},
        {1900 * kUs, 10 * kMs, 2 * kMs},  // one stall raises it only to the cap
        {2 * kMs, 0, 2 * kMs - 62500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateness);
        EXPECT_EQ(platform::NextLateness(c.lateness, c.late), c.next);
    }
}

}  // namespace
