// The game's own readers take the built sample data folder: start-up loading fills every
// table, every map's file list reads, a new game sets up the heroes and the crafted saves
// load into slot images.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/BuiltData.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "state/CLoadFile.h"
#include "state/GameFixture.h"
#include "support/MessageBoxLog.h"

namespace {

namespace fs = std::filesystem;

// Takes the stored length instead of looking for a closing zero, so a wrong length in the tables
// fails the comparison even when the characters are right.
std::u16string Slot(const char16_t* text, int length) { return std::u16string(text, length); }

class LoadBuiltData : public GameFixture {
protected:
    void SetUp() override {
        if (!fs::exists(testdata::DataDir() / "sys")) GTEST_SKIP() << "no built data folder";
        // The slash at the end matters: Path joins the root and a name by plain concatenation.
        root_ = platform::GamePathFromHost(testdata::DataDir().string() + "/");
        // The root is set here so that it is in place before a test body calls Initialize.
        platform::CopyText(game.system->runtime.dataRoot, kPathCapacity, root_);
    }
    std::u16string Path(std::u16string_view name) const { return root_ + std::u16string(name); }

    std::u16string root_;
};

TEST_F(LoadBuiltData, StartUpLoadingFillsEveryTableWithoutAMessage) {
    // The log is created before loading starts, and its list of boxes must still be empty
    // afterwards. A true result alone would not show that a message came up on the way.
    MessageBoxLog log;
    ASSERT_TRUE(game.Initialize());
    EXPECT_TRUE(log.boxes.empty());
    const DataTables& d = Scene().dataTables;
    EXPECT_EQ(Slot(d.systemWords[12], d.systemWordLengths[12]), u"▼");
    EXPECT_EQ(Slot(d.systemWords[16], d.systemWordLengths[16]), u"はい");
    EXPECT_EQ(Slot(d.characterNames[40], d.characterNameLengths[40]), u"レオン");
    EXPECT_EQ(Slot(d.itemNames[1], d.itemNameLengths[1]), u"やくそう");
    EXPECT_EQ(Slot(d.itemNames[147], d.itemNameLengths[147]), u"ひかりのあかし");
    EXPECT_EQ(Slot(d.magicNames[43], d.magicNameLengths[43]), u"ファイア");
    EXPECT_EQ(Slot(d.monsterNames[1], d.monsterNameLengths[1]), u"スライム");
    EXPECT_EQ(d.items[1].kind, 2);
    EXPECT_EQ(d.items[21].kind, 14);
    EXPECT_EQ(d.items[147].discardFlag, 2);
    EXPECT_EQ(d.magic[43].kind, 13);
    // Talk page 19 begins after the block's first six units with the speaker's line.
    EXPECT_EQ(std::u16string(d.talkTexts[19].text + 6, 7), u"ちょうろう\r\n");
    // Item texts sit one place after the item names: the name at index 1 is the one found in text
    // block 2. Unit 6 is again the start of the block's second line.
    EXPECT_EQ(std::u16string(d.itemTexts[2].text + 6, 4), u"やくそう");
    EXPECT_NE(Scene().assetTables.commonFileList[0].text[0], u'\0');
}

TEST_F(LoadBuiltData, EveryMapFileListAndTheSoundListRead) {
    MessageBoxLog log;
    CLoadFile loader(game.system, game.mapScene);
    EXPECT_TRUE(loader.LoadSoundList(Path(u"ogg\\ogg_0000.txt")));
    for (int number :
         {900, 901, 902, 903, 904, 905, 906, 907, 910, 911, 912, 913, 914, 915, 916, 917}) {
        std::u16string list = u"scn\\scn" + platform::FromUtf8(std::to_string(number));
        // The name check below reads the scene's shared list, so each map's list has to be loaded
        // before its lines are looked up. A failed load ends the test, since the names would then
        // not be this map's.
        ASSERT_TRUE(loader.LoadMapFileList(Path(list + u"_0.txt"))) << number;
        ASSERT_TRUE(loader.LoadMapTextureList(Path(list + u"_1.txt"))) << number;
        // The first ten lines of the list must name files that exist under the data root; the
        // other lines are not looked up.
        for (int line = 0; line < 10; ++line) {
            std::u16string name = Scene().assetTables.mapFileList[line].text;
            EXPECT_TRUE(loader.FileExists(Path(name))) << number << " line " << line;
        }
    }
    EXPECT_TRUE(log.boxes.empty());
}

TEST_F(LoadBuiltData, NewGameSetsUpTheHeroesFromTheStartingStatistics) {
    ASSERT_TRUE(game.Initialize());
    // Start-up loading, reset and hero setup run in this order, and the checks below read the
    // records as the last step leaves them.
    Scene().ResetForNewGame();
    ASSERT_TRUE(game.SetUpNewGameCharacters());
    for (int c = 40; c <= 44; ++c) {
        const CharacterRecord& hero = Scene().characters[c];
        EXPECT_GE(hero.level, 3) << c;
        EXPECT_GT(hero.maxHp, 0) << c;
        // Together with the check above, this means a new hero starts at full health and never at
        // zero.
        EXPECT_EQ(hero.hp, hero.maxHp) << c;
        EXPECT_NE(hero.equipment[0], 0) << c;
        EXPECT_GT(hero.attack, hero.strength) << c << ": the weapon adds power";
    }
}

TEST_F(LoadBuiltData, CraftedSavesLoadIntoSlotImages) {
    fs::path saves = testdata::GameDir().parent_path() / "testdata" / "saves";
    CLoadFile loader(game.system, game.mapScene);
    const char* names[] = {"ordinary.dat", "knocked_out.dat", "long_inventory.dat",
                           "odd_magic.dat"};
    // Runs parallel to the names: the file at index k goes into slot k and must show map k. For
    // slot 0 that is 901, the number the raw image of the ordinary save has at byte 30703.
    const int maps[] = {901, 910, 904, 911};
    for (int slot = 0; slot < 4; ++slot) {
        std::u16string path = platform::GamePathFromHost((saves / names[slot]).string());
        ASSERT_TRUE(loader.ReadSaveFile(path, slot)) << names[slot];
        EXPECT_EQ(Scene().saveSlots[slot].mapId, maps[slot]) << names[slot];
        EXPECT_EQ(Scene().saveSlots[slot].partyMembers[0], 40) << names[slot];
    }
    // Slot 2 holds the long inventory, third in the names above.
    EXPECT_GT(Scene().saveSlots[2].inventoryCount, 100);
}

}  // namespace
