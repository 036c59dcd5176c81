/*
 * Pins down the save file byte by byte and checks how it is written, read and applied.
 * FillLiveState and ExpectedBytes are a pair: one sets the live game, the other spells out the
 * file it must produce, so a layout change touches both. Data goes from the live state through a
 * slot image in saveSlots to the file on writing; on reading it goes from the file to the image,
 * and ApplySaveSlot then carries it into the live state. The remaining tests cover short, missing
 * and out-of-range files and writes that fail part-way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "state/CLoadFile.h"
#include "state/CharacterStats.h"
#include "state/ReplacingWrite.h"
#include "support/MessageBoxLog.h"
#include "tests/state/GameFixture.h"

namespace {

// Stores the low byte first whatever the host's byte order: 123456, or 0x1E240, becomes 40 E2 01
// 00. The four bytes must lie inside b, as nothing is checked or grown.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A live state with a value in every saved field (and some that are not saved).
void FillLiveState(MapSceneEntity& scene, RuntimeState& rt) {
    CharacterRecord& c = scene.characters[0];
    c.level = 99;
    c.exp = 123456;
    c.expToNext = -5;
    c.hp = 300;
    c.en = 40;
    c.mp = 50;
    c.maxHp = 999;  // derived: not saved
    for (int g = 0; g < 4; ++g) c.growth[g] = g + 1;
    c.hitRate = 90;
    c.evasion = 5;
    c.magicHitRate = 80;
    c.magicEvasion = 6;
    c.criticalRate = 7;
    for (int s = 0; s < 7; ++s) c.status[s] = s % 2 == 0;
    const int32_t equipment[5] = {10, 20, 30, 40, 303};
    for (int q = 0; q < 5; ++q) c.equipment[q] = equipment[q];
    c.backRow = 1;
    c.learnIndex = 3;
    c.learnedBase = 2;
    DataTables& d = scene.dataTables;
    d.learnedMagic[0][0].magicId = 17;
    // Index 119 is the last of the 120 saved entries; the next line sets one just beyond, which
    // must not reach the file.
    d.learnedMagic[0][119].magicId = 120;
    d.learnedMagic[0][120].magicId = 9;  // past the saved entries
    d.learnedMagicCount[0] = 5;
    scene.characters[47].level = 45;
    scene.characters[47].growth[3] = 300;  // a byte field: its low byte, 44, is kept
    d.inventory[0].itemId = 5;
    d.inventoryQuantity[0] = 99;
    d.inventory[302].itemId = 303;
    // Quantities are saved as single bytes too, so 300 ends up as 300 - 256 = 44. Slot 302 is the
    // last of the 303 saved.
    d.inventoryQuantity[302] = 300;
    d.inventory[303].itemId = 7;  // past the saved slots
    d.inventoryCount = 303;
    PlayState& p = scene.playState;
    p.mapId = 913;
    // 48 * 7 + 20 is 356, and 356 / 48 gives tile 7; the 20 pixels inside the tile are lost by
    // saving.
    scene.fieldObjects[0].worldX = 48 * 7 + 20;  // saved as tile 7
    scene.fieldObjects[0].worldY = 48 * 3;
    const int32_t party[5] = {40, 41, 42, 44, 43};
    for (int i = 0; i < 5; ++i) p.partyMembers[i] = party[i];
    p.absentFlags[43] = 1;
    p.absentFlags[47] = 1;
    p.gold = 123456789;
    // The play time is one count split over two 32-bit halves. These patterns have four different
    // bytes each, so a wrong byte order would show.
    rt.playFramesLow = 0xDEADBEEF;
    rt.playFramesHigh = 0x12345678;
    p.eventFlags[0] = 0xAB;
    p.eventFlags[2047] = -1;
}

// The expected file, offset by offset.
std::vector<uint8_t> ExpectedBytes() {
    // Starts as all zeros, so gaps and the tail after the last event flag must be written as
    // zeros. Unsaved values set in FillLiveState, such as maxHp, would show up here if they leaked
    // into the file.
    std::vector<uint8_t> b(65536, 0);
    b[0] = 99;
    Put32(b, 1, 123456);
    Put32(b, 5, static_cast<uint32_t>(-5));
    Put32(b, 9, 300);
    Put32(b, 13, 40);
    Put32(b, 17, 50);
    // Four growth values, five rates and seven status flags, one byte each: 16 bytes from 21 to
    // 36, with the equipment following at 37.
    const uint8_t small[16] = {1, 2, 3, 4, 90, 5, 80, 6, 7, 1, 0, 1, 0, 1, 0, 1};
    for (int i = 0; i < 16; ++i) b[21 + i] = small[i];
    const uint32_t equipment[5] = {10, 20, 30, 40, 303};
    for (int q = 0; q < 5; ++q) Put32(b, 37 + 4 * q, equipment[q]);
    b[57] = 1;
    Put32(b, 58, 3);
    Put32(b, 62, 2);
    Put32(b, 66, 5);
    Put32(b, 70, 17);
    Put32(b, 70 + 4 * 119, 120);
    // Character records are 608 bytes apart. This is the last of 48, and 608 * 48 = 29184 is where
    // the inventory begins.
    b[608 * 47] = 45;
    // Offset 24 is the fourth growth byte, 21 + 3.
    b[608 * 47 + 24] = 44;
    Put32(b, 29184, 5);
    Put32(b, 29184 + 4 * 302, 303);
    // The ids take 303 * 4 = 1212 bytes, and 29184 + 1212 = 30396 starts the quantities. Their 303
    // bytes end where the count begins, at 30699.
    b[30396] = 99;
    b[30396 + 302] = 44;
    Put32(b, 30699, 303);
    Put32(b, 30703, 913);
    Put32(b, 30707, 7);
    Put32(b, 30711, 3);
    const uint8_t party[5] = {40, 41, 42, 44, 43};
    for (int i = 0; i < 5; ++i) b[30715 + i] = party[i];
    // One byte for each of the 48 characters, so the flags run up to the gold at 30768.
    b[30720 + 43] = 1;
    b[30720 + 47] = 1;
    Put32(b, 30768, 123456789);
    Put32(b, 30772, 0xDEADBEEF);
    // Occupies 30776 to 30779 as 78 56 34 12. The event flags start at 30779 and not at 30780, so
    // this line must stay before the next one, which turns the 12 into AB.
    Put32(b, 30776, 0x12345678);
    Put32(b, 30779, 0xAB);  // the first flag's low byte overwrites the play time's top byte
    Put32(b, 30779 + 4 * 2047, 0xFFFFFFFF);
    return b;
}

}  // namespace

class SaveFiles : public GameFixture {
protected:
    std::u16string SavePath(int slot) { return folder.gamePath() + SaveFileName(slot); }
    // The same file name for the TempFolder helpers, which take narrow strings. Dropping the upper
    // half of each character is harmless for names like "save0003.dat".
    std::string HostName(int slot) {
        const std::u16string name = SaveFileName(slot);
        return std::string(name.begin(), name.end());
    }
    // Gives a new loader on every call. What has to last between calls, such as an image read
    // before it is applied, lives in the scene and not in the loader.
    CLoadFile Loader() { return CLoadFile(game.system, game.mapScene); }
};

TEST_F(SaveFiles, WrittenFileHasTheFixedLayout) {
    FillLiveState(Scene(), game.system->runtime);
    ASSERT_TRUE(Loader().WriteSaveFile(SavePath(2), 2));
    EXPECT_EQ(HostName(2), "save0003.dat");
    const std::vector<uint8_t> written = folder.Read(HostName(2));
    ASSERT_EQ(written.size(), 65536u);
    const std::vector<uint8_t> expected = ExpectedBytes();
    // Stops at the first difference and names its offset, which can be looked up in ExpectedBytes;
    // comparing the whole vectors would not point to it.
    for (size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(written[i], expected[i]) << "byte " << i;
    }
    EXPECT_EQ(Scene().saveSlots[2].gold, 123456789);  // the slot image took the state
    EXPECT_FALSE(folder.Exists("save0003.dat.tmp"));
}

TEST_F(SaveFiles, WriteReadApplyWriteGivesTheSameBytes) {
    FillLiveState(Scene(), game.system->runtime);
    ASSERT_TRUE(Loader().WriteSaveFile(SavePath(0), 0));
    const std::vector<uint8_t> first = folder.Read(HostName(0));

    // A second game knows nothing of the first, so whatever it writes can have come only from the
    // file. Reading into slot 5 and writing from slot 1 also shows that no slot number is stored
    // in the file.
    Game other;
    other.system->runtime.audioUnavailable = 1;
    CLoadFile otherLoader(other.system, other.mapScene);
    ASSERT_TRUE(otherLoader.ReadSaveFile(SavePath(0), 5));
    otherLoader.ApplySaveSlot(5);
    MapSceneEntity& loaded = *other.mapScene;
    EXPECT_EQ(loaded.fieldObjects[0].worldX, 48 * 7);  // on the tile's corner
    EXPECT_EQ(loaded.characters[47].growth[3], 44);
    EXPECT_EQ(loaded.dataTables.inventoryQuantity[302], 44);
    EXPECT_EQ(loaded.playState.eventFlags[0], 0xAB);
    // The top byte 0x12 was replaced by the flag's AB when the file was written. The loaded play
    // time therefore differs from the original, but saving it again gives the same bytes.
    EXPECT_EQ(other.system->runtime.playFramesHigh, 0xAB345678u);
    ASSERT_TRUE(otherLoader.WriteSaveFile(SavePath(1), 1));
    // What saving rounds or cuts off is lost the first time; after that the file no longer
    // changes.
    EXPECT_EQ(folder.Read(HostName(1)), first);
    other.ReleaseMembers();
}

TEST_F(SaveFiles, ShortFileReadsAsZeros) {
    // 100 bytes end inside the first character's learned magic, which starts at 70: entry 7, at 98
    // to 101, is cut in half.
    std::vector<uint8_t> bytes(100, 0);
    bytes[0] = 12;
    Put32(bytes, 1, 777);
    folder.Write(HostName(4), bytes);
    // An old value in the image: it must become 0 and not survive because the file ends before it.
    Scene().saveSlots[4].gold = 55;
    ASSERT_TRUE(Loader().ReadSaveFile(SavePath(4), 4));
    const SaveSlotImage& s = Scene().saveSlots[4];
    EXPECT_EQ(s.characters[0].level, 12);
    EXPECT_EQ(s.characters[0].exp, 777);
    EXPECT_EQ(s.characters[0].learnedMagic[119], 0);
    EXPECT_EQ(s.gold, 0);
    EXPECT_EQ(s.inventoryCount, 0);
    EXPECT_EQ(s.eventFlags[0], 0);
}

TEST_F(SaveFiles, MissingFileIsReportedAndLeavesTheImage) {
    MessageBoxLog log;
    Scene().saveSlots[7].gold = 55;
    EXPECT_FALSE(Loader().ReadSaveFile(SavePath(7), 7));
    EXPECT_EQ(Scene().saveSlots[7].gold, 55);
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_EQ(log.boxes[0].text, SavePath(7) + u" ファイルが見つかりません");
}

TEST_F(SaveFiles, OutOfRangeValuesAreNeverUsedAsIndexes) {
    // Two kinds of repair are expected. Levels and counters are clamped to the nearest limit, as
    // 255 becomes 99 and a learned base of 1000000000 becomes 120. Ids, the map number and party
    // members that name nothing become 0, as equipment 5000 does.
    std::vector<uint8_t> b(65536, 0);
    b[0] = 255;                               // level
    Put32(b, 1, 0x80000000);                  // experience: the lowest int
    Put32(b, 37, 5000);                       // equipment id
    Put32(b, 58, static_cast<uint32_t>(-7));  // learn index
    Put32(b, 62, 1000000000);                 // learned base
    Put32(b, 66, 1000000);                    // learned magic count
    Put32(b, 70, static_cast<uint32_t>(-1));  // learned magic id
    Put32(b, 70 + 4, 500);
    Put32(b, 608 + 58, 1000);                    // character 1's learn index
    Put32(b, 29184, 9999);                       // inventory item id
    Put32(b, 30699, static_cast<uint32_t>(-3));  // inventory count
    Put32(b, 30703, 123456);                     // map number
    Put32(b, 30707, static_cast<uint32_t>(-5));  // tile x
    Put32(b, 30711, 0x7FFFFFFF);                 // tile y
    // Valid characters are 0 to 47, so 48 is the first number past the end; 41 and 43 must come
    // through unchanged.
    const uint8_t party[5] = {200, 41, 48, 255, 43};
    for (int i = 0; i < 5; ++i) b[30715 + i] = party[i];
    folder.Write(HostName(9), b);

    ASSERT_TRUE(Loader().ReadSaveFile(SavePath(9), 9));
    const SaveSlotImage& s = Scene().saveSlots[9];
    EXPECT_EQ(s.characters[0].level, 99);
    EXPECT_EQ(s.characters[0].equipment[0], 0);
    EXPECT_EQ(s.characters[0].learnIndex, 0);
    EXPECT_EQ(s.characters[0].learnedBase, 120);
    EXPECT_EQ(s.characters[0].learnedMagicCount, kLearnedMagicCapacity);
    EXPECT_EQ(s.characters[0].learnedMagic[0], 0);
    EXPECT_EQ(s.characters[0].learnedMagic[1], 0);
    EXPECT_EQ(s.characters[1].learnIndex, 120);
    EXPECT_EQ(s.inventoryItemIds[0], 0);
    EXPECT_EQ(s.inventoryCount, 0);
    EXPECT_EQ(s.mapId, 0);
    EXPECT_EQ(s.playerTileX, 0);
    const int32_t expectedParty[5] = {0, 41, 0, 0, 43};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.partyMembers[i], expectedParty[i]);

    // The continue path runs on it without leaving any table.
    Loader().ApplySaveSlot(9);
    // Start-up loading has not run in this test, so the experience tables have to be filled before
    // ExpToNextLevel is given them.
    FillExpTables(Scene().dataTables);
    EXPECT_TRUE(game.RecomputeCharacters());
    // The level was clamped to 99, and there the answer is 0 even with the lowest possible
    // experience.
    EXPECT_EQ(ExpToNextLevel(Scene().dataTables, Scene().characters[0]), 0);
    Scene().characters[0].level = 1;  // 2 - (-2^31) wraps as 32-bit arithmetic does
    // 2 + 2147483648 is 2147483650, which wraps to -2147483646, that is INT32_MIN + 2.
    EXPECT_EQ(ExpToNextLevel(Scene().dataTables, Scene().characters[0]), INT32_MIN + 2);
}

namespace {

// Carries the loop's current step to the fault hook below, a lambda that captures nothing.
ReplacingWriteStep g_failingStep;

}  // namespace

TEST_F(SaveFiles, FailedWriteLeavesThePreviousFileAsItWas) {
    FillLiveState(Scene(), game.system->runtime);
    ASSERT_TRUE(Loader().WriteSaveFile(SavePath(3), 3));
    const std::vector<uint8_t> before = folder.Read(HostName(3));
    // Makes the live state differ from the saved one, so a write that got through would show both
    // in the file and in the slot image.
    Scene().playState.gold = 1;
    for (ReplacingWriteStep step : {ReplacingWriteStep::Open, ReplacingWriteStep::Write,
                                    ReplacingWriteStep::Sync, ReplacingWriteStep::Rename}) {
        MessageBoxLog log;
        g_failingStep = step;
        SetReplacingWriteFaultForTesting([](ReplacingWriteStep s) { return s == g_failingStep; });
        // EXPECT and not ASSERT: the test must go on to the next line, or the hook would stay set
        // for later tests.
        EXPECT_FALSE(Loader().WriteSaveFile(SavePath(3), 3)) << static_cast<int>(step);
        SetReplacingWriteFaultForTesting(nullptr);
        EXPECT_EQ(folder.Read(HostName(3)), before) << static_cast<int>(step);
        // The image still holds the gold of the last successful save, so after a failure memory
        // and file agree.
        EXPECT_EQ(Scene().saveSlots[3].gold, 123456789) << static_cast<int>(step);
        // The unfinished temporary file must be gone, whichever step failed.
        EXPECT_FALSE(folder.Exists("save0004.dat.tmp"));
        const std::vector<ShownBox> expected = {{SavePath(3) + u" 書き込めません。", u"Message"}};
        EXPECT_EQ(log.boxes, expected) << static_cast<int>(step);
    }
    // A folder where the save should be cannot be replaced either.
    std::filesystem::create_directory(folder.path() + "save0006.dat");
    MessageBoxLog log;
    EXPECT_FALSE(Loader().WriteSaveFile(SavePath(5), 5));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "save0006.dat"));
}
