// The pictures and sounds of the built sample data are in the forms the loaders accept,
// and the invariants the game relies on hold (empty glyph-page entries, the invisible look,
// loop points inside their tracks, effects short enough to keep whole).
#include <gtest/gtest.h>
#include <png.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/BuiltData.h"

namespace {

namespace fs = std::filesystem;
using testdata::DataFile;
using testdata::ListEntry;

// Follows the built data's name lists to the files they name and checks those with libpng and
// vorbisfile. The fixture loads four lists as text, and SlotName turns a texture slot into a line
// of one of three of them. ReadIndexed, ReadOgg and ReadLoop reduce a file to the few facts the
// tests compare. Without the common picture list every test of the fixture is skipped, the sound
// tests included.
constexpr char kNull[] = "null0000.png";

struct Indexed {
    int width = 0, height = 0, bitDepth = 0, colourType = -1;
    std::vector<uint8_t> pixels;  // one palette index a pixel
    // Rows are stored top to bottom without padding. The pixel must lie inside the picture, and
    // only palette pictures have pixels at all.
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool ReadIndexed(const fs::path& path, Indexed& out) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Null when either structure could not be made, so one check covers both.
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here, so this must be set before the first read call;
    // a damaged file then returns false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file.get());
    // Packing spreads pixels of 1, 2 or 4 bits to one byte each. A 512-pixel row of 4 bits takes
    // 256 bytes in the file but 512 here, which the copy below relies on.
    png_read_png(png, info, PNG_TRANSFORM_PACKING, nullptr);
    out.width = static_cast<int>(png_get_image_width(png, info));
    out.height = static_cast<int>(png_get_image_height(png, info));
    out.bitDepth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    png_bytepp rows = png_get_rows(png, info);
    if (out.colourType == PNG_COLOR_TYPE_PALETTE)
        for (int y = 0; y < out.height; ++y) out.pixels.insert(out.pixels.end(), rows[y], rows[y] + out.width);
    // The rows belong to these structures, so they are copied out before this call.
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// Blank means palette index 0 throughout; the rectangle must lie inside the picture.
bool BlankRect(const Indexed& p, int x0, int y0, int w, int h) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (p.At(x, y) != 0) return false;
    return true;
}

class BuiltMedia : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(DataFile("scn\\scn000_2.txt"))) GTEST_SKIP() << "built without pictures";
        graphics_ = testdata::ReadUtf16(DataFile("grp\\grp_0003.txt"));
        maps_ = testdata::ReadUtf16(DataFile("scn\\scn000_1.txt"));
        common_ = testdata::ReadUtf16(DataFile("scn\\scn000_2.txt"));
        sounds_ = testdata::ReadUtf16(DataFile("ogg\\ogg_0000.txt"));
    }
    // The name behind texture slot `slot` (0..543), as the staged load sees it.
    std::string SlotName(int slot) const {
        if (slot < 160) return ListEntry(graphics_, slot);
        if (slot < 184) return ListEntry(maps_, slot - 160);
        return ListEntry(common_, slot - 184);
    }
    std::u16string graphics_, maps_, common_, sounds_;
};

TEST_F(BuiltMedia, EveryLoadedSlotNamesA512PalettePicture) {
    std::set<std::string> checked;
    for (int slot = 0; slot < 424; ++slot) {
        std::string name = SlotName(slot);
        ASSERT_FALSE(name.empty()) << "slot " << slot;
        // Slots may share a picture, so each name is read once; the blank picture gets its own
        // check after the loop.
        if (name == kNull || !checked.insert(name).second) continue;
        Indexed p;
        ASSERT_TRUE(ReadIndexed(DataFile(name), p)) << name;
        EXPECT_EQ(p.width, 512) << name;
        EXPECT_EQ(p.height, 512) << name;
        EXPECT_EQ(p.colourType, PNG_COLOR_TYPE_PALETTE) << name;
        EXPECT_LE(p.bitDepth, 8) << name;
    }
    Indexed null;
    ASSERT_TRUE(ReadIndexed(DataFile(kNull), null));
    EXPECT_TRUE(BlankRect(null, 0, 0, 512, 512));
    // Common entries 240..359 share their slots with the glyph pages and message glyphs.
    for (int k = 240; k < 360; ++k) EXPECT_EQ(ListEntry(common_, k), "") << "common entry " << k;
}

TEST_F(BuiltMedia, InvisibleLookStaysEmptyWhicheverLeaderIsLoaded) {
    // Graphic 1 is the right half of slot 184, which every leader's sheet replaces.
    std::vector<std::string> sheets = {SlotName(184)};
    for (int id = 40; id <= 44; ++id) sheets.push_back(ListEntry(graphics_, 24 + id));
    for (const std::string& name : sheets) {
        Indexed p;
        ASSERT_TRUE(ReadIndexed(DataFile(name), p)) << name;
        EXPECT_TRUE(BlankRect(p, 256, 0, 256, 512)) << name;
        // The left half must hold something in its top 480 rows, or a wholly empty sheet would
        // pass the check above.
        EXPECT_FALSE(BlankRect(p, 0, 0, 256, 480)) << name << ": no leader drawn";
    }
}

// The stage puts shadows from screen line 180 (a wide foe at the top) down to the command
// windows; the backdrop is drawn three times its size, so from texel line 60 on there is
// ground under every fighter: none of the colours of the sky or the ceiling at its top.
TEST_F(BuiltMedia, BackdropsHaveGroundUnderEveryFighter) {
    constexpr int kTopShadowLine = 60, kLastShownLine = 240;
    for (int backdrop = 0; backdrop < 4; ++backdrop) {
        const std::string name = SlotName(280 + backdrop);
        Indexed p;
        ASSERT_TRUE(ReadIndexed(DataFile(name), p)) << name;
        std::set<uint8_t> sky;
        for (int x = 0; x < 432; ++x) sky.insert(p.At(x, 0));
        int skyBelow = 0;
        for (int y = kTopShadowLine; y < kLastShownLine; ++y)
            for (int x = 0; x < 432; ++x) skyBelow += sky.count(p.At(x, y)) > 0;
        EXPECT_EQ(skyBelow, 0) << name << ": backdrop " << backdrop;
    }
}

// A monster drawn to the edge of its cell looks cut off (the boss stands at the top of the
// screen): the border lines of every monster cell stay empty.
TEST_F(BuiltMedia, MonsterPicturesStayInsideTheirCells) {
    struct Cell {
        int u, v, w, h;
    };
    std::vector<Cell> small;
    const int corners[4][2] = {{0, 0}, {128, 0}, {0, 80}, {128, 160}};
    for (int q = 0; q < 4; ++q)
        for (const auto& corner : corners)
            for (int frame = 0; frame < 2; ++frame)
                small.push_back({(q % 2) * 256 + corner[0] + 64 * frame, (q / 2) * 256 + corner[1], 64, 80});
    const std::vector<Cell> boss = {{0, 0, 128, 160}, {128, 0, 128, 160}};
    for (int picture = 0; picture <= 6; ++picture) {
        if (picture == 5) continue;  // the foe fighters: the member layout
        const std::string name = SlotName(296 + picture);
        Indexed p;
        ASSERT_TRUE(ReadIndexed(DataFile(name), p)) << name;
        for (const Cell& c : picture == 6 ? boss : small) {
            const bool inside = BlankRect(p, c.u, c.v, c.w, 1) && BlankRect(p, c.u, c.v + c.h - 1, c.w, 1) &&
                                BlankRect(p, c.u, c.v, 1, c.h) && BlankRect(p, c.u + c.w - 1, c.v, 1, c.h);
            EXPECT_TRUE(inside) << name << ": the cell at (" << c.u << ", " << c.v << ")";
        }
    }
}

// The title's cursor bar lies 61 pixels into the chosen entry less its bob (0..16), 6 high:
// lines 15..22 of the entry's 32-line cell. The words stay above it, so it underlines them.
TEST_F(BuiltMedia, TitleEntriesStayAboveTheCursorBar) {
    Indexed sheet;
    ASSERT_TRUE(ReadIndexed(DataFile(SlotName(2)), sheet));
    for (int entry = 0; entry < 2; ++entry) {
        EXPECT_FALSE(BlankRect(sheet, 160, 32 * entry, 96, 15)) << "entry " << entry << ": no words";
        EXPECT_TRUE(BlankRect(sheet, 160, 32 * entry + 15, 96, 17)) << "entry " << entry << ": words under the bar";
    }
}

TEST_F(BuiltMedia, UiSheetHasOpaqueBorderAndFlashCells) {
    Indexed ui;
    ASSERT_TRUE(ReadIndexed(DataFile(ListEntry(graphics_, 120)), ui));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The cells sit side by side in the top 16 rows, at x 32 to 47 and 48 to 63. Index 0
            // is the empty one, so no pixel may use it.
            ASSERT_NE(ui.At(32 + x, y), 0) << "border and fade cell";
            ASSERT_NE(ui.At(48 + x, y), 0) << "flash cell";
        }
}

struct OggFacts {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    long long frames = 0;
};

OggFacts ReadOgg(const fs::path& path) {
    OggFacts facts;
    OggVorbis_File file;
    // A failed open returns the defaults, with ok false.
    if (ov_fopen(path.c_str(), &file) != 0) return facts;
    vorbis_info* info = ov_info(&file, -1);
    facts.ok = info != nullptr;
    if (info) facts.channels = info->channels, facts.rate = info->rate;
    // Counts frames, not single samples, so three seconds are 132,300 whatever the number of
    // channels.
    facts.frames = ov_pcm_total(&file, -1);
    ov_clear(&file);
    return facts;
}

// "LoopStart=" and "LoopLength=" values of a loop file (the ';' lines are comments).
bool ReadLoop(const fs::path& path, unsigned& start, unsigned& length) {
    std::u16string text = testdata::ReadUtf16(path);
    // Keeps the low byte of each unit, which is enough for the ASCII keys and digits.
    std::string ascii(text.begin(), text.end());
    size_t s = ascii.find("LoopStart="), l = ascii.find("LoopLength=");
    // Both keys must be present, with the length after the start.
    if (s == std::string::npos || l == std::string::npos || l < s) return false;
    // The offsets 10 and 11 are the key lengths. The number ends at the first character that is
    // not a digit, so the rest of the text does no harm.
    start = static_cast<unsigned>(std::stoul(ascii.substr(s + 10)));
    length = static_cast<unsigned>(std::stoul(ascii.substr(l + 11)));
    return true;
}

TEST_F(BuiltMedia, SoundsAreStereoOggsAndLoopInsideTheirTracks) {
    for (int line = 0; line < 96; ++line) {
        std::string name = ListEntry(sounds_, line);
        OggFacts ogg = ReadOgg(DataFile(name));
        ASSERT_TRUE(ogg.ok) << name;
        EXPECT_EQ(ogg.channels, 2) << name;
        EXPECT_EQ(ogg.rate, 44100) << name;
        if (line < 64) {
            unsigned start = 0, length = 0;
            ASSERT_TRUE(ReadLoop(DataFile(name + ".sli"), start, length)) << name;
            EXPECT_GT(length, 44100u) << name;
            // Widened before adding, so that a huge start and length cannot wrap round to a small
            // sum.
            EXPECT_LE(static_cast<long long>(start) + length, ogg.frames) << name;
        } else {
            EXPECT_LE(ogg.frames, 3 * 44100) << name << ": an effect keeps at most 3 seconds";
        }
    }
    for (int line = 96; line < 960; ++line) EXPECT_EQ(ListEntry(sounds_, line), "");
}

TEST_F(BuiltMedia, SoundsInUseAreDistinct) {
    std::set<std::string> tracks, effects;
    for (int t : {0, 3, 4, 5, 6, 11}) tracks.insert(ListEntry(sounds_, t));
    EXPECT_EQ(tracks.size(), 6u);
    for (int n = 0; n < 32; ++n) effects.insert(ListEntry(sounds_, 64 + n));
    EXPECT_EQ(effects.size(), 32u);
    // Different names could still hold the same sound, so the bytes are compared too.
    std::set<std::vector<uint8_t>> contents;
    for (const std::string& name : effects) contents.insert(testdata::ReadBytes(DataFile(name)));
    EXPECT_EQ(contents.size(), 32u);
}

}  // namespace
