// The shop's windows: the header with the description, the tabs with the gold and the
// quantity choice, the goods list with the party line, the sell list and the confirm window.
#include <algorithm>
#include <cstdio>

#include "engine/render/TextureSlot.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuParts.h"
#include "field/shop/ShopParts.h"
#include "field/windows/ListIcons.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

namespace shop {

namespace {

constexpr uint32_t kGrey = 0xFF9F9F9F;
// Gives a sell entry with quantity 0 zero alpha while its place in the list is kept.
constexpr uint32_t kHidden = 0x00FFFFFF;
// Kinds run in the order of the equipment slots: kind - 14 indexes CharacterRecord.equipment, so
// kind 16 is slot 2.
constexpr int kFirstEquipmentKind = 14, kLastEquipmentKind = 18;
// Item numbers above this are listed for sale without a quantity.
constexpr int kBlankQuantityAbove = 299;

// Positions in DataTables.systemWords. DrawWord does not check its word against the table's size,
// so a new entry must lie inside it.
enum Word {
    kCurrency = 11,
    kBuy = 13,
    kSell = 14,
    kNo = 15,
    kYes = 16,
    kAskConfirm = 17,
    kNotForSale = 18,
    kShortOfGold = 19,
    kCannotCarry = 20,
    kStronger = 24,
    kWeaker = 25,
    kSame = 26,
    kEquipped = 27,
};

// Brings a length from the tables into 0..width before it serves as a glyph count: with width 20,
// -1 becomes 0 and 25 becomes 20.
int Clamped(int32_t length, int width) { return std::clamp<int32_t>(length, 0, width); }

void DrawWord(const DataTables& d, int word, int x, int y) {
    DrawGlyphText(d.systemWords[word], Clamped(d.systemWordLengths[word], kSystemWordWidth), x, y);
}

// The value is passed as a long long, so format must use %lld.
void DrawNumber(const char* format, int64_t value, int x, int y, uint32_t colour = kOpaqueWhite) {
    char text[24];
    const int n = std::snprintf(text, sizeof text, format, static_cast<long long>(value));
    // snprintf returns the length the text would have needed, or a negative number on failure; the
    // clamp keeps the count within the 23 characters the buffer can hold.
    DrawAsciiText(text, std::clamp(n, 0, static_cast<int>(sizeof text) - 1), x, y, colour);
}

void DrawItem(const DataTables& d, int item, int iconX, int iconY, int nameX, int nameY,
              uint32_t colour) {
    DrawQuad(TextureSlot::UiCells, iconX, iconY, 16, 16, ItemIconSourceX(d.items[item]),
             kItemIconRowY, 16, 16, colour);
    DrawGlyphText(d.itemNames[item], Clamped(d.itemNameLengths[item], kObjectNameWidth), nameX,
                  nameY, colour);
}

bool IsEquipment(const ItemRecord& item) {
    return item.kind >= kFirstEquipmentKind && item.kind <= kLastEquipmentKind;
}

// Each present member's name, grey when the goods item is equipment they cannot wear, and
// how it compares with what they wear in its slot.
void DrawPartyLine(const MapSceneEntity& scene, int item) {
    const PlayState& play = scene.playState;
    const DataTables& d = scene.dataTables;
    const ItemRecord& goods = d.items[item];
    for (int slot = 0; slot < std::min(play.partySize, kPartySlots); ++slot) {
        const int c = fieldmenu::MemberAt(play, slot);
        // An absent member's place stays empty, because the position comes from the slot and not
        // from a running count.
        if (c < 0 || play.absentFlags[c] != 0) continue;
        const bool equipment = IsEquipment(goods);
        const bool wearable = equipment && goods.cannotEquip[c] == 0;
        DrawGlyphText(d.characterNames[c], Clamped(d.characterNameLengths[c], kCharacterNameWidth),
                      216 + 176 * slot, 522, equipment && !wearable ? kGrey : kOpaqueWhite);
        // Goods that are not equipment also stop here, with the name in white. Past this line the
        // kind is known to be 14..18, which the slot index below relies on.
        if (!wearable) continue;
        const int worn = scene.characters[c].equipment[goods.kind - kFirstEquipmentKind];
        // An empty slot counts as power 0, so any goods with positive power show as stronger.
        const int wornPower = IsItem(worn) ? d.items[worn].power : 0;
        // The worn item itself is tested first, or it would show as the same. Another item of
        // equal power does: 15 against 12 is stronger, 12 against 12 the same.
        const int word = worn == item               ? kEquipped
                         : goods.power > wornPower ? kStronger
                         : goods.power < wornPower ? kWeaker
                                                   : kSame;
        DrawWord(d, word, 326 + 176 * slot, 522);
    }
}

void DrawGoodsList(CMenuVuDX& v, const MapSceneEntity& scene) {
    const MenuState& m = scene.menuState;
    const PlayState& play = scene.playState;
    const DataTables& d = scene.dataTables;
    v.OpenStyledWindowFromCorner(200, 160, 879, 354, &m.targetOpen);
    v.OpenCursorBar(208, 170 + 20 * m.targetCursor, 863, 20, &m.targetOpen);
    v.DrawStyledWindow(200, 514, 879, 40);
    // The list stays on screen beneath the confirm question, so both stages count. Its contents
    // are drawn only while the open counter stands at 8.
    const bool listed = play.shopStage == kConfirm || play.shopStage == kList;
    if (!listed || m.targetOpen != 8) return;
    // The count is held to the capacity so that the loop cannot read past the end of shopGoods.
    const int count = std::clamp(play.shopGoodsCount, 0, kShopGoodsCapacity);
    for (int row = 0; row < count; ++row) {
        const int item = play.shopGoods[row];
        // A place without a valid item leaves its row blank; later rows do not move up, so they
        // still line up with targetCursor.
        if (!IsItem(item)) continue;
        DrawItem(d, item, 278, 173 + 20 * row, 298, 170 + 20 * row, kOpaqueWhite);
        // Widened to 64 bits before the multiplication, so a high price taken by ten cannot
        // overflow 32 bits.
        const int64_t price = d.items[item].price;
        DrawNumber("%8lld", ByTen(m) ? kTenFor * price : price, 798, 170 + 20 * row);
    }
    const int item = GoodsItem(m, play);
    if (item >= 0) DrawPartyLine(scene, item);
}

void DrawSellList(CMenuVuDX& v, const MapSceneEntity& scene) {
    const MenuState& m = scene.menuState;
    const PlayState& play = scene.playState;
    const DataTables& d = scene.dataTables;
    v.OpenStyledWindowFromCorner(200, 160, 879, 460, &m.targetOpen);
    // Here targetAll is the column of the cursor: column 1 puts the bar at 208 + 288 = 496.
    v.OpenCursorBar(208 + 288 * m.targetAll, 170 + 20 * m.targetCursor, 272, 20, &m.targetOpen);
    const bool listed = play.shopStage == kConfirm || play.shopStage == kList;
    if (!listed || m.targetOpen != 8) return;
    const int count = std::min(d.inventoryCount, kInventoryCapacity);
    for (int row = 0; row < kSellRows; ++row) {
        for (int column = 0; column < kSellColumns; ++column) {
            // The list is filled row by row from the scroll position. If kSellColumns is 3, scroll
            // 6, row 2 and column 1 give entry 6 + 6 + 1 = 13.
            const int entry = play.itemListScroll + kSellColumns * row + column;
            // Places beyond the last inventory entry stay blank, as the scroll can reach past a
            // short inventory.
            if (entry < 0 || entry >= count) continue;
            const int item = d.inventory[entry].itemId;
            if (!IsItem(item)) continue;
            const int quantity = d.inventoryQuantity[entry];
            const uint32_t colour = quantity == 0 ? kHidden : kOpaqueWhite;
            const int x = 288 * column, y = 20 * row;
            DrawItem(d, item, 214 + x, 171 + y, 234 + x, 168 + y, colour);
            if (item <= kBlankQuantityAbove) DrawNumber("%2lld", quantity, 450 + x, 168 + y, colour);
        }
    }
}

// The sale asks its question only of an item marked for sale (1), and says "not for sale"
// only of one marked 2; any other mark leaves both unsaid.
void DrawSaleQuestion(const MapSceneEntity& scene, int y) {
    const DataTables& d = scene.dataTables;
    const int item = SellItem(scene.menuState, scene.playState, d);
    if (item < 0) return;
    const int32_t mark = d.items[item].tradeFlag;
    if (mark == kForSale) {
        DrawWord(d, kAskConfirm, 358, y);
        DrawNumber("%8lld", TradeCost(scene), 278, y);
    } else if (mark == kCannotSell) {
        DrawWord(d, kNotForSale, 358, y);
    }
}

void DrawConfirmWindow(CMenuVuDX& v, const MapSceneEntity& scene) {
    const MenuState& m = scene.menuState;
    const DataTables& d = scene.dataTables;
    const bool selling = Selling(m);
    // Item 0 and an empty place have nothing to sell, so no window is drawn for them.
    if (selling && SellItem(m, scene.playState, d) <= 0) return;
    // The window sits directly under what is above it: the sell list ends at 160 + 460 = 620, the
    // party line of the goods list at 514 + 40 = 554.
    const int top = selling ? 620 : 554;
    v.DrawStyledWindow(200, top, 879, 40);
    // Choice 0 is No, with the bar at 708, and 1 is Yes, at 788. HandleShopInput resets the cursor
    // to 0 on closing, so the next question starts on No.
    v.OpenCursorBar(708 + 80 * m.columnCursor, top + 10, 80, 20, &m.listOpen);
    if (scene.playState.shopStage != kConfirm || m.listOpen != 8) return;
    const int y = top + 8;
    DrawWord(d, kNo, 718, y);
    DrawWord(d, kYes, 808, y);
    if (selling) {
        DrawSaleQuestion(scene, y);
        return;
    }
    // A refusal takes the place of the question and the amount, while No and Yes stay drawn.
    switch (TradeRefusal(scene)) {
        case Refusal::ShortOfGold:
            DrawWord(d, kShortOfGold, 358, y);
            break;
        case Refusal::HeldFull:
            DrawWord(d, kCannotCarry, 358, y);
            break;
        case Refusal::None:
            DrawWord(d, kAskConfirm, 358, y);
            DrawNumber("%8lld", TradeCost(scene), 278, y);
            break;
        case Refusal::CannotSell:  // only a sale is refused so
            break;
    }
}

}  // namespace

// Each window follows its own open counter: menuOpen for header and tabs, subOpen for the
// quantity, targetOpen for the list and listOpen for the confirm window. Their texts wait until
// that counter is 8. The confirm window and the description are drawn last, after the list.
void DrawShop(CMenuVuDX& v, MapSceneEntity& scene) {
    const MenuState& m = scene.menuState;
    const PlayState& play = scene.playState;
    const DataTables& d = scene.dataTables;
    const bool selling = Selling(m);

    // The header (the description's place) and the tabs with the gold.
    v.OpenStyledWindowFromCorner(200, 24, 879, 96, &m.menuOpen);
    v.OpenStyledWindowFromCorner(200, 120, 879, 40, &m.menuOpen);
    v.OpenCursorBar(308 + 80 * m.tabCursor, 130, 60, 20, &m.menuOpen);
    if (m.menuOpen == 8) {
        DrawWord(d, kBuy, 313, 128);
        DrawWord(d, kSell, 393, 128);
        DrawNumber("%8lld", play.gold, 798, 128);
        DrawWord(d, kCurrency, 878, 128);
    }
    if (WindowPresent(m.shopQuantityPhase)) {
        v.OpenCursorBar(558 + 80 * m.quantityMode, 130, 40, 20, &m.subOpen);
    }
    // Every stage past the main one counts, so the chosen quantity stays readable during the list
    // and the confirm question.
    if (play.shopStage != kMain && m.subOpen == 8) {
        DrawAsciiText(" 1", 2, 563, 128);
        // The second choice shares one place and one quantityMode value: a sale offers the whole
        // stock, a purchase ten.
        if (selling) {
            DrawAsciiText("ALL", 3, 643, 128);
        } else {
            DrawAsciiText("10", 2, 643, 128);
        }
    }

    if (WindowPresent(m.shopListPhase)) {
        if (selling) {
            DrawSellList(v, scene);
        } else {
            DrawGoodsList(v, scene);
        }
    }
    if (WindowPresent(m.shopConfirmPhase)) DrawConfirmWindow(v, scene);
    const bool listed = play.shopStage == kConfirm || play.shopStage == kList;
    if (listed && m.targetOpen == 8) v.DrawDescriptionWindow(0, 0, selling ? 2 : 1);
}

}  // namespace shop
