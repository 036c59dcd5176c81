// The PNG loader: palette depths, refused kinds with their messages, damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/CLoadTex.h"
#include "engine/render/TexturePixels.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "tests/render/PngFixture.h"

namespace fs = std::filesystem;

namespace {

// Checks the PNG loader on files written during the test itself, with pixel functions whose values
// can be worked out by hand. Each test works in a fresh folder of its own, and a sink set for its
// duration catches the message boxes, text and title in step. Where pixels matter the tests go
// through DecodePng; where a refusal matters they go through LoadPng and compare the boxes it
// caused.
class LoadTex : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs going on side by side out of each other's
        // folder.
        folder = fs::temp_directory_path() /
                 ("tavin_loadtex_" + std::to_string(platform::CurrentProcessIds().processId) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The sink holds the fixture's own pointer, so TearDown must take it away before the
        // fixture is gone. The texts are copied, as a view need not outlive the call.
        platform::SetMessageBoxSink([this](std::u16string_view text, std::u16string_view title) {
            boxes.emplace_back(text);
            titles.emplace_back(title);
        });
    }
    void TearDown() override {
        platform::SetMessageBoxSink(nullptr);
        fs::remove_all(folder);
    }
    std::u16string GamePath(const std::string& name) const {
        return platform::GamePathFromHost((folder / name).string());
    }
    // Decodes the file; the texels the 16-bit maker would make of it.
    bool Texels(const std::string& name, std::vector<uint16_t>& texels) {
        platform::DibSection dib;
        CLoadTex loader;
        if (!loader.DecodePng(GamePath(name), dib)) return false;
        texture_pixels::Bgra5551FromIndexed(dib, texels);
        return true;
    }

    fs::path folder;
    std::vector<std::u16string> boxes;
    std::vector<std::u16string> titles;
};

TEST_F(LoadTex, EveryPaletteDepthGivesTheSameTexture) {
    // Blocks 3 wide and 5 high: on the top row x = 0 gives index 0 and x = 3 gives 1, and both fit
    // even one bit.
    auto twoColours = [](int x, int y) { return ((x / 3) ^ (y / 5)) & 1; };
    std::vector<uint16_t> reference;
    ASSERT_TRUE(
        WriteTestPng(folder / "p8.png", 512, 512, PNG_COLOR_TYPE_PALETTE, 8, 2, twoColours));
    ASSERT_TRUE(Texels("p8.png", reference));
    for (int depth : {1, 2, 4}) {
        const std::string name = "p" + std::to_string(depth) + ".png";
        ASSERT_TRUE(
            WriteTestPng(folder / name, 512, 512, PNG_COLOR_TYPE_PALETTE, depth, 2, twoColours));
        std::vector<uint16_t> texels;
        ASSERT_TRUE(Texels(name, texels)) << depth;
        EXPECT_EQ(texels, reference) << "depth " << depth;
    }
    // Index 0 transparent, index 1 its palette colour (31, 247, 5) in 5 bits, opaque.
    EXPECT_EQ(reference[0], 0x7C1F);
    // Each channel loses its low three bits: 31 becomes 3, 247 becomes 30 and 5 becomes 0, which
    // with the top bit makes 0x8FC0.
    EXPECT_EQ(reference[3], 0x8000 | (3 << 10) | (30 << 5) | 0);

    // The index grows by 1 to the right and by 3 downwards, so pixels swapped within a byte would
    // show. It needs four bits, so depths 1 and 2 are left out.
    auto sixteen = [](int x, int y) { return (x + 3 * y) & 15; };
    ASSERT_TRUE(WriteTestPng(folder / "q4.png", 512, 512, PNG_COLOR_TYPE_PALETTE, 4, 16, sixteen));
    ASSERT_TRUE(WriteTestPng(folder / "q8.png", 512, 512, PNG_COLOR_TYPE_PALETTE, 8, 16, sixteen));
    ASSERT_TRUE(
        WriteTestPng(folder / "q8i.png", 512, 512, PNG_COLOR_TYPE_PALETTE, 8, 16, sixteen, true));
    std::vector<uint16_t> interlaced;
    ASSERT_TRUE(Texels("q8i.png", interlaced));
    std::vector<uint16_t> four;
    std::vector<uint16_t> eight;
    ASSERT_TRUE(Texels("q4.png", four));
    ASSERT_TRUE(Texels("q8.png", eight));
    EXPECT_EQ(four, eight);
    EXPECT_EQ(interlaced, eight);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LoadTex, RefusedFilesGiveTheirMessageAndNoTexture) {
    auto grey = [](int x, int) { return x & 255; };
    WriteTestPng(folder / "grey.png", 64, 64, PNG_COLOR_TYPE_GRAY, 8, 0, grey);
    WriteTestPng(folder / "greyalpha.png", 64, 64, PNG_COLOR_TYPE_GRAY_ALPHA, 8, 0, grey);
    WriteTestPng(folder / "rgba.png", 64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, 0, grey);
    WriteTestPng(folder / "rgb16.png", 64, 64, PNG_COLOR_TYPE_RGB, 16, 0, grey);
    // One column too many: 512 is accepted in the palette test, so the width limit is pinned
    // exactly.
    WriteTestPng(folder / "wide.png", 513, 16, PNG_COLOR_TYPE_PALETTE, 8, 4, grey);
    WriteTestPng(folder / "tall.png", 16, 1024, PNG_COLOR_TYPE_PALETTE, 8, 4, grey);
    WriteTestPng(folder / "whole.png", 512, 512, PNG_COLOR_TYPE_PALETTE, 8, 4,
                 [](int x, int y) { return (x * 7 + y * 13) & 3; });
    // Cut in the middle of the image data, and bytes that are no PNG at all.
    const auto size = fs::file_size(folder / "whole.png");
    fs::copy_file(folder / "whole.png", folder / "truncated.png");
    fs::resize_file(folder / "truncated.png", size / 2);
    std::ofstream(folder / "garbage.png", std::ios::binary) << "not a picture at all";
    fs::copy_file(folder / "whole.png", folder / "noend.png");
    // The end chunk is 12 bytes: length, type and checksum of 4 each, and no data. The picture's
    // own data is whole here, yet the file must still be refused.
    fs::resize_file(folder / "noend.png", size - 12);  // without its end chunk

    const struct {
        const char* name;
        std::u16string reason;
    } cases[] = {
        {"missing.png", u"ファイルが見つかりません"},
        {"grey.png", u"このパレットタイプには対応していません"},
        {"greyalpha.png", u"このパレットタイプには対応していません"},
        {"rgba.png", u"このパレットタイプには対応していません"},
        {"rgb16.png", u"色数が多すぎます"},
        {"wide.png", u"画像が大きすぎます"},
        {"tall.png", u"画像が大きすぎます"},
        {"truncated.png", u"PNGファイルが壊れています"},
        {"garbage.png", u"PNGファイルが壊れています"},
        {"noend.png", u"PNGファイルが壊れています"},
    };
    for (const auto& c : cases) {
        boxes.clear();
        titles.clear();
        // A new loader for each case, so that no failure remembered from an earlier one can hold
        // back a box.
        CLoadTex loader;
        EXPECT_FALSE(loader.LoadPng(10, GamePath(c.name))) << c.name;
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(boxes[0], GamePath(c.name) + u" " + c.reason) << c.name;
        EXPECT_EQ(titles[0], u"Message");
    }
}

TEST_F(LoadTex, RgbAndSmallPicturesAreAccepted) {
    WriteTestPng(folder / "rgb.png", 32, 32, PNG_COLOR_TYPE_RGB, 8, 0,
                 [](int x, int) { return x; });
    // Index 2 stands only in the bottom right corner, so finding it at row 39, column 99 of the
    // 512-wide bitmap shows that the picture was neither stretched nor turned over.
    WriteTestPng(folder / "small.png", 100, 40, PNG_COLOR_TYPE_PALETTE, 8, 4,
                 [](int x, int y) { return (x == 99 && y == 39) ? 2 : 0; });
    platform::DibSection dib;
    CLoadTex loader;
    EXPECT_TRUE(loader.DecodePng(GamePath("rgb.png"), dib));
    EXPECT_EQ(dib.bitsPerPixel, 24);
    // dib still holds the 24-bit picture, which the second decode must replace.
    EXPECT_TRUE(loader.DecodePng(GamePath("small.png"), dib));
    EXPECT_EQ(dib.width, 512);
    EXPECT_EQ(dib.RowFromTop(39)[99], 2);  // placed at the top left
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LoadTex, APictureThatKeepsFailingShowsItsBoxOnce) {
    CLoadTex loader;
    const std::u16string path = GamePath("late.png");
    EXPECT_FALSE(loader.LoadPng(10, path));
    EXPECT_FALSE(loader.LoadPng(10, path));
    EXPECT_EQ(boxes.size(), 1u);
    // Once it has loaded, a later failure is shown again.
    WriteTestPng(folder / "late.png", 8, 8, PNG_COLOR_TYPE_PALETTE, 8, 2,
                 [](int, int) { return 1; });
    EXPECT_TRUE(loader.LoadPng(10, path));
    fs::remove(folder / "late.png");
    EXPECT_FALSE(loader.LoadPng(10, path));
    // One box from the first two failures and one from the last; the load between them adds none.
    EXPECT_EQ(boxes.size(), 2u);
}

}  // namespace
