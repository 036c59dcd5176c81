// The 16 x 16 icons of the battle menu's lists and results pages, cells of the UI picture:
// items in the row at y 16, magic in the row at y 64.
#pragma once
#include <cstdint>

#include "state/ItemRecord.h"
#include "state/MagicRecord.h"

inline constexpr int kItemIconRowY = 16;
inline constexpr int kMagicIconRowY = 64;

// The icon's left by the item's kind and icon category.
int32_t ItemIconSourceX(const ItemRecord& item);
// The icon's left by the magic's kind and, for attack magic, its element.
int32_t MagicIconSourceX(const MagicRecord& magic);
