// The battlers of the battle record: five party slots, six enemy slots, and one attribute
// mask set for each. Every field is a 32-bit integer; flags are 0 or 1. Per-action arrays
// are indexed by action slot 0..7 (members use slot 0; enemies slot 0, and 1 for an extra
// action).
#pragma once
#include <cstdint>

#include "battle/BattleEnums.h"

inline constexpr int kActionSlots = 8;
inline constexpr int kBuffFlags = 10;
inline constexpr int kPartyAttributeCodes = 13;
inline constexpr int kEnemyAttributeCodes = 5;
inline constexpr int kPartyEquipment = 5;

struct PartyBattler {
    int32_t hitAnimation;  // shows the struck pose
    int32_t knockedOut;    // HP <= 0
    int32_t escaped;
    int32_t lowHp;  // HP <= maxHp / 4
    int32_t backRow;
    int32_t rowOffsetX;  // 16 in the back row, 0 in the front row
    int32_t flip;
    int32_t idleFrame;
    int32_t wasHit;          // as a target: the current action reached it
    int32_t hitResult;       // as an actor: the action hit or took
    int32_t criticalResult;  // as an actor: the attack was critical
    int32_t poisonDamage;
    int32_t poisonApplied;
    int32_t hitShake;
    int32_t weaponColumn;
    int32_t weaponRow;
    int32_t hitColumn;
    int32_t hitRow;
    int32_t weaponQuadrant;
    int32_t hitQuadrant;
    int32_t cursor;
    int32_t highlight;
    int32_t enemyTarget[kActionSlots];
    int32_t targetMark;
    int32_t allyTarget[kActionSlots];
    int32_t screenX;
    int32_t screenY;
    int32_t targetSide[kActionSlots];  // TargetSide
    int32_t allTargets[kActionSlots];
    int32_t hpChange;  // positive damage, negative healing
    int32_t invalidFlag;
    int32_t reflectFlag;
    int32_t absent;
    int32_t maxHp;
    int32_t hp;
    int32_t maxEn;
    int32_t en;
    int32_t maxMp;
    int32_t mp;
    int32_t speed;
    int32_t baseSpeed;
    int32_t buffFlags[kBuffFlags];
    int32_t attack;
    int32_t defence;
    int32_t baseAttack;
    int32_t baseDefence;
    int32_t evasion;
    int32_t hitRate;
    int32_t magicAttack;
    int32_t magicDefence;
    int32_t baseMagicAttack;
    int32_t baseMagicDefence;
    int32_t magicEvasion;
    int32_t magicHitRate;
    int32_t criticalRate;
    // [0] the code of the action in force, [1..12] one weak, resist, immune triple per armour.
    int32_t attributeCodes[kPartyAttributeCodes];
    int32_t status[kBattleStatusCount];  // BattleStatus order
    int32_t equipment[kPartyEquipment];  // item ids, [0] the weapon
    int32_t magicId[kActionSlots];
    int32_t itemId[kActionSlots];
    int32_t itemSlot;  // inventory slot of the chosen item
    int32_t colour;    // ARGB tint, -1 white
};
static_assert(sizeof(PartyBattler) == 135 * 4);

struct EnemyBattler {
    int32_t hp;  // current value before maximum, unlike the members
    int32_t maxHp;
    int32_t mp;
    int32_t maxMp;
    int32_t en;
    int32_t maxEn;
    int32_t hitAnimation;
    int32_t dead;
    int32_t escaped;
    int32_t speed;
    int32_t baseSpeed;
    int32_t extraActions;  // further actions per turn
    int32_t buffFlags[kBuffFlags];
    int32_t flip;
    int32_t attack;
    int32_t defence;
    int32_t magicAttack;
    int32_t magicDefence;
    int32_t baseAttack;
    int32_t baseDefence;
    int32_t baseMagicAttack;
    int32_t baseMagicDefence;
    int32_t wasHit;
    int32_t hitResult;
    int32_t magicEvasion;
    int32_t magicHitRate;
    int32_t criticalResult;
    int32_t hitRate;
    int32_t evasion;
    int32_t criticalRate;
    // [0] the action in force, [1] the monster's attack, [2] weak, [3] resist, [4] immune.
    int32_t attributeCodes[kEnemyAttributeCodes];
    int32_t poisonDamage;
    int32_t poisonApplied;
    // The planned ActionKind of each action slot, one flag per kind.
    int32_t attackFlag[kActionSlots];
    int32_t guardFlag[kActionSlots];
    int32_t magicFlag[kActionSlots];
    int32_t itemFlag[kActionSlots];
    int32_t escapeFlag[kActionSlots];
    int32_t nothingFlag[kActionSlots];
    int32_t status[kBattleStatusCount];
    int32_t hitShake;
    int32_t cursor;
    int32_t partyTarget[kActionSlots];
    int32_t enemyTarget[kActionSlots];
    int32_t screenX;
    int32_t screenY;
    int32_t targetSide[kActionSlots];
    int32_t allTargets[kActionSlots];
    int32_t hpChange;
    int32_t invalidFlag;
    int32_t reflectFlag;
    int32_t emptySlot;  // no monster in this formation slot
    int32_t weaponQuadrant;
    int32_t weaponColumn;
    int32_t weaponRow;
    int32_t hitQuadrant;
    int32_t hitColumn;
    int32_t hitRow;
    int32_t weaponItem;  // whose weapon pose a human foe shows
    int32_t noDownFlag;
    int32_t magicId[kActionSlots];
    int32_t itemId[kActionSlots];
    int32_t colour;  // ARGB tint, -1 white
};
static_assert(sizeof(EnemyBattler) == 166 * 4);

// What a battler's current action carries and what it is weak to, resists and is immune to.
struct AttributeMaskSet {
    int32_t attack;
    int32_t weak;    // damage x2
    int32_t resist;  // damage / 2
    int32_t immune;  // no damage
};
