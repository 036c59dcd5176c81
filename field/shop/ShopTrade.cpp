// CMenuVuDX::UpdateShop: the inventory kept in order, the allowed-trade rule, a confirmed
// trade, and the shop's drawing.
#include <algorithm>

#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/menu/CMenuVuDX.h"
#include "field/shop/ShopParts.h"
#include "state/MapSceneEntity.h"
#include "state/PossessionOrder.h"

namespace shop {

namespace {

constexpr int32_t kActive = static_cast<int32_t>(WindowPhase::Active);
constexpr int32_t kClosing = static_cast<int32_t>(WindowPhase::Closing);
constexpr int32_t kConfirmLatch = 1;

bool g_shopPulseFalling = false;

// The item the chosen trade is about; -1 when the cursor is on nothing.
int TradeItem(const MapSceneEntity& scene) {
    return Selling(scene.menuState)
               ? SellItem(scene.menuState, scene.playState, scene.dataTables)
               : GoodsItem(scene.menuState, scene.playState);
}

void Buy(MapSceneEntity& scene, int item) {
    DataTables& d = scene.dataTables;
    const int quantity = ByTen(scene.menuState) ? 10 : 1;
    int entry = EntryOf(d, item);
    if (entry < 0) {
        if (d.inventoryCount < 0 || d.inventoryCount >= kInventoryCapacity) return;  // no room
        entry = d.inventoryCount++;
        d.inventory[entry].itemId = item;
        d.inventoryQuantity[entry] = 0;
    }
    d.inventoryQuantity[entry] += quantity;
    scene.playState.gold -= static_cast<int32_t>(TradeCost(scene));
}

// The emptied entry leaves the list; the later ones close up, so it stays sorted.
void RemoveEntry(DataTables& d, int entry) {
    const int n = std::min(d.inventoryCount, kInventoryCapacity);
    for (int k = entry; k + 1 < n; ++k) {
        d.inventory[k] = d.inventory[k + 1];
        d.inventoryQuantity[k] = d.inventoryQuantity[k + 1];
    }
    d.inventory[n - 1] = {};
    d.inventoryQuantity[n - 1] = 0;
    d.inventoryCount = n - 1;
}

void Sell(MapSceneEntity& scene) {
    DataTables& d = scene.dataTables;
    const int entry = SellEntry(scene.menuState, scene.playState);
    if (!InInventory(entry) || entry >= d.inventoryCount) return;
    int32_t& quantity = d.inventoryQuantity[entry];
    // Nothing held is nothing sold (a saved entry at 0 would otherwise give gold).
    if (quantity <= 0) return;
    scene.playState.gold += static_cast<int32_t>(TradeCost(scene));
    quantity = ByTen(scene.menuState) ? 0 : quantity - 1;
    if (quantity == 0 && d.inventory[entry].itemId != 0) RemoveEntry(d, entry);
}

}  // namespace

Refusal TradeRefusal(const MapSceneEntity& scene) {
    const int item = TradeItem(scene);
    if (item < 0) return Refusal::None;
    const ItemRecord& record = scene.dataTables.items[item];
    if (Selling(scene.menuState)) {
        return record.tradeFlag == kCannotSell ? Refusal::CannotSell : Refusal::None;
    }
    const bool ten = ByTen(scene.menuState);
    if (scene.playState.gold < TradeCost(scene)) return Refusal::ShortOfGold;
    const int held = HeldQuantity(scene.dataTables, item);
    // A stack above 99 (a battle's drop can leave 100 until the upkeep cuts it) buys no
    // more either: the cut would take the bought one and keep the gold.
    if (ten ? held > kMaxHeld - 10 : held >= kMaxHeld) return Refusal::HeldFull;
    return Refusal::None;
}

int64_t TradeCost(const MapSceneEntity& scene) {
    const int item = TradeItem(scene);
    if (item < 0) return 0;
    const int64_t price = scene.dataTables.items[item].price;
    const MenuState& m = scene.menuState;
    if (!Selling(m)) return ByTen(m) ? kTenFor * price : price;
    if (!ByTen(m)) return price / 2;
    const int entry = SellEntry(m, scene.playState);
    return scene.dataTables.inventoryQuantity[entry] * price / 2;
}

}  // namespace shop

using namespace shop;

void CMenuVuDX::UpdateShop() {
    MapSceneEntity& scene = *mapScene_;
    MenuState& m = scene.menuState;
    InputState& input = system_->input;
    SortInventoryById(scene.dataTables);
    if (!WindowPresent(m.shopPhase)) return;
    AdvanceCursorPulse(scene.playState.cursorPulse, g_shopPulseFalling);
    const bool confirm = (input.buttonBits & ButtonBit::Z) != 0;
    if (!confirm) input.buttonLatch &= ~kConfirmLatch;

    // A refused trade keeps the confirm window's choice on "no".
    if (TradeRefusal(scene) != Refusal::None) m.columnCursor = 0;

    // One trade per press of confirm in the confirm window.
    if (confirm && (input.buttonLatch & kConfirmLatch) == 0 &&
        scene.playState.shopStage == kConfirm) {
        const bool active = m.shopConfirmPhase == kActive;
        if (m.columnCursor == 1) {
            const int item = TradeItem(scene);
            if (item >= 0 && Selling(m)) Sell(scene);
            if (item >= 0 && !Selling(m)) Buy(scene, item);
        }
        if (m.columnCursor == 1 || active) {
            if (active) audio_->PlayEffect(SoundEffectId::Cursor);
            m.shopConfirmPhase = kClosing;
            input.buttonLatch |= kConfirmLatch;
        }
    }
    DrawShop(*this, scene);
}
