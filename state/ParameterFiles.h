// The item and magic parameter files: a 64-byte header, then one 256-byte record per id.
#pragma once
#include <cstddef>
#include <cstdint>

#include "state/ItemRecord.h"
#include "state/MagicRecord.h"
#include "state/SharedRecords.h"

inline constexpr size_t kParameterHeaderBytes = 64;
inline constexpr size_t kParameterRecordBytes = 256;
inline constexpr size_t kItemFileBytes = kParameterHeaderBytes + kItemCount * kParameterRecordBytes;
inline constexpr size_t kMagicFileBytes =
    kParameterHeaderBytes + kMagicCount * kParameterRecordBytes;

// `bytes` holds kItemFileBytes (zero past the file's end).
void ParseItemRecords(const uint8_t* bytes, ItemRecord items[kItemCount]);
// `bytes` holds kMagicFileBytes (zero past the file's end).
void ParseMagicRecords(const uint8_t* bytes, MagicRecord magic[kMagicCount]);

// A little-endian signed 32-bit value.
inline int32_t ReadInt32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[3]) << 24);
}

inline void WriteInt32(uint8_t* p, uint32_t value) {
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
}
