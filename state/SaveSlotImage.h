// SaveSlotImage: the saved part of the game state, as one save file holds it.
#pragma once
#include <cstdint>

#include "state/SharedRecords.h"

// The saved list is shorter than the live tables, which hold up to 5000 slots. In the file it
// takes 120 x 4 = 480 bytes from byte 70 of a character, ending at 550 of 608.
inline constexpr int kSavedLearnedMagic = 120;
inline constexpr int kSavedInventorySlots = 303;

struct SlotCharacterEntry {
    int32_t level;
    int32_t exp;
    int32_t expToNext;
    int32_t hp;
    int32_t en;
    int32_t mp;
    int32_t growth[4];
    int32_t hitRate;
    int32_t evasion;
    int32_t magicHitRate;
    int32_t magicEvasion;
    int32_t criticalRate;
    int32_t status[7];
    int32_t equipment[5];
    int32_t backRow;
    int32_t learnIndex;
    int32_t learnedBase;
    int32_t learnedMagic[kSavedLearnedMagic];  // magic ids of learned slots 0..119
    int32_t learnedMagicCount;
};

struct SaveSlotImage {
    SlotCharacterEntry characters[kCharacterCount];
    int32_t inventoryItemIds[kSavedInventorySlots];
    // One byte each in the file, so only 0..255 survives a save: 256 would come back as 0. The ids
    // above keep all four bytes.
    int32_t inventoryQuantities[kSavedInventorySlots];
    int32_t inventoryCount;
    int32_t mapId;
    int32_t playerTileX;
    int32_t playerTileY;
    int32_t partyMembers[kPartySlots];
    int32_t absentFlags[kCharacterCount];
    int32_t gold;
    uint32_t playFramesLow;
    uint32_t playFramesHigh;
    int32_t eventFlags[kEventFlagCount];
};
