// AttributeCode: the small numbers that items, monsters and characters store for elements
// and statuses, and the mask bits each stands for.
#pragma once
#include <cstdint>

inline constexpr int kAttributeCodeCount = 26;  // codes 0..25

// Element bits 0x01..0x80; status bits 0x10000 << status for Poison..Silence, 0x800000 for
// Down (bit 22 is never used).
inline constexpr int32_t kAttributeMasks[kAttributeCodeCount] = {
    0,        0,        0x01,     0x02,    0x08,    0x10,    0x20,    0x40,     0x80,
    0x21,     0x04,     0x1A,     0x3B,    0xFB,    0x10000, 0x20000, 0x40000,  0x80000,
    0x100000, 0x200000, 0x800000, 0x30000, 0x50000, 0x60000, 0x70000, 0xBF0000,
};

// The mask of a code; codes come from data files, so one out of the table is no attribute.
inline constexpr int32_t AttributeMask(int32_t code) {
    return code >= 0 && code < kAttributeCodeCount ? kAttributeMasks[code] : 0;
}
