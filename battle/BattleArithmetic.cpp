#include "battle/BattleArithmetic.h"

#include "engine/Random.h"

int32_t SpreadAmount(int32_t base, GameRandom& random) {
    if (base <= 0) return 0;
    const int64_t r = random.Range(0, base - 1);
    // Wraps as the 32-bit battle values do, near the top of the range.
    return static_cast<int32_t>(static_cast<int64_t>(base) - base / 64 + r / 32);
}
