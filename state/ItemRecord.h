// ItemRecord: one item's parameters as read from the item parameter file.
#pragma once
#include <cstdint>

#include "state/CharacterRecord.h"

enum class ItemKind : int32_t {
    HealHp = 2,
    RestoreMp = 4,
    CurePoison = 5,
    CureSleep = 6,
    CureParalysis = 7,
    CureStone = 8,
    CureConfusion = 9,
    CureSilence = 10,
    CureAll = 11,
    Revive = 12,
    FullRecovery = 13,
    EquipWeapon = 14,  // 14..18 go into equipment slots 0..4
    EquipSlot1 = 15,
    EquipSlot2 = 16,
    EquipSlot3 = 17,
    EquipSlot4 = 18,
    FullRecoveryParty = 19,
    HealPartyHp = 20,
};

// The status a single-cure item clears, or -1 when the kind cures no single status (items
// number their cures differently from magic). The field menu and the battle both use it.
inline int ItemCuredStatus(ItemKind kind) {
    switch (kind) {
        case ItemKind::CurePoison:
            return static_cast<int>(BattleStatusFlag::Poison);
        case ItemKind::CureSleep:
            return static_cast<int>(BattleStatusFlag::Sleep);
        case ItemKind::CureParalysis:
            return static_cast<int>(BattleStatusFlag::Paralysis);
        case ItemKind::CureConfusion:
            return static_cast<int>(BattleStatusFlag::Confusion);
        case ItemKind::CureSilence:
            return static_cast<int>(BattleStatusFlag::Silence);
        default:
            return -1;
    }
}

// 62 ints; single-byte fields hold 0..255.
struct ItemRecord {
    int32_t id;
    int32_t targetKind;  // battle: 1 one battler, 2 a whole side (both start on the party)
    int32_t kind;        // ItemKind
    int32_t weaponCategory;
    int32_t iconCategory;
    int32_t attributeCodes[4];
    int32_t discardFlag;  // 2 = cannot be thrown away
    int32_t tradeFlag;    // 2 = cannot be sold
    int32_t consumable;
    int32_t power;
    int32_t price;
    int32_t cannotEquip[48];  // by character id: 1 = cannot equip
};
static_assert(sizeof(ItemRecord) == 62 * 4);
