// The shop through the field frame on the fixture map: the windows walked with keys as a
// player presses them, the allowed-trade rule and the trades.
#include <string_view>
#include <vector>

#include "engine/audio/CXa2.h"
#include "engine/render/CDx_Gr.h"
#include "field/events/EventFixture.h"

namespace {

constexpr int kCancelKey = 2;
constexpr int kSKey = 8;
constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;
constexpr int kActive = 4;

constexpr int kPotion = 12, kHerb = 20, kSword = 71, kRelic = 150;

class Shop : public EventTest {
protected:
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
    void Hold(int id, int quantity) {
        DataTables& d = scene().dataTables;
        d.inventory[d.inventoryCount].itemId = id;
        d.inventoryQuantity[d.inventoryCount] = quantity;
        ++d.inventoryCount;
    }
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
        Frame();
    }
    void WaitActive(const int32_t& phase) {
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
        if (sell) Tap(0, kRight);
        Tap(kConfirmKey);
        WaitActive(menu().shopQuantityPhase);
        if (many) Tap(0, kRight);
        Tap(kConfirmKey);
        WaitActive(menu().shopListPhase);
    }
    void ChooseTrade(bool sell, bool many, int row, int column = 0) {
        OpenList(sell, many);
        for (int k = 0; k < row; ++k) Tap(0, kDown);
        for (int k = 0; k < column; ++k) Tap(0, kRight);
        Tap(kConfirmKey);
        WaitActive(menu().shopConfirmPhase);
        Tap(0, kRight);
    }
    // The shop closed and the inventory empty, for the next case of a table.
    void StartAfresh() {
        scene().ClearMenuState();
        play().shopStage = 0;
        DataTables& d = scene().dataTables;
        d.inventoryCount = 0;
        d.inventory[0] = {};
        d.inventoryQuantity[0] = 0;
    }
    void SetWord(int word, std::u16string_view text) {
        DataTables& d = scene().dataTables;
        std::copy(text.begin(), text.end(), d.systemWords[word]);
        d.systemWordLengths[word] = static_cast<int32_t>(text.size());
    }
    // One frame with nothing pressed, drawn alone.
    std::vector<DrawnSprite> DrawnFrame() {
        game().graphics->ClearSprites();
        Frame();
        return Drawn();
    }
    // Sprites of the last drawing on row y from x0 up to x1, of the given width (25 a
    // glyph, 16 an ASCII character).
    static int CountAt(const std::vector<DrawnSprite>& drawn, int y, int x0, int x1, int width) {
        int n = 0;
        for (const DrawnSprite& d : drawn) n += d.y == y && d.x >= x0 && d.x < x1 && d.width == width;
        return n;
    }
    void Trade(bool sell, bool many, int row, int column = 0) {
        ChooseTrade(sell, many, row, column);
        Tap(kConfirmKey);
        for (int k = 0; k < 20 && menu().shopConfirmPhase != 0; ++k) Frame();
    }
};

TEST_F(Shop, WindowsOpenInTurnAndCancelClosesThemOneByOneToTheFarewellState) {
    OpenShop();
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
    const int32_t stages[] = {3, 1, 0};
    for (int32_t stage : stages) {
        Frame(kCancelKey);
        for (int k = 0; k < 20 && play().shopStage != stage; ++k) Frame();
        EXPECT_EQ(play().shopStage, stage);
    }
    EXPECT_EQ(menu().shopPhase, kActive);
    Frame(kCancelKey);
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

TEST_F(Shop, BuyingFollowsTheAllowedTradeRule) {
    const BuyCase cases[] = {
        {"nine times the price buys ten", 90, 0, true, 10, 0},
        {"one gold less buys no ten", 89, 0, true, 0, 89},
        {"but one", 89, 0, false, 1, 79},
        {"99 held buys nothing", 1000, 99, false, 99, 1000},
        {"90 held buys no ten", 1000, 90, true, 90, 1000},
        {"90 held buys one", 1000, 90, false, 91, 990},
        {"89 held buys ten", 1000, 89, true, 99, 910},
        // The upkeep would cut a 101st away, so a stack of 100 buys nothing.
        {"100 held buys nothing", 1000, 100, false, 100, 1000},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        if (c.held > 0) Hold(kPotion, c.held);
        play().gold = c.gold;
        Trade(false, c.ten, 0);
        EXPECT_EQ(Held(kPotion), c.heldAfter);
        EXPECT_EQ(play().gold, c.goldAfter);
        EXPECT_EQ(play().shopStage, 3) << "back on the goods list";
    }
}

TEST_F(Shop, SellingAllOrOneAndTheEmptiedEntryLeavesASortedList) {
    Hold(kPotion, 1);
    Hold(kHerb, 5);
    Hold(kSword, 3);
    play().gold = 0;
    Trade(true, true, 0, 1);  // all 5 herbs at 7
    EXPECT_EQ(play().gold, 17);
    const DataTables& d = scene().dataTables;
    ASSERT_EQ(d.inventoryCount, 2);
    EXPECT_EQ(d.inventory[0].itemId, kPotion);
    EXPECT_EQ(d.inventory[1].itemId, kSword);
    EXPECT_EQ(d.inventoryQuantity[1], 3);
    EXPECT_EQ(d.inventory[2].itemId, 0);

    // The cursor now stands on the swords (price 1); all three bring 3 / 2 = 1.
    Tap(kConfirmKey);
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
    for (int k = 0; k < 60; ++k) Frame(kConfirmKey);
    EXPECT_EQ(Held(kPotion), 1);
    EXPECT_EQ(play().gold, 990);
    EXPECT_EQ(menu().shopConfirmPhase, 16) << "waits for the release";
    Frame();
    EXPECT_EQ(play().shopStage, 3);
}

TEST_F(Shop, SellListScrollsWrapsAndJumpsAPageWithS) {
    for (int k = 0; k < 200; ++k) Hold(k + 1, 1);
    OpenList(true, false);
    struct Move {
        int scroll, row, buttons, directions, scrollAfter, rowAfter;
    } moves[] = {
        {0, 0, kSKey, kRight, 66, 0},   {171, 0, kSKey, kRight, 237, 0},
        {180, 0, kSKey, kRight, 237, 0}, {30, 5, kSKey, kLeft, 0, 5},
        {0, 0, 0, kUp, 237, 21},         {237, 21, 0, kDown, 0, 0},
        {234, 21, 0, kDown, 237, 21},    {9, 0, 0, kUp, 6, 0},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << m.scroll << "," << m.row);
        play().itemListScroll = m.scroll;
        menu().targetCursor = m.row;
        Frame(m.buttons, m.directions);
        Frame();
        EXPECT_EQ(play().itemListScroll, m.scrollAfter);
        EXPECT_EQ(menu().targetCursor, m.rowAfter);
    }
}

TEST_F(Shop, EveryStepPlaysTheMenuSoundButLeavingTheShopIsSilent) {
    std::vector<EffectCall> heard;
    game().audio->effectLog = &heard;
    const EffectCall menuSound{EffectCall::Play, 0};
    using Sounds = std::vector<EffectCall>;
    play().gold = 1000;
    play().shopOpen = 1;
    Frame();
    EXPECT_EQ(heard, Sounds{menuSound}) << "the shop opens";
    WaitActive(menu().shopPhase);
    struct Step {
        const char* name;
        int buttons, directions;
        int32_t stage;         // the stage afterwards, its window (or the main one) Active
        size_t sounds;         // menu sounds of the press
    };
    // A press that moves the stage on sounds once for the main window and once for the
    // window it opens; cancel sounds once for the window it closes, and once more on the
    // quantity window, which the main window closes too.
    const Step steps[] = {
        {"quantity window", kConfirmKey, 0, 1, 2}, {"ten", 0, kRight, 1, 0},
        {"goods list", kConfirmKey, 0, 3, 2},      {"next goods", 0, kDown, 3, 0},
        {"confirm window", kConfirmKey, 0, 2, 2},  {"yes", 0, kRight, 2, 0},
        {"the trade", kConfirmKey, 0, 3, 1},       {"list closed", kCancelKey, 0, 1, 1},
        {"quantity closed", kCancelKey, 0, 0, 2},
    };
    const int32_t* windows[] = {&menu().shopPhase, &menu().shopQuantityPhase,
                                &menu().shopConfirmPhase, &menu().shopListPhase};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        heard.clear();
        Tap(step.buttons, step.directions);
        const auto settled = [&] {
            return play().shopStage == step.stage && *windows[step.stage] == kActive &&
                   (step.stage != 3 || menu().shopConfirmPhase == 0);
        };
        for (int k = 0; k < 40 && !settled(); ++k) Frame();
        ASSERT_TRUE(settled());
        EXPECT_EQ(heard, Sounds(step.sounds, menuSound));
    }
    EXPECT_EQ(Held(kSword), 10);
    heard.clear();
    for (int k = 0; k < 20 && menu().shopPhase != 16; ++k) Frame(kCancelKey);
    ASSERT_EQ(menu().shopPhase, 16);
    EXPECT_EQ(heard, Sounds{}) << "cancel on the tabs closes the shop without a sound";
    game().audio->effectLog = nullptr;
}

TEST_F(Shop, ClosingTheShopScrollsTheSharedItemListBackToTheTop) {
    for (int k = 0; k < 120; ++k) Hold(k + 1, 1);
    OpenList(true, false);
    Frame(kSKey, kRight);
    Frame();
    ASSERT_EQ(play().itemListScroll, 66);
    for (int k = 0; k < 80 && menu().shopPhase != 16; ++k) Frame(k % 2 == 0 ? kCancelKey : 0);
    ASSERT_EQ(menu().shopPhase, 16);
    EXPECT_EQ(play().itemListScroll, 0);
}

TEST_F(Shop, TheSaleAsksOnlyForAnItemMarkedForSale) {
    SetWord(17, u"うる");   // asks for the sale
    SetWord(18, u"うれぬ");  // not for sale
    struct Case {
        int tradeFlag;
        int glyphs;    // of the word at (358, 628)
        int proceeds;  // ASCII characters at (278, 628)
    };
    const Case cases[] = {{1, 2, 8}, {2, 3, 0}, {0, 0, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tradeFlag);
        StartAfresh();
        Item(kHerb, 7, c.tradeFlag);
        Hold(kHerb, 4);
        ChooseTrade(true, false, 0);
        const std::vector<DrawnSprite> drawn = DrawnFrame();
        EXPECT_EQ(CountAt(drawn, 628, 358, 358 + 20 * 4, 25), c.glyphs);
        EXPECT_EQ(CountAt(drawn, 628, 278, 358, 16), c.proceeds);
    }
}

TEST_F(Shop, TheSellListHidesAnEmptyEntry) {
    // An entry with none left keeps its place on the sell list but is not seen.
    Hold(kPotion, 0);
    Hold(kHerb, 2);
    OpenList(true, false);
    const std::vector<DrawnSprite> drawn = DrawnFrame();
    const uint32_t colours[] = {0x00FFFFFF, 0xFFFFFFFF};
    for (int column = 0; column < 2; ++column) {
        int icons = 0;
        for (const DrawnSprite& d : drawn) {
            if (d.x != 214 + 288 * column || d.y != 171) continue;
            ++icons;
            EXPECT_EQ(d.colour, colours[column]) << column;
        }
        EXPECT_EQ(icons, 1) << column;
    }
}

}  // namespace
