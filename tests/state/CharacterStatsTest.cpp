/*
 * Checks how characters learn magic, how much experience they need and how their values are worked
 * out. The learning tests place a character at a level and a position in its learn table, run one
 * step and compare the saved position, the report in the play state and the learned list. The
 * set-up tests write a statistics file into the fixture's folder, or leave it out, and then call
 * the game. New-game set-up fills current values, while recomputing keeps them; both also run the
 * learning step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "state/CharacterStats.h"
#include "state/ParameterFiles.h"
#include "support/MessageBoxLog.h"
#include "tests/state/GameFixture.h"

namespace {

// learnIndex is the position of the next entry to teach in the character's learn table, and
// learnedBase is added to it to give the expected slot in the learned list.
struct LearnCase {
    const char* what;
    int character;
    int level;
    int learnIndex;
    int learnedBase;
    int learnedBefore;  // entries already in the learned list
    std::vector<int> taught;  // in order
    int learnIndexAfter;
};

// With base 2 and index 1 the new magic belongs in slot 3, just where a list of 3 entries ends.
// With index 2, base 0 and only 1 entry held, the sum says slot 2, but slot 1 is used so that no
// gap appears.
const LearnCase kLearnCases[] = {
    {"two entries at the same level in one step", 44, 1, 0, 0, 0, {17, 30}, 2},
    {"below the first entry's level", 42, 2, 0, 0, 0, {}, 0},
    {"several levels behind", 40, 7, 0, 0, 0, {1, 11, 2, 7}, 4},
    {"from the saved position", 40, 9, 2, 0, 2, {2, 7, 3}, 5},
    {"learned base shifts the slot", 40, 2, 1, 2, 3, {11}, 2},
    // The list is shorter than index + base says (repeated magic were dropped): the
    // new magic goes at its end, not past it.
    {"a shorter list gets the magic at its end", 40, 9, 2, 0, 1, {2, 7, 3}, 5},
    {"a full list learns nothing", 44, 99, 2, 0, 2, {}, 2},
    {"every entry of the longest list",
     41,
     99,
     0,
     0,
     0,
     {47, 43, 59, 11, 35, 12, 48, 44, 60, 13, 34, 14,
      33, 15, 16, 24, 17, 31, 49, 61, 45, 39, 32, 40},
     24},
    {"index and base at the table's end", 41, 99, 60, 60, 0, {}, 60},
};

}  // namespace

using CharacterStats = GameFixture;

TEST_F(CharacterStats, LearnStepTeachesEveryDueEntryInOrder) {
    for (const LearnCase& c : kLearnCases) {
        // Restores the characters and the learned lists, so a case can't inherit what an earlier
        // one taught the same character.
        Scene().ResetToTitle();
        CharacterRecord& record = Scene().characters[c.character];
        record.level = c.level;
        record.learnIndex = c.learnIndex;
        record.learnedBase = c.learnedBase;
        DataTables& before = Scene().dataTables;
        // 90 appears in none of the taught lists, so an old entry that gets overwritten is
        // noticed.
        for (int m = 0; m < c.learnedBefore; ++m) before.learnedMagic[c.character][m].magicId = 90;
        before.learnedMagicCount[c.character] = c.learnedBefore;
        LearnNewMagic(Scene(), c.character);
        const PlayState& p = Scene().playState;
        const DataTables& d = Scene().dataTables;
        const int n = static_cast<int>(c.taught.size());
        EXPECT_EQ(record.learnIndex, c.learnIndexAfter) << c.what;
        EXPECT_EQ(p.learnedCount[c.character], n) << c.what;
        // The flag says only whether anything was learned; the number is in learnedCount.
        EXPECT_EQ(p.learnedFlag[c.character], n > 0 ? 1 : 0) << c.what;
        EXPECT_EQ(d.learnedMagicCount[c.character], c.learnedBefore + n) << c.what;
        for (int m = 0; m < c.learnedBefore; ++m) {
            EXPECT_EQ(d.learnedMagic[c.character][m].magicId, 90) << c.what << ": kept";
        }
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(p.learnedList[c.character][j], c.taught[j]) << c.what;
            // New entries go directly behind the old ones, whatever learnIndex and learnedBase add
            // up to.
            const int slot = c.learnedBefore + j;
            EXPECT_EQ(d.learnedMagic[c.character][slot].magicId, c.taught[j]) << c.what;
        }
    }
}

TEST_F(CharacterStats, LearnStepStopsAtTheEndOfAFullTable) {
    CharacterRecord& c = Scene().characters[3];
    c.level = 1;
    // No entry has magic 0, so nothing but the table's length can end the step. The magic repeats
    // on purpose: repeated entries still move the index and are counted.
    for (int k = 0; k < kLearnEntries; ++k) {
        c.learnLevel[k] = 1;
        c.learnMagic[k] = 5;
    }
    LearnNewMagic(Scene(), 3);
    EXPECT_EQ(c.learnIndex, kLearnEntries);
    EXPECT_EQ(Scene().playState.learnedCount[3], kLearnEntries);
    // With the index already at the end nothing is taught, and the count from the first call
    // stays.
    LearnNewMagic(Scene(), 3);
    EXPECT_EQ(Scene().playState.learnedCount[3], kLearnEntries);
    LearnNewMagic(Scene(), 48);  // no such character: nothing happens
}

TEST(ExpToNextLevel, TopLevelNeedsNothingMore) {
    auto scene = std::make_unique<MapSceneEntity>();
    DataTables& d = scene->dataTables;
    // The checked totals fit a sum of 2 x k x k over the levels k already passed: 2 for level 2, 2
    // + 8 = 10 for level 3, and 570 for level 10.
    FillExpTables(d);
    EXPECT_EQ(d.expTotal[2], 2);
    EXPECT_EQ(d.expTotal[10], 570);
    EXPECT_EQ(d.expTotal[99], 637098);
    CharacterRecord c{};
    c.level = 3;
    c.exp = 4002;
    EXPECT_EQ(ExpToNextLevel(d, c), d.expTotal[4] - 4002);  // negative: already past it
    c.level = 98;
    c.exp = 0;
    EXPECT_EQ(ExpToNextLevel(d, c), 637098);
    // Level 99 has no next level, so the answer is 0 even with no experience at all.
    c.level = 99;
    EXPECT_EQ(ExpToNextLevel(d, c), 0);
}

namespace {

// Sixteen integers in the order in which StatsFile lays them out.
struct StartingValues {
    int32_t level, exp, growth[4], equipment[5], rates[5];
};

std::vector<uint8_t> StatsFile(int character, const StartingValues& v) {
    // One record of 256 bytes for each of 48 characters. Only the first 64 bytes of one record are
    // filled, so character 40 starts at byte 10240 and everyone else reads as zero.
    std::vector<uint8_t> bytes(48 * 256);
    const int32_t values[16] = {v.level,        v.exp,          v.growth[0],    v.growth[1],
                                v.growth[2],    v.growth[3],    v.equipment[0], v.equipment[1],
                                v.equipment[2], v.equipment[3], v.equipment[4], v.rates[0],
                                v.rates[1],     v.rates[2],     v.rates[3],     v.rates[4]};
    for (int i = 0; i < 16; ++i) WriteInt32(&bytes[256 * character + 4 * i], values[i]);
    return bytes;
}

}  // namespace

TEST_F(CharacterStats, NewGameSetsUpFromTheStartingStatistics) {
    FillExpTables(Scene().dataTables);
    // Set before the reset, and still used by the attack and defence checks below, so
    // ResetForNewGame must leave the item table alone.
    Scene().dataTables.items[1].power = 10;
    Scene().dataTables.items[2].power = 3;
    Scene().ResetForNewGame();
    folder.Write("sys/stat0002.dat",
                 StatsFile(40, {3, 5, {5, 6, 7, 8}, {1, 2, 0, 2, 999}, {11, 12, 13, 14, 15}}));
    // A leftover status that the set-up has to clear.
    Scene().characters[40].status[6] = 1;
    ASSERT_TRUE(game.SetUpNewGameCharacters());
    const CharacterRecord& c = Scene().characters[40];
    EXPECT_EQ(c.level, 3);
    EXPECT_EQ(c.maxHp, 4 * 3 * 7);  // 4 x level x vitality growth
    EXPECT_EQ(c.hp, c.maxHp);
    // Level times growth first, then the division: 3 x 7 = 21 gives 5, and for magic points 3 x 8
    // = 24 gives 6.
    EXPECT_EQ(c.maxEn, 21 / 4);
    EXPECT_EQ(c.maxMp, 24 / 4);
    EXPECT_EQ(c.mp, c.maxMp);
    // Level 3 times growth 5, plus the power of item 1 in the first equipment slot.
    EXPECT_EQ(c.attack, 15 + 10);
    // Item 2 sits in two slots and counts twice, giving 21 + 3 + 3 = 27; id 999 adds nothing and
    // is stored as 0.
    EXPECT_EQ(c.defence, 21 + 3 + 3);  // an unknown item id counts as empty
    EXPECT_EQ(c.equipment[4], 0);
    EXPECT_EQ(c.magicAttack, 24);
    EXPECT_EQ(c.speed, 18);
    EXPECT_EQ(c.evasion, 11);
    EXPECT_EQ(c.criticalRate, 15);
    EXPECT_EQ(c.status[6], 0);
    EXPECT_EQ(c.expToNext, Scene().dataTables.expTotal[4] - 5);
    EXPECT_EQ(c.learnIndex, 2);  // levels 1 and 2 taught
    // The file's values are also kept apart from the record they were applied to.
    EXPECT_EQ(Scene().playState.startingStats[40].growth[2], 7);
    EXPECT_EQ(Scene().characters[0].expToNext, 0);  // outside the party
}

TEST_F(CharacterStats, NewGameWithoutTheFileLeavesTheCharacters) {
    // Collects the message boxes, so the error can be compared as text.
    MessageBoxLog log;
    Scene().characters[40].level = 7;
    EXPECT_FALSE(game.SetUpNewGameCharacters());
    // A failed load must not leave a half-written record: the level set above survives.
    EXPECT_EQ(Scene().characters[40].level, 7);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].title, u"Message");
    EXPECT_EQ(log.boxes[0].text,
              (folder.gamePath() + u"sys\\stat0002.dat") + u" ファイルが見つかりません");
}

TEST_F(CharacterStats, RecomputeKeepsCurrentValuesAndTeachesTheParty) {
    Scene().ResetForNewGame();
    CharacterRecord& c = Scene().characters[44];
    c.level = 10;
    c.growth[2] = 5;
    c.hp = 17;
    EXPECT_TRUE(game.RecomputeCharacters());
    // 4 x 10 x 5 = 200; the current 17 is not raised to the new maximum as it would be in a new
    // game.
    EXPECT_EQ(c.maxHp, 200);
    EXPECT_EQ(c.hp, 17);
    EXPECT_EQ(c.learnIndex, 2);
    FillExpTables(Scene().dataTables);
    EXPECT_EQ(game.CumulativeExp(3), 10);
    // Levels above the table are capped: 200 gives the level 99 total plus one more step, 637098 +
    // 19602 = 656700.
    EXPECT_EQ(game.CumulativeExp(200), 637098 + 2 * 99 * 99);
}
