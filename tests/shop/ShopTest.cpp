// The shop through the field frame on the fixture map: the windows walked with keys as a
// player presses them, the allowed-trade rule and the trades.
#include <vector>

#include "events/EventFixture.h"

namespace {

// Buttons and directions are separate bit masks passed as separate arguments, so the value 2 can
// mean cancel in one and down in the other.
constexpr int kCancelKey = 2;
constexpr int kSKey = 8;
constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;
constexpr int kActive = 4;

// The ids rise in this order, and the tests add items in the same order, because the inventory is
// expected to stay sorted by id.
constexpr int kPotion = 12, kHerb = 20, kSword = 71, kRelic = 150;

class Shop : public EventTest {
protected:
    // The base set-up has to run first, since the items and goods are written into its scene. The
    // relic alone gets trade flag 2, the one that forbids selling it, and only the potion and the
    // sword are on sale.
    void SetUp() override {
        EventTest::SetUp();
        Item(kPotion, 10, 1);
        Item(kHerb, 7, 1);
        Item(kSword, 1, 1);
        Item(kRelic, 50, 2);
        play().shopGoods[0] = kPotion;
        play().shopGoods[1] = kSword;
        play().shopGoodsCount = 2;
    }
    void Item(int id, int price, int tradeFlag) {
        ItemRecord& r = scene().dataTables.items[id];
        r.kind = 2;
        r.price = price;
        r.tradeFlag = tradeFlag;
    }
    // Appends a new slot and does not merge: holding one id twice gives two slots, and Held would
    // report only the first.
    void Hold(int id, int quantity) {
        DataTables& d = scene().dataTables;
        d.inventory[d.inventoryCount].itemId = id;
        d.inventoryQuantity[d.inventoryCount] = quantity;
        ++d.inventoryCount;
    }
    // An id that is not in the inventory counts as 0, so a sold-out item and one never held look
    // the same.
    int Held(int id) {
        const DataTables& d = scene().dataTables;
        for (int k = 0; k < d.inventoryCount; ++k) {
            if (d.inventory[k].itemId == id) return d.inventoryQuantity[k];
        }
        return 0;
    }
    // A key for one frame, then a frame with none.
    void Tap(int buttons, int directions = 0) {
        Frame(buttons, directions);
        // The empty frame releases the key; without it the next tap of the same key would be a
        // continued hold and not a new press.
        Frame();
    }
    void WaitActive(const int32_t& phase) {
        // Tests the phase before each frame, so a window that is already Active costs no frame.
        for (int k = 0; k < 40 && phase != kActive; ++k) Frame();
        ASSERT_EQ(phase, kActive);
    }
    // The shop opened as its event opens it: the main window Active.
    void OpenShop() {
        play().shopOpen = 1;
        WaitActive(menu().shopPhase);
    }
    // Buy or sell tab, one or ten/all, the list entry (row and column), up to the confirm
    // window Active with "yes" asked for.
    void OpenList(bool sell, bool many) {
        OpenShop();
        // The main window starts on buying, so only a sale needs a step to the right; the quantity
        // window likewise starts on one piece.
        if (sell) Tap(0, kRight);
        Tap(kConfirmKey);
        WaitActive(menu().shopQuantityPhase);
        if (many) Tap(0, kRight);
        Tap(kConfirmKey);
        WaitActive(menu().shopListPhase);
    }
    void ChooseTrade(bool sell, bool many, int row, int column = 0) {
        OpenList(sell, many);
        // Rows and columns count from the entry the cursor stands on when the list opens, normally
        // the first.
        for (int k = 0; k < row; ++k) Tap(0, kDown);
        for (int k = 0; k < column; ++k) Tap(0, kRight);
        Tap(kConfirmKey);
        WaitActive(menu().shopConfirmPhase);
        Tap(0, kRight);
    }
    void Trade(bool sell, bool many, int row, int column = 0) {
        ChooseTrade(sell, many, row, column);
        Tap(kConfirmKey);
        // Waits for the confirm window to be gone, whether or not the trade was accepted, so that
        // callers read settled values.
        for (int k = 0; k < 20 && menu().shopConfirmPhase != 0; ++k) Frame();
    }
};

TEST_F(Shop, WindowsOpenInTurnAndCancelClosesThemOneByOneToTheFarewellState) {
    OpenShop();
    // While the shop is open the message and menu phases are held at -1; both must be back at 0
    // once it has closed.
    EXPECT_EQ(menu().messagePhase, -1);
    EXPECT_EQ(menu().menuPhase, -1);
    EXPECT_EQ(menu().menuOpen, 8);
    Tap(kConfirmKey);
    WaitActive(menu().shopQuantityPhase);
    EXPECT_EQ(play().shopStage, 1);
    Tap(kConfirmKey);
    WaitActive(menu().shopListPhase);
    EXPECT_EQ(play().shopStage, 3);
    Tap(kConfirmKey);
    WaitActive(menu().shopConfirmPhase);
    EXPECT_EQ(play().shopStage, 2);
    // Stage numbers don't follow the opening order: main is 0, quantity 1, list 3 and confirm 2.
    // Cancelling from the confirm window therefore gives 3, 1, 0.
    const int32_t stages[] = {3, 1, 0};
    for (int32_t stage : stages) {
        Frame(kCancelKey);
        for (int k = 0; k < 20 && play().shopStage != stage; ++k) Frame();
        EXPECT_EQ(play().shopStage, stage);
    }
    EXPECT_EQ(menu().shopPhase, kActive);
    Frame(kCancelKey);
    // Cancel stays down here, unlike in the loop above, so the phase can be seen at 16, where it
    // waits for the release.
    for (int k = 0; k < 20 && menu().shopPhase != 16; ++k) Frame(kCancelKey);
    EXPECT_EQ(menu().shopPhase, 16);
    EXPECT_EQ(menu().messagePhase, 0);
    EXPECT_EQ(menu().menuPhase, 0);
}

struct BuyCase {
    const char* name;
    int gold, held;
    bool ten;
    int heldAfter, goldAfter;
};

// The potion costs 10, so ten cost 9 x 10 = 90 and not 100. A stack may not pass 99: 90 + 10 is
// refused whole, with no part of it bought, while 90 + 1 = 91 goes through and leaves 1000 - 10 =
// 990.
TEST_F(Shop, BuyingFollowsTheAllowedTradeRule) {
    const BuyCase cases[] = {
        {"nine times the price buys ten", 90, 0, true, 10, 0},
        {"one gold less buys no ten", 89, 0, true, 0, 89},
        {"but one", 89, 0, false, 1, 79},
        {"99 held buys nothing", 1000, 99, false, 99, 1000},
        {"90 held buys no ten", 1000, 90, true, 90, 1000},
        {"90 held buys one", 1000, 90, false, 91, 990},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one scene, so windows, stage and the first inventory slot are cleared
        // before each; otherwise the last case's open list would take the first keys of the next.
        scene().ClearMenuState();
        play().shopStage = 0;
        DataTables& d = scene().dataTables;
        d.inventoryCount = 0;
        d.inventory[0] = {};
        d.inventoryQuantity[0] = 0;
        if (c.held > 0) Hold(kPotion, c.held);
        play().gold = c.gold;
        Trade(false, c.ten, 0);
        EXPECT_EQ(Held(kPotion), c.heldAfter);
        EXPECT_EQ(play().gold, c.goldAfter);
        // Holds for refused purchases too: the player returns to the list either way.
        EXPECT_EQ(play().shopStage, 3) << "back on the goods list";
    }
}

TEST_F(Shop, SellingAllOrOneAndTheEmptiedEntryLeavesASortedList) {
    Hold(kPotion, 1);
    Hold(kHerb, 5);
    Hold(kSword, 3);
    play().gold = 0;
    // The halving comes after the multiplication: 5 x 7 = 35, and 35 / 2 gives 17. Halving the
    // price first would give only 5 x 3 = 15.
    Trade(true, true, 0, 1);  // all 5 herbs at 7
    EXPECT_EQ(play().gold, 17);
    const DataTables& d = scene().dataTables;
    ASSERT_EQ(d.inventoryCount, 2);
    // The emptied herb slot is closed up: the swords move from slot 2 to slot 1 with their
    // quantity, and the old last slot is cleared.
    EXPECT_EQ(d.inventory[0].itemId, kPotion);
    EXPECT_EQ(d.inventory[1].itemId, kSword);
    EXPECT_EQ(d.inventoryQuantity[1], 3);
    EXPECT_EQ(d.inventory[2].itemId, 0);

    // The cursor now stands on the swords (price 1); all three bring 3 / 2 = 1.
    Tap(kConfirmKey);
    // The list is still open from the first sale with "all" chosen, so only the confirm step is
    // repeated.
    WaitActive(menu().shopConfirmPhase);
    Tap(0, kRight);
    Tap(kConfirmKey);
    EXPECT_EQ(Held(kSword), 0);
    EXPECT_EQ(play().gold, 18);
    EXPECT_EQ(d.inventoryCount, 1);
}

TEST_F(Shop, SellingOneOfPriceOneGivesNothingAndARelicCannotBeSold) {
    Hold(kSword, 2);
    Hold(kRelic, 1);
    play().gold = 5;
    // Half of 1 rounds down to 0: the sword leaves the inventory and the gold stays at 5.
    Trade(true, false, 0, 0);
    EXPECT_EQ(Held(kSword), 1);
    EXPECT_EQ(play().gold, 5);
    Trade(true, false, 0, 1);
    EXPECT_EQ(Held(kRelic), 1);
    EXPECT_EQ(menu().columnCursor, 0);
}

TEST_F(Shop, AHeldConfirmTradesOnce) {
    play().gold = 1000;
    ChooseTrade(false, false, 0);
    // Sixty frames are far more than a trade needs, so a confirm read as a new press each frame
    // would buy again and take more than 10 gold.
    for (int k = 0; k < 60; ++k) Frame(kConfirmKey);
    EXPECT_EQ(Held(kPotion), 1);
    EXPECT_EQ(play().gold, 990);
    EXPECT_EQ(menu().shopConfirmPhase, 16) << "waits for the release";
    Frame();
    EXPECT_EQ(play().shopStage, 3);
}

// The list has 3 columns and shows 22 rows, so a page is 66 entries. The last scroll position is
// 237, past the 200 items held, so the held count does not limit scrolling.
TEST_F(Shop, SellListScrollsWrapsAndJumpsAPageWithS) {
    for (int k = 0; k < 200; ++k) Hold(k + 1, 1);
    OpenList(true, false);
    struct Move {
        // A page jump is clamped: 180 + 66 = 246 becomes 237, and 30 - 66 becomes 0, with the row
        // kept. Up from the very top wraps to 237, row 21, and down from there to 0, row 0. At a
        // window edge a single step scrolls by one row of 3, as in 234 to 237.
        int scroll, row, buttons, directions, scrollAfter, rowAfter;
    } moves[] = {
        {0, 0, kSKey, kRight, 66, 0},   {171, 0, kSKey, kRight, 237, 0},
        {180, 0, kSKey, kRight, 237, 0}, {30, 5, kSKey, kLeft, 0, 5},
        {0, 0, 0, kUp, 237, 21},         {237, 21, 0, kDown, 0, 0},
        {234, 21, 0, kDown, 237, 21},    {9, 0, 0, kUp, 6, 0},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << m.scroll << "," << m.row);
        // Scroll and row are set directly, which makes each move independent of the one before.
        play().itemListScroll = m.scroll;
        menu().targetCursor = m.row;
        Frame(m.buttons, m.directions);
        Frame();
        EXPECT_EQ(play().itemListScroll, m.scrollAfter);
        EXPECT_EQ(menu().targetCursor, m.rowAfter);
    }
}

}  // namespace
