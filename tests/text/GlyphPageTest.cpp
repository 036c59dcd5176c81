// The text bitmaps: glyph pages, ASCII pages and single glyphs drawn with VL Gothic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/GlyphCell.h"
#include "engine/render/GlyphPainter.h"
#include "platform/FontRenderer.h"
#include "state/DataTables.h"
#include "support/DibPicture.h"

namespace {

constexpr char16_t kTestFont[] = u"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
// Height 26 and average width 9 come out as 18 by 20 pixels per em, as the size test below
// expects.
constexpr GlyphFontSpec kPageFont{26, 9, u"VL ゴシック", platform::FontSmoothing::Antialiased};

using test_support::DibPixel;

// The bounds start inside out, so the first inked pixel sets all four through min and max. Without
// ink they stay that way and Width and Height are negative, so pixels has to be looked at first.
// Ink in columns 3 to 7 gives a width of 5.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;  // ink bounds, inclusive
    int pixels = 0;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

Box InkIn(platform::DibSection& dib, int x0, int y0, int w, int h) {
    Box box;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // The top bit is masked off, so only colour counts as ink and black is empty whatever
            // that bit holds. The area must lie inside the bitmap, because DibPixel does not check
            // its coordinates.
            if ((DibPixel(dib, x, y) & 0x7FFF) == 0) continue;
            ++box.pixels;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

class GlyphPages : public testing::Test {
protected:
    // The font is registered once for the whole suite, before the first page is painted.
    static void SetUpTestSuite() { platform::AddFontFile(kTestFont); }

    void SetUp() override {
        repertoire_ = std::make_unique<DataTables>();
        FillCharacterRepertoire(repertoire_->characterRepertoire, kRepertoireCapacity);
    }
    const char16_t* Page(int page) const {
        // Page 1 starts at element 400, page 2 at 800.
        return repertoire_->characterRepertoire + page * kGlyphsPerPage;
    }
    // Transparent texels show as grey in the picture.
    static void Keep(platform::DibSection& dib, const std::string& name) {
        std::vector<uint8_t> rgba = test_support::RgbaOf16BitDib(dib);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            // Alpha has to be tested before the next line makes every pixel opaque.
            if (rgba[i + 3] == 0) rgba[i] = rgba[i + 1] = rgba[i + 2] = 96;
            rgba[i + 3] = 255;
        }
        ASSERT_TRUE(test_support::KeepPicture(name, rgba, dib.width, dib.height));
    }

    std::unique_ptr<DataTables> repertoire_;
};

// Finds the cell from the character alone and ignores the slot it belongs to, so the caller must
// pass the bitmap of the right page.
Box CellInk(platform::DibSection& dib, char16_t character) {
    GlyphCell cell{character, 0, 0, 0};
    GlyphCellFromChar(&cell);
    return InkIn(dib, cell.srcX, cell.srcY, kGlyphCellSize, kGlyphCellSize);
}

TEST_F(GlyphPages, KanaKanjiAndLatinSitInTheirCells) {
    platform::DibSection first, second, blank;
    glyph_painter::PaintGlyphPage(first, 16, Page(0), kPageFont);
    glyph_painter::PaintGlyphPage(second, 16, Page(1), kPageFont);
    // Page 55 lies past the last page in use, so all its characters are zero and nothing may be
    // drawn.
    glyph_painter::PaintGlyphPage(blank, 16, Page(55), kPageFont);
    Keep(first, "glyph_page_424.png");
    Keep(second, "glyph_page_425.png");
    ASSERT_EQ(first.width, 512);
    ASSERT_EQ(first.height, 512);

    EXPECT_EQ(CellInk(first, u' ').pixels, 0);
    EXPECT_EQ(CellInk(first, u'\u3000').pixels, 0);
    for (char16_t c : {u'A', u'g', u'あ', u'ア', u'■'}) EXPECT_GT(CellInk(first, c).pixels, 20);
    // 一 is one horizontal stroke; 丨 one vertical stroke.
    const Box one = CellInk(second, u'一');
    // The limits leave room for antialiased edges: a thin stroke may spread over up to three rows,
    // or three columns for the vertical one below.
    EXPECT_LE(one.Height(), 3);
    EXPECT_GE(one.Width(), 14);
    const Box bar = CellInk(second, u'丨');
    EXPECT_LE(bar.Width(), 3);
    EXPECT_GE(bar.Height(), 16);
    // 'g' reaches below the baseline, 'A' does not.
    EXPECT_GT(CellInk(first, u'g').bottom % 25, CellInk(first, u'A').bottom % 25);
    EXPECT_EQ(InkIn(blank, 0, 0, 512, 512).pixels, 0);
}

// With the large message font the glyphs overflow 25 x 25: each cell still shows only its
// own character, cut at the cell's edges.
TEST_F(GlyphPages, LargeGlyphsAreCutAtTheirCell) {
    const GlyphFontSpec large{34, 22, u"メイリオ", platform::FontSmoothing::Antialiased};
    platform::DibSection page;
    glyph_painter::PaintGlyphPage(page, 16, Page(1), large);
    Keep(page, "glyph_page_425_large.png");
    // A page holding one character at a time. Painted alone, it shows what its cell must look like
    // when its neighbours are there too.
    char16_t alone[kGlyphsPerPage] = {};
    // The first cell, one inside the grid and the last one: index 21 starts at (25, 25) and index
    // 399 at (475, 475).
    for (int k : {0, 21, 399}) {
        alone[k] = Page(1)[k];
        platform::DibSection single;
        glyph_painter::PaintGlyphPage(single, 16, alone, large);
        // Cleared again so that the next round paints only its own character.
        alone[k] = 0;
        const int x0 = 25 * (k % 20), y0 = 25 * (k / 20);
        const Box ink = InkIn(single, 0, 0, 512, 512);
        EXPECT_GE(ink.left, x0);
        EXPECT_GE(ink.top, y0);
        EXPECT_LT(ink.right, x0 + 25);
        EXPECT_LT(ink.bottom, y0 + 25);
        // Equal pixels mean that no neighbour spilled into this cell on the full page.
        for (int y = y0; y < y0 + 25; ++y) {
            for (int x = x0; x < x0 + 25; ++x) {
                ASSERT_EQ(DibPixel(page, x, y), DibPixel(single, x, y))
                    << k << " " << x << "," << y;
            }
        }
    }
    // The message glyph of the same font: 'W' is wider than its cell and is cut there.
    platform::FontRenderer font;
    ASSERT_TRUE(font.Create(large.height, large.width, large.faceName, large.smoothing));
    platform::DibSection cut, whole;
    ASSERT_TRUE(cut.Allocate(128, 128, 16));
    ASSERT_TRUE(whole.Allocate(128, 128, 16));
    font.DrawChar(cut, u'国', {0, 0, 25, 25}, glyph_painter::kTextColour);
    font.DrawChar(whole, u'国', {0, 0, 128, 128}, glyph_painter::kTextColour);
    // The two strips, right of column 24 and below row 24, cover everything outside the cell
    // without overlapping. Ink there in the uncut drawing proves that the glyph really overflows,
    // so the zero expected next means something.
    EXPECT_GT(InkIn(whole, 25, 0, 103, 128).pixels + InkIn(whole, 0, 25, 25, 103).pixels, 0);
    EXPECT_EQ(InkIn(cut, 25, 0, 103, 128).pixels + InkIn(cut, 0, 25, 25, 103).pixels, 0);
    // Inside the cell both drawings must match: cutting neither moves nor shrinks the glyph.
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            ASSERT_EQ(DibPixel(cut, x, y), DibPixel(whole, x, y));
        }
    }
}

TEST_F(GlyphPages, AsciiPagesArePlainAndBlueOutlined) {
    platform::DibSection plain, outlined;
    glyph_painter::PaintAsciiPage(plain, 16, 1, kPageFont);
    glyph_painter::PaintAsciiPage(outlined, 16, 2, kPageFont);
    Keep(plain, "ascii_page_6.png");
    Keep(outlined, "ascii_page_7.png");
    int blue = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const uint16_t p = DibPixel(plain, x, y);
            const uint16_t o = DibPixel(outlined, x, y);
            // Equal red and blue in every pixel rule out any blue outline on the plain page.
            ASSERT_EQ((p >> 10) & 31, p & 31) << "plain text is grey or white";
            if (p != 0) {
                ASSERT_NE(o, 0) << "the outline only adds ink";
            }
            // 0x7FE0 covers the red and green bits, so 0x001F counts as outline while white,
            // 0x7FFF, does not.
            const bool outline = (o & 0x7FE0) == 0 && o != 0;  // blue, no red or green
            blue += outline ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 500);
    // '0' at (0, 96), 'A' at (16, 128); rows 0..63 and the cell of U+0020 stay empty.
    EXPECT_GT(InkIn(plain, 0, 96, 16, 32).pixels, 20);
    // The page has 16 cells of 16 x 32 to a row, placed by character code: 'A' is 0x41, so column
    // 1 and row 4 give (16, 128).
    EXPECT_GT(InkIn(plain, 16, 128, 16, 32).pixels, 20);
    EXPECT_EQ(InkIn(outlined, 0, 0, 512, 63).pixels, 0);
    EXPECT_EQ(InkIn(plain, 0, 64, 16, 32).pixels, 0);
}

// The requested height and width, and the pixels per em and ascent expected from them.
struct SizeCase {
    int height, width;
    int ppemX, ppemY, ascent;
};

// VL Gothic: 1000 units per em, winAscent 1000, winDescent 270, xAvgCharWidth 500.
TEST(FontRenderer, SizesFontsAsGdiDoesFromCellHeightAndAverageWidth) {
    platform::AddFontFile(kTestFont);
    // A positive height is the whole cell, ascent plus descent: 26 * 1000 / 1270 rounds to 20, and
    // 20 gives 16. A negative height is the em size itself, so -20 gives 20. The width is the
    // average character's, half an em here, so 9 gives 18; a width of 0 takes over the vertical
    // size.
    const SizeCase cases[] = {{26, 9, 18, 20, 20},
                              {28, 11, 22, 22, 22},
                              {20, 10, 20, 16, 16},
                              {26, 0, 20, 20, 20},
                              {-20, 0, 20, 20, 20}};
    for (const SizeCase& c : cases) {
        platform::FontRenderer font;
        ASSERT_TRUE(
            font.Create(c.height, c.width, u"VL ゴシック", platform::FontSmoothing::Antialiased));
        EXPECT_EQ(font.PixelsPerEmX(), c.ppemX) << c.height << "x" << c.width;
        EXPECT_EQ(font.PixelsPerEmY(), c.ppemY) << c.height << "x" << c.width;
        EXPECT_EQ(font.Ascent(), c.ascent) << c.height << "x" << c.width;
    }
}

TEST(FontRenderer, UnknownAndEmptyFaceNamesGetAJapaneseFace) {
    // The test only asks that the kana leaves ink, not which face was picked, so it holds whether
    // or not the named font is installed.
    for (std::u16string_view name : {u"メイリオ", u"", u"No Such Face"}) {
        platform::FontRenderer font;
        ASSERT_TRUE(font.Create(28, 18, name, platform::FontSmoothing::SystemDefault));
        platform::DibSection dib;
        ASSERT_TRUE(dib.Allocate(32, 32, 16));
        font.DrawChar(dib, u'あ', {0, 0, 25, 25}, glyph_painter::kTextColour);
        EXPECT_GT(InkIn(dib, 0, 0, 32, 32).pixels, 20);
    }
}

TEST(FontRenderer, AddsAndRemovesFontFilesOnce) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "fontfiles";
    std::filesystem::create_directories(folder);
    // Works on a copy under its own path, so the registration the other tests rely on is not
    // removed.
    const auto copy = folder / "VL-Gothic-Regular.ttf";
    std::filesystem::copy_file(std::u16string(kTestFont), copy,
                               std::filesystem::copy_options::overwrite_existing);
    const std::u16string path = copy.u16string();
    EXPECT_FALSE(platform::AddFontFile(path + u".missing"));
    EXPECT_TRUE(platform::AddFontFile(path));
    EXPECT_TRUE(platform::RemoveFontFile(path));
    // The first removal already took the file out, so a second one has to report failure.
    EXPECT_FALSE(platform::RemoveFontFile(path));
    std::filesystem::remove_all(folder);
}

}  // namespace
