// The items screen through the real program: using items on a member and on the party,
// throwing them away, and the windows over an entry that has been used up.
#include "engine/audio/CXa2.h"
#include "field/menu/FieldMenuScreens.h"
#include "support/CaptureFrame.h"

namespace {

constexpr int kHerb = 1, kRevive = 12, kPartyHeal = 20, kSword = 21, kCure = 5, kToken = 147;
constexpr int kDown = 6;

class ItemsScreen : public FieldMenuScreen {
protected:
    // The item list, confirm window A (Use) and the target window, all Active.
    void AimFirstItem() {
        OpenMenu();
        Open();
        ASSERT_EQ(menu().listPhase, kActive);
        Open();
        ASSERT_EQ(menu().confirmPhase, kActive);
        Open();
        ASSERT_EQ(menu().targetPhase, kActive);
    }
    int Quantity(int entry) { return data().inventoryQuantity[entry]; }
    int ItemAt(int entry) { return data().inventory[entry].itemId; }
};

TEST_F(ItemsScreen, HealsAMemberKeepsTheItemOnTheFallenAndTheLastOneLeavesTheList) {
    StartNewGame();
    SetInventory({{kHerb, 1},
                  {kRevive, 2},
                  {13, 2},
                  {15, 99},
                  {19, 1},
                  {kSword, 1},
                  {22, 1},
                  {41, 1},
                  {kToken, 1}});
    character(40).hp = 10;
    character(41).hp = 0;
    character(41).status[kDown] = 1;
    AimFirstItem();
    EXPECT_EQ(menu().targetCursor, 0) << "the earliest present slot";
    CaptureNextFrame(driver, "field_menu_items_target");

    // A herb on the fallen member does nothing and is kept.
    Tap(kVkDown);
    ASSERT_EQ(menu().targetCursor, 1);
    Tap(kVkZ);
    EXPECT_EQ(character(41).hp, 0);
    EXPECT_EQ(Quantity(0), 1);
    EXPECT_EQ(ItemAt(0), kHerb);

    // On the hurt member it heals 60, and the last herb leaves the list: the revival item
    // slides under the cursor and the windows stay open on it.
    Tap(kVkUp);
    Tap(kVkZ);
    EXPECT_EQ(character(40).hp, 70);
    EXPECT_EQ(ItemAt(0), kRevive);
    EXPECT_EQ(Quantity(0), 2);
    EXPECT_EQ(data().inventoryCount, 8);
    EXPECT_EQ(menu().targetPhase, kActive);
    EXPECT_EQ(menu().confirmPhase, kActive);

    // The revival brings the fallen member back with 1..9 HP; a second one does nothing.
    Tap(kVkDown);
    Tap(kVkZ);
    EXPECT_GE(character(41).hp, 1);
    EXPECT_LE(character(41).hp, 9);
    EXPECT_EQ(character(41).status[kDown], 0);
    EXPECT_EQ(Quantity(0), 1);
    Tap(kVkZ);
    EXPECT_EQ(Quantity(0), 1) << "a standing member is not revived";

    // Cancel closes the windows one at a time.
    Close();
    EXPECT_EQ(menu().targetPhase, 0);
    EXPECT_EQ(menu().confirmPhase, kActive);
    Close();
    EXPECT_EQ(menu().confirmPhase, 0);
    EXPECT_EQ(menu().listPhase, kActive);
    Close();
    EXPECT_EQ(menu().listPhase, 0);
    EXPECT_EQ(menu().menuPhase, kActive);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(ItemsScreen, APartyItemUsedUpLeavesAnEmptyEntryThatTheNextConfirmCloses) {
    StartNewGame();
    SetInventory({{kPartyHeal, 1}});
    // Each present member lacks less than the item's power, the absent one more.
    for (int id : {40, 41, 42})
        character(id).hp = character(id).maxHp - data().items[kPartyHeal].power / 2;
    character(43).hp = 20;
    AimFirstItem();
    // Every present slot is marked.
    driver.RunFrames(1);
    CaptureNextFrame(driver, "field_menu_items_party");
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(DrawnAt(32, 218 + 96 * slot + 4).size(), slot < 3 ? 1u : 0u) << slot;
    }
    Tap(kVkZ);
    for (int id : {40, 41, 42}) EXPECT_EQ(character(id).hp, character(id).maxHp) << id;
    EXPECT_EQ(character(43).hp, 20) << "absent";
    EXPECT_EQ(data().inventoryCount, 0);
    EXPECT_EQ(menu().targetPhase, kActive) << "the windows stay until the next Confirm";
    EXPECT_EQ(menu().confirmPhase, kActive);
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().targetPhase, 0);
    EXPECT_EQ(menu().confirmPhase, 0);
    EXPECT_EQ(menu().listPhase, kActive);
    Close();
    EXPECT_EQ(menu().listPhase, 0);
}

TEST_F(ItemsScreen, AWeaponSlidingUnderTheTargetWindowStillLetsCancelCloseIt) {
    StartNewGame();
    SetInventory({{kHerb, 1}, {kSword, 1}});
    character(40).hp = 10;
    AimFirstItem();
    Tap(kVkZ);
    ASSERT_EQ(ItemAt(0), kSword);
    Tap(kVkZ);  // a sword is not used on anyone
    EXPECT_EQ(Quantity(0), 1);
    Close();
    EXPECT_EQ(menu().targetPhase, 0);
    Close();
    EXPECT_EQ(menu().confirmPhase, 0);
    Close();
    EXPECT_EQ(menu().listPhase, 0);
}

TEST_F(ItemsScreen, DiscardsOneOrAllButKeepsWhatCannotBeThrownAway) {
    StartNewGame();
    SetInventory({{kHerb, 3}, {kCure, 1}, {kToken, 1}});
    OpenMenu();
    Open();
    Open();
    ASSERT_EQ(menu().confirmPhase, kActive);
    // Discard one: confirm window B, Right to "yes", Confirm.
    Tap(kVkRight);
    ASSERT_EQ(menu().confirmChoice, 1);
    Open();
    ASSERT_EQ(menu().confirm2Phase, kActive);
    EXPECT_EQ(menu().confirm2Choice, 0) << "B opens on keep";
    CaptureNextFrame(driver, "field_menu_items_discard");
    Tap(kVkZ);
    EXPECT_EQ(Quantity(0), 3) << "keep throws nothing away";
    driver.RunFrames(10);
    EXPECT_EQ(menu().confirm2Phase, 0);
    Open();
    Tap(kVkRight);
    Tap(kVkZ);
    EXPECT_EQ(Quantity(0), 2);
    driver.RunFrames(10);
    EXPECT_EQ(menu().confirm2Phase, 0);
    EXPECT_EQ(menu().confirmPhase, kActive) << "A stays open";

    // Discard all: the entry goes and the next item slides under the cursor.
    Tap(kVkRight);
    ASSERT_EQ(menu().confirmChoice, 2);
    Open();
    Tap(kVkRight);
    Tap(kVkZ);
    EXPECT_EQ(ItemAt(0), kCure);
    EXPECT_EQ(data().inventoryCount, 2);
    driver.RunFrames(10);
    EXPECT_EQ(menu().confirmPhase, kActive);

    // The token cannot be thrown away: B always closes on keep.
    Close();
    Tap(kVkRight);
    ASSERT_EQ(menu().columnCursor, 1);
    Open();
    Tap(kVkLeft);
    ASSERT_EQ(menu().confirmChoice, 2);
    Open();
    Tap(kVkRight);
    EXPECT_EQ(menu().confirm2Choice, 0);
    Tap(kVkZ);
    EXPECT_EQ(ItemAt(1), kToken);
    EXPECT_EQ(Quantity(1), 1);
    driver.RunFrames(10);
    EXPECT_EQ(menu().confirm2Phase, 0);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(ItemsScreen, ThrowingAwayTheLastEntryLeavesAWindowTheNextConfirmCloses) {
    StartNewGame();
    SetInventory({{kCure, 1}});
    OpenMenu();
    Open();
    Open();
    Tap(kVkRight);
    Open();
    Tap(kVkRight);
    Tap(kVkZ);
    EXPECT_EQ(data().inventoryCount, 0);
    driver.RunFrames(30);  // B has closed long since
    EXPECT_EQ(menu().confirm2Phase, 0);
    EXPECT_EQ(menu().confirmPhase, kActive);
    Tap(kVkX);
    driver.RunFrames(10);
    EXPECT_EQ(menu().confirmPhase, kActive) << "Cancel does not close it";
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().confirmPhase, 0);
    Close();
    EXPECT_EQ(menu().listPhase, 0) << "the menu is not stuck";
}

TEST_F(ItemsScreen, TheListShowsEmptyEntriesClearScrollsOverAllAndJumpsByPages) {
    StartNewGame();
    SetInventory({{kHerb, 5}, {2, 0}, {300, 3}});
    OpenMenu();
    Open();
    // An entry with none left is drawn fully transparent and without a number; items from
    // id 300 on show no number either.
    driver.RunFrames(1);
    const uint32_t colours[] = {0xFFFFFFFF, 0x00FFFFFF, 0xFFFFFFFF};
    for (int c = 0; c < 3; ++c) {
        const std::vector<DrawnSprite> icon = DrawnAt(318 + 288 * c, 87);
        ASSERT_EQ(icon.size(), 1u) << c;
        EXPECT_EQ(icon[0].colour, colours[c]) << c;
        const std::vector<DrawnSprite> digit = DrawnAt(564 + 288 * c, 83);
        ASSERT_EQ(digit.size(), 1u) << c;
        const bool blank = digit[0].srcX == 0 && digit[0].srcY == 64;  // the space cell
        EXPECT_EQ(blank, c > 0) << c;
    }
    Tap(kVkUp);
    EXPECT_EQ(play().itemListScroll, 216) << "Up on the top row wraps to the last page";
    EXPECT_EQ(menu().rowCursor, 28);
    Tap(kVkDown);
    EXPECT_EQ(play().itemListScroll, 0) << "Down on the last row of the last page wraps";
    EXPECT_EQ(menu().rowCursor, 0);
    driver.Press(kVkS, 4);
    driver.Press(kVkRight, 1);
    driver.RunFrames(4);
    EXPECT_EQ(play().itemListScroll, 87);
    EXPECT_EQ(menu().columnCursor, 0) << "the page jump leaves the column";
    Tap(kVkLeft);
    EXPECT_EQ(menu().columnCursor, 2);
}

// Each use and each discard with the sound it makes, on item records set here: a herb used
// up with the "took hold" sound, a charm that heals and is kept, silent.
TEST_F(ItemsScreen, UsingAndThrowingAwayPlayTheirSoundsAndAKeptItemStays) {
    StartNewGame();
    constexpr int kCharm = 2;
    for (int id : {kHerb, kCharm}) {
        ItemRecord& r = data().items[id];
        r.kind = 2;  // heals HP
        r.power = 30;
        r.consumable = id == kHerb ? 1 : 0;
        r.discardFlag = 0;
    }
    SetInventory({{kHerb, 3}, {kCharm, 1}});
    std::vector<EffectCall> heard;
    driver.game().audio->effectLog = &heard;
    using Sounds = std::vector<EffectCall>;
    const EffectCall tookHold{EffectCall::Play, 15}, menuSound{EffectCall::Play, 0};
    AimFirstItem();
    struct Use {
        const char* name;
        int column, hp;
        Sounds sounds;
        int quantity, hpAfter;
    };
    const int maxHp = character(40).maxHp;
    const Use uses[] = {
        {"a herb on a hurt member", 0, maxHp - 50, {tookHold}, 2, maxHp - 20},
        {"a herb on a member at full HP", 0, maxHp, {}, 2, maxHp},
        {"the charm heals and is kept", 1, maxHp - 50, {}, 1, maxHp - 20},
    };
    for (const Use& u : uses) {
        SCOPED_TRACE(u.name);
        if (menu().columnCursor != u.column) {
            // Back to the list to move its cursor, then aim again.
            Close();
            Close();
            Tap(kVkRight);
            ASSERT_EQ(menu().columnCursor, u.column);
            Open();
            Open();
            ASSERT_EQ(menu().targetPhase, kActive);
        }
        character(40).hp = u.hp;
        heard.clear();
        Tap(kVkZ);
        EXPECT_EQ(heard, u.sounds);
        EXPECT_EQ(Quantity(u.column), u.quantity);
        EXPECT_EQ(character(40).hp, u.hpAfter);
    }
    // Throwing one herb away, then keeping them: confirm window B closes with the menu
    // sound either way.
    Close();
    Close();
    Tap(kVkLeft);
    Open();
    Tap(kVkRight);  // confirm window A on "discard one"
    ASSERT_EQ(menu().confirmChoice, 1);
    for (int choice : {1, 0}) {
        SCOPED_TRACE(choice);
        Open();
        ASSERT_EQ(menu().confirm2Phase, kActive);
        if (choice == 1) Tap(kVkRight);
        heard.clear();
        Tap(kVkZ);
        EXPECT_EQ(heard, Sounds{menuSound});
        driver.RunFrames(10);
    }
    EXPECT_EQ(Quantity(0), 1);
    driver.game().audio->effectLog = nullptr;
}

// The item list's scroll is shared with the shop and the equipment list: leaving the items
// list, or a member's magic list, scrolls it back to the top.
TEST_F(ItemsScreen, LeavingTheItemOrMagicListScrollsItBackToTheTop) {
    StartNewGame();
    SetInventory({{kHerb, 5}});
    OpenMenu();
    Open();
    ASSERT_EQ(menu().listPhase, kActive);
    driver.Press(kVkS, 4);
    driver.Press(kVkRight, 1);
    driver.RunFrames(4);
    ASSERT_EQ(play().itemListScroll, 87);
    Close();
    ASSERT_EQ(menu().listPhase, 0);
    EXPECT_EQ(play().itemListScroll, 0);

    Tap(kVkDown);  // Magic, the first member
    Open();
    ASSERT_EQ(menu().subPhase, kActive);
    Open();
    ASSERT_EQ(menu().listPhase, kActive);
    Tap(kVkUp);
    ASSERT_GT(play().magicListScroll[40], 0) << "Up on the top row wraps to the last page";
    Close();
    ASSERT_EQ(menu().listPhase, 0);
    EXPECT_EQ(play().magicListScroll[40], 0);
}

}  // namespace
