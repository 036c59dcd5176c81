// The icon cells of the battle menu's item and magic lists on the UI-cells picture.
#pragma once
#include <cstdint>

#include "state/ItemRecord.h"
#include "state/MagicRecord.h"

// Source x of the item's icon (source y 16).
int ItemIconSourceX(const ItemRecord& item);
// n of the magic's icon, whose source x is 16 x (n + 1) (source y 64); -1 for none.
int MagicIconIndex(const MagicRecord& magic);
