// CMenuVuDX, the description window of the field menu's and the shop's lists: the text of the entry
// under the cursor, retyped from its beginning whenever that entry changes.
#include "engine/System.h"
#include "field/menu/CMenuVuDX.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kListColumns = 3;

struct DescriptionPlace {
    int textX, textY, markerKind;
};

bool InTable(int index, int count) { return index >= 0 && index < count; }

// The description block of an inventory entry, or -1 when the entry is outside the table.
int ItemBlock(const DataTables& d, int entry) {
    if (!InTable(entry, kInventoryCapacity)) return -1;
    // Text blocks are numbered one above the item ids, so item 4 is described by block 5.
    return d.inventory[entry].itemId + 1;
}

}  // namespace

// Picks the window's place and text block from callKind, restarts the typing if the block has
// changed, then types one more character. callKind 1 reads the shop's goods, 2 the shop's sell
// list, and 0 the field menu's magic or item lists. equipMode also selects the text table in
// PageSource: 0 for items, anything else for magic.
void CMenuVuDX::DrawDescriptionWindow(int list, int equipMode, int callKind) {
    MapSceneEntity& scene = *mapScene_;
    const MenuState& m = scene.menuState;
    const PlayState& play = scene.playState;
    DataTables& d = scene.dataTables;
    MessageTextState& t = d.messageTextState;

    DescriptionPlace place{288, 0, 1};
    int block = -1;  // -1: the number stays
    if (callKind == 1) {
        place = {176, 26, 2};
        if (InTable(m.targetCursor, kShopGoodsCapacity)) block = play.shopGoods[m.targetCursor] + 1;
    } else if (callKind == 2) {
        place = {176, 26, 2};
        // With cursor row 2, column 1 and scroll 3 the entry is 2 * 3 + 1 + 3 = 10.
        block = ItemBlock(d, m.targetCursor * kListColumns + m.targetAll + play.itemListScroll);
    } else if (callKind == 0 && equipMode == 1) {
        const int member =
            InTable(m.memberCursor, kPartySlots) ? play.partyMembers[m.memberCursor] : -1;
        // The member is checked before use because it indexes both the scroll table and the
        // learned magic.
        if (InTable(member, kCharacterCount)) {
            const int entry =
                m.rowCursor * kListColumns + m.columnCursor + play.magicListScroll[member];
            if (InTable(entry, kLearnedMagicCapacity)) {
                block = d.learnedMagic[member][entry].magicId + 1;
            }
        }
    } else if (callKind == 0 && list == 0) {
        block = ItemBlock(d, m.rowCursor * kListColumns + m.columnCursor + play.itemListScroll);
    } else if (callKind == 0) {
        place = {288, 240, 3};
        block = ItemBlock(d, m.targetCursor * kListColumns + m.targetAll + play.itemListScroll);
    }
    if (block >= 0) t.descriptionTextNumber = block;

    // Compared even while the window is still opening, so the text starts from its first character
    // once the window is full size.
    if (t.descriptionTextNumber != t.shownDescriptionNumber) {
        ResetMessageText();
        t.shownDescriptionNumber = t.descriptionTextNumber;
    }
    if (m.menuOpen <= 7) return;
    // Fills the page in a single frame; the TypeMessagePage call below then draws it and clears
    // the request.
    if (t.retypeWholePage == 1) {
        ResetMessageText();
        TypePageSilently(1, equipMode);
    }
    TypeMessagePage(1, place.textX, place.textY, equipMode);
    if (t.pageComplete == 1) DrawNextPageMarker(place.markerKind);
}
