// Pieces the equipment screen's input and drawing share.
#pragma once
#include <cstdint>

#include "state/MapSceneEntity.h"

namespace fieldmenu {

inline constexpr int kEquipmentSlots = 5;
inline constexpr int kEquipListRows = 19;

// The inventory entry under the equipment list's cursor; -1 outside the inventory table.
int EquipListEntry(const MenuState& menu, const PlayState& play);
// The item is marked as not to be worn by the character (mark 1): drawn grey.
bool CannotEquip(const DataTables& d, int32_t itemId, int character);
// The item carries no mark at all for the character: only then may it be put on.
bool MayEquip(const DataTables& d, int32_t itemId, int character);

}  // namespace fieldmenu
