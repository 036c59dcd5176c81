/*
 * Turns the cursor and scroll positions of the items and magic screens into entry numbers, then
 * those entries into records. Entries and ids are range-checked before they index a table, so a
 * bad one ends as item 0 or as null. The kind, status and cost tests only read their arguments, so
 * they can be called in any order.
 */
#include "field/menu/FieldMenuLists.h"

#include "field/menu/FieldEffectRules.h"
#include "field/menu/FieldMenuParts.h"

namespace fieldmenu {

using fieldeffects::Has;

int ItemEntryUnderCursor(const MapSceneEntity& scene) {
    const MenuState& m = scene.menuState;
    // The scroll offset counts entries, not rows, so it is added without the column factor.
    return m.rowCursor * kListColumns + scene.playState.itemListScroll + m.columnCursor;
}

const ItemRecord& ItemOf(const DataTables& d, int32_t itemId) {
    return d.items[Within(itemId, 0, kItemCount - 1) ? itemId : 0];
}

const ItemRecord* ItemOfEntry(const DataTables& d, int entry) {
    if (!Within(entry, 0, kInventoryCapacity - 1)) return nullptr;
    // Item 0 stands for an empty entry as well as for an id outside the table.
    const ItemRecord& item = ItemOf(d, d.inventory[entry].itemId);
    // Comparing addresses works because ItemOf returns a reference into the same table; with a
    // copy, an empty entry would no longer give null.
    return &item != &d.items[0] ? &item : nullptr;
}

int32_t ItemKindUnderCursor(const MapSceneEntity& scene) {
    const ItemRecord* item = ItemOfEntry(scene.dataTables, ItemEntryUnderCursor(scene));
    return item != nullptr ? item->kind : 0;
}

bool ItemTakesTarget(int32_t kind) { return Within(kind, 2, 13) || ItemTargetsParty(kind); }

bool ItemTargetsParty(int32_t kind) { return kind == 19 || kind == 20; }

int CasterId(const MapSceneEntity& scene) {
    return MemberAt(scene.playState, scene.menuState.memberCursor);
}

int MagicEntryUnderCursor(const MapSceneEntity& scene) {
    const int c = CasterId(scene);
    if (c < 0) return -1;
    const MenuState& m = scene.menuState;
    // Scroll positions are kept per caster, so c must be known to be valid before this index.
    return scene.playState.magicListScroll[c] + m.rowCursor * kListColumns + m.columnCursor;
}

const MagicRecord* MagicOfEntry(const MapSceneEntity& scene, int entry) {
    const int c = CasterId(scene);
    if (c < 0 || !Within(entry, 0, kLearnedMagicCapacity - 1)) return nullptr;
    const int32_t id = scene.dataTables.learnedMagic[c][entry].magicId;
    return Within(id, 0, kMagicCount - 1) ? &scene.dataTables.magic[id] : nullptr;
}

const MagicRecord* MagicUnderCursor(const MapSceneEntity& scene) {
    return MagicOfEntry(scene, MagicEntryUnderCursor(scene));
}

bool MagicTakesTarget(int32_t kind) { return Within(kind, 1, 12) || kind == 26 || kind == 27; }

bool AbleToCast(const CharacterRecord& c) {
    return c.hp >= 1 && !Has(c, BattleStatusFlag::Stone) && !Has(c, BattleStatusFlag::Silence);
}

bool CanPay(const CharacterRecord& c, const MagicRecord& magic) {
    // A cost equal to what is left passes, so paying can bring MP or EN down to exactly 0.
    return c.mp >= magic.mpCost && c.en >= magic.enCost;
}

}  // namespace fieldmenu
