/*
 * Checks how text and parameter files become tables in the scene. The loader tests write a small
 * file into the fixture's folder, load it through CLoadFile and look at the slots, lengths and
 * message boxes. The last test hands byte buffers straight to the record parsers. Names fill slots
 * of limited size, talk texts are cut by line count, file lists use a fixed line size, and
 * parameter records sit at fixed offsets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "state/CLoadFile.h"
#include "state/ParameterFiles.h"
#include "support/MessageBoxLog.h"
#include "tests/state/GameFixture.h"

namespace {

// Takes a fixed number of units because a full slot has no terminator to stop at.
std::u16string SlotText(const char16_t* slot, int units) { return std::u16string(slot, units); }

}  // namespace

using DataFiles = GameFixture;

TEST_F(DataFiles, NameSlotsTakeOneLineEachAndLongLinesRunOn) {
    // Line 1: exactly 10 characters (fits a 12-unit slot with its CR LF); line 2: 12
    // characters (no room for CR LF); then a short name one slot further on.
    folder.Write("sys/item0000.txt", Utf16Bytes("ABCDEFGHIJ\r\nabcdefghijkl\r\nXY\r\n"));
    CLoadFile loader(game.system, game.mapScene);
    ASSERT_TRUE(loader.LoadItemNames(folder.gamePath() + u"sys\\item0000.txt"));
    const DataTables& d = Scene().dataTables;
    EXPECT_EQ(d.itemNameLengths[1], 10);
    EXPECT_EQ(SlotText(d.itemNames[1], 12), u"ABCDEFGHIJ\r\n");
    // The 12 characters fill slot 2 completely, so their CR LF spills into slot 3 as a line of its
    // own. Every later name then stands one slot further on: XY is in slot 4, not 3.
    EXPECT_EQ(d.itemNameLengths[2], 0);  // full without CR LF: no length
    EXPECT_EQ(SlotText(d.itemNames[2], 12), u"abcdefghijkl");
    EXPECT_EQ(d.itemNameLengths[3], 0);  // the CR LF alone
    EXPECT_EQ(SlotText(d.itemNames[3], 2), u"\r\n");
    EXPECT_EQ(d.itemNameLengths[4], 2);
    EXPECT_EQ(SlotText(d.itemNames[4], 4), u"XY\r\n");
    EXPECT_EQ(d.itemNames[0][0], 0);  // item 0 is the empty entry

    folder.Write("sys/name0003.txt", Utf16Bytes("Zero\r\nOne\r\n"));
    ASSERT_TRUE(loader.LoadCharacterNames(folder.gamePath() + u"sys\\name0003.txt"));
    EXPECT_EQ(d.characterNameLengths[0], 4);  // character names start at slot 0
    EXPECT_EQ(d.characterNameLengths[1], 3);
}

TEST_F(DataFiles, TextBlocksEndAfterSixLines) {
    std::string text = "??";  // the two units after the mark are skipped
    // Seven lines, one more than a block holds, so the split must come from the count and not from
    // the end of the file.
    for (int line = 1; line <= 7; ++line) text += "L" + std::to_string(line) + "\r\n";
    folder.Write("scn/talk0000.txt", Utf16Bytes(text));
    CLoadFile loader(game.system, game.mapScene);
    ASSERT_TRUE(loader.LoadTalkTexts(folder.gamePath() + u"scn\\talk0000.txt"));
    const DataTables& d = Scene().dataTables;
    EXPECT_EQ(std::u16string(d.talkTexts[0].text), u"L1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\n");
    EXPECT_EQ(std::u16string(d.talkTexts[1].text), u"L7\r\n");  // the seventh begins the next
    // The end of the file closes the second block, and nothing runs on into a third.
    EXPECT_EQ(d.talkTexts[2].text[0], 0);
}

TEST_F(DataFiles, FileNameListsHoldSixteenCharactersPerLine) {
    // Each line is 16 characters plus CR LF, 18 units or 36 bytes. The third line has XY where its
    // CR LF belongs, which shows that the reader steps by size and does not search for line ends.
    const std::string longer = "grp\\grp_0000.png\r\ngrp\\grp_0001.png\r\ngrp\\grp_0002.pngXY";
    folder.Write("scn/list.txt", Utf16Bytes(longer + "grp\\grp_0003.png\r\n"));
    CLoadFile loader(game.system, game.mapScene);
    const std::u16string path = folder.gamePath() + u"scn\\list.txt";
    ASSERT_TRUE(loader.LoadMapTextureList(path));
    const FileName16* list = Scene().assetTables.mapTextureList;
    EXPECT_EQ(std::u16string(list[0].text), u"grp\\grp_0000.png");
    EXPECT_EQ(std::u16string(list[2].text), u"grp\\grp_0002.pngXY");  // not CR LF: kept
    EXPECT_EQ(std::u16string(list[3].text), u"grp\\grp_0003.png");    // still 36 bytes a line

    // A shorter list leaves no names of the longer one behind.
    folder.Write("scn/list.txt", Utf16Bytes("grp\\grp_0009.png\r\n"));
    ASSERT_TRUE(loader.LoadMapTextureList(path));
    EXPECT_EQ(std::u16string(list[0].text), u"grp\\grp_0009.png");
    // Both the entry right after the new list and the last one of the old list must be empty.
    EXPECT_EQ(list[1].text[0], 0);
    EXPECT_EQ(list[3].text[0], 0);
}

TEST_F(DataFiles, MissingFileIsReportedAndChangesNothing) {
    MessageBoxLog log;
    // A value no load has set, so that clearing the table before the file is opened would be
    // noticed.
    Scene().dataTables.magicNameLengths[1] = 7;
    CLoadFile loader(game.system, game.mapScene);
    const std::u16string path = folder.gamePath() + u"sys\\magi0000.txt";
    EXPECT_FALSE(loader.LoadMagicNames(path));
    EXPECT_EQ(Scene().dataTables.magicNameLengths[1], 7);
    const std::vector<ShownBox> expected = {{path + u" ファイルが見つかりません", u"Message"}};
    EXPECT_EQ(log.boxes, expected);
    EXPECT_FALSE(loader.FileExists(path));
}

TEST(ParameterFiles, RecordsTakeTheirBytesAndIgnoreTheRest) {
    std::vector<uint8_t> bytes(kItemFileBytes, 0);
    // Records are 256 bytes each after a common header, so this is the record of item 5.
    uint8_t* r = &bytes[kParameterHeaderBytes + 256 * 5];
    r[0] = 2;
    r[1] = 14;
    r[8] = 2;
    r[10] = 1;
    r[11] = 0xEE;  // unread bytes
    r[24] = 0xEE;
    // Stored as an unsigned pattern and expected back as -25, so power is read as a signed number.
    WriteInt32(r + 16, static_cast<uint32_t>(-25));
    WriteInt32(r + 20, 1200);
    // The equip flags are 48 single bytes from offset 32 to 79, one per character; this is the
    // last, and byte 80 is already outside.
    r[32 + 47] = 1;
    r[80] = 0xEE;
    static ItemRecord items[kItemCount];
    ParseItemRecords(bytes.data(), items);
    EXPECT_EQ(items[5].id, 5);
    EXPECT_EQ(items[5].targetKind, 2);
    EXPECT_EQ(items[5].kind, static_cast<int32_t>(ItemKind::EquipWeapon));
    EXPECT_EQ(items[5].discardFlag, 2);
    EXPECT_EQ(items[5].consumable, 1);
    EXPECT_EQ(items[5].power, -25);
    EXPECT_EQ(items[5].price, 1200);
    EXPECT_EQ(items[5].cannotEquip[47], 1);
    // This record's bytes are all zero, so the id comes from the position in the file and not from
    // its contents.
    EXPECT_EQ(items[303].id, 303);

    std::vector<uint8_t> magicBytes(kMagicFileBytes, 0);
    uint8_t* m = &magicBytes[kParameterHeaderBytes + 256 * 120];
    // Six bytes are used and the seventh must be ignored. 200 and 255 would turn negative if bytes
    // were read as signed.
    const uint8_t fields[7] = {3, 4, 200, 255, 9, 7, 0xEE};
    std::copy(fields, fields + 7, m);
    static MagicRecord magic[kMagicCount];
    ParseMagicRecords(magicBytes.data(), magic);
    const MagicRecord expected = {120, 3, 4, 200, 255, 9, 7};
    // Comparing the whole record also catches a stray byte in a field that no single check names.
    EXPECT_EQ(std::memcmp(&magic[120], &expected, sizeof(expected)), 0);
}
