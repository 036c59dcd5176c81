/*
 * Stateless nanosecond arithmetic: the caller carries the lateness estimate from one call to the
 * next.
 */
#include "platform/NearSleep.h"

#include <algorithm>

namespace platform {
namespace {
constexpr uint64_t kNsPerMs = 1000000ull;
}  // namespace

std::optional<uint64_t> MillisecondDeadline(uint64_t nowNs, uint32_t target) {
    const uint64_t nowMs = nowNs / kNsPerMs;
    // Wrapped subtraction read as signed: target 5 at 0xFFFFFFFE is 7 ms ahead.
    const auto ahead = static_cast<int32_t>(target - static_cast<uint32_t>(nowMs));
    if (ahead <= 0) return std::nullopt;
    return (nowMs + static_cast<uint64_t>(ahead)) * kNsPerMs;
}

std::optional<uint64_t> NearSleepWake(uint64_t deadlineNs, uint64_t nowNs, uint64_t latenessNs) {
    const uint64_t margin = kNearSleepGuardNs + latenessNs;
    // Compared by addition, since deadlineNs - margin could wrap below zero.
    if (deadlineNs <= nowNs + margin) return std::nullopt;
    return deadlineNs - margin;
}

uint64_t NextLateness(uint64_t latenessNs, uint64_t lateNs) {
    // From 100000, a wake-up 500000 late gives 200000; one 0 late gives 96875.
    const uint64_t next = lateNs > latenessNs ? latenessNs + (lateNs - latenessNs) / 4
                                              : latenessNs - (latenessNs - lateNs) / 32;
    return std::min(next, kNearSleepMaxLatenessNs);
}

}  // namespace platform
