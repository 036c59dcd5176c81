/*
 * Turns raw 32-bit generator outputs into evenly spread integers; g_seedAddend must be filled
 * before a default-constructed object is made, or its ids add 0.
 */
#include "engine/Random.h"

#include "engine/Program.h"
#include "platform/Clock.h"

GameRandom::GameRandom()
    : engine_(platform::GameClock().Seconds() + g_seedAddend.processId + g_seedAddend.threadId) {}

int32_t GameRandom::Range(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    const uint32_t n = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo + 1);
    if (n == 0) return static_cast<int32_t>(engine_());  // the whole 32-bit range
    // For 0..99, n is 100 and the threshold 96: a product whose low 32 bits are below 96 is drawn
    // again.
    const uint32_t threshold = static_cast<uint32_t>((0x100000000ull) % n);
    for (;;) {
        const uint64_t product = static_cast<uint64_t>(engine_()) * n;
        if (static_cast<uint32_t>(product) >= threshold) {
            return lo + static_cast<int32_t>(product >> 32);
        }
    }
}
