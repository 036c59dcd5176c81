// The built pictures through the game's own PNG loader and renderer: a title screen, a
// field scene and a battle scene drawn the way their screens draw them, read back and
// kept as pictures (TAVIN_PICTURE_DIR) for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/BuiltData.h"
#include "engine/render/CLoadTex.h"
#include "engine/render/SpriteRecord.h"
#include "platform/Files.h"
#include "support/DibPicture.h"
#include "tests/render/RenderFixture.h"

namespace {

namespace fs = std::filesystem;

struct Pixel {
    int r, g, b;
};

class MediaScreenshot : public RenderFixture {
protected:
    void SetUp() override {
        if (!fs::exists(testdata::DataFile("grp\\grp_0003.txt"))) GTEST_SKIP() << "built without pictures";
        RenderFixture::SetUp();
        Renderer().ClearSprites();
    }
    static void Load(int slot, const std::string& name) {
        CLoadTex loader;
        ASSERT_TRUE(loader.LoadPng(slot, platform::GamePathFromHost(testdata::DataFile(name).string())))
            << name;
    }
    static void Draw(int slot, int x, int y, int w, int h, int sx, int sy, int sw, int sh,
                     uint32_t colour = 0xFFFFFFFF, int flip = 0) {
        SpriteRecord s{};
        s.x = x, s.y = y, s.width = w, s.height = h;
        s.srcX = sx, s.srcY = sy, s.srcWidth = sw, s.srcHeight = sh;
        s.scaleX = 1, s.scaleY = 1, s.colour = colour, s.textureSlot = slot, s.flip = flip;
        Renderer().DrawSprite(&s);
    }
    std::vector<uint8_t> Capture(const char* name) {
        int width = 0, height = 0;
        std::vector<uint8_t> frame = RenderAndCapture(width, height);
        EXPECT_EQ(width, 1280);
        EXPECT_TRUE(test_support::KeepPicture(name, frame, width, height));
        return frame;
    }
    static Pixel At(const std::vector<uint8_t>& frame, int x, int y) {
        const uint8_t* p = &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
        return {p[0], p[1], p[2]};
    }
    // One tile of cell value v at tile (col, row) of the field view.
    static void Tile(int slot, int v, int col, int row) {
        Draw(slot, -32 + 48 * col + 16, -48 + 48 * row + 24, 48, 48, 16 * (v & 0xFF), 16 * (v >> 8), 16, 16);
    }
    // A field object standing on tile (col, row): shadow and body of frame m.
    static void Object(int slot, bool right, int m, int col, int row) {
        int x = 48 * col - 32 + 16 + 32, y = 48 * row - 24;
        Draw(120, x - 32, y + 24 - 45, 96, 48, 0, 0, 32, 16, 0x7FFFFFFF);
        Draw(slot, x - 32, y + 24 - 255, 96, 240, (right ? 256 : 0) + 16 * (m % 16), 80 * (m / 16), 32, 80);
    }
};

TEST_F(MediaScreenshot, TitleScreen) {
    Load(0, "grp\\title0.png");
    Load(2, "grp\\title2.png");
    Load(120, "grp\\ui.png");
    Draw(0, 16, 300, 1536, 768, 0, 0, 512, 256);
    Draw(0, 16, 300 - 720, 1536, 768, 0, 0, 512, 256);
    Draw(2, 413, 144, 480, 144, 0, 0, 160, 48);
    Draw(2, 512, 457, 288, 96, 160, 0, 96, 32);
    Draw(2, 512, 561, 288, 96, 160, 32, 96, 32);
    Draw(120, -256, -256, 1792, 256, 32, 0, 16, 16);  // the view borders
    Draw(120, -240, -256, 256, 1232, 32, 0, 16, 16);
    Draw(120, 1264, -256, 256, 1232, 32, 0, 16, 16);
    const std::vector<uint8_t> frame = Capture("media_title.png");
    // The border cell is opaque black; the night sky is dark blue; the captions are white.
    Pixel border = At(frame, 4, 360), sky = At(frame, 200, 400);
    EXPECT_EQ(border.r + border.g + border.b, 0);
    EXPECT_GT(sky.b, sky.r);
    int white = 0;
    for (int y = 457; y < 553; ++y)
        for (int x = 512; x < 800; ++x) white += At(frame, x, y).r > 240 && At(frame, x, y).b > 240;
    EXPECT_GT(white, 500) << "the new-game caption";
}

TEST_F(MediaScreenshot, FieldScene) {
    Load(160, "grp\\tile00.png");
    Load(162, "grp\\tile02.png");
    Load(164, "grp\\tile04.png");
    Load(120, "grp\\ui.png");
    Load(5, "grp\\window.png");
    Load(184, "grp\\ch000.png");
    Load(187, "grp\\ch003.png");
    Load(194, "grp\\ch010.png");
    for (int row = 0; row < 17; ++row)
        for (int col = 0; col < 28; ++col) Tile(160, row == 8 ? 0x0003 : 0x0001, col, row);
    for (int col = 14; col < 19; ++col) {
        Tile(160, 0x0300, col, 3);
        Tile(160, 0x0302, col, 4);
        Tile(160, col == 16 ? 0x0303 : 0x0201, col, 5);
    }
    Tile(162, 0x0001, 6, 6);
    Object(187, false, 24, 9, 8);  // a man facing left
    Object(187, true, 14, 11, 9);  // a woman facing down
    Object(194, false, 14, 13, 7);  // a closed chest
    Object(184, false, 14, 10, 8);  // the leader, facing down
    Object(184, true, 14, 12, 8);   // the invisible look: nothing at all
    // A message window in design 0: fill at half alpha, frame pieces at 0xBF.
    Draw(5, 104, 524, 1072, 172, 0, 0, 16, 16, 0x7FFFFFFF);
    for (auto [x, y, w, h, sx, sy] : {std::array<int, 6>{100, 520, 4, 4, 0, 16}, {1176, 520, 4, 4, 12, 16},
                                      {100, 696, 4, 4, 0, 28}, {1176, 696, 4, 4, 12, 28},
                                      {104, 520, 1072, 4, 4, 16}, {100, 524, 4, 172, 0, 20},
                                      {104, 696, 1072, 4, 4, 28}, {1176, 524, 4, 172, 12, 20}})
        Draw(5, x, y, w, h, sx, sy, 4, 4, 0xBFFFFFFF);
    const std::vector<uint8_t> frame = Capture("media_field.png");
    // The invisible look leaves the grass as it is; the leader's cell is drawn.
    Pixel grass = At(frame, 300, 450), invisible = At(frame, 600, 250);
    EXPECT_GT(grass.g, grass.r);
    EXPECT_GT(invisible.g, invisible.r);
}

TEST_F(MediaScreenshot, BattleScene) {
    Load(280 + 1, "grp\\bg01.png");
    Load(120, "grp\\ui.png");
    Load(296, "grp\\mon0.png");
    Load(302, "grp\\mon6.png");
    const int heroes[5] = {40, 41, 42, 44, 43};
    for (int k = 0; k < 5; ++k) Load(72 + heroes[k], "grp\\btl" + std::to_string(heroes[k]) + ".png");
    Draw(281, -8, 0, 1296, 768, 0, 0, 432, 256);
    const int partyX[5] = {741, 920, 825, 1004, 909}, partyY[5] = {18, 99, 180, 261, 342};
    for (int k = 0; k < 5; ++k) {
        Draw(120, partyX[k], partyY[k] + 204, 192, 48, 0, 32, 64, 16, 0x7FFFFFFF);
        Draw(72 + heroes[k], partyX[k], partyY[k], 192, 240, 0, 0, 64, 80);
    }
    // Formation layout 0 with the first group's four monsters (Small cells 0..3).
    const int enemyX[4] = {231, 390, 135, 294}, enemyY[4] = {0, 81, 162, 243};
    const int cellU[4] = {0, 128, 0, 128}, cellV[4] = {0, 0, 80, 160};
    for (int e = 0; e < 4; ++e) {
        Draw(120, enemyX[e], enemyY[e] + 3 * 64 + 12, 192, 48, 0, 32, 64, 16, 0x7FFFFFFF);
        Draw(296, enemyX[e], enemyY[e], 192, 240, cellU[e], cellV[e], 64, 80);
    }
    Draw(302, 20, 330, 192, 240, 0, 0, 128, 160);
    Draw(120, partyX[0] + 72, partyY[0], 48, 48, 64, 0, 16, 16, 0xFFFFFF00);  // target mark
    const std::vector<uint8_t> frame = Capture("media_battle.png");
    Pixel sky = At(frame, 640, 20);
    EXPECT_GT(sky.b, sky.r) << "the backdrop's sky";
}

}  // namespace
