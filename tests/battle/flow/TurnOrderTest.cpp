/*
 * Checks the turn order and the planning of enemy actions at the level of single functions.
 * Battlers are numbered through, 0 to 4 the party and 5 to 10 the enemies, and each speed becomes
 * a key that puts the faster first. A percentage table yields one entry by successive draws, and
 * SetEnemyPlannedAction turns a kind into flags, side, id and all-targets mark. Random parts use
 * fixed seeds, so results repeat from run to run.
 */
#include <gtest/gtest.h>

#include <array>

#include "battle/BattleFixture.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "battle/flow/TurnOrder.h"
#include "engine/Random.h"

namespace {

using Speeds = std::array<int32_t, kBattlerCount>;
using Order = std::array<int32_t, kBattlerCount>;

Order OrderFor(const Speeds& speeds) {
    BattleSceneEntity battle;
    for (int i = 0; i < kBattlerCount; ++i) {
        (i < kPartySlots ? battle.party[i].speed : battle.enemies[i - kPartySlots].speed) =
            speeds[i];
    }
    GameRandom random(7);
    RollInitiative(battle, random);
    Order order{};
    for (int i = 0; i < kBattlerCount; ++i) order[i] = battle.initiativeOrder[i].battler;
    return order;
}

// Below 32 a speed has no spread, so the key is the speed and the order shows the sort.
TEST(Initiative, FasterFirstAndTiesKeepTheSortsOrder) {
    struct Case {
        const char* what;
        Speeds speeds;
        Order order;
    };
    // The last case can be traced by hand. The gap 4 pass sorts indices 0, 4, 8 into 8, 0, 4 and
    // 1, 5, 9 into 5, 9, 1; with the other two chains this leaves 8 5 6 7 0 9 10 3 4 1 2. The pass
    // over neighbours then moves the 9s forward without swapping equals, which gives the expected
    // order.
    const Case cases[] = {
        {"all different", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {"0 and 4 tie, the rest slower",
         {20, 1, 1, 1, 20, 1, 1, 1, 1, 1, 1},
         {0, 4, 1, 2, 3, 5, 6, 7, 8, 9, 10}},
        // Empty enemy slots keep the speed 1 of the set-up and come last with the slowest.
        {"one monster among empty slots",
         {10, 12, 9, 11, 8, 25, 1, 1, 1, 1, 1},
         {5, 1, 3, 0, 2, 4, 6, 7, 8, 9, 10}},
        {"all equal", {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // Gap 4 moves enemy 3 (index 8) ahead first; the ties stay where that left them.
        {"enemies faster", {3, 3, 3, 3, 3, 9, 9, 9, 9, 9, 9}, {8, 5, 6, 7, 9, 10, 0, 3, 4, 1, 2}},
    };
    for (const Case& c : cases) EXPECT_EQ(OrderFor(c.speeds), c.order) << c.what;
}

TEST(Initiative, KeysSpreadAroundTheSpeed) {
    struct Case {
        int32_t speed, low, high;
    };
    const Case cases[] = {{64, 63, 65}, {63, 63, 64}, {31, 31, 31}, {0, 0, 0}, {-5, -5, -5}};
    for (const Case& c : cases) {
        // Each extreme starts at the opposite end of the range, so both ends must really be
        // reached for the test to pass, and a key outside the range fails it too.
        int32_t seenLow = c.high, seenHigh = c.low;
        for (uint32_t seed = 0; seed < 200; ++seed) {
            GameRandom random(seed);
            const int32_t key = InitiativeKey(c.speed, random);
            seenLow = std::min(seenLow, key);
            seenHigh = std::max(seenHigh, key);
        }
        EXPECT_EQ(seenLow, c.low) << c.speed;
        EXPECT_EQ(seenHigh, c.high) << c.speed;
    }
}

EnemyActionChoice (&Table(std::array<int32_t, kEnemyActionChoices> percents))[8] {
    // The array is static so that the returned reference stays valid. The next call overwrites it,
    // so two tables cannot be held at once.
    static EnemyActionChoice table[kEnemyActionChoices];
    for (int i = 0; i < kEnemyActionChoices; ++i) table[i] = {i, 0, 0, percents[i]};
    return table;
}

TEST(EnemyActionChoice, EachEntryIsTakenByItsPercentage) {
    struct Case {
        std::array<int32_t, kEnemyActionChoices> percents;
    };
    const Case cases[] = {
        {{100, 0, 0, 0, 0, 0, 0, 0}},  {{0, 0, 0, 0, 0, 0, 0, 0}},
        {{50, 30, 20, 0, 0, 0, 0, 0}}, {{10, 10, 10, 10, 10, 10, 10, 30}},
        {{0, 0, 0, 0, 0, 0, 40, 0}},   {{0, 100, 0, 0, 0, 0, 0, 0}},
    };
    constexpr int kRolls = 20000;
    for (const Case& c : cases) {
        const auto& table = Table(c.percents);
        int counts[kEnemyActionChoices] = {};
        for (uint32_t seed = 0; seed < kRolls; ++seed) {
            GameRandom random(seed);
            ++counts[ChooseEnemyAction(table, random)];
        }
        // The last entry takes what the others leave, whatever its own percentage says: with 40 at
        // entry 6 and zeros elsewhere, entry 7 is expected 60 times in 100.
        int32_t rest = 100;
        for (int i = 0; i < kEnemyActionChoices - 1; ++i) rest -= c.percents[i];
        for (int i = 0; i < kEnemyActionChoices; ++i) {
            const int32_t p = i == kEnemyActionChoices - 1 ? rest : c.percents[i];
            EXPECT_NEAR(counts[i] * 100.0 / kRolls, p, 1.5) << "entry " << i;
        }
    }
}

TEST(EnemyActionChoice, OneDrawForACertainFirstEntrySevenForAnEmptyTable) {
    struct Case {
        std::array<int32_t, kEnemyActionChoices> percents;
        // One draw is spent on each entry tried, zero percentages included. The last entry needs
        // none of its own, so entries 6 and 7 both cost 7.
        int entry, draws;
    };
    const Case cases[] = {
        {{100, 0, 0, 0, 0, 0, 0, 0}, 0, 1},
        {{0, 0, 0, 0, 0, 0, 0, 0}, 7, 7},
        {{0, 100, 0, 0, 0, 0, 0, 0}, 1, 2},
        {{0, 0, 0, 0, 0, 0, 100, 0}, 6, 7},
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 0; seed < 20; ++seed) {
            GameRandom random(seed);
            EXPECT_EQ(ChooseEnemyAction(Table(c.percents), random), c.entry);
            // The generator has moved on by exactly `draws` draws.
            GameRandom expected(seed);
            for (int k = 0; k < c.draws; ++k) expected.Range(0, 99);
            // One equal value could be chance; three in a row make it all but certain that both
            // generators stand at the same place.
            for (int k = 0; k < 3; ++k) {
                ASSERT_EQ(random.Range(0, 9999), expected.Range(0, 9999))
                    << "entry " << c.entry << ", seed " << seed;
            }
        }
    }
}

class PlannedAction : public BattleTest {};

TEST_F(PlannedAction, OneFlagPerKindWithItsSideMagicOrItem) {
    struct Case {
        ActionKind kind;
        int32_t side, magic, item, all;
    };
    const Case cases[] = {
        {ActionKind::Attack, 1, 0, 0, 0},   {ActionKind::MagicOne, 1, 9, 0, 0},
        {ActionKind::MagicAll, 1, 9, 0, 1}, {ActionKind::ItemOne, 1, 0, 9, 0},
        {ActionKind::ItemAll, 1, 0, 9, 1},  {ActionKind::Guard, 1, 0, 0, 0},
        {ActionKind::Escape, 1, 0, 0, 0},   {ActionKind::Nothing, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The same enemy and slot serve every kind with no reset between, so each call has to
        // clear the flag, id and mark of the one before.
        CObjectVuDXBtl().SetEnemyPlannedAction(2, 1, static_cast<int32_t>(c.kind), 9, 1);
        const EnemyBattler& b = battle().enemies[2];
        const int32_t flags[] = {b.attackFlag[1], b.magicFlag[1],  b.itemFlag[1],
                                 b.guardFlag[1],  b.escapeFlag[1], b.nothingFlag[1]};
        const int k = static_cast<int>(c.kind);
        // The one-target and all-target kinds of magic and items share a flag, so eight kinds fold
        // into six: 4 gives 2, and 5 gives 5 - 2 = 3.
        const int expectedFlag = k == 0 ? 0 : k <= 2 ? 1 : k <= 4 ? 2 : k - 2;
        for (int f = 0; f < 6; ++f) EXPECT_EQ(flags[f], f == expectedFlag) << k << " " << f;
        EXPECT_EQ(b.targetSide[1], c.side) << k;
        EXPECT_EQ(b.magicId[1], c.magic) << k;
        EXPECT_EQ(b.itemId[1], c.item) << k;
        EXPECT_EQ(b.allTargets[1], c.all) << k;
    }
    const EnemyBattler before = battle().enemies[2];
    // Kind 8 and enemy 6 lie one past the last valid values, 7 and 5. Such calls, like the one for
    // slot 8, must leave enemy 2 as it was.
    CObjectVuDXBtl().SetEnemyPlannedAction(2, 1, 8, 9, 1);
    CObjectVuDXBtl().SetEnemyPlannedAction(2, 8, 0, 9, 1);
    CObjectVuDXBtl().SetEnemyPlannedAction(6, 0, 0, 9, 1);
    EXPECT_EQ(std::memcmp(&before, &battle().enemies[2], sizeof before), 0);
}

}  // namespace
