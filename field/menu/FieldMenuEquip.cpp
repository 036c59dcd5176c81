// CMenuVuDX, the equipment screen's input side: when its windows step, its cursors, and the change
// of equipment a Confirm press makes in the list.
#include "engine/audio/CXa2.h"
#include "field/events/EventMachinery.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuEquipParts.h"
#include "field/menu/FieldMenuLists.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuSteps.h"
#include "state/PossessionOrder.h"

using fieldmenu::IsCommand;
using fieldmenu::Phase;

namespace {

// The character whose weapon is fixed: its slot 0 never changes.
constexpr int kFixedWeaponCharacter = 6;

constexpr fieldmenu::ScrolledList kEquipmentList{fieldmenu::kEquipListRows, 303, 66, 237};

// The slot's item back into the inventory; the slot is left empty.
void TakeOff(MapSceneEntity& scene, int32_t& slot) {
    if (slot != 0) events::AddItem(scene, slot);
    slot = 0;
}

}  // namespace

namespace fieldmenu {

int EquipListEntry(const MenuState& menu, const PlayState& play) {
    const int entry = menu.targetCursor * kListColumns + play.itemListScroll + menu.targetAll;
    return entry >= 0 && entry < kInventoryCapacity ? entry : -1;
}

bool CannotEquip(const DataTables& d, int32_t itemId, int character) {
    return ItemOf(d, itemId).cannotEquip[character] == 1;
}

bool MayEquip(const DataTables& d, int32_t itemId, int character) {
    return ItemOf(d, itemId).cannotEquip[character] == 0;
}

}  // namespace fieldmenu

bool CMenuVuDX::EquipMemberReady() const {
    const PlayState& play = mapScene_->playState;
    const int id = fieldmenu::MemberAt(play, mapScene_->menuState.memberCursor);
    if (id < 0 || !fieldmenu::SlotPresent(play, mapScene_->menuState.memberCursor)) return false;
    return mapScene_->characters[id].status[static_cast<int>(BattleStatusFlag::Stone)] == 0;
}

// The equipment list (the target window of command 2): opens from the list window on
// Confirm, closes on Cancel, and keeps its cursor and scroll for the next opening.
void CMenuVuDX::StepEquipmentListWindow() {
    MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Equip)) return;
    if (menu.subPhase != Phase(WindowPhase::Active) ||
        menu.listPhase != Phase(WindowPhase::Active) ||
        !fieldmenu::SlotPresent(mapScene_->playState, menu.memberCursor)) {
        return;
    }
    fieldmenu::StepSubWindow(menu.targetPhase, menu.targetOpen,
                             fieldmenu::ConfirmCancelKeys(system_->input), *audio_);
}

void CMenuVuDX::MoveEquipmentCursors() {
    MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    if (!fieldmenu::SlotPresent(play, menu.memberCursor)) return;
    const fieldmenu::CursorKeys keys = fieldmenu::ReadCursorKeys(system_->input);
    int32_t* counters = menu.repeatCounters;
    bool& repeatB = KeyRepeatFlag(KeyRepeatGroup::B);
    if (menu.targetPhase == Phase(WindowPhase::Closed)) {
        const int step = StepKeyRepeat(counters[fieldmenu::kRowRepeat], repeatB, keys.up, keys.down,
                                       keys.confirm);
        menu.rowCursor = WrapCursor(menu.rowCursor, step, fieldmenu::kEquipmentSlots);
    }
    if (!WindowPresent(menu.targetPhase)) return;
    fieldmenu::MoveListCursors(
        kEquipmentList, keys,
        {menu.targetCursor, menu.targetAll, play.itemListScroll, counters[fieldmenu::kTargetRepeat],
         counters[fieldmenu::kEquipColumnRepeat]});
}

// A Confirm press in the equipment list: an empty entry takes the slot's item off; an item
// of the slot's kind that the member may wear goes on, the old one going back into the
// inventory. The press is used up either way.
void CMenuVuDX::ChangeEquipmentOnConfirm() {
    MenuState& menu = mapScene_->menuState;
    const PlayState& play = mapScene_->playState;
    DataTables& d = mapScene_->dataTables;
    InputState& input = system_->input;
    const int32_t active = Phase(WindowPhase::Active);
    if (menu.targetPhase != active || menu.subPhase != active || menu.listPhase != active) return;
    if (!fieldmenu::ConfirmPress(input) || !fieldmenu::SlotPresent(play, menu.memberCursor)) {
        return;
    }
    fieldmenu::ConsumeConfirm(input);
    const int id = fieldmenu::MemberAt(play, menu.memberCursor);
    const int r = menu.rowCursor;
    const int entry = fieldmenu::EquipListEntry(menu, play);
    if (r < 0 || r >= fieldmenu::kEquipmentSlots || entry < 0) return;
    if (id == kFixedWeaponCharacter && r == 0) return;
    int32_t& slot = mapScene_->characters[id].equipment[r];
    const int32_t itemId = d.inventory[entry].itemId;
    const int32_t kind = fieldmenu::ItemOf(d, itemId).kind;
    if (kind == 0) {
        TakeOff(*mapScene_, slot);
        return;
    }
    // An entry with nothing left would make the item out of nothing.
    if (kind != static_cast<int32_t>(ItemKind::EquipWeapon) + r ||
        !fieldmenu::MayEquip(d, itemId, id) || d.inventoryQuantity[entry] <= 0) {
        return;
    }
    TakeOff(*mapScene_, slot);
    slot = itemId;
    --d.inventoryQuantity[entry];
    RemoveEmptiedEntry(d, entry);
}
