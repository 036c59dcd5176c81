// The save file's byte layout: little-endian fields at fixed, partly unaligned offsets.
#pragma once
#include <cstddef>
#include <cstdint>

#include "state/SaveSlotImage.h"

namespace save_layout {

inline constexpr size_t kSaveFileBytes = 65536;
inline constexpr size_t kCharacterBytes = 608;

// Within one character's 608 bytes.
inline constexpr size_t kLevel = 0;         // byte
inline constexpr size_t kExp = 1;           // int32 exp, expToNext, hp, en, mp
inline constexpr size_t kSmallValues = 21;  // 16 bytes: growth, rates, status flags
inline constexpr size_t kEquipment = 37;    // 5 x int32
inline constexpr size_t kBackRow = 57;      // byte
inline constexpr size_t kLearnIndex = 58;
inline constexpr size_t kLearnedBase = 62;
inline constexpr size_t kLearnedCount = 66;
inline constexpr size_t kLearnedMagic = 70;  // 120 x int32

// Whole-file offsets.
inline constexpr size_t kInventoryIds = 29184;         // 303 x int32
inline constexpr size_t kInventoryQuantities = 30396;  // 303 x byte
inline constexpr size_t kInventoryCount = 30699;
inline constexpr size_t kMapId = 30703;
inline constexpr size_t kTileX = 30707;
inline constexpr size_t kTileY = 30711;
inline constexpr size_t kPartyMembers = 30715;  // 5 x byte
inline constexpr size_t kAbsentFlags = 30720;   // 48 x byte
inline constexpr size_t kGold = 30768;
inline constexpr size_t kPlayFramesLow = 30772;
// Its last byte is also the first byte of the event flags: stored files rely on it.
inline constexpr size_t kPlayFramesHigh = 30776;
inline constexpr size_t kEventFlags = 30779;  // 2048 x int32, to byte 38,970

inline constexpr int32_t kTileSize = 48;
// Map numbers have three digits; tiles stay within what a pixel position can hold.
inline constexpr int32_t kMapNumberLimit = 1000;
inline constexpr int32_t kTileLimit = INT32_MAX / kTileSize;

}  // namespace save_layout

// The slot image of a file's bytes (byte fields give 0..255).
void ParseSaveBytes(const uint8_t* bytes, SaveSlotImage& image);
// The file's bytes of a slot image into a zeroed buffer (byte fields take the low byte).
void BuildSaveBytes(const SaveSlotImage& image, uint8_t* bytes);
