// The text textures on screen: glyph pages, ASCII pages and a message glyph rendered by
// the font view into their slots, drawn over a green backdrop and read back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/System.h"
#include "engine/render/CFontDX.h"
#include "engine/render/GlyphCell.h"
#include "engine/render/GlyphPageStep.h"
#include "engine/render/SpriteRecord.h"
#include "engine/render/TextureSlot.h"
#include "platform/FontRenderer.h"
#include "state/MapSceneEntity.h"
#include "support/DibPicture.h"
#include "tests/render/RenderFixture.h"

namespace {

constexpr int kBackdropSlot = 1400;
// Red and blue are equal, so the colour reads the same whether a buffer stores RGBA or BGRA. It is
// neither black nor grey, which keeps it apart from the text and from an opaque page background.
constexpr uint8_t kBackdrop[3] = {40, 96, 40};

class GlyphScreenshot : public RenderFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, because the lines after it reach into g_game and the
        // renderer.
        RenderFixture::SetUp();
        platform::AddFontFile(u"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf");
        DataTables& tables = *g_game->mapScene->GetDataTables();
        // Fills the running game's own table, as the page tests do with a separate one, before a
        // test renders any page.
        FillCharacterRepertoire(tables.characterRepertoire, kRepertoireCapacity);
        g_game->system->runtime.fontChoice = static_cast<int32_t>(FontChoice::VLGothic);
        g_game->system->runtime.fontQuality = static_cast<int32_t>(FontQuality::Antialiased);
        platform::DibSection backdrop;
        backdrop.Allocate(128, 128, 32);
        for (size_t i = 0; i < backdrop.bits.size(); i += 4) {
            for (int c = 0; c < 3; ++c) backdrop.bits[i + c] = kBackdrop[c];
        }
        ASSERT_NE(Renderer().CreateTextureRgbaFromBitmap32(kBackdropSlot, &backdrop, 128, 128), 0);
    }
    // Source and target have the same size and the scale is 1, so one texel lands on one pixel and
    // the counts below can be exact. Full white as the colour leaves the texture untinted.
    static void Draw(int slot, int x, int y, int srcX, int srcY, int w, int h) {
        SpriteRecord s{};
        s.x = x, s.y = y, s.width = w, s.height = h;
        s.srcX = srcX, s.srcY = srcY, s.srcWidth = w, s.srcHeight = h;
        s.scaleX = 1, s.scaleY = 1, s.colour = 0xFFFFFFFF, s.textureSlot = slot;
        Renderer().DrawSprite(&s);
    }
};

struct Area {
    int x, y, w, h;
};

// Counts the backdrop, black and other pixels of an area of the frame.
struct Census {
    int backdrop = 0, black = 0, bluish = 0, ink = 0;
};

// Sorts each pixel into backdrop, exact black or ink, so the three add up to w * h. Bluish pixels
// are a part of the ink and are counted in both. The area must lie inside the frame.
Census Count(const std::vector<uint8_t>& frame, int width, const Area& a) {
    Census census;
    for (int y = a.y; y < a.y + a.h; ++y) {
        for (int x = a.x; x < a.x + a.w; ++x) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 4];
            // Allows each channel to be off by 2 for rounding, so (42, 95, 40) is still backdrop.
            if (std::abs(p[0] - kBackdrop[0]) <= 2 && std::abs(p[1] - kBackdrop[1]) <= 2 &&
                std::abs(p[2] - kBackdrop[2]) <= 2) {
                ++census.backdrop;
            } else if (p[0] + p[1] + p[2] == 0) {
                ++census.black;
            } else {
                ++census.ink;
                // White and grey have equal channels and never pass. A pure blue outline pixel (0,
                // 0, 255) does.
                if (p[2] > p[0] + 64) ++census.bluish;
            }
        }
    }
    return census;
}

TEST_F(GlyphScreenshot, PagesShowTheirTextAndNoBlackBackground) {
    CFontDX font;
    EXPECT_TRUE(font.RenderGlyphPage(26, 9, 1, TextureSlot::GlyphPages));
    EXPECT_TRUE(font.RenderGlyphPage(26, 9, 1, TextureSlot::GlyphPages + 1));
    EXPECT_TRUE(font.RenderAsciiPage(1));
    EXPECT_TRUE(font.RenderAsciiPage(2));
    const char16_t wide = u'国';
    EXPECT_TRUE(font.RenderGlyph(TextureSlot::MessageGlyphs, &wide, 34, 22, 0));

    // The backdrop is queued before the pages, so it shows through wherever their texels are
    // transparent.
    Draw(kBackdropSlot, 0, 0, 0, 0, 1280, 720);
    Draw(TextureSlot::GlyphPages, 0, 0, 0, 0, 512, 512);
    Draw(TextureSlot::GlyphPages + 1, 512, 0, 0, 0, 512, 512);
    // Starts at row 64, where the space sits, and takes six rows of 32 pixels, enough for the
    // codes 0x20 to 0x7F.
    Draw(TextureSlot::AsciiFont, 1024, 0, 0, 64, 256, 192);
    Draw(TextureSlot::AsciiFontOutlined, 1024, 200, 0, 64, 256, 192);
    Draw(TextureSlot::MessageGlyphs, 1024, 420, 0, 0, 128, 128);
    int width = 0, height = 0;
    const std::vector<uint8_t> frame = RenderAndCapture(width, height);
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);
    ASSERT_TRUE(test_support::KeepPicture("glyph_screenshot.png", frame, width, height));

    for (const Area& a : {Area{0, 0, 512, 512}, Area{512, 0, 512, 512}, Area{1024, 0, 256, 192},
                          Area{1024, 200, 256, 192}}) {
        const Census c = Count(frame, width, a);
        EXPECT_EQ(c.black, 0) << "black texels are transparent";
        EXPECT_GT(c.ink, 5000);
        // Text covers less than half of a page, so a background drawn opaque would also fail here.
        EXPECT_GT(c.backdrop, c.ink);
    }
    EXPECT_EQ(Count(frame, width, {1024, 0, 256, 192}).bluish, 0);
    EXPECT_GT(Count(frame, width, {1024, 200, 256, 192}).bluish, 300);
    // The message glyph is wider and taller than its cell and is cut there.
    const Census cell = Count(frame, width, {1024, 420, 25, 25});
    EXPECT_GT(cell.ink, 60);
    // The cell ends at 1024 + 25 = 1049 and 420 + 25 = 445. This strip to its right and the one
    // below it cover the rest of the 128 x 128 sprite.
    EXPECT_EQ(Count(frame, width, {1049, 420, 103, 128}).ink, 0);
    EXPECT_EQ(Count(frame, width, {1024, 445, 25, 103}).ink, 0);
    // Pages 55.. are blank.
    EXPECT_TRUE(font.RenderGlyphPage(26, 9, 1, TextureSlot::GlyphPages + 55));
    // Without this the pages queued for the first picture would be drawn again and hide the blank
    // one.
    Renderer().ClearSprites();
    Draw(kBackdropSlot, 0, 0, 0, 0, 1280, 720);
    Draw(TextureSlot::GlyphPages + 55, 0, 0, 0, 0, 512, 512);
    const std::vector<uint8_t> blank = RenderAndCapture(width, height);
    // All 262,144 pixels must show the backdrop, so the blank page is fully transparent and not
    // black.
    EXPECT_EQ(Count(blank, width, {0, 0, 512, 512}).backdrop, 512 * 512);
}

// Step 0 of the staged load renders the ASCII pages before its glyph page only with
// VL Gothic; later steps render their page alone.
TEST_F(GlyphScreenshot, StagedStepsRenderTheirPages) {
    const int slots[] = {TextureSlot::AsciiFont, TextureSlot::AsciiFontOutlined,
                         TextureSlot::GlyphPages, TextureSlot::GlyphPages + 1};
    for (int fontChoice : {0, 1, 2}) {
        // Releasing the slots first makes the checks below reflect this round's two steps, not
        // textures left by the previous font choice.
        for (int slot : slots) Renderer().ReleaseTexture(slot);
        EXPECT_TRUE(RunGlyphPageStep(GlyphPageForStep(0, fontChoice)));
        EXPECT_TRUE(RunGlyphPageStep(GlyphPageForStep(1, fontChoice)));
        // The ASCII pages must exist for choice 1 and be absent for 0 and 2, while the glyph pages
        // are expected every time.
        EXPECT_EQ(Renderer().HasTexture(TextureSlot::AsciiFont), fontChoice == 1);
        EXPECT_EQ(Renderer().HasTexture(TextureSlot::AsciiFontOutlined), fontChoice == 1);
        EXPECT_TRUE(Renderer().HasTexture(TextureSlot::GlyphPages));
        EXPECT_TRUE(Renderer().HasTexture(TextureSlot::GlyphPages + 1));
    }
}

}  // namespace
