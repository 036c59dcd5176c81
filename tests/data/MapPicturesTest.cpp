// The two halves of the sample data agree: every character graphic, tile sheet and
// monster picture the maps name is a real picture of the common and map texture lists.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/BuiltData.h"

namespace {

namespace fs = std::filesystem;
using testdata::DataFile;

constexpr int kCommonFirstSlot = 184;
// Less the first common slot, this gives entry 112 of the common list as the place of monster
// picture 0.
constexpr int kMonsterFirstSlot = 296;
constexpr int kInvisible = 1, kExitMarker = 26;  // both transparent: no picture needed

bool RealPicture(const std::string& name) {
    // The order matters: an empty name is refused before any path is built from it. The name
    // "null0000.png" counts as no picture, whether or not such a file exists.
    return !name.empty() && name != "null0000.png" && fs::exists(DataFile(name));
}

class MapPictures : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // The common list doubles as the sign that pictures were built; without it each map's test
        // is skipped before the list is read.
        if (!fs::exists(DataFile("scn\\scn000_2.txt"))) GTEST_SKIP() << "built without pictures";
        common_ = testdata::ReadUtf16(DataFile("scn\\scn000_2.txt"));
    }
    std::u16string common_;
};

TEST_P(MapPictures, ObjectsTilesAndMonstersHavePictures) {
    const int number = GetParam();
    testdata::BuiltMap map = testdata::LoadBuiltMap(number);
    for (int k = 0; k < 255; ++k) {
        int x, y;
        int graphic = map.objects[k][0];
        // Object 0 is checked even when no cell places it, while the others count only when they
        // have a start tile.
        if (k > 0 && !map.Start(k, x, y)) continue;
        if (graphic == kInvisible || graphic == kExitMarker) continue;
        // Two graphic numbers share one list entry: 64 and 65 both lead to entry 32.
        EXPECT_TRUE(RealPicture(testdata::ListEntry(common_, graphic / 2)))
            << "object " << k << " graphic " << graphic;
    }
    std::u16string textures =
        testdata::ReadUtf16(DataFile("scn\\scn" + std::to_string(number) + "_1.txt"));
    for (int sheet = 0; sheet < 8; ++sheet)
        EXPECT_TRUE(RealPicture(testdata::ListEntry(textures, sheet))) << sheet;
    // Planes 17 and 18 are left out; 17 is the collision plane, whose cells do not name tiles.
    for (int plane = 0; plane < 17; ++plane) {
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                uint16_t v = map.Cell(plane, x, y);
                // A cell packs two numbers, one in each byte, and both must be below 32: 0x0305
                // passes, 0x2000 does not. The assertion stops at the first bad cell instead of
                // reporting thousands.
                ASSERT_TRUE((v >> 8) < 32 && (v & 0xFF) < 32)
                    << "plane " << plane << " value " << v;
            }
        }
    }
    for (int f = 0; f < 200; ++f) {
        for (int slot = 0; slot < 6; ++slot) {
            if (testdata::Int16At(map.formations, 256 * f + 2 * slot) == 0) continue;
            // Pictures start 16 bytes into the record, in the same slot order as the kinds: for
            // slot 3 of formation 16 the kind is at 4102 and the picture at 4118.
            int picture = testdata::Int16At(map.formations, 256 * f + 16 + 2 * slot);
            EXPECT_TRUE(RealPicture(
                testdata::ListEntry(common_, kMonsterFirstSlot + picture - kCommonFirstSlot)))
                << "formation " << f << " picture " << picture;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltMaps, MapPictures,
                         testing::Values(900, 901, 902, 903, 904, 905, 906, 907, 910, 911, 912, 913,
                                         914, 915, 916, 917));

}  // namespace

namespace {

// The looks the field events give people as the story goes on.
TEST(StoryLooks, GraphicsTheEventsSetHavePictures) {
    if (!fs::exists(DataFile("scn\\scn000_2.txt"))) GTEST_SKIP() << "built without pictures";
    std::u16string common = testdata::ReadUtf16(DataFile("scn\\scn000_2.txt"));
    // These numbers are set by events and need not occur in a map's object records, so they are
    // listed here. Halving works as for placed objects: 15 leads to entry 7 and 128 to entry 64.
    for (int graphic : {15, 64, 67, 74, 86, 128}) {
        EXPECT_TRUE(RealPicture(testdata::ListEntry(common, graphic / 2))) << "graphic " << graphic;
    }
}

}  // namespace
