/*
 * Runs Game::Initialize on a temporary data folder and checks what it leaves behind: filled tables
 * and no message boxes on success, a false result and the expected boxes on failure.
 * WriteDataFolder first lays down a minimal set of files; the failure tests then remove a file,
 * turn the sound on or change the picture list. A MessageBoxLog is created before the call whose
 * boxes are checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/CReSur.h"
#include "support/MessageBoxLog.h"
#include "tests/state/GameFixture.h"

namespace {

// Every file start-up loading reads with the sound off, in the order it reads them.
const char* const kDataFiles[] = {
    "sys/item0003.dat", "sys/magi0001.dat", "sys/item0001.txt", "sys/magi0001.txt",
    "scn/talk0000.txt", "grp/grp_0003.txt", "scn/scn000_1.txt", "scn/scn000_2.txt",
    "sys/item0000.txt", "sys/magi0000.txt", "sys/mons0000.txt", "sys/sys_0000.txt",
    "sys/name0003.txt",
};

struct MissingCase {
    const char* file;
    const char16_t* stepBox;  // the numbered box after the missing-file message, if any
};

// Holds the same files in the same order as kDataFiles. Three of them add a numbered box, the
// others end with the missing-file message alone.
const MissingCase kMissing[] = {
    {"sys/item0003.dat", nullptr},
    {"sys/magi0001.dat", nullptr},
    {"sys/item0001.txt", nullptr},
    {"sys/magi0001.txt", nullptr},
    {"scn/talk0000.txt", nullptr},
    {"grp/grp_0003.txt", u"失敗しました。1"},
    {"scn/scn000_1.txt", u"失敗しました。2"},
    {"scn/scn000_2.txt", u"失敗しました。3"},
    {"sys/item0000.txt", nullptr},
    {"sys/magi0000.txt", nullptr},
    {"sys/mons0000.txt", nullptr},
    {"sys/sys_0000.txt", nullptr},
    {"sys/name0003.txt", nullptr},
};

// Widens the name character by character, which is enough for these ASCII names, and turns
// "grp/grp_0003.txt" into the backslash form that the message box shows.
std::u16string GameName(const std::string& file) {
    std::u16string name(file.begin(), file.end());
    for (char16_t& c : name) {
        if (c == u'/') c = u'\\';
    }
    return name;
}

}  // namespace

class GameInitialize : public GameFixture {
protected:
    // Writes the whole set again on each call, so a loop that removed one file gets it back for
    // its next round.
    void WriteDataFolder() {
        for (const char* file : kDataFiles) folder.Write(file, Utf16Bytes("AB\r\n"));
        // Pictures the staged load leaves empty: "null0000.png" in 16 characters a line.
        std::string list;
        // The length 18 must be given: 12 characters of name, 4 NULs and the line end. Without it
        // the string would stop at the first NUL and the lines would lose their fixed width.
        for (int slot = 0; slot < 160; ++slot) list += std::string("null0000.png\0\0\0\0\r\n", 18);
        folder.Write("grp/grp_0003.txt", Utf16Bytes(list));
        CReSur::ResetForTest();
        // No leader whose field sheet the opening picture step would load.
        Scene().playState.absentFlags[0] = 1;
    }
};

TEST_F(GameInitialize, EveryFileReadFillsTheTables) {
    WriteDataFolder();
    MessageBoxLog log;
    // A map left over from earlier play: Initialize has to drop it, as the null mapCells below
    // shows.
    Scene().playState.mapCells = new uint16_t[4];
    ASSERT_TRUE(game.Initialize());
    EXPECT_TRUE(log.boxes.empty());
    const DataTables& d = Scene().dataTables;
    EXPECT_EQ(d.expTotal[3], 10);
    EXPECT_EQ(d.expTotal[99], 637098);
    // The three angles fit a circle of 256 steps: 64 is a quarter turn, 128 a half turn.
    EXPECT_DOUBLE_EQ(Scene().assetTables.cosTable[0], 1.0);
    EXPECT_NEAR(Scene().assetTables.sinTable[64], 1.0, 1e-12);
    EXPECT_NEAR(Scene().assetTables.cosTable[128], -1.0, 1e-12);
    EXPECT_EQ(Scene().monsters[0].maxHp, 15);
    EXPECT_EQ(Scene().monsters[80].attack, 1800);
    EXPECT_EQ(d.characterRepertoire[0], u' ');
    EXPECT_EQ(d.characterRepertoire[96], 0x2160);
    EXPECT_EQ(d.characterRepertoire[21727], 0xFFEF);
    EXPECT_EQ(d.characterRepertoire[21728], 0);
    // The files hold "AB" and a line end, so a length of 2 shows that the line end is not counted.
    EXPECT_EQ(d.itemNameLengths[1], 2);
    EXPECT_EQ(d.characterNameLengths[0], 2);
    EXPECT_EQ(Scene().playState.mapCells, nullptr);
    EXPECT_EQ(Scene().playState.mapId, 0);
}

TEST_F(GameInitialize, MissingFileEndsAtItsStep) {
    for (const MissingCase& c : kMissing) {
        WriteDataFolder();
        std::filesystem::remove(folder.path() + c.file);
        // A marker no real length can equal. The name file is the last one read, so -1 survives
        // when loading stops at any file of the list.
        Scene().dataTables.characterNameLengths[0] = -1;
        MessageBoxLog log;
        EXPECT_FALSE(game.Initialize()) << c.file;
        std::vector<ShownBox> expected = {
            {(folder.gamePath() + GameName(c.file)) + u" ファイルが見つかりません", u"Message"}};
        // The numbered box comes second; the comparison below covers the order as well as the
        // texts.
        if (c.stepBox != nullptr) expected.push_back({c.stepBox, u"Error"});
        EXPECT_EQ(log.boxes, expected) << c.file;
        EXPECT_EQ(Scene().dataTables.characterNameLengths[0], -1)
            << c.file;  // later steps do not run
    }
}

TEST_F(GameInitialize, SoundListIsReadOnlyWhenOggSoundCanPlay) {
    WriteDataFolder();
    // Undoes the fixture's setting, so that the sound mode alone decides whether the sound list is
    // read.
    game.system->runtime.audioUnavailable = 0;
    game.system->runtime.soundMode = static_cast<int32_t>(SoundMode::None);
    EXPECT_TRUE(game.Initialize());

    // The data folder has no sound list, so the failure and its box prove that this mode tries to
    // read it.
    game.system->runtime.soundMode = static_cast<int32_t>(SoundMode::Ogg);
    MessageBoxLog log;
    EXPECT_FALSE(game.Initialize());
    const std::vector<ShownBox> expected = {
        {(folder.gamePath() + u"ogg\\ogg_0000.txt") + u" ファイルが見つかりません", u"Message"}};
    EXPECT_EQ(log.boxes, expected);
}

TEST_F(GameInitialize, FailedOpeningPictureStepEndsWithItsBox) {
    WriteDataFolder();
    std::string list = "grp\\grp_0000.png\r\n";  // a picture the data folder lacks
    for (int slot = 1; slot < 160; ++slot) list += std::string("null0000.png\0\0\0\0\r\n", 18);
    folder.Write("grp/grp_0003.txt", Utf16Bytes(list));
    MessageBoxLog log;
    EXPECT_FALSE(game.Initialize());
    // Stops the test here if nothing was shown, because back() on an empty vector is undefined.
    ASSERT_FALSE(log.boxes.empty());
    const ShownBox last = {u"失敗しました。4", u"Error"};
    EXPECT_EQ(log.boxes.back(), last);
}
