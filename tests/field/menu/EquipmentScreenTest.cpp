// The equipment screen through the real program: putting on, taking off, what a member
// cannot wear, used-up entries, and the list's scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/CDx_Gr.h"
#include "field/FieldFixture.h"
#include "field/menu/FieldMenuFixture.h"
#include "support/CaptureFrame.h"

namespace {

using namespace fieldmenutest;

constexpr int kEquip = 2;
constexpr uint32_t kGrey = 0xFF9F9F9F;

class EquipmentScreen : public FieldMenuFixture {
protected:
    DataTables& tables() { return scene().dataTables; }

    void SetInventory(const std::vector<std::pair<int, int>>& entries) {
        DataTables& d = tables();
        for (int k = 0; k < kInventoryCapacity; ++k) {
            d.inventory[k] = {};
            d.inventoryQuantity[k] = 0;
        }
        for (size_t k = 0; k < entries.size(); ++k) {
            d.inventory[k].itemId = entries[k].first;
            d.inventoryQuantity[k] = entries[k].second;
        }
        d.inventoryCount = static_cast<int32_t>(entries.size());
    }
    // The inventory as (id, quantity) pairs.
    std::vector<std::pair<int, int>> Inventory() {
        std::vector<std::pair<int, int>> entries;
        for (int k = 0; k < tables().inventoryCount; ++k) {
            entries.emplace_back(tables().inventory[k].itemId, tables().inventoryQuantity[k]);
        }
        return entries;
    }
    int Power(int item) { return tables().items[item].power; }

    // Equip, the member `downs` places down, the slot `slot`, and the equipment list open.
    void OpenEquipmentList(int downs, int slot) {
        OpenMenu();
        Choose(kEquip);
        ASSERT_EQ(menu().subPhase, kActive);
        for (int i = 0; i < downs; ++i) Tap(kVkDown);
        Tap(kVkZ);
        driver.RunFrames(8);
        ASSERT_EQ(menu().listPhase, kActive);
        for (int i = 0; i < slot; ++i) Tap(kVkDown);
        ASSERT_EQ(menu().rowCursor, slot);
        Tap(kVkZ);
        driver.RunFrames(8);
        ASSERT_EQ(menu().targetPhase, kActive);
    }
    int GreyQuads() {
        const CDx_Gr& g = *driver.game().graphics;
        int n = 0;
        for (uint32_t i = 0; i < g.batchCount; ++i) n += g.batchColour[i] == kGrey;
        return n;
    }
};

TEST_F(EquipmentScreen, PuttingOnSwapsTheOldItemBackAndTakingOffReturnsIt) {
    StartNewGame();
    SetInventory({{23, 2}, {22, 1}, {1, 3}});
    CharacterRecord& c = character(40);
    ASSERT_EQ(c.equipment[0], 21);
    OpenEquipmentList(0, 0);
    EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{1, 3}, {22, 1}, {23, 2}}))
        << "the open menu keeps the inventory sorted";
    // Icon, name and the two digits of its quantity.
    EXPECT_EQ(GreyQuads(), 1 + tables().itemNameLengths[1] + 2)
        << "only the herb is grey: the member may wear both swords";

    Tap(kVkZ);  // a herb is not a weapon
    EXPECT_EQ(c.equipment[0], 21);
    Tap(kVkRight);
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[0], 22);
    EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{1, 3}, {21, 1}, {23, 2}}))
        << "the last one put on leaves the list; the old weapon comes back in its place";
    EXPECT_EQ(c.attack, c.strength + Power(22));
    EXPECT_EQ(menu().targetPhase, kActive) << "the list stays open";
    driver.RunFrames(40);  // the description typed out
    CaptureNextFrame(driver, "field_menu_equipment");

    // The shield slot: one of two shields put on keeps the other in the list.
    Tap(kVkX);
    driver.RunFrames(10);
    ASSERT_EQ(menu().targetPhase, 0);
    EXPECT_EQ(menu().listPhase, kActive) << "Cancel closes only the equipment list";
    SetInventory({{33, 2}});
    Tap(kVkDown);
    Tap(kVkZ);
    driver.RunFrames(8);
    ASSERT_EQ(menu().targetCursor * 3 + menu().targetAll, 1) << "the cursor is kept";
    Tap(kVkLeft);
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[1], 33);
    EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{31, 1}, {33, 1}}));
    EXPECT_EQ(c.defence, c.vitality + Power(33) + Power(41) + Power(51) + Power(0));

    // An empty entry takes the slot's item off.
    Tap(kVkDown);
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[1], 0);
    EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{31, 1}, {33, 2}}));
    EXPECT_EQ(c.defence, c.vitality + Power(0) + Power(41) + Power(51) + Power(0));
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[1], 0) << "an empty slot stays empty";
    EXPECT_EQ(Inventory().size(), 2u);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(EquipmentScreen, WhatTheMemberCannotWearIsGreyAndAUsedUpEntryIsNotPutOn) {
    StartNewGame();
    // Member 41 may wear neither swords nor shields; a helmet entry has none left.
    SetInventory({{22, 1}, {31, 1}, {42, 0}, {43, 1}});
    CharacterRecord& c = character(41);
    const int weapon = c.equipment[0];
    const int head = c.equipment[2];
    OpenEquipmentList(1, 0);
    EXPECT_GT(GreyQuads(), 0);
    c.status[0] = 1;  // poison shows its icon
    CaptureNextFrame(driver, "field_menu_equipment_grey");
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[0], weapon) << "a sword the member cannot wear";
    Tap(kVkX);
    driver.RunFrames(10);
    Tap(kVkDown);
    Tap(kVkDown);  // the head slot
    Tap(kVkZ);
    driver.RunFrames(8);
    Tap(kVkRight);  // a shield in the head slot
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[2], head);
    Tap(kVkRight);  // the helmet with none left
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[2], head) << "nothing is made out of an entry with none left";
    EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{22, 1}, {31, 1}, {42, 0}, {43, 1}}));
    Tap(kVkDown);  // the other helmet
    Tap(kVkLeft);
    Tap(kVkLeft);
    Tap(kVkZ);
    EXPECT_EQ(c.equipment[2], 43);
    EXPECT_EQ(Inventory(), (std::vector<std::pair<int, int>>{{22, 1}, {31, 1}, {41, 1}, {42, 0}}));

    // The character whose weapon is fixed keeps it; its other slots change.
    play().partyMembers[2] = 6;
    play().absentFlags[6] = 0;
    character(6).equipment[0] = 21;
    character(6).equipment[2] = 0;
    Tap(kVkX);
    driver.RunFrames(10);
    Tap(kVkX);
    driver.RunFrames(10);
    ASSERT_EQ(menu().listPhase, 0);
    Tap(kVkDown);
    ASSERT_EQ(menu().memberCursor, 2);
    Tap(kVkZ);
    driver.RunFrames(8);
    Tap(kVkZ);  // slot 0: the list at its first entry, a sword
    driver.RunFrames(8);
    ASSERT_EQ(menu().targetPhase, kActive);
    Tap(kVkZ);
    EXPECT_EQ(character(6).equipment[0], 21);
    EXPECT_EQ(Inventory().front(), (std::pair<int, int>{22, 1}));
    Tap(kVkX);
    driver.RunFrames(10);
    Tap(kVkDown);
    Tap(kVkDown);
    Tap(kVkZ);
    driver.RunFrames(8);
    Tap(kVkRight);
    Tap(kVkRight);
    Tap(kVkZ);
    EXPECT_EQ(character(6).equipment[2], 41);
}

// Three accessories of the fifth slot, their records set here: one marked 1 for the member
// (grey, not worn), one marked 2 (drawn as wearable, yet not worn: any mark keeps it off),
// one unmarked, which goes on and counts for defence.
TEST_F(EquipmentScreen, OnlyAnUnmarkedItemGoesOnAndTheFifthSlotAddsToDefence) {
    StartNewGame();
    constexpr int kMember = 40, kBand = 61, kCharm = 62, kRing = 63;
    const int marks[] = {1, 2, 0};
    for (int k = 0; k < 3; ++k) {
        ItemRecord& r = tables().items[kBand + k];
        r.kind = 18;
        r.power = 7 + k;
        std::fill(std::begin(r.cannotEquip), std::end(r.cannotEquip), 0);
        r.cannotEquip[kMember] = marks[k];
    }
    CharacterRecord& c = character(kMember);
    c.equipment[4] = 0;
    SetInventory({{kBand, 1}, {kCharm, 1}, {kRing, 1}});
    OpenEquipmentList(0, 4);
    driver.RunFrames(1);
    const uint32_t colours[] = {kGrey, 0xFFFFFFFF, 0xFFFFFFFF};
    for (int column = 0; column < 3; ++column) {
        const int x = 288 * column;
        int seen = 0;
        for (const DrawnSprite& s : DrawnSprites(*driver.game().graphics)) {
            const bool icon = s.x == 318 + x && s.y == 325;
            const bool digit = s.x == 564 + x && s.y == 322;  // the quantity's last figure
            if (!icon && !digit) continue;
            ++seen;
            EXPECT_EQ(s.colour, colours[column]) << column << (icon ? " icon" : " quantity");
        }
        EXPECT_EQ(seen, 2) << column;
    }
    for (int column = 0; column < 3; ++column) {
        Tap(kVkZ);
        if (column < 2) {
            EXPECT_EQ(c.equipment[4], 0) << "marked " << marks[column];
            Tap(kVkRight);
        }
    }
    EXPECT_EQ(c.equipment[4], kRing);
    const int others = Power(c.equipment[1]) + Power(c.equipment[2]) + Power(c.equipment[3]);
    EXPECT_EQ(c.defence, c.vitality + others + 9) << "the ring's power counts";
}

TEST_F(EquipmentScreen, TheListScrollsWrapsAndJumpsByPages) {
    StartNewGame();
    SetInventory({{1, 1}});
    OpenEquipmentList(0, 0);
    struct Step {
        int key;
        bool page;
        int scroll, row, column;
    };
    const Step steps[] = {
        {kVkUp, false, 246, 18, 0},  {kVkDown, false, 0, 0, 0},    {kVkRight, true, 66, 0, 0},
        {kVkRight, true, 132, 0, 0}, {kVkRight, true, 198, 0, 0},  {kVkRight, true, 237, 0, 0},
        {kVkRight, true, 237, 0, 0}, {kVkLeft, true, 171, 0, 0},   {kVkDown, false, 171, 1, 0},
        {kVkLeft, false, 171, 1, 2}, {kVkRight, false, 171, 1, 0}, {kVkLeft, true, 105, 1, 0},
        {kVkLeft, true, 39, 1, 0},   {kVkLeft, true, 0, 1, 0},
    };
    for (const Step& s : steps) {
        if (s.page) driver.Press(kVkS, 2);
        Tap(s.key);
        EXPECT_EQ(play().itemListScroll, s.scroll) << s.key << " " << s.page;
        EXPECT_EQ(menu().targetCursor, s.row) << s.key << " " << s.page;
        EXPECT_EQ(menu().targetAll, s.column) << s.key << " " << s.page;
    }
    // The page jump stops three rows short of the end; Down reaches the rest, and then goes
    // back to the top.
    for (int i = 0; i < 4; ++i) {
        driver.Press(kVkS, 2);
        Tap(kVkRight);
    }
    ASSERT_EQ(play().itemListScroll, 237);
    for (int i = 0; i < 17; ++i) Tap(kVkDown);
    ASSERT_EQ(menu().targetCursor, 18);
    Tap(kVkDown);
    EXPECT_EQ(play().itemListScroll, 240);
    Tap(kVkDown);
    Tap(kVkDown);
    EXPECT_EQ(play().itemListScroll, 246);
    Tap(kVkDown);
    EXPECT_EQ(play().itemListScroll, 0);
    EXPECT_EQ(menu().targetCursor, 0);

    // The slot cursor moves only while the equipment list is closed, and wraps.
    Tap(kVkX);
    driver.RunFrames(10);
    Tap(kVkUp);
    EXPECT_EQ(menu().rowCursor, 4);
    Tap(kVkDown);
    EXPECT_EQ(menu().rowCursor, 0);
}

TEST_F(EquipmentScreen, AStoneMemberOpensNoEquipmentScreen) {
    StartNewGame();
    character(40).status[4] = 1;
    OpenMenu();
    Choose(kEquip);
    Tap(kVkZ);
    driver.RunFrames(8);
    EXPECT_EQ(menu().listPhase, 0);
    Tap(kVkDown);
    Tap(kVkZ);
    driver.RunFrames(8);
    EXPECT_EQ(menu().listPhase, kActive) << "the next member is not Stone";
}

}  // namespace
