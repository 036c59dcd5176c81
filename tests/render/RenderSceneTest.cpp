// One scene drawn headless and read back: blend states, flips, rotation, scaling, the
// 128-texel slots and an empty slot, compared with the stored reference picture. Also
// the lost-device paths of the renderer.
#include <png.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Program.h"
#include "engine/System.h"
#include "platform/MessageBox.h"
#include "tests/render/RenderFixture.h"

namespace {

const std::filesystem::path kReference =
    std::filesystem::path(TAVIN_SOURCE_DIR) / "tests/render/reference/scene.png";

// The format is set between the two libpng calls, so that PNG_IMAGE_SIZE counts four bytes a pixel
// and the read converts to RGBA whatever the file holds. A row stride of 0 means tightly packed
// rows, top first, the same layout as a captured frame.
bool ReadRgbaPng(const std::filesystem::path& path, std::vector<uint8_t>& rgba, int& w, int& h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.string().c_str()) == 0) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
}

// Everything not set here is zero: no flip, rotation or pivot, source corner (0, 0), blend mode 0.
// The source stays 128x128 whatever the size, so callers that overwrite width and height stretch
// that square.
SpriteRecord Sprite(int x, int y, int size, int slot) {
    SpriteRecord s{};
    s.x = x, s.y = y, s.width = size, s.height = size;
    s.srcWidth = 128, s.srcHeight = 128;
    s.scaleX = 1, s.scaleY = 1, s.colour = 0xFFFFFFFF, s.textureSlot = slot;
    return s;
}

// The textures are made once and shared by the tests, so a test that releases the device or loses
// it has to call MakeTextures again before it ends.
class RenderScene : public RenderFixture {
protected:
    static void SetUpTestSuite() {
        RenderFixture::SetUpTestSuite();
        MakeTextures();
    }
    // Slot 10: a 128-texel cell with an "F" shape of four colours on transparent ground;
    // slot 11: white; slot 600: a 16-bit 128x128 ring.
    static void MakeTextures() {
        // The order of the tests decides the overlaps: the stem comes first, so (20, 20) is index
        // 1 while (50, 20) is index 2. The shape has no mirror symmetry, which makes a wrong flip
        // visible.
        auto shape = [](int x, int y) -> int {
            if (x >= 128 || y >= 128) return 0;
            if (x >= 16 && x < 40 && y >= 16 && y < 112) return 1;  // stem
            if (y >= 16 && y < 40 && x >= 16 && x < 112) return 2;  // top bar
            if (y >= 56 && y < 76 && x >= 16 && x < 84) return 3;   // middle bar
            if (x >= 96 && y >= 96) return 4;                       // corner mark
            return 0;
        };
        platform::DibSection dib = IndexedBitmap(shape);
        dib.colourTable[1] = {40, 40, 230, 0};
        dib.colourTable[2] = {60, 210, 60, 0};
        dib.colourTable[3] = {230, 120, 40, 0};
        dib.colourTable[4] = {20, 230, 240, 0};
        Renderer().CreateTexture5551FromIndexed(10, &dib);
        platform::DibSection white = IndexedBitmap([](int, int) { return 1; });
        white.colourTable[1] = {255, 255, 255, 0};
        Renderer().CreateTextureRgbaFromIndexed(11, &white);
        platform::DibSection ring;
        ring.Allocate(128, 128, 16);
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                const int d = (x - 64) * (x - 64) + (y - 64) * (y - 64);
                // d is the squared distance from (64, 64), which gives a ring between radii 30 and
                // 60. x / 4 runs from 0 to 31 and fits the low five bits below 0x03E0. At (100,
                // 64), d is 1296 and v is 0x03E0 | 25 = 0x03F9.
                const uint16_t v = d > 30 * 30 && d < 60 * 60 ? 0x03E0 | (x / 4) : 0;
                // The 16-bit pixel is stored low byte first: 0xF9, then 0x03 for the value above.
                ring.RowFromTop(y)[2 * x] = static_cast<uint8_t>(v & 255);
                ring.RowFromTop(y)[2 * x + 1] = static_cast<uint8_t>(v >> 8);
            }
        }
        Renderer().CreateTexture5551FromBitmap16(600, &ring, 128, 128);
    }
    // Only queues sprites in the batch; the pixels appear with the next Render. The order counts
    // where sprites overlap, as with the band over the ground.
    static void DrawScene() {
        CDx_Gr& r = Renderer();
        // Ground: white tinted blue-grey (opaque tint), then a translucent white band.
        SpriteRecord ground = Sprite(0, 0, 0, 11);
        ground.width = 1280, ground.height = 720, ground.colour = 0xFF406080;
        r.DrawSprite(&ground);
        SpriteRecord band = Sprite(0, 560, 0, 11);
        band.width = 1280, band.height = 100, band.colour = 0x80FFFFFF;
        r.DrawSprite(&band);
        // Flips 0..3 along the top.
        for (int flip = 0; flip < 4; ++flip) {
            SpriteRecord s = Sprite(40 + flip * 150, 40, 128, 10);
            s.flip = flip;
            r.DrawSprite(&s);
        }
        // Rotations about the centre, a scaled one, the 128-texel slot.
        SpriteRecord z = Sprite(680, 40, 128, 10);
        // The pivot is the middle of the 128-pixel sprite, and rotZ 32 of 256 steps is 45 degrees.
        z.pivotX = 64, z.pivotY = 64, z.rotZ = 32;
        r.DrawSprite(&z);
        SpriteRecord y = Sprite(840, 40, 128, 10);
        y.pivotX = 64, y.pivotY = 64, y.rotY = 40;
        r.DrawSprite(&y);
        SpriteRecord big = Sprite(1000, 20, 128, 10);
        // With the pivot at 0 the sprite grows right and down from its corner: 256 by 160 pixels,
        // ending at x = 1256, still inside the picture.
        big.scaleX = 2, big.scaleY = 1.25f;
        r.DrawSprite(&big);
        SpriteRecord ring = Sprite(40, 240, 128, 600);
        r.DrawSprite(&ring);
        // One sprite per blend choice over the band edge: translucent, tint, overlay,
        // and a colour that mode 2 ignores.
        const struct {
            uint32_t colour;
            int mode;
        } blends[] = {
            {0x80FFFFFF, 0}, {0xFFFF4040, 0}, {0xFF808080, 1}, {0x40FF0000, 2}, {0x60FF8000, 1}};
        for (int i = 0; i < 5; ++i) {
            // Rows 500 to 627 cross the band's top edge at 560, so each blend is seen over two
            // different backgrounds.
            SpriteRecord s = Sprite(220 + i * 160, 500, 128, 10);
            s.colour = blends[i].colour, s.blendMode = blends[i].mode;
            r.DrawSprite(&s);
        }
        // An empty slot draws nothing over the ring.
        SpriteRecord empty = Sprite(40, 240, 128, 50);
        r.DrawSprite(&empty);
    }
};

TEST_F(RenderScene, MatchesTheReferencePicture) {
    DrawScene();
    int w = 0, h = 0;
    const std::vector<uint8_t> frame = RenderAndCapture(w, h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 720);
    // With the variable set, this frame replaces the stored picture before the comparison, so the
    // test then compares the frame with itself. Look at the new picture before keeping it.
    if (std::getenv("TAVIN_UPDATE_REFERENCE") != nullptr) {
        ASSERT_TRUE(platform::WriteRgbaPng(kReference.string(), frame, w, h));
    }
    std::vector<uint8_t> reference;
    int rw = 0, rh = 0;
    ASSERT_TRUE(ReadRgbaPng(kReference, reference, rw, rh)) << kReference;
    ASSERT_EQ(rw, w);
    ASSERT_EQ(rh, h);
    // A small tolerance: a few pixels may round differently on another rasteriser.
    int differing = 0;
    // Counts pixels, not channels: the break leaves a pixel after its first channel that is off by
    // more than 2. Alpha is not compared.
    for (size_t i = 0; i < frame.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            if (std::abs(frame[i + c] - reference[i + c]) > 2) {
                ++differing;
                break;
            }
        }
    }
    // For 1280x720 this allows 921 differing pixels out of 921,600.
    EXPECT_LE(differing, w * h / 1000);
}

TEST_F(RenderScene, MergedDrawsGiveTheSamePixels) {
    DrawScene();
    int w = 0, h = 0;
    const std::vector<uint8_t> merged = RenderAndCapture(w, h);
    // Rendering keeps the batch, so the same sprites are drawn again without a second DrawScene.
    // The comparison is exact, alpha included, because both frames come from the same device. The
    // next test's SetUp turns merging back on.
    Renderer().SetDrawMerging(false);
    const std::vector<uint8_t> single = RenderAndCapture(w, h);
    EXPECT_TRUE(merged == single);
}

TEST_F(RenderScene, ARemovedDeviceIsReportedAndItsBoxShownOnce) {
    std::vector<std::u16string> boxes;
    platform::SetMessageBoxSink(
        [&](std::u16string_view text, std::u16string_view) { boxes.emplace_back(text); });
    // Render notices the loss first and sets deviceLost. The two checks after it keep returning
    // DeviceRemoved, yet the box list must still hold one entry.
    Renderer().SimulateDeviceState(platform::GpuDeviceState::Removed);
    EXPECT_EQ(Renderer().Render(), GrResult::DeviceRemoved);
    EXPECT_EQ(g_game->system->screen.deviceLost, 1);
    EXPECT_EQ(Renderer().CheckDeviceLost(), GrResult::DeviceRemoved);
    EXPECT_EQ(Renderer().CheckDeviceLost(), GrResult::DeviceRemoved);
    EXPECT_EQ(boxes, std::vector<std::u16string>{u"失敗しました。"});

    // The rebuild of the main loop: everything released, then created again.
    Renderer().ReleaseAll();
    Renderer().ClearPointers();
    ASSERT_EQ(Renderer().CreateDevice(), 1);
    // The caller clears the flag once the new device exists; the checks below then expect a
    // working renderer without textures.
    g_game->system->screen.deviceLost = 0;
    EXPECT_EQ(Renderer().CheckDeviceLost(), GrResult::Ok);
    EXPECT_FALSE(Renderer().HasTexture(10));
    EXPECT_EQ(Renderer().Render(), GrResult::Ok);
    // The sink writes into the local boxes, so it must not stay installed once they are gone.
    platform::SetMessageBoxSink(nullptr);
    MakeTextures();
}

TEST_F(RenderScene, AHungDeviceIsRecreatedWithItsBox) {
    std::vector<std::u16string> boxes;
    platform::SetMessageBoxSink(
        [&](std::u16string_view text, std::u16string_view) { boxes.emplace_back(text); });
    Renderer().SimulateDeviceState(platform::GpuDeviceState::Hung);
    // Unlike a removed device, a hung one is rebuilt inside this single call, which already
    // returns Ok. The textures are lost all the same, as the check of slot 10 shows.
    EXPECT_EQ(Renderer().CheckDeviceLost(), GrResult::Ok);
    EXPECT_EQ(boxes, std::vector<std::u16string>{u"失敗しました。"});
    EXPECT_FALSE(Renderer().HasTexture(10));
    EXPECT_EQ(Renderer().CheckDeviceLost(), GrResult::Ok);
    EXPECT_EQ(Renderer().Render(), GrResult::Ok);
    platform::SetMessageBoxSink(nullptr);
    MakeTextures();
}

// A back buffer of another shape shows the 16:9 picture centred between black bars.
TEST_F(RenderScene, OtherShapesAreLetterboxed) {
    // The picture keeps 1280x720 in both cases and the rest is split evenly: (1000 - 720) / 2 =
    // 140 rows above and below, (1600 - 1280) / 2 = 160 columns left and right.
    const struct {
        int width, height;
        int left, top;  // the picture's corner
    } cases[] = {{1280, 1000, 0, 140}, {1600, 720, 160, 0}};
    platform::Window* mainWindow = g_mainWindow;
    for (const auto& c : cases) {
        platform::Window window;
        ASSERT_TRUE(window.Create(u"Tavin", u"Nalo", c.width + 16, c.height + 39));
        Renderer().ReleaseAll();
        // g_mainWindow has to point at the new window before CreateDevice, so that the back buffer
        // takes this window's size; the capture size is checked against it below.
        g_mainWindow = &window;
        ASSERT_EQ(Renderer().CreateDevice(), 1);
        platform::DibSection white = IndexedBitmap([](int, int) { return 1; });
        white.colourTable[1] = {255, 255, 255, 0};
        Renderer().CreateTextureRgbaFromIndexed(11, &white);
        Renderer().ClearSprites();
        SpriteRecord s = Sprite(0, 0, 0, 11);
        s.width = 1280, s.height = 720;
        Renderer().DrawSprite(&s);
        int w = 0, h = 0;
        const std::vector<uint8_t> f = RenderAndCapture(w, h);
        // The frame is already copied into f, so the device can go before its window does, and the
        // pixel checks need neither.
        Renderer().ReleaseAll();
        window.Destroy();
        ASSERT_EQ(w, c.width);
        ASSERT_EQ(h, c.height);
        // Reads the red byte of a pixel, which is enough to tell white (255) from a black bar (0).
        auto at = [&](int x, int y) { return f[(static_cast<size_t>(y) * w + x) * 4]; };
        EXPECT_EQ(at(c.left, c.top), 255) << c.width;
        // The last picture pixel, inclusive: for 1280x1000 it is (1279, 859), and row 860, tested
        // next, is already black.
        EXPECT_EQ(at(w - 1 - c.left, h - 1 - c.top), 255) << c.width;
        if (c.top > 0) {
            EXPECT_EQ(at(w / 2, c.top - 1), 0);
            EXPECT_EQ(at(w / 2, h - c.top), 0);
        } else {
            EXPECT_EQ(at(c.left - 1, h / 2), 0);
            EXPECT_EQ(at(w - c.left, h / 2), 0);
        }
    }
    // The loop's windows are gone, so the pointer returns to the suite's window before the device
    // and textures are made again for later tests.
    g_mainWindow = mainWindow;
    ASSERT_EQ(Renderer().CreateDevice(), 1);
    MakeTextures();
}

TEST_F(RenderScene, AMissingShaderFileFailsCreation) {
    namespace fs = std::filesystem;
    const fs::path empty = Folder() / "empty";
    fs::create_directories(empty);
    // The shader files are looked up in the working directory, so an empty one makes creation
    // fail.
    fs::current_path(empty);
    Renderer().ReleaseAll();
    EXPECT_EQ(Renderer().CreateDevice(), -1);
    // Releases whatever the failed creation had already made before the second try.
    Renderer().ReleaseAll();
    fs::current_path(Folder());
    ASSERT_EQ(Renderer().CreateDevice(), 1);
    MakeTextures();
}

}  // namespace
