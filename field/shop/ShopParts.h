// Pieces the shop's input, trades and drawing share: the tabs, the stages and the entry
// under the list cursor.
#pragma once
#include <cstdint>

#include "state/MapSceneEntity.h"

namespace shop {

// PlayState.shopStage: the window that takes the keys after the main window.
enum Stage : int32_t { kMain = 0, kQuantity = 1, kConfirm = 2, kList = 3 };

inline constexpr int kSellColumns = 3;
inline constexpr int kSellRows = 22;
inline constexpr int kSellPage = kSellColumns * kSellRows;  // 66
inline constexpr int kLastSellScroll = 237;                 // the list covers entries 0..302
inline constexpr int kSellListEnd = 303;
inline constexpr int kMaxHeld = 99;
inline constexpr int kTenFor = 9;  // ten are sold for the price of nine
// ItemRecord.tradeFlag: the shop buys an item marked 1 and says it cannot buy one marked 2;
// any other mark leaves the sale unanswered.
enum TradeMark : int32_t { kForSale = 1, kCannotSell = 2 };

inline bool Selling(const MenuState& menu) { return menu.tabCursor == 1; }
inline bool ByTen(const MenuState& menu) { return menu.quantityMode == 1; }

// The inventory entry under the sell-list cursor.
inline int SellEntry(const MenuState& menu, const PlayState& play) {
    return play.itemListScroll + kSellColumns * menu.targetCursor + menu.targetAll;
}
inline bool InInventory(int entry) { return entry >= 0 && entry < kInventoryCapacity; }
inline bool IsItem(int id) { return id >= 0 && id < kItemCount; }

// The goods item under the buy-list cursor; -1 when the cursor is off the goods.
inline int GoodsItem(const MenuState& menu, const PlayState& play) {
    const int k = menu.targetCursor;
    if (k < 0 || k >= play.shopGoodsCount || k >= kShopGoodsCapacity) return -1;
    return IsItem(play.shopGoods[k]) ? play.shopGoods[k] : -1;
}
// The item id of the inventory entry under the sell-list cursor; -1 off the table.
inline int SellItem(const MenuState& menu, const PlayState& play, const DataTables& d) {
    const int entry = SellEntry(menu, play);
    if (!InInventory(entry)) return -1;
    return IsItem(d.inventory[entry].itemId) ? d.inventory[entry].itemId : -1;
}

// The inventory entry holding the item, or -1.
inline int EntryOf(const DataTables& d, int itemId) {
    const int n = d.inventoryCount < kInventoryCapacity ? d.inventoryCount : kInventoryCapacity;
    for (int k = 0; k < n; ++k) {
        if (d.inventory[k].itemId == itemId) return k;
    }
    return -1;
}
inline int HeldQuantity(const DataTables& d, int itemId) {
    const int entry = EntryOf(d, itemId);
    return entry < 0 ? 0 : d.inventoryQuantity[entry];
}

// Why the chosen trade cannot be made (the confirm window's word and its lock).
enum class Refusal { None, ShortOfGold, HeldFull, CannotSell };
Refusal TradeRefusal(const MapSceneEntity& scene);

// What the chosen trade costs or brings.
int64_t TradeCost(const MapSceneEntity& scene);

// The shop's windows and texts, once per frame while its main window is present.
void DrawShop(class CMenuVuDX& view, MapSceneEntity& scene);

}  // namespace shop
