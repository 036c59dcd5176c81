// CMenuVuDX, drawing the items and magic screens: the two list windows and their cursor bar, the
// entries with icons, names and numbers, the words of the confirm windows and the description of
// the entry under the cursor.
#include <algorithm>
#include <cstdio>

#include "engine/render/TextureSlot.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuLists.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuText.h"
#include "field/windows/ListIcons.h"
#include "field/windows/SpriteDraw.h"

using fieldmenu::IsCommand;
using fieldmenu::kClearWhite;
using fieldmenu::kFirstUnnumberedItem;
using fieldmenu::kGrey;
using fieldmenu::kListColumns;
using fieldmenu::kListShown;
using fieldmenu::Phase;

namespace {

// Pairs of word number and x, in the order of confirmChoice. Each x lies inside its 120 wide bar:
// the bars start at 347, 497 and 647, the words at 387, 507 and 657.
constexpr int kUseWords[3][2] = {{21, 387}, {22, 507}, {23, 657}};
// In the order of confirm2Choice: word 15 belongs to choice 0 and word 16 to choice 1, the one
// that discards. Their bars start at 881 and 1031.
constexpr int kDiscardWords[2][2] = {{15, 891}, {16, 1051}};
constexpr int kConfirmWordY = 688;

// A negative stored length becomes 0, and one larger than the text's row is cut to its width, so
// drawing does not read past the row.
int Clamped(int32_t length, int width) { return std::clamp<int32_t>(length, 0, width); }

void DrawWord(const DataTables& d, int word, int x, int y) {
    DrawGlyphText(d.systemWords[word], Clamped(d.systemWordLengths[word], kSystemWordWidth), x, y);
}

// "%2d", or two spaces.
void DrawTwoDigits(int32_t value, bool blank, int x, int y, uint32_t colour) {
    // Two characters are drawn in either case, so the buffer starts as spaces for the blank one. A
    // value of 7 gives a space and "7", which keeps the units in one column.
    char text[16] = "  ";
    if (!blank) std::snprintf(text, sizeof text, "%2d", value);
    DrawAsciiText(text, 2, x, y, colour);
}

// The view's entries from `scroll` on, at most 87, ending at `count`.
int ViewEnd(int scroll, int count, int capacity) {
    // The capacity guards the table should the count be larger. Scroll 3 with 50 entries ends at
    // 50, scroll 0 with 200 at 87. A scroll at or past the count makes the drawing loops run zero
    // times.
    return std::min({scroll + kListShown, count, capacity});
}

}  // namespace

void CMenuVuDX::DrawItemOrMagicListWindows() {
    MenuState& menu = mapScene_->menuState;
    // UpdateFieldMenu calls this for every command with a list, so the others are turned away
    // here, as is Magic when the member slot is empty.
    const bool magic = IsCommand(menu, FieldMenuCommand::Magic) &&
                       fieldmenu::SlotPresent(mapScene_->playState, menu.memberCursor);
    if (!IsCommand(menu, FieldMenuCommand::Items) && !magic) return;
    OpenStyledWindowFromCorner(304, 0, 879, 76, &menu.listOpen);
    OpenStyledWindowFromCorner(304, 76, 879, 604, &menu.listOpen);
    // Cells are 288 apart across and 20 down: column 2, row 4 puts the bar at x 888, y 166.
    OpenCursorBar(312 + 288 * menu.columnCursor, 86 + 20 * menu.rowCursor, 272, 20, &menu.listOpen);
}

void CMenuVuDX::DrawItemsAndMagicText() {
    const MenuState& menu = mapScene_->menuState;
    const DataTables& d = mapScene_->dataTables;
    // Text waits for the list's own open counter, so no entries appear outside a window that is
    // still growing or shrinking.
    const bool listShown = WindowPresent(menu.listPhase) && menu.listOpen == 8;
    if (IsCommand(menu, FieldMenuCommand::Magic)) {
        if (listShown && fieldmenu::SlotPresent(mapScene_->playState, menu.memberCursor)) {
            DrawMagicList();
        }
        return;
    }
    if (!IsCommand(menu, FieldMenuCommand::Items)) return;
    if (listShown) DrawItemList();
    const bool listActive = menu.listPhase == Phase(WindowPhase::Active);
    if (listActive && WindowPresent(menu.confirmPhase) && menu.confirmOpen == 8) {
        for (const auto& [word, x] : kUseWords) DrawWord(d, word, x, kConfirmWordY);
    }
    // Tests the same phases as DrawItemConfirmWindows does for window B, so its words appear only
    // where that window is drawn. Both confirm windows must have their counters at 8.
    if (listActive && menu.confirmPhase == Phase(WindowPhase::Active) && menu.targetPhase == 0 &&
        WindowPresent(menu.confirm2Phase) && menu.confirmOpen == 8 && menu.confirm2Open == 8) {
        for (const auto& [word, x] : kDiscardWords) DrawWord(d, word, x, kConfirmWordY);
    }
}

void CMenuVuDX::DrawItemList() {
    const DataTables& d = mapScene_->dataTables;
    const int scroll = mapScene_->playState.itemListScroll;
    const int end = ViewEnd(scroll, d.inventoryCount, kInventoryCapacity);
    // Starting at 0 or later keeps a negative scroll from indexing before the table.
    for (int e = std::max(scroll, 0); e < end; ++e) {
        const int32_t id = d.inventory[e].itemId;
        // An id outside the item table is skipped before it can index the names and icons. Its
        // cell stays empty and later entries keep their places.
        if (id < 0 || id >= kItemCount) continue;
        const int32_t quantity = d.inventoryQuantity[e];
        // Cells are counted from the scroll position and fill row by row: when e - scroll equals
        // kListColumns, r is 1 and c is 0, so the icon goes to x 318, y 107.
        const int r = (e - scroll) / kListColumns, c = (e - scroll) % kListColumns;
        const uint32_t colour = quantity > 0 ? kOpaqueWhite : kClearWhite;
        fieldmenu::DrawItemIcon(d.items[id], 318 + 288 * c, 87 + 20 * r, colour);
        DrawGlyphText(d.itemNames[id], Clamped(d.itemNameLengths[id], kObjectNameWidth),
                      338 + 288 * c, 84 + 20 * r, colour);
        // The number is left out for a count of 0 and for ids from kFirstUnnumberedItem on, whose
        // icon and name are still drawn.
        DrawTwoDigits(quantity, quantity == 0 || id >= kFirstUnnumberedItem, 554 + 288 * c,
                      83 + 20 * r, kOpaqueWhite);
    }
    DrawDescriptionWindow(0, 0, 0);
}

// Needs a present member under the member cursor, which DrawItemsAndMagicText checks before
// calling: the caster's id indexes the characters, the scroll positions and the learned magic
// without a further test.
void CMenuVuDX::DrawMagicList() {
    const DataTables& d = mapScene_->dataTables;
    const int casterId = fieldmenu::CasterId(*mapScene_);
    const CharacterRecord& caster = mapScene_->characters[casterId];
    const int scroll = mapScene_->playState.magicListScroll[casterId];
    const int end = ViewEnd(scroll, d.learnedMagicCount[casterId], kLearnedMagicCapacity);
    for (int e = std::max(scroll, 0); e < end; ++e) {
        const MagicRecord* magic = fieldmenu::MagicOfEntry(*mapScene_, e);
        // Skips an entry without a magic record before its cost is read or its id indexes the
        // names.
        if (magic == nullptr) continue;
        const int32_t id = d.learnedMagic[casterId][e].magicId;
        const int r = (e - scroll) / kListColumns, c = (e - scroll) % kListColumns;
        // The name is greyed by MP alone, the cost by MP or EN.
        const uint32_t colour = caster.mp < magic->mpCost ? kGrey : kOpaqueWhite;
        DrawQuad(TextureSlot::UiCells, 318 + 288 * c, 88 + 20 * r, 16, 16, MagicIconSourceX(*magic),
                 kMagicIconRowY, 16, 16, colour);
        DrawGlyphText(d.magicNames[id], Clamped(d.magicNameLengths[id], kObjectNameWidth),
                      338 + 288 * c, 84 + 20 * r, colour);
        // The same test decides in StepMagicTargetWindow whether a target window may open, so a
        // grey cost marks magic that cannot be aimed now.
        const bool cannotPay = !fieldmenu::CanPay(caster, *magic);
        // A cost of 0 is shown as blank, not as a zero.
        DrawTwoDigits(magic->mpCost, magic->mpCost == 0, 554 + 288 * c, 83 + 20 * r,
                      cannotPay ? kGrey : kOpaqueWhite);
    }
    DrawDescriptionWindow(0, 1, 0);
}
