/*
 * Checks the range SpreadAmount scatters a base over, and that a base without a spread leaves the
 * generator untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "battle/BattleArithmetic.h"
#include "engine/Random.h"

namespace {

TEST(SpreadAmount, StaysNearItsBase) {
    struct Case {
        int32_t base, low, high;
    };
    const Case cases[] = {
        {1, 1, 1},    {30, 30, 30},  // nothing is added below 32
        {32, 32, 32}, {33, 33, 34}, {64, 63, 64}, {6400, 6300, 6499},
    };
    GameRandom random(7);
    for (const Case& c : cases) {
        // Each bound starts at the opposite end, so only real draws can reach it. The base 6400
        // has 200 possible results for 400 draws, so another seed or case order could miss an end.
        int32_t seenLow = c.high, seenHigh = c.low;
        for (int k = 0; k < 400; ++k) {
            const int32_t v = SpreadAmount(c.base, random);
            ASSERT_GE(v, c.low) << c.base;
            ASSERT_LE(v, c.high) << c.base;
            seenLow = std::min(seenLow, v);
            seenHigh = std::max(seenHigh, v);
        }
        EXPECT_EQ(seenLow, c.low) << c.base;
        EXPECT_EQ(seenHigh, c.high) << c.base;
    }
}

TEST(SpreadAmount, ABaseOfZeroOrLessDrawsNothing) {
    GameRandom used(99), fresh(99);
    for (int32_t base : {0, -1, INT32_MIN}) EXPECT_EQ(SpreadAmount(base, used), 0) << base;
    // Equal next draws show that `used` has not advanced.
    EXPECT_EQ(used.Range(0, 1 << 30), fresh.Range(0, 1 << 30));
}

}  // namespace
