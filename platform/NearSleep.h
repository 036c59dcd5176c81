// The arithmetic of the host clock's near sleep, apart from the clock: where a sleep for a
// deadline wakes, and how the estimate of the scheduler's lateness follows each wake-up.
#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// What a near sleep leaves to the caller's yield or spin beyond the lateness seen (ns).
inline constexpr uint64_t kNearSleepGuardNs = 250000;
// A stalled machine does not turn the near sleep off for long.
inline constexpr uint64_t kNearSleepMaxLatenessNs = 2000000;

// The counter reading (ns) at which a millisecond clock now at `nowNs` reads `target`; none
// when it reads it already or is past it (the difference is taken as the clock wraps).
std::optional<uint64_t> MillisecondDeadline(uint64_t nowNs, uint32_t target);
// When to wake for `deadlineNs`: the guard and the lateness before it; none when that is not
// ahead of `nowNs`, so the caller's own wait does all of it.
std::optional<uint64_t> NearSleepWake(uint64_t deadlineNs, uint64_t nowNs, uint64_t latenessNs);
// The estimate after a wake-up `lateNs` late: it rises quickly and falls slowly, so that it
// stays above nearly every wake-up without one stall holding it up.
uint64_t NextLateness(uint64_t latenessNs, uint64_t lateNs);

}  // namespace platform
