// DataTables: the data files' contents, the party's possessions and the message state.
#pragma once
#include <cstdint>

#include "state/ItemRecord.h"
#include "state/MagicRecord.h"
#include "state/MessageTextState.h"
#include "state/SharedRecords.h"

// Name slot widths in UTF-16 units (a name keeps its CR LF, so it holds width - 2).
inline constexpr int kSystemWordWidth = 18;
inline constexpr int kCharacterNameWidth = 10;
inline constexpr int kObjectNameWidth = 12;  // items, magic, monsters

inline constexpr int kSystemWordSlots = 120;
inline constexpr int kRepertoireCapacity = 50000;
inline constexpr int kTalkTextBlocks = 2048;
inline constexpr int kItemTextBlocks = 305;
inline constexpr int kMagicTextBlocks = 122;
inline constexpr int kMessageTextCapacity = 800;

struct DataTables {
    char16_t messageText[kMessageTextCapacity];
    char16_t characterRepertoire[kRepertoireCapacity];
    char16_t systemWords[kSystemWordSlots][kSystemWordWidth];
    int32_t systemWordLengths[kSystemWordSlots];
    char16_t characterNames[kCharacterCount][kCharacterNameWidth];
    int32_t characterNameLengths[kCharacterCount];
    char16_t itemNames[kItemCount][kObjectNameWidth];
    int32_t itemNameLengths[kItemCount];
    InventorySlot inventory[kInventoryCapacity];
    int32_t inventoryCount;
    int32_t inventoryQuantity[kInventoryCapacity];
    ItemRecord items[kItemCount];
    char16_t magicNames[kMagicCount][kObjectNameWidth];
    int32_t magicNameLengths[kMagicCount];
    LearnedMagicSlot learnedMagic[kCharacterCount][kLearnedMagicCapacity];
    int32_t learnedMagicCount[kCharacterCount];
    MagicRecord magic[kMagicCount];
    char16_t monsterNames[kMonsterKinds][kObjectNameWidth];
    int32_t monsterNameLengths[kMonsterKinds];
    int32_t expPerLevel[kLevelTableSize];  // 2 x i x i
    int32_t expTotal[kLevelTableSize];     // experience needed to reach level L
    TextBlock talkTexts[kTalkTextBlocks];
    TextBlock itemTexts[kItemTextBlocks];    // item id i is block i + 1
    TextBlock magicTexts[kMagicTextBlocks];  // magic id m is block m + 1
    MessageTextState messageTextState;
};
