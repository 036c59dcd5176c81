// The shop's windows and the picture card through the real program on the sample data:
// each window reached with keys and looked at, and the card's timing to the title.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/render/CReSur.h"
#include "field/FieldFixture.h"
#include "field/events/EventTables.h"
#include "playthrough/Route.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

constexpr int kVkZ = 'Z', kVkX = 'X', kVkS = 'S', kVkA = 'A';
constexpr int kVkRight = 0x27, kVkDown = 0x28;
// The phase value of a window that is fully open and ready for keys.
constexpr int kActive = 4;

class ShopScreen : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    MapSceneEntity& scene() { return *driver.game().mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }
    bool RunUntil(const std::function<bool()>& done, int limit) {
        return driver.RunUntil(done, limit);
    }
    // A failed ASSERT leaves only this helper, so the calling test still runs on after a failed
    // start.
    void StartNewGame() {
        Route route(driver);
        ASSERT_TRUE(route.StartNewGame()) << route.failure();
    }
    // One frame pressed and two more released, so that two taps in a row count as separate
    // presses.
    void Tap(int key) {
        driver.Press(key, 1);
        driver.RunFrames(3);
    }
    // The phase is taken by reference because the lambda reads it again after each frame; a copy
    // would never change. The two extra frames let the window settle before the next key.
    void WaitActive(const int32_t& phase) {
        ASSERT_TRUE(RunUntil([&] { return phase == kActive; }, 40));
        driver.RunFrames(2);
    }
    // Pixels of the frame that are nearly white: text and frames on the windows.
    static int WhitePixels(const std::vector<uint8_t>& rgba) {
        // Walks the pixels four bytes at a time and ignores alpha. The bound i + 3 keeps the last
        // read inside the buffer, and an empty frame gives 0.
        int white = 0;
        for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
            white += rgba[i] > 240 && rgba[i + 1] > 240 && rgba[i + 2] > 240;
        }
        return white;
    }
    FrameDriver driver;
};

// Goes through the main, quantity, list and confirm windows for a purchase, cancels back to the
// main window, then takes a sale as far as its confirm window without completing it.
TEST_F(ShopScreen, EveryWindowOfABuyAndASale) {
    StartNewGame();
    // The arms counter's goods, as its event hands them over, and a few things to sell.
    const events::Shop& arms = events::Shops()[2];
    for (int k = 0; k < arms.goodsCount; ++k) play().shopGoods[k] = arms.goods[k];
    play().shopGoodsCount = arms.goodsCount;
    DataTables& d = scene().dataTables;
    const int held[] = {1, 2, 3, 71, 81, 147};
    for (int id : held) {
        d.inventory[d.inventoryCount].itemId = id;
        // The count goes up only in this second statement, so the id and its quantity land at the
        // same index.
        d.inventoryQuantity[d.inventoryCount++] = id == 1 ? 12 : 1;
    }
    play().gold = 5000;
    // Set after the goods and the gold, so the shop opens with its stock already in place.
    play().shopOpen = 1;
    WaitActive(menu().shopPhase);
    // The baseline for the next window: the quantity window must add nearly white pixels to this
    // count.
    const int plain = WhitePixels(CaptureNextFrame(driver, "shop_main"));
    Tap(kVkZ);
    WaitActive(menu().shopQuantityPhase);
    // Moves the quantity to the set of ten that is charged as nine.
    Tap(kVkRight);
    EXPECT_GT(WhitePixels(CaptureNextFrame(driver, "shop_quantity")), plain);
    Tap(kVkZ);
    WaitActive(menu().shopListPhase);
    // Moves to the second article, which is why the price below is that of goods[1].
    Tap(kVkDown);
    CaptureNextFrame(driver, "shop_goods");
    Tap(kVkZ);
    WaitActive(menu().shopConfirmPhase);
    CaptureNextFrame(driver, "shop_buy_confirm");
    const int gold = play().gold;
    Tap(kVkRight);
    Tap(kVkZ);
    // At a price of 100, for example, the gold would fall by 900, from 5000 to 4100.
    EXPECT_EQ(play().gold, gold - 9 * d.items[arms.goods[1]].price) << "ten for nine";
    // One Cancel each for the confirm, list and quantity windows. The 20 frames give each window
    // time to close before the next key.
    for (int k = 0; k < 3; ++k) {
        driver.Press(kVkX, 1);
        driver.RunFrames(20);
    }
    ASSERT_EQ(play().shopStage, 0);
    Tap(kVkRight);
    Tap(kVkZ);
    WaitActive(menu().shopQuantityPhase);
    Tap(kVkZ);
    WaitActive(menu().shopListPhase);
    Tap(kVkRight);
    CaptureNextFrame(driver, "shop_sell_list");
    Tap(kVkZ);
    WaitActive(menu().shopConfirmPhase);
    CaptureNextFrame(driver, "shop_sell_confirm");
    EXPECT_TRUE(driver.boxes().empty());
}

// The party line under the goods list, read from the sprite batch: each present member's
// comparison word for the sword under the cursor, by what that member wears.
TEST_F(ShopScreen, ThePartyLineComparesTheGoodsWithWhatEachMemberWears) {
    StartNewGame();
    constexpr int kSword = 71, kWorn = 72;
    DataTables& d = scene().dataTables;
    // Words of lengths 1 to 4: stronger, weaker, the same, worn now.
    for (int w = 24; w <= 27; ++w) {
        // Word w gets w - 23 characters, so 24 has one and 27 has four. Counting the drawn glyphs
        // is then enough to tell which word was chosen.
        for (int k = 0; k <= w - 24; ++k) d.systemWords[w][k] = u'あ';
        d.systemWordLengths[w] = w - 23;
    }
    ItemRecord& sword = d.items[kSword];
    // Both items share one kind, so the party line compares like with like and only their power
    // differs.
    sword.kind = d.items[kWorn].kind = 14;
    sword.power = 20;
    d.items[kWorn].power = 20;
    // Cleared for everyone first, so that character 42 is the only one who cannot wear the sword.
    std::fill(std::begin(sword.cannotEquip), std::end(sword.cannotEquip), 0);
    sword.cannotEquip[42] = 1;
    struct Member {
        int id, worn, wornPower, glyphs;
    };
    // Equal power gives the three-glyph word and wearing the sword itself the four-glyph one.
    // Character 42 gets no word although the powers are equal.
    const Member members[] = {{40, kWorn, 20, 3}, {41, kSword, 20, 4}, {42, kWorn, 20, 0}};
    for (const Member& m : members) scene().characters[m.id].equipment[0] = m.worn;
    play().shopGoods[0] = kSword;
    play().shopGoodsCount = 1;
    play().shopOpen = 1;
    WaitActive(menu().shopPhase);
    Tap(kVkZ);
    WaitActive(menu().shopQuantityPhase);
    Tap(kVkZ);
    WaitActive(menu().shopListPhase);
    const auto glyphsAt = [&](int slot) {
        int n = 0;
        for (const DrawnSprite& s : DrawnSprites(*driver.game().graphics)) {
            // Counts sprites on the party line's row with a glyph's width, inside a 66-pixel span
            // for each member. Slot 1 covers x from 502 up to, but not including, 568.
            n += s.y == 522 && s.width == 25 && s.x >= 326 + 176 * slot && s.x < 392 + 176 * slot;
        }
        return n;
    };
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(glyphsAt(slot), members[slot].glyphs) << "equal power, the same sword, cannot wear";
    }
    // Changed while the list is open: one frame is enough for the line to compare again, now 20
    // against 19.
    d.items[kWorn].power = 19;
    driver.RunFrames(1);
    EXPECT_EQ(glyphsAt(0), 1) << "stronger";
    d.items[kWorn].power = 21;
    driver.RunFrames(1);
    EXPECT_EQ(glyphsAt(0), 2) << "weaker";
    EXPECT_TRUE(driver.boxes().empty());
}

TEST_F(ShopScreen, TheCardFadesInHoldsFadesOutAndTheTitleFollowsAt364) {
    StartNewGame();
    play().fadeOutRequest = 1;
    play().sceneRequest = SceneRequest::Card;
    ASSERT_TRUE(RunUntil([&] { return play().currentScene == SceneId::Card; }, 60));
    EXPECT_GE(play().fadeLevel, 250) << "entered covered (the field's second fade step has run)";
    EXPECT_EQ(play().mapId, 0);
    // One fade level per frame, taken after the frame has run, so fades[n] is the level after n +
    // 1 frames.
    std::vector<int> fades;
    int frames = 0;
    // The limit of 400 ends the loop if the card never hands over to the title.
    while (play().currentScene == SceneId::Card && frames < 400) {
        // Every key of the game held now and then: the card takes none.
        if (frames % 7 == 0) {
            for (int key : {kVkZ, kVkX, kVkS, kVkA, kVkRight}) driver.Press(key, 2);
        }
        if (frames == 100) {
            // The capture takes the place of RunFrames(1) and must run exactly one frame, or the
            // count of 364 shifts. Frame 100 lies between the two fades, so the picture is
            // uncovered.
            const std::vector<uint8_t> shot = CaptureNextFrame(driver, "card");
            // Four bytes per pixel in a frame 1280 wide: row 10, column 640 starts at byte 53760.
            // Bytes 0 and 2 are red and blue.
            const uint8_t* sky = &shot[(static_cast<size_t>(10) * 1280 + 640) * 4];
            EXPECT_GT(sky[2], sky[0] + 40) << "the card's sky is on screen";
        } else {
            driver.RunFrames(1);
        }
        ++frames;
        fades.push_back(play().fadeLevel);
    }
    EXPECT_EQ(frames, 364);
    // Fatal, unlike the check before it, because the lines below index up to fades[362].
    ASSERT_GE(fades.size(), 364u);
    EXPECT_EQ(fades[50], 0) << "faded in after 51 frames";
    EXPECT_EQ(fades[181], 0);
    EXPECT_EQ(fades[182], 5) << "the fade-out starts after the counter's first wrap";
    // Steps of 5 from fades[182] to fades[232] make 51 steps, exactly 255. The screen then stays
    // covered until the title takes over.
    EXPECT_EQ(fades[232], 255);
    EXPECT_EQ(fades[362], 255);
    EXPECT_EQ(play().currentScene, SceneId::Title);
    EXPECT_EQ(driver.game().system->runtime.currentMusic.load(), 0) << "the title's track, no restart";
    EXPECT_EQ(driver.game().system->runtime.musicRestart, 0);
    // The title has asked for its fade-in, but no step of it has run yet, so the level is still
    // full.
    EXPECT_EQ(play().fadeInRequest, 1);
    EXPECT_EQ(play().fadeLevel, 255);
    EXPECT_TRUE(RunUntil([&] { return play().fadeLevel == 0; }, 80)) << "the title fades in";
    EXPECT_TRUE(driver.boxes().empty());
}

}  // namespace
