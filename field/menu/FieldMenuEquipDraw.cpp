// CMenuVuDX, the equipment screen's drawing: the member's window with its values, statistics,
// status icons and five slots, the description strip, and the inventory list to choose from.
#include <algorithm>

#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuEquipParts.h"
#include "field/menu/FieldMenuLists.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuSteps.h"
#include "field/menu/FieldMenuText.h"
#include "state/CharacterStats.h"

using fieldmenu::IsCommand;
using fieldmenu::kClearWhite;
using fieldmenu::kGrey;

namespace {

// Slot j is labelled with system word 56 + j, so the five slot words must stay consecutive and in
// slot order.
constexpr int kFirstSlotWord = 56;

void DrawItemName(const DataTables& d, int32_t itemId, int x, int y, uint32_t colour) {
    // An item number outside the table shows the name of item 0 instead of reading past the name
    // arrays.
    if (itemId < 0 || itemId >= kItemCount) itemId = 0;
    DrawGlyphText(d.itemNames[itemId], d.itemNameLengths[itemId], x, y, colour);
}

}  // namespace

void CMenuVuDX::DrawEquipmentScreen() {
    const MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Equip) ||
        !fieldmenu::SlotPresent(mapScene_->playState, menu.memberCursor)) {
        return;
    }
    // The three windows stack without gaps: 0 to 240, 240 to 316, and 316 to 720. They share
    // listOpen, while the bar in the inventory list follows targetOpen.
    OpenStyledWindowFromCorner(304, 0, 879, 240, &menu.listOpen);
    OpenStyledWindowFromCorner(304, 240, 879, 76, &menu.listOpen);
    OpenStyledWindowFromCorner(304, 316, 879, 404, &menu.listOpen);
    OpenCursorBar(888, 38 + 40 * menu.rowCursor, 272, 20, &menu.listOpen);
    // targetAll serves as the column and targetCursor as the row on screen: column 1, row 3 puts
    // the bar at (600, 384). The steps of 288 and 20 must match those in DrawEquipmentList.
    OpenCursorBar(312 + 288 * menu.targetAll, 324 + 20 * menu.targetCursor, 272, 20,
                  &menu.targetOpen);
}

void CMenuVuDX::DrawEquipmentText() {
    const MenuState& menu = mapScene_->menuState;
    const PlayState& play = mapScene_->playState;
    const DataTables& d = mapScene_->dataTables;
    const int id = fieldmenu::MemberAt(play, menu.memberCursor);
    if (id < 0 || !fieldmenu::SlotPresent(play, menu.memberCursor)) return;
    // Not const, because the recomputation below writes the new attack and defence into the
    // record.
    CharacterRecord& c = mapScene_->characters[id];
    DrawGlyphText(d.characterNames[id], d.characterNameLengths[id], 320, 8);
    DrawEquipmentSlots(id);
    DrawEquipmentList(id);
    DrawDescriptionWindow(1, 0, 0);
    fieldmenu::DrawMemberValues(c, 362, 44);
    // What this screen shows follows the equipment at once; other screens show the values
    // last worked out here.
    RecomputeAttackAndDefence(c, d.items);
    // Must follow the recomputation, or the statistics would lag behind a change of equipment.
    fieldmenu::DrawStatistics(d, c, 586, 706, 6);
    fieldmenu::DrawStatusIcons(c, 358, 198);
}

void CMenuVuDX::DrawEquipmentSlots(int id) {
    const DataTables& d = mapScene_->dataTables;
    const CharacterRecord& c = mapScene_->characters[id];
    // Rows are 40 apart, the same step as the slot cursor's bar: slot 2 has its name at y 116 and
    // its bar at 118.
    for (int j = 0; j < fieldmenu::kEquipmentSlots; ++j) {
        fieldmenu::DrawSystemWord(d, kFirstSlotWord + j, 850, 16 + 40 * j);
        const int32_t item = c.equipment[j];
        fieldmenu::DrawItemIcon(fieldmenu::ItemOf(d, item), 894, 39 + 40 * j, kOpaqueWhite);
        DrawItemName(d, item, 914, 36 + 40 * j, kOpaqueWhite);
    }
}

// The view of the inventory from the list's scroll, up to 19 rows of three; entries with
// nothing left are clear, those the member cannot wear grey.
void CMenuVuDX::DrawEquipmentList(int id) {
    const PlayState& play = mapScene_->playState;
    const DataTables& d = mapScene_->dataTables;
    // A negative scroll is read as 0, so the loop cannot start before the inventory.
    const int first = std::max(play.itemListScroll, 0);
    // The end is the nearest of a full page, the entries in use and the array's capacity. With a
    // scroll of 6 and 20 entries, 6 to 19 are drawn; a scroll past the last entry draws none.
    const int end = std::min({first + fieldmenu::kEquipListRows * fieldmenu::kListColumns,
                              d.inventoryCount, kInventoryCapacity});
    for (int entry = first; entry < end; ++entry) {
        // Position counts from the scroll, not from the inventory's start: with a scroll of 6,
        // entry 10 is k = 4, which is column 1 of row 1, offset (288, 20).
        const int k = entry - first;
        const int x = 288 * (k % fieldmenu::kListColumns);
        const int y = 20 * (k / fieldmenu::kListColumns);
        const int32_t item = d.inventory[entry].itemId;
        const int32_t quantity = d.inventoryQuantity[entry];
        const bool grey = fieldmenu::CannotEquip(d, item, id);
        // Emptiness is tested first, so an entry with nothing left is clear even if the member
        // could not wear it.
        const uint32_t colour = quantity == 0 ? kClearWhite : grey ? kGrey : kOpaqueWhite;
        fieldmenu::DrawItemIcon(fieldmenu::ItemOf(d, item), 318 + x, 325 + y, colour);
        DrawItemName(d, item, 338 + x, 322 + y, colour);
        // Items from this number on show two blanks where the others show their two-character
        // count.
        if (item >= fieldmenu::kFirstUnnumberedItem) {
            DrawAsciiText("  ", 2, 554 + x, 322 + y);
        } else {
            fieldmenu::DrawNumber("%2d", quantity, 2, 554 + x, 322 + y,
                                  grey ? kGrey : kOpaqueWhite);
        }
    }
}
