// The party upkeep that runs on every frame of the field menu, on a game-state record of
// its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "field/menu/FieldMenuUpkeep.h"
#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"

namespace {

class PartyUpkeep : public ::testing::Test {
protected:
    void SetUp() override {
        FillExpTables(scene->dataTables);
        const int party[kPartySlots] = {40, 41, 42, 44, 43};
        for (int i = 0; i < kPartySlots; ++i) scene->playState.partyMembers[i] = party[i];
        for (int id : party) {
            CharacterRecord& c = scene->characters[id];
            c.level = 1;
            c.growth[2] = 10;
            c.growth[3] = 8;
        }
    }
    DataTables& d() { return scene->dataTables; }
    CharacterRecord& character(int id) { return scene->characters[id]; }

    std::unique_ptr<MapSceneEntity> scene = std::make_unique<MapSceneEntity>();
};

TEST_F(PartyUpkeep, InventoryIsSortedByIdWithItsQuantitiesAndLimitedTo99) {
    // Twenty entries take the gaps 4 and 1; equal ids keep their order.
    const std::vector<int> ids = {17, 3, 250, 3,  1, 88, 9,  40, 2, 303,
                                  5,  5, 60,  12, 7, 1,  99, 30, 4, 6};
    std::vector<std::pair<int, int>> expected;  // id, quantity
    for (size_t i = 0; i < ids.size(); ++i) {
        d().inventory[i].itemId = ids[i];
        d().inventoryQuantity[i] = static_cast<int>(i);
        expected.emplace_back(ids[i], static_cast<int>(i));
    }
    d().inventoryCount = static_cast<int>(ids.size());
    d().inventoryQuantity[5] = 150;
    expected[5].second = 99;
    d().inventoryQuantity[304] = 150;  // beyond the limited entries
    KeepPartyInOrder(*scene);
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(d().inventory[i].itemId, expected[i].first) << i;
        EXPECT_EQ(d().inventoryQuantity[i], expected[i].second) << i;
    }
    EXPECT_EQ(d().inventoryQuantity[304], 150);
}

TEST_F(PartyUpkeep, LearnedMagicIsSortedAndDuplicatesDisappear) {
    const std::vector<int> ids = {3, 1, 3, 2, 1, 9, 7, 3, 8, 1, 2, 6, 5, 4, 9};
    LearnedMagicSlot* list = d().learnedMagic[7];  // not in the party: every list is kept
    for (size_t i = 0; i < ids.size(); ++i) list[i].magicId = ids[i];
    d().learnedMagicCount[7] = static_cast<int>(ids.size());
    KeepPartyInOrder(*scene);
    ASSERT_EQ(d().learnedMagicCount[7], 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(list[i].magicId, i + 1) << i;
    for (size_t i = 9; i < ids.size(); ++i) EXPECT_EQ(list[i].magicId, 0) << i;
}

TEST_F(PartyUpkeep, VitalsAreCutToTheirMaximaAndDownMembersStayDown) {
    struct Case {
        int hp, mp, en;
        int wantHp, wantMp, wantEn, wantDown;
    };
    // Level 1 with vitality 10 and intellect 8: max HP 40, EN 2, MP 2.
    const Case cases[] = {
        {500, 9, 9, 40, 2, 2, 0},  // above every maximum
        {30, 1, 1, 30, 1, 1, 0},   // within them
        {0, 9, 9, 0, 9, 9, 1},     // at 0 HP nothing is touched and Down stays
    };
    const int ids[] = {40, 41, 42};
    for (int k = 0; k < 3; ++k) {
        CharacterRecord& c = character(ids[k]);
        c.maxHp = 40, c.maxEn = 2, c.maxMp = 2;
        c.hp = cases[k].hp, c.mp = cases[k].mp, c.en = cases[k].en;
        c.status[static_cast<int>(BattleStatusFlag::Down)] = cases[k].wantDown;
    }
    KeepPartyInOrder(*scene);
    for (int k = 0; k < 3; ++k) {
        const CharacterRecord& c = character(ids[k]);
        EXPECT_EQ(c.hp, cases[k].wantHp) << k;
        EXPECT_EQ(c.mp, cases[k].wantMp) << k;
        EXPECT_EQ(c.en, cases[k].wantEn) << k;
        EXPECT_EQ(c.status[static_cast<int>(BattleStatusFlag::Down)], cases[k].wantDown) << k;
    }
}

TEST_F(PartyUpkeep, ALevelUpRaisesTheLevelAndLearnsItsMagicOnce) {
    CharacterRecord& c = character(41);
    const int levels[] = {1, 6, 8, 50};
    const int magic[] = {10, 11, 12, 13};
    for (int e = 0; e < 4; ++e) c.learnLevel[e] = levels[e], c.learnMagic[e] = magic[e];
    c.learnIndex = 1;  // the first entry is already learned
    d().learnedMagic[41][0].magicId = 10;
    d().learnedMagicCount[41] = 1;
    c.exp = d().expTotal[8] + 1;  // enough for two levels and more at once
    c.growth[0] = 3;
    for (int frame = 0; frame < 3; ++frame) KeepPartyInOrder(*scene);
    EXPECT_EQ(c.level, 8);
    EXPECT_EQ(c.strength, 24);
    EXPECT_EQ(c.maxHp, 8 * 10 * 4);
    EXPECT_EQ(c.maxMp, 8 * 8 / 4);
    EXPECT_EQ(c.learnIndex, 3);
    ASSERT_EQ(d().learnedMagicCount[41], 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d().learnedMagic[41][i].magicId, 10 + i);
    EXPECT_EQ(scene->playState.learnedFlag[41], 1);
    EXPECT_EQ(scene->playState.learnedCount[41], 2);
    // A level never goes down here.
    c.exp = 0;
    KeepPartyInOrder(*scene);
    EXPECT_EQ(c.level, 8);
}

TEST_F(PartyUpkeep, ARepeatedMagicLeavesNoHoleInTheLearnedList) {
    // Magic 5 twice at level 1: the sorting drops the second, the list is one shorter than
    // the learn index says, and the next magic still lands at its end.
    CharacterRecord& c = character(41);
    const int levels[] = {1, 1, 2, 3};
    const int magic[] = {5, 5, 6, 4};
    for (int e = 0; e < 4; ++e) c.learnLevel[e] = levels[e], c.learnMagic[e] = magic[e];
    KeepPartyInOrder(*scene);
    KeepPartyInOrder(*scene);
    ASSERT_EQ(d().learnedMagicCount[41], 1);
    c.exp = d().expTotal[2];
    KeepPartyInOrder(*scene);
    ASSERT_EQ(d().learnedMagicCount[41], 2);
    EXPECT_EQ(d().learnedMagic[41][0].magicId, 5);
    EXPECT_EQ(d().learnedMagic[41][1].magicId, 6);
    c.exp = d().expTotal[3];
    KeepPartyInOrder(*scene);
    KeepPartyInOrder(*scene);
    ASSERT_EQ(d().learnedMagicCount[41], 3);
    const int sorted[] = {4, 5, 6};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d().learnedMagic[41][i].magicId, sorted[i]) << i;
    EXPECT_EQ(d().learnedMagic[41][3].magicId, 0);
    EXPECT_EQ(c.learnIndex, 4);
}

TEST_F(PartyUpkeep, ExperienceIsLimitedForEveryCharacter) {
    character(3).exp = 2000000000;
    character(3).expToNext = -5;
    character(40).exp = 2000000000;
    KeepPartyInOrder(*scene);
    EXPECT_EQ(character(3).exp, 999999999);
    EXPECT_EQ(character(3).expToNext, 0);
    EXPECT_EQ(character(40).exp, 999999999);
    EXPECT_EQ(character(40).level, 99);
}

}  // namespace
