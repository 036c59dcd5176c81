// CharacterRecord: one character's level, statistics, equipment and learn table.
#pragma once
#include <cstddef>
#include <cstdint>

#include "state/SharedRecords.h"

// Order of the seven status flags.
enum class BattleStatusFlag : int32_t {
    Poison = 0,
    Paralysis = 1,
    Sleep = 2,
    Confusion = 3,
    Stone = 4,
    Silence = 5,
    Down = 6,
};

// 296 ints, addressed by index by many readers (the offsets are checked below).
struct CharacterRecord {
    int32_t level;
    int32_t exp;
    int32_t expToNext;  // experience total of the next level minus exp
    int32_t maxHp;      // 4 x vitality
    int32_t hp;
    int32_t maxEn;  // vitality / 4
    int32_t en;
    int32_t maxMp;  // intellect / 4
    int32_t mp;
    int32_t growth[4];  // per-level strength, speed, vitality, intellect
    int32_t strength;
    int32_t speed;
    int32_t vitality;
    int32_t intellect;
    int32_t attack;   // strength + weapon power
    int32_t defence;  // vitality + powers of equipment 1..4
    int32_t evasion;
    int32_t hitRate;
    int32_t magicAttack;
    int32_t magicDefence;
    int32_t magicEvasion;
    int32_t magicHitRate;
    int32_t criticalRate;
    int32_t attributeCodes[13];
    int32_t status[7];     // BattleStatusFlag order, 0/1
    int32_t equipment[5];  // item ids; 0 the weapon
    int32_t backRow;
    int32_t learnLevel[kLearnEntries];
    int32_t learnMagic[kLearnEntries];  // 0 ends the table
    int32_t learnIndex;                 // next learn entry to test
    int32_t learnedBase;                // learn entry + this = learned-magic slot
    int32_t reserved[2];
};
static_assert(sizeof(CharacterRecord) == 296 * 4);
static_assert(offsetof(CharacterRecord, growth) == 9 * 4);
static_assert(offsetof(CharacterRecord, criticalRate) == 25 * 4);
static_assert(offsetof(CharacterRecord, status) == 39 * 4);
static_assert(offsetof(CharacterRecord, equipment) == 46 * 4);
static_assert(offsetof(CharacterRecord, learnLevel) == 52 * 4);
static_assert(offsetof(CharacterRecord, learnMagic) == 172 * 4);
static_assert(offsetof(CharacterRecord, learnIndex) == 292 * 4);

// One record of the starting-statistics file, staged at a new game (16 of 32 ints used).
struct StartingStatsRecord {
    int32_t level;
    int32_t exp;
    int32_t growth[4];
    int32_t equipment[5];
    int32_t evasion;
    int32_t hitRate;
    int32_t magicEvasion;
    int32_t magicHitRate;
    int32_t criticalRate;
    int32_t reserved[16];
};
static_assert(sizeof(StartingStatsRecord) == 32 * 4);
