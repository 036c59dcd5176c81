// Small records shared by the game-state tables: file-name entries, text blocks and the
// party's inventory and learned-magic slots.
#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

// One entry of a file-name list: a 16-character name in units 0..15, zero after.
struct FileName16 {
    char16_t text[36];
};

// Up to six text lines, each kept with its CR LF; zero after the last line read.
struct TextBlock {
    char16_t text[800];
};

// One inventory entry; item id 0 marks an empty slot.
struct InventorySlot {
    int32_t order;
    int32_t itemId;
};

struct LearnedMagicSlot {
    int32_t order;
    int32_t magicId;
};

// Fixed capacities of the game-state tables.
inline constexpr int kCharacterCount = 48;
inline constexpr int kFirstHero = 40;
inline constexpr int kPartySlots = 5;
inline constexpr int kEnemySlots = 6;
inline constexpr int kItemCount = 304;     // item ids 0..303
inline constexpr int kMagicCount = 121;    // magic ids 0..120
inline constexpr int kMonsterKinds = 352;  // kinds 1..352 are entries 0..351
inline constexpr int kInventoryCapacity = 5000;
inline constexpr int kLearnedMagicCapacity = 5000;
inline constexpr int kLearnEntries = 120;
inline constexpr int kMaxLevel = 99;
inline constexpr int kLevelTableSize = 100;
inline constexpr int kFieldObjectCount = 255;
inline constexpr int kSaveSlotCount = 16;
inline constexpr int kEventFlagCount = 2048;
inline constexpr int kFormationCount = 200;

// Zeroes a plain record in place (the big tables never go through a temporary).
template <typename T>
void ZeroRecord(T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&record), 0, sizeof(T));
}
