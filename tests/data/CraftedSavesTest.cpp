// The crafted save files the build writes for tests: whole 65,536-byte images whose
// fields sit at the save layout's offsets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/BuiltData.h"

namespace {

namespace fs = std::filesystem;
using testdata::Int32At;

// The saves lie beside the game folder, in testdata/saves under its parent, so the path is built
// from the parent and not from the data folder.
fs::path SaveFolder() { return testdata::GameDir().parent_path() / "testdata" / "saves"; }

std::vector<uint8_t> Save(const char* name) { return testdata::ReadBytes(SaveFolder() / name); }

class CraftedSaves : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(SaveFolder())) GTEST_SKIP() << "no crafted saves";
    }
};

TEST_F(CraftedSaves, EveryFileIsAWholeSaveImage) {
    for (const char* name :
         {"ordinary.dat", "knocked_out.dat", "long_inventory.dat", "odd_magic.dat", "empty.dat"}) {
        std::vector<uint8_t> save = Save(name);
        ASSERT_EQ(save.size(), 65536u) << name;
        // From byte 38971 on, the last 26,565 bytes of each image must stay zero.
        for (size_t at = 38971; at < save.size(); ++at)
            ASSERT_EQ(save[at], 0) << name << " byte " << at;
    }
    std::vector<uint8_t> empty = Save("empty.dat");
    EXPECT_EQ(std::count(empty.begin(), empty.end(), 0), 65536);
}

TEST_F(CraftedSaves, OrdinaryGameStandsInTheVillageWithThreeHeroes) {
    std::vector<uint8_t> save = Save("ordinary.dat");
    EXPECT_EQ(Int32At(save, 30703), 901);
    EXPECT_EQ(Int32At(save, 30707), 46);
    EXPECT_EQ(Int32At(save, 30711), 57);
    EXPECT_EQ(Int32At(save, 30768), 1000);
    const uint8_t party[] = {40, 41, 42, 44, 43};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(save[30715 + k], party[k]);
    // One flag byte per character starts at 30720: 43 and 44 have theirs set while 40 has not,
    // though all three are in the party list above.
    EXPECT_EQ(save[30720 + 43], 1);
    EXPECT_EQ(save[30720 + 44], 1);
    EXPECT_EQ(save[30720 + 40], 0);
    // Character records are 608 bytes long, so character 40 starts at 24320 and its hp lies at
    // 24329.
    const size_t hero = 608 * 40;
    EXPECT_EQ(save[hero], 5) << "level";
    EXPECT_GT(Int32At(save, hero + 9), 0) << "hp";
    EXPECT_EQ(Int32At(save, hero + 37), 21) << "weapon";
    EXPECT_EQ(Int32At(save, hero + 66), 3) << "learned count";
    EXPECT_EQ(Int32At(save, hero + 70), 1) << "first learned magic";
}

TEST_F(CraftedSaves, KnockedOutPartyHasZeroHpAndStatuses) {
    std::vector<uint8_t> save = Save("knocked_out.dat");
    int down = 0;
    for (int c = 40; c <= 44; ++c) {
        size_t at = 608 * static_cast<size_t>(c);
        if (Int32At(save, at + 9) == 0) {
            ++down;
            // The offset adds up to byte 36 of the record, right before the weapon at 37.
            EXPECT_EQ(save[at + 21 + 9 + 6], 1) << "character " << c << " is Down";
        }
    }
    // Exactly four of the five must be at zero hp, so one still stands; the test does not care
    // which.
    EXPECT_EQ(down, 4);
}

TEST_F(CraftedSaves, LongInventoryHoldsOnesNinetyNinesAndAKeptItem) {
    std::vector<uint8_t> save = Save("long_inventory.dat");
    int count = Int32At(save, 30699);
    ASSERT_GT(count, 100);
    // This bound keeps the loop inside both arrays: with 303 entries the last id is at 30392 and
    // the last amount at 30698, just before the entry count at 30699.
    ASSERT_LE(count, 303);
    bool one = false, full = false, kept = false;
    for (int k = 0; k < count; ++k) {
        // The three findings gather over the whole list and may come from different entries.
        one |= save[30396 + k] == 1;
        full |= save[30396 + k] == 99;
        kept |= Int32At(save, 29184 + 4 * k) == 147;
    }
    EXPECT_TRUE(one && full && kept);
}

TEST_F(CraftedSaves, OddMagicSitsBehindALearnedBase) {
    std::vector<uint8_t> save = Save("odd_magic.dat");
    for (int c = 40; c <= 44; ++c) {
        size_t at = 608 * static_cast<size_t>(c);
        EXPECT_EQ(Int32At(save, at + 62), 2) << "learned base";
        // Learned magic numbers take four bytes each from offset 70, so this reads index 2, at
        // offset 78.
        EXPECT_GE(Int32At(save, at + 70 + 4 * 2), 100) << "magic no learn table teaches";
    }
}

}  // namespace
