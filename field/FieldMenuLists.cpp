/*
 * Turns cursor and scroll into an entry and the entry into an item or magic record, and answers
 * from a kind or a character's state what is allowed. The lookups build on one another and report
 * failure as null, -1 or kind 0, so a caller can test one result instead of checking table bounds.
 * Nothing here changes the scene.
 */
#include "field/FieldMenuLists.h"

#include "field/FieldMenuParts.h"

namespace fieldmenu {

namespace {

bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool Has(const CharacterRecord& c, BattleStatusFlag flag) {
    return c.status[static_cast<int>(flag)] != 0;
}

}  // namespace

int ItemEntryUnderCursor(const MapSceneEntity& scene) {
    const MenuState& m = scene.menuState;
    // Scroll counts entries, not rows: row 2, scroll 30 and column 1 give entry 37.
    return m.rowCursor * kListColumns + scene.playState.itemListScroll + m.columnCursor;
}

const ItemRecord* ItemOfEntry(const DataTables& d, int entry) {
    if (!Within(entry, 0, kInventoryCapacity - 1)) return nullptr;
    const int32_t id = d.inventory[entry].itemId;
    // Id 0 means an empty entry here, unlike in MagicOfEntry, where 0 is accepted as an id.
    if (id == 0 || !Within(id, 0, kItemCount - 1)) return nullptr;
    return &d.items[id];
}

int32_t ItemKindUnderCursor(const MapSceneEntity& scene) {
    const ItemRecord* item = ItemOfEntry(scene.dataTables, ItemEntryUnderCursor(scene));
    return item != nullptr ? item->kind : 0;
}

// Kind 0, which stands for a missing item, is outside both ranges, so an empty entry never takes a
// target.
bool ItemTakesTarget(int32_t kind) { return Within(kind, 2, 13) || ItemTargetsParty(kind); }

bool ItemTargetsParty(int32_t kind) { return kind == 19 || kind == 20; }

int CasterId(const MapSceneEntity& scene) {
    return MemberAt(scene.playState, scene.menuState.memberCursor);
}

int MagicEntryUnderCursor(const MapSceneEntity& scene) {
    const int c = CasterId(scene);
    // Returning early keeps -1 from indexing magicListScroll; MagicOfEntry then answers null for
    // such a caster.
    if (c < 0) return -1;
    const MenuState& m = scene.menuState;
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
    // Having exactly the cost is enough, but both must be covered: plenty of MP does not make up
    // for missing EN.
    return c.mp >= magic.mpCost && c.en >= magic.enCost;
}

}  // namespace fieldmenu
