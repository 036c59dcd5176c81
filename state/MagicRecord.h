// MagicRecord: one magic's parameters as read from the magic parameter file.
#pragma once
#include <cstdint>

// 7 ints; every field but the id is one file byte (0..255).
struct MagicRecord {
    int32_t id;
    int32_t targetClass;
    int32_t kind;     // MagicKind
    int32_t element;  // element or status code
    int32_t power;
    int32_t mpCost;
    int32_t enCost;
};
static_assert(sizeof(MagicRecord) == 7 * 4);
