// The 16 x 16 icons of the item and magic lists, cells of the UI picture: items in the row at
// y 16, magic in the row at y 64. The battle menu, the results pages, the field menu and the
// shop all draw them, so they stand here, below battle/.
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
