// The built data folder holds what the game's events, shops, battles and menus name,
// in the forms the game reads, and the builder writes the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "battle/BattleTables.h"
#include "data/BuiltData.h"

namespace {

namespace fs = std::filesystem;
using testdata::DataFile;
using testdata::Int32At;
using testdata::ReadBytes;
using testdata::ReadUtf16;

// Each test in this file runs through this fixture. When the data folder is absent, the skip in
// SetUp keeps the test body from running, so an unbuilt tree reports skipped tests, not failures.
class BuiltDataFiles : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(testdata::DataDir())) GTEST_SKIP() << "no built data folder";
    }
};

// Accepts one UTF-16 unit: ASCII from the space up, Roman numerals, geometric shapes, CJK
// punctuation with kana, the small katakana extensions, CJK ideographs, and the half- and
// full-width forms. Bounds are inclusive. CR and LF pass too, but other control characters such as
// a tab do not.
bool Drawable(char16_t u) {
    return (u >= 0x20 && u <= 0x7F) || (u >= 0x2160 && u <= 0x217F) ||
           (u >= 0x25A0 && u <= 0x25FF) || (u >= 0x3000 && u <= 0x30FF) ||
           (u >= 0x31F0 && u <= 0x31FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
           (u >= 0xFF00 && u <= 0xFFEF) || u == u'\r' || u == u'\n';
}

// The lines of a UTF-16 text (CR LF separated, the last one without).
std::vector<std::u16string> Lines(const std::u16string& text) {
    // One entry is made per CR LF, so the result's size equals the number of line ends. Whatever
    // follows the last CR LF is not returned: "a\r\n\r\nb" gives "a" and an empty line.
    std::vector<std::u16string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find(u"\r\n", start);
        if (end == std::u16string::npos) break;
        lines.push_back(text.substr(start, end - start));
        // Steps over both units of the CR LF, so the next line starts clean and two line ends in a
        // row yield an empty line, which keeps later lines at their index.
        start = end + 2;
    }
    return lines;
}

TEST_F(BuiltDataFiles, NameTablesKeepEveryNameInItsSlot) {
    // The width counts UTF-16 units including the line's CR LF.
    struct Table {
        const char* path;
        size_t lines, width;
    };
    for (Table t : {Table{"sys\\sys_0000.txt", 119, 18}, Table{"sys\\name0003.txt", 48, 10},
                    Table{"sys\\item0000.txt", 303, 12}, Table{"sys\\magi0000.txt", 120, 12},
                    Table{"sys\\mons0000.txt", 351, 12}}) {
        SCOPED_TRACE(t.path);
        std::vector<std::u16string> lines = Lines(ReadUtf16(DataFile(t.path)));
        // The position of a line is its slot, so one missing or extra line would shift the names
        // after it.
        ASSERT_EQ(lines.size(), t.lines);
        for (const std::u16string& name : lines) {
            // Two units of the width belong to the CR LF: a width of 12 leaves 10 for the name.
            EXPECT_LE(name.size(), t.width - 2);
            EXPECT_TRUE(std::all_of(name.begin(), name.end(), Drawable));
        }
    }
}

// Blocks of six lines after the mark and one CR LF; line 0 four characters, the rest drawable.
TEST_F(BuiltDataFiles, TextBlocksHaveSixLinesAndDrawableText) {
    struct File {
        const char* path;
        size_t blocks;
    };
    for (File f : {File{"scn\\talk0000.txt", 2048}, File{"sys\\item0001.txt", 305},
                   File{"sys\\magi0001.txt", 122}}) {
        SCOPED_TRACE(f.path);
        std::u16string text = ReadUtf16(DataFile(f.path));
        ASSERT_EQ(text.substr(0, 2), u"\r\n");
        // Dropping the opening CR LF makes index 0 the first line of block 0; otherwise an empty
        // line would push each block one line down.
        std::vector<std::u16string> lines = Lines(text.substr(2));
        ASSERT_EQ(lines.size(), 6 * f.blocks);
        for (size_t b = 0; b < f.blocks; ++b) {
            EXPECT_EQ(lines[6 * b].size(), 4u) << "block " << b;
            size_t units = 0;
            for (size_t l = 0; l < 6; ++l) {
                const std::u16string& line = lines[6 * b + l];
                // Line ends count towards the block's limit: a four-character first line and five
                // empty ones already make 4 + 6 * 2 = 16 units.
                units += line.size() + 2;
                EXPECT_TRUE(std::all_of(line.begin(), line.end(), Drawable)) << "block " << b;
            }
            EXPECT_LE(units, 800u);
        }
    }
}

// The talk blocks the field events show are written.
TEST_F(BuiltDataFiles, EveryEventMessageHasText) {
    std::vector<std::u16string> lines = Lines(ReadUtf16(DataFile("scn\\talk0000.txt")).substr(2));
    const int messages[] = {1,  2,  3,  4,  5,  7,  8,  9,  18, 19, 22, 23, 24, 25, 26,
                            27, 29, 57, 58, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80,
                            81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 93, 94, 95, 97};
    for (int n : messages) {
        EXPECT_FALSE(lines[6 * n + 1].empty()) << "speaker of talk " << n;
        EXPECT_FALSE(lines[6 * n + 2].empty()) << "text of talk " << n;
    }
}

struct Item {
    int kind, power, price, discard, trade;
};

// Records are 256 bytes each after 64 leading bytes, and id 0 has one too. Item 21 starts at 64 +
// 5376 = 5440, with its kind at 5441 and its price at 5460. The initializers follow the field
// order of Item, not the byte order, so reordering the fields would mix up the values.
Item ItemRecord(const std::vector<uint8_t>& items, int id) {
    size_t at = 64 + 256 * static_cast<size_t>(id);
    return {items.at(at + 1), Int32At(items, at + 16), Int32At(items, at + 20), items.at(at + 8),
            items.at(at + 9)};
}

TEST_F(BuiltDataFiles, ItemsNamedByEventsShopsAndMonstersHaveFittingKinds) {
    std::vector<uint8_t> items = ReadBytes(DataFile("sys\\item0003.dat"));
    // 304 records cover ids 0 to 303.
    ASSERT_EQ(items.size(), 64u + 304 * 256);
    EXPECT_EQ(ItemRecord(items, 1).kind, 2) << "item 1 heals";
    EXPECT_EQ(ItemRecord(items, 21).kind, 14) << "item 21 is a weapon";
    // Shop goods: equipment of every slot kind in the market hall, consumables in the item shop.
    std::vector<int> kinds;
    for (int id : {21, 22, 23, 31,  32,  33,  41, 42, 43, 51, 52, 53, 61, 62, 63, 24,  25,  26,
                   34, 35, 36, 44,  45,  46,  54, 55, 56, 64, 65, 66, 71, 72, 73, 81,  82,  83,
                   91, 92, 93, 101, 102, 103, 74, 75, 76, 84, 85, 86, 94, 95, 96, 104, 105, 106}) {
        Item item = ItemRecord(items, id);
        EXPECT_GE(item.kind, 14) << id;
        EXPECT_LE(item.kind, 18) << id;
        EXPECT_GT(item.price, 0) << id;
        EXPECT_EQ(item.trade, 1) << id;
        // The kinds are collected so that the loop below can check that each of 14 to 18 is on
        // sale at least once; the range checks alone would pass with a single kind.
        kinds.push_back(item.kind);
    }
    for (int kind = 14; kind <= 18; ++kind)
        EXPECT_NE(std::count(kinds.begin(), kinds.end(), kind), 0);
    for (int id : {1, 2, 3, 6, 7, 8, 9, 15, 17, 19}) {
        Item item = ItemRecord(items, id);
        EXPECT_TRUE((item.kind >= 2 && item.kind <= 13) || item.kind == 19 || item.kind == 20)
            << id;
        EXPECT_GT(item.price, 0) << id;
    }
    // Chest rewards, monster drops and the boss's reward, which can be neither sold nor dropped.
    for (int id : {23, 33, 75, 87, 29, 69, 118, 108, 98, 78, 39, 49, 59, 2, 4, 24, 28, 68}) {
        // Kind 0 marks a record without an item.
        EXPECT_NE(ItemRecord(items, id).kind, 0) << id;
    }
    Item proof = ItemRecord(items, 147);
    EXPECT_NE(proof.kind, 0);
    EXPECT_EQ(proof.discard, 2);
    // Goods on sale above carry trade 1; the value 2 is what bars this item from being sold, as
    // discard 2 bars dropping it.
    EXPECT_EQ(proof.trade, 2);
}

// The battle menu starts target kind 1 on one ally and 2 on the whole party: each item used in
// battle starts where it works; the equipment list greys everything that is not worn.
TEST_F(BuiltDataFiles, ItemsStartWhereTheyWorkAndOnlyEquipmentCanBeWorn) {
    std::vector<uint8_t> items = ReadBytes(DataFile("sys\\item0003.dat"));
    ASSERT_EQ(items.size(), 64u + 304 * 256);
    for (int id = 1; id <= 303; ++id) {
        const size_t at = 64 + 256 * static_cast<size_t>(id);
        const int target = items[at], kind = items[at + 1];
        if (kind == 0) continue;
        if (kind >= 14 && kind <= 18) continue;
        // Bytes 32 to 79 of a record say who may wear it, and a nonzero byte greys the item for
        // that wearer. Finding no zero among the 48 means nobody can wear it. For item 1, at is
        // 320 and the search covers bytes 352 to 399.
        const auto wearer = std::find(items.begin() + at + 32, items.begin() + at + 80, 0);
        EXPECT_EQ(wearer, items.begin() + at + 80) << "item " << id << " is not equipment";
        // Kind 1 must pass the wearer check above but has no battle target to check, so this test
        // has to come after it.
        if (kind < 2) continue;
        EXPECT_TRUE(target == 1 || target == 2) << "item " << id;
        // The second argument is true for the whole party and false for one ally, so the kind is
        // checked against the form its own target byte selects.
        EXPECT_TRUE(ItemWorksInForm(kind, target == 2)) << "item " << id << " target " << target;
    }
}

TEST_F(BuiltDataFiles, MagicNamedByMonstersAndLearnTablesExists) {
    std::vector<uint8_t> magic = ReadBytes(DataFile("sys\\magi0001.dat"));
    ASSERT_EQ(magic.size(), 64u + 121 * 256);
    // Magic records share the item layout of 64 leading bytes and 256 per id, with the kind in
    // byte 1. The at() call throws for an id beyond 120 instead of reading past the file.
    auto kind = [&](int id) { return magic.at(64 + 256 * static_cast<size_t>(id) + 1); };
    for (int id : {43, 47, 51, 55}) {
        EXPECT_EQ(kind(id), 13) << "monster magic " << id << " attacks";
        // Unlike an item's 32-bit power at offset 16, the power here is the single byte at offset
        // 3.
        EXPECT_GT(magic.at(64 + 256 * id + 3), 0) << "power of " << id;
    }
    const int learned[] = {1,  11, 2,  7,  3,  17, 47, 43, 59, 12, 48, 44, 60, 13, 34, 14, 33,
                           15, 16, 24, 31, 49, 61, 45, 39, 32, 40, 19, 27, 20, 21, 28, 22, 36,
                           37, 38, 29, 23, 41, 42, 25, 18, 51, 89, 35, 52, 80, 53, 30};
    for (int id : learned) EXPECT_NE(kind(id), 0) << "learned magic " << id;
}

// Formations: real monster kinds only, on the formation numbers each map's encounters use.
TEST_F(BuiltDataFiles, FormationsUseRealMonstersWhereEncountersHappen) {
    // Each pair is a map number and the first of three consecutive formations: map 910 uses 16, 17
    // and 18.
    const std::vector<std::pair<int, int>> used = {{900, 0},  {906, 0},  {917, 0},  {910, 16},
                                                   {911, 32}, {912, 48}, {914, 48}, {913, 64},
                                                   {915, 64}, {916, 64}};
    // Valid kinds come in runs of four that start 16 apart, from 1 to 68, plus 81 alone. A kind
    // such as 5 or 21 falls in a gap and fails.
    auto real = [](int kind) {
        return (kind >= 1 && kind <= 4) || (kind >= 17 && kind <= 20) ||
               (kind >= 33 && kind <= 36) || (kind >= 49 && kind <= 52) ||
               (kind >= 65 && kind <= 68) || kind == 81;
    };
    for (auto [number, base] : used) {
        testdata::BuiltMap map = testdata::LoadBuiltMap(number);
        std::vector<int> formations = {base, base + 1, base + 2};
        // Map 913 has one formation outside its run of three, so it checks 64, 65, 66 and 80.
        if (number == 913) formations.push_back(80);
        for (int f : formations) {
            int monsters = 0;
            for (int slot = 0; slot < 6; ++slot) {
                // A formation takes 256 bytes and begins with six 16-bit kinds. Slot 2 of
                // formation 17 is read at 4352 + 4 = 4356.
                int kind = testdata::Int16At(map.formations, 256 * f + 2 * slot);
                // Empty slots are allowed at any position; the count after the loop only demands
                // that one slot is filled.
                if (kind == 0) continue;
                ++monsters;
                EXPECT_TRUE(real(kind)) << number << " formation " << f << " kind " << kind;
            }
            EXPECT_GT(monsters, 0) << number << " formation " << f;
        }
    }
    for (int town : {901, 902, 903, 904, 905, 907}) {
        testdata::BuiltMap map = testdata::LoadBuiltMap(town);
        // Towns have no encounters, so their formation bytes must all be zero.
        EXPECT_TRUE(std::all_of(map.formations.begin(), map.formations.end(), [](uint8_t b) {
            return b == 0;
        })) << town;
    }
}

TEST_F(BuiltDataFiles, FileListsHaveFixedLinesAndMapsTheirSizes) {
    for (int number :
         {900, 901, 902, 903, 904, 905, 906, 907, 910, 911, 912, 913, 914, 915, 916, 917}) {
        std::vector<uint8_t> list =
            ReadBytes(DataFile("scn\\scn" + std::to_string(number) + "_0.txt"));
        // Two leading bytes, then 960 lines of 36 bytes: 16 two-byte characters and a two-byte CR
        // and LF. The fixed size lets line n be found at 2 + 36 * n, and the loop below relies on
        // it.
        ASSERT_EQ(list.size(), 2u + 36 * 960) << number;
        for (size_t line = 0; line < 960; ++line) {
            EXPECT_EQ(list[2 + 36 * line + 32], '\r');
            EXPECT_EQ(list[2 + 36 * line + 34], '\n');
        }
        testdata::BuiltMap map = testdata::LoadBuiltMap(number);
        EXPECT_GE(map.width, 28);
        EXPECT_GE(map.height, 17);
    }
}

TEST_F(BuiltDataFiles, RuntimeFilesBesideTheExecutable) {
    std::vector<uint8_t> dir = ReadBytes(testdata::GameDir() / "dir.txt");
    // The UTF-16 little-endian byte order mark and the text "data\", with no line end after it.
    const std::vector<uint8_t> expected = {0xFF, 0xFE, 'd', 0, 'a', 0, 't', 0, 'a', 0, '\\', 0};
    EXPECT_EQ(dir, expected);
    std::vector<uint8_t> ini = ReadBytes(testdata::GameDir() / "Game.ini");
    // Must stop the test on a mismatch, since the checks below index up to byte 35.
    ASSERT_EQ(ini.size(), 40u);
    EXPECT_EQ(ini[16], 1) << "data folder relative";
    EXPECT_EQ(ini[21], 1) << "Ogg sound";
    EXPECT_GT(ini[34], 0) << "music audible";
    EXPECT_GT(ini[35], 0) << "effects audible";
    EXPECT_LE(ini[34], 20);
    EXPECT_LE(ini[35], 20);
}

// The build runs the builder a second time into testdata/rerun: both runs must agree.
TEST_F(BuiltDataFiles, TwoRunsWriteTheSameBytes) {
    fs::path rerun = testdata::GameDir().parent_path() / "testdata" / "rerun";
    if (!fs::exists(rerun)) GTEST_SKIP() << "no second run";
    size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(testdata::GameDir())) {
        if (!entry.is_regular_file()) continue;
        // The path relative to the game folder names the same file under both roots.
        fs::path relative = fs::relative(entry.path(), testdata::GameDir());
        // "dir.txt" and "Game.ini" are the game's to rewrite when it quits.
        if (relative.begin()->string() != "data") continue;
        ASSERT_TRUE(fs::exists(rerun / relative)) << relative;
        // Comparing inside EXPECT_TRUE makes a mismatch report the path and not the contents of
        // two files.
        EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(rerun / relative)) << relative;
        ++compared;
    }
    // Without this, a data folder holding no files would pass with nothing compared.
    EXPECT_GT(compared, 0u);
}

}  // namespace
