// MagicKind: the effect kind of a magic (MagicRecord.kind) as the battle applies it. The
// field menu's magic screen reads kinds 7 and 9 the other way round.
#pragma once
#include <cstdint>

enum class MagicKind : int32_t {
    Heal = 1,
    CurePoison = 4,
    CureParalysis = 5,
    CureSleep = 6,
    CureConfusion = 7,
    CureStone = 8,  // applied by the resolution pass itself
    CureSilence = 9,
    CureAll = 10,     // Poison, Paralysis, Sleep, Confusion, Stone and Silence
    Revive = 11,      // applied by the resolution pass itself
    FullRevive = 12,  // applied by the resolution pass itself
    Attack = 13,      // damage magic
    AttackUp = 14,
    DefenceUp = 15,
    SpeedUp = 16,
    AttackDown = 17,
    DefenceDown = 18,
    SpeedDown = 19,
    Release = 20,
    Invalid = 21,
    Reflect = 22,
    DrainHp = 23,
    DrainEn = 24,
    DrainMp = 25,
    MagicAttackUp = 28,
    MagicDefenceUp = 29,
    MagicAttackDown = 30,
    MagicDefenceDown = 31,
    Barrier = 32,  // Invalid and DefenceUp at once
};
