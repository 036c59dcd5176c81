// The entries under the items and magic screens' cursors, and the rules that decide what
// a member and an entry allow.
#pragma once
#include <cstdint>

#include "field/menu/FieldMenuSteps.h"
#include "state/MapSceneEntity.h"

namespace fieldmenu {

inline constexpr ScrolledList kItemList{29, 303, 87, 216};
inline constexpr ScrolledList kMagicList{29, 120, 87, 33};
inline constexpr int kListShown = 87;
// Items from this id on show no quantity in the lists.
inline constexpr int kFirstUnnumberedItem = 300;

inline bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The inventory entry under the list cursor.
int ItemEntryUnderCursor(const MapSceneEntity& scene);
// The item record of an id; item 0's for an id outside the table.
const ItemRecord& ItemOf(const DataTables& d, int32_t itemId);
// The record of an entry's item; null for an empty entry or one outside the tables.
const ItemRecord* ItemOfEntry(const DataTables& d, int entry);
// The kind of the item under the cursor; 0 for an empty entry.
int32_t ItemKindUnderCursor(const MapSceneEntity& scene);
// Kinds used on a member or on the party through the target window.
bool ItemTakesTarget(int32_t kind);
bool ItemTargetsParty(int32_t kind);

// The character at the member cursor (the caster), or -1.
int CasterId(const MapSceneEntity& scene);
// The learned-magic entry under the list cursor and its record; null when there is none.
int MagicEntryUnderCursor(const MapSceneEntity& scene);
const MagicRecord* MagicOfEntry(const MapSceneEntity& scene, int entry);
const MagicRecord* MagicUnderCursor(const MapSceneEntity& scene);
// Kinds that open the target window.
bool MagicTakesTarget(int32_t kind);
// HP 1 or more, no Stone and no Silence.
bool AbleToCast(const CharacterRecord& c);
bool CanPay(const CharacterRecord& c, const MagicRecord& magic);

}  // namespace fieldmenu
