/*
 * Checks the built-in monster data that a new MapSceneEntity carries. One test derives live
 * records from chosen base records and compares them with known numbers; the other walks every
 * action list and checks the rules the enemy planner relies on. Kinds are numbered from 1 while
 * the tables start at 0, so each lookup subtracts 1.
 */
#include <gtest/gtest.h>

#include <memory>

#include "state/MapSceneEntity.h"

namespace {

// Expected numbers for one kind. Some stand for two fields: maxHp is also the starting hp, and
// magicAttack is also the magic defence. The speed is found in scaledFactors[1] of the derived
// record.
struct DerivedCase {
    int kind;
    int level, maxHp, maxEn, maxMp, attack, defence, speed, magicAttack, exp, gold, drop;
};

// Kind 1, the boss 81, a filler of the first group, a filler of the last group (85) and
// two of the empty kinds.
const DerivedCase kDerived[] = {
    {1, 1, 15, 7, 20, 18, 15, 20, 20, 1, 1, 1},
    {81, 30, 40000, 495, 600, 1800, 990, 600, 600, 3200, 480, 1},
    {5, 1, 0, 16, 22, 6, 32, 30, 22, 10, 2, 4},
    {85, 1, 0, 16, 22, 6, 32, 30, 22, 160, 32, 4},
    {86, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {352, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace

TEST(MonsterTables, LiveRecordsDeriveFromTheBuiltInKinds) {
    auto scene = std::make_unique<MapSceneEntity>();
    for (const DerivedCase& c : kDerived) {
        const MonsterBaseRecord& base = scene->playState.monsterBaseTable[c.kind - 1];
        const MonsterRecord m = DeriveMonsterRecord(base);
        EXPECT_EQ(m.level, c.level) << c.kind;
        EXPECT_EQ(m.maxHp, c.maxHp) << c.kind;
        EXPECT_EQ(m.hp, c.maxHp) << c.kind;
        EXPECT_EQ(m.maxEn, c.maxEn) << c.kind;
        EXPECT_EQ(m.maxMp, c.maxMp) << c.kind;
        EXPECT_EQ(m.attack, c.attack) << c.kind;
        EXPECT_EQ(m.defence, c.defence) << c.kind;
        EXPECT_EQ(m.scaledFactors[1], c.speed) << c.kind;
        EXPECT_EQ(m.magicAttack, c.magicAttack) << c.kind;
        EXPECT_EQ(m.magicDefence, c.magicAttack) << c.kind;
        EXPECT_EQ(m.expReward, c.exp) << c.kind;
        EXPECT_EQ(m.goldReward, c.gold) << c.kind;
        EXPECT_EQ(m.dropItem, c.drop) << c.kind;
        // Level 0 marks an empty kind here, and the two constants below are expected of defined
        // kinds only.
        if (c.level != 0) {
            EXPECT_EQ(m.hitRate, 99) << c.kind;
            EXPECT_EQ(m.attributeCodes[1], 2) << c.kind;
        }
    }
}

TEST(MonsterTables, EveryActionListLeavesTheLastChoiceWhatTheOthersDoNotTake) {
    auto scene = std::make_unique<MapSceneEntity>();
    for (int kind = 1; kind <= kMonsterKinds; ++kind) {
        const MonsterActionList& list = scene->playState.monsterActionTable[kind - 1];
        // Kinds 86 and up are empty, and their percentages must add up to 0.
        const bool defined = kind <= 85;
        int sum = 0;
        for (int i = 0; i < 8; ++i) {
            const EnemyActionChoice& c = list.choices[i];
            EXPECT_GE(c.percent, 0);
            // The planner draws from 100 minus the choices before: that range stays non-empty.
            if (i < 7) {
                // At this point sum holds the choices before i. The eighth choice is exempt, since
                // the first seven may already reach 100 and leave nothing for it.
                EXPECT_LT(sum, 100) << kind;
            }
            sum += c.percent;
            // Action kinds 1 to 4 are the ones that may carry an id and a target side.
            if (c.actionKind == 0 || c.actionKind >= 5) {
                EXPECT_EQ(c.id, 0) << kind;  // attack, guard, escape, nothing carry no id
                EXPECT_EQ(c.targetSide, 0) << kind;
            }
        }
        EXPECT_LE(sum, 100) << kind;
        EXPECT_EQ(sum > 0, defined) << kind;
        // The second half of each list must stay unused, because the sum above covers the first
        // eight choices alone.
        for (int i = 8; i < 16; ++i) EXPECT_EQ(list.choices[i].percent, 0) << kind;
    }
    // List 2 differs from list 1 only in its rarer attack; the boss never escapes.
    const MonsterActionList& list1 = scene->playState.monsterActionTable[0];
    // Index 3 belongs to kind 4, so "list 2" is not the list of kind 2. In the same way index 80
    // below is kind 81, the boss.
    const MonsterActionList& list2 = scene->playState.monsterActionTable[3];
    EXPECT_EQ(list1.choices[0].percent, 51);
    EXPECT_EQ(list2.choices[0].percent, 11);
    EXPECT_EQ(list2.choices[6].actionKind, list1.choices[6].actionKind);
    for (const EnemyActionChoice& c : scene->playState.monsterActionTable[80].choices) {
        EXPECT_NE(c.actionKind, 6);
    }
}
