// The built-in monster records, their action lists and the live records derived from them.
#pragma once
#include <cstddef>
#include <cstdint>

// 32 ints, 0..18 used.
struct MonsterBaseRecord {
    int32_t level;
    int32_t attackFactor;
    int32_t speedFactor;
    int32_t defenceFactor;
    int32_t magicFactor;
    int32_t evasion;
    int32_t hitRate;
    int32_t magicEvasion;
    int32_t magicHitRate;
    int32_t criticalRate;
    int32_t attributeCodes[4];  // attack, weak, resist, immune
    int32_t expReward;
    int32_t goldReward;
    int32_t dropItem;
    int32_t dropPercent;
    int32_t hp;
    int32_t reserved[13];
};
static_assert(sizeof(MonsterBaseRecord) == 32 * 4);

// One weighted choice of the enemy planner.
struct EnemyActionChoice {
    int32_t actionKind;  // ActionKind
    int32_t id;          // magic or item id
    int32_t targetSide;  // TargetSide: 0 opponents, 1 own side
    int32_t percent;
};

// 16 choices, 0..7 used.
struct MonsterActionList {
    EnemyActionChoice choices[16];
};

// The live record of one monster kind (32 ints).
struct MonsterRecord {
    int32_t level;
    int32_t maxHp;
    int32_t hp;
    int32_t maxEn;
    int32_t en;
    int32_t maxMp;
    int32_t mp;
    int32_t factors[4];        // attack, speed, defence, magic per level
    int32_t scaledFactors[4];  // level x each; entry 1 is the battle speed
    int32_t attack;
    int32_t defence;
    int32_t evasion;
    int32_t hitRate;
    int32_t magicAttack;
    int32_t magicDefence;
    int32_t magicEvasion;
    int32_t magicHitRate;
    int32_t criticalRate;
    int32_t attributeCodes[4];
    int32_t expReward;
    int32_t goldReward;
    int32_t dropItem;
    int32_t dropPercent;
};
static_assert(sizeof(MonsterRecord) == 32 * 4);
static_assert(offsetof(MonsterRecord, attack) == 15 * 4);
static_assert(offsetof(MonsterRecord, attributeCodes) == 24 * 4);

// The live record of a kind from its base record (divisions truncate).
MonsterRecord DeriveMonsterRecord(const MonsterBaseRecord& base);
