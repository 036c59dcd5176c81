/*
 * Checks what a decided battle pays out and at which moment it counts as decided. A test places
 * monsters with chosen rewards, marks battlers as beaten, fled or knocked out, runs the results
 * pass frame by frame, then reads the battle, play, character and inventory state. Escape flags
 * have to be set before DefeatEnemies, which skips escaped foes and marks the other placed ones
 * dead.
 */
#include <gtest/gtest.h>

#include "battle/results/ResultsFixture.h"

namespace {

using BattleRewards = ResultsTest;

// The first two monsters give 30 + 20 = 50 experience and 12 + 8 = 20 gold. Members 0 and 2 both
// go from 1000 to 1050, so the sum is not divided by head count.
TEST_F(BattleRewards, EveryStandingMemberGetsTheWholeSumAndTheGoldComesOnce) {
    PlaceMonster(0, 1, 30, 12);
    PlaceMonster(1, 2, 20, 8);
    PlaceMonster(2, 3, 500, 500);
    battle().enemies[1].dead = 0;
    battle().enemies[1].status[static_cast<int>(BattleStatus::Stone)] = 1;  // counts as beaten
    battle().enemies[2].escaped = 1;                                        // gives nothing
    battle().party[1].knockedOut = 1;
    play().gold = 100;
    for (int s = 0; s < kPartySlots; ++s) Member(s).exp = 1000;
    DefeatEnemies();
    Step();

    EXPECT_EQ(battle().outcomeFrame, 1);
    EXPECT_EQ(scene().menuState.targetPhase, 1);
    EXPECT_EQ(Member(0).exp, 1050);
    EXPECT_EQ(Member(1).exp, 1000);  // knocked out
    EXPECT_EQ(Member(2).exp, 1050);
    EXPECT_EQ(Member(3).exp, 1000);  // absent
    EXPECT_EQ(play().gold, 120);
    // Later frames of the decided battle hand out nothing more.
    Step(5);
    EXPECT_EQ(battle().outcomeFrame, 6);
    EXPECT_EQ(battle().actionStep, 11);
    EXPECT_EQ(Member(0).exp, 1050);
    EXPECT_EQ(play().gold, 120);
}

TEST_F(BattleRewards, LevelsRiseAsFarAsTheExperienceReaches) {
    const DataTables& d = scene().dataTables;
    struct Case {
        int32_t level, exp, gained;
        int32_t newLevel, flag, expToNext;
    };
    // In the third row, level 3 gains the distance from total 3 to total 7 and goes straight to 7
    // with a flag of 1. In the fourth, level 10 holds less experience than its level asks for, so
    // the distance still to go is measured up to total 11.
    const Case cases[] = {
        {1, 0, 1, 1, 0, d.expTotal[2] - 1},
        {1, 0, d.expTotal[2], 2, 1, d.expTotal[3] - d.expTotal[2]},  // exactly the total
        {3, d.expTotal[3], d.expTotal[7] - d.expTotal[3], 7, 1, d.expTotal[8] - d.expTotal[7]},
        {10, d.expTotal[5], 1, 10, 0, d.expTotal[11] - d.expTotal[5] - 1},  // never lowered
        {0, 0, 0, 1, 0, d.expTotal[2]},
        {98, d.expTotal[98], d.expTotal[99] + 5000 - d.expTotal[98], 99, 1, 0},  // the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 1000 + c.gained);
        // Each row has its own SetUp and TearDown; the SetUp after the loop leaves a prepared
        // fixture for the TearDown that gtest runs after the body.
        SetUp();
        PlaceMonster(0, 1, c.gained, 0);
        CharacterRecord& m = Member(0);
        m.level = c.level;
        m.exp = c.exp;
        m.growth[0] = 3;
        m.growth[1] = 2;
        m.growth[2] = 8;
        m.growth[3] = 6;
        m.attack = 70;  // what the equipment screen worked out
        m.defence = 50;
        m.magicAttack = m.magicDefence = 30;
        DefeatEnemies();
        Step();
        EXPECT_EQ(m.level, c.newLevel);
        EXPECT_EQ(play().levelUpFlags[0], c.flag);
        EXPECT_EQ(m.expToNext, c.expToNext);
        // Stats are growth times level: at level 7, strength is 21, HP 224, EN 56 / 4 = 14 and MP
        // 42 / 4 = 10, rounded down. Rows without a level gained expect the same formulas.
        EXPECT_EQ(m.strength, 3 * c.newLevel);
        EXPECT_EQ(m.maxHp, 4 * 8 * c.newLevel);
        EXPECT_EQ(m.maxEn, 8 * c.newLevel / 4);
        EXPECT_EQ(m.maxMp, 6 * c.newLevel / 4);
        EXPECT_EQ(m.attack, 70) << "a won battle leaves the equipment's attack and defence";
        EXPECT_EQ(m.defence, 50);
        EXPECT_EQ(m.magicAttack, 30);
        EXPECT_EQ(m.magicDefence, 30);
        TearDown();
    }
    SetUp();
}

TEST_F(BattleRewards, MagicOfTheNewLevelIsLearnedOnceInTableOrder) {
    PlaceMonster(0, 1, scene().dataTables.expTotal[5], 0);
    const int id = play().partyMembers[0];
    CharacterRecord& m = Member(0);
    m.level = 1;
    m.exp = 0;
    const int32_t levels[] = {1, 5, 5, 6};
    const int32_t magic[] = {3, 11, 12, 13};
    for (int i = 0; i < 4; ++i) {
        m.learnLevel[i] = levels[i];
        m.learnMagic[i] = magic[i];
    }
    m.learnIndex = 1;  // magic 3 was learned long ago
    DataTables& d = scene().dataTables;
    // A count of 1 makes index 1 the next to be written, so 11 replaces the 3 put there and 12
    // follows at index 2.
    d.learnedMagicCount[id] = 1;
    d.learnedMagic[id][1].magicId = 3;
    DefeatEnemies();
    Step(3);

    EXPECT_EQ(m.level, 5);
    // Level 5 takes table entries 1 and 2; entry 3 asks for level 6, so the index stops there.
    EXPECT_EQ(m.learnIndex, 3);
    EXPECT_EQ(d.learnedMagic[id][1].magicId, 11);
    EXPECT_EQ(d.learnedMagic[id][2].magicId, 12);
    EXPECT_EQ(d.learnedMagicCount[id], 3);
    EXPECT_EQ(play().learnedCount[id], 2);
    EXPECT_EQ(play().learnedFlag[id], 1);
    EXPECT_EQ(play().learnStartIndex[id], 1);
    EXPECT_EQ(play().learnedList[id][0], 11);
    EXPECT_EQ(play().learnedList[id][1], 12);
    EXPECT_EQ(play().learnedList[id][2], 0);
}

// Chances of 100 and 0 keep the result independent of the generator's seed.
TEST_F(BattleRewards, DropsAddOneUnitToTheInventory) {
    DataTables& d = scene().dataTables;
    d.inventory[0].itemId = 4;
    d.inventoryQuantity[0] = 99;
    d.inventoryCount = 1;
    PlaceMonster(0, 1, 0, 0, 4, 100);  // onto the entry already at 99
    PlaceMonster(1, 2, 0, 0, 9, 100);  // a new entry
    PlaceMonster(2, 3, 0, 0, 9, 0);    // never drops
    PlaceMonster(3, 4, 0, 0, 7, 100);  // ran away: no drop
    battle().enemies[3].escaped = 1;
    DefeatEnemies();
    Step();

    EXPECT_EQ(d.inventoryQuantity[0], 100);  // the battle menu caps it at 99 later
    EXPECT_EQ(d.inventory[1].itemId, 9);
    EXPECT_EQ(d.inventoryQuantity[1], 1);
    EXPECT_EQ(d.inventoryCount, 2);
    // Flags go by enemy slot, not by item or inventory entry.
    const int32_t expected[kEnemySlots] = {1, 1, 0, 0, 0, 0};
    for (int e = 0; e < kEnemySlots; ++e) EXPECT_EQ(play().dropFlags[e], expected[e]) << e;
}

TEST_F(BattleRewards, TheOutcomeWaitsForTheEndOfTheActionAndCountsEveryWayOut) {
    PlaceMonster(0, 1, 10, 10);
    battle().enemies[0].dead = 1;
    battle().actionStep = 10;
    Step();
    EXPECT_EQ(battle().outcomeFrame, 0);
    // The end phase reaching step 11 decides the battle too, with actionStep left at 10.
    battle().endStep = 11;
    Step();
    EXPECT_EQ(battle().outcomeFrame, 1);

    // Three members who ran away beside two absent slots: every party slot is out.
    SetUp();
    PlaceMonster(0, 1, 10, 10);
    for (int s = 0; s < 3; ++s) battle().party[s].escaped = 1;
    battle().actionFrame = 44;
    Step();
    EXPECT_EQ(battle().outcomeFrame, 1);
    EXPECT_EQ(Member(0).exp, 0);
    EXPECT_EQ(play().gold, 1000);

    // A wiped-out party still gets the gold of the enemies it beat (a game over follows).
    SetUp();
    PlaceMonster(0, 1, 10, 10);
    PlaceMonster(1, 2, 10, 30);
    // Only the first foe is beaten, so gold is 1000 + 10, without the other's 30.
    battle().enemies[0].dead = 1;
    for (int s = 0; s < 3; ++s) battle().party[s].knockedOut = 1;
    battle().actionStep = 11;
    Step();
    EXPECT_EQ(battle().outcomeFrame, 1);
    EXPECT_EQ(play().gold, 1010);
    EXPECT_EQ(Member(0).exp, 0);
}

}  // namespace
