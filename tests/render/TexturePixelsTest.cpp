// The texture makers' pixel rules: index 0 and black transparent, 5-bit reduction, the
// alpha bit of 16-bit pixels, rows bottom-up, and bitmaps smaller than the texture.
#include <gtest/gtest.h>

#include "engine/render/TexturePixels.h"

namespace tp = texture_pixels;

namespace {

platform::DibSection Indexed(int width, int height) {
    platform::DibSection dib;
    dib.Allocate(width, height, 8);
    dib.colourTable[0] = {10, 20, 30, 0};
    dib.colourTable[5] = {0x0F, 0x88, 0xFF, 0};  // blue, green, red
    return dib;
}

TEST(TexturePixels, IndexedIndexZeroIsTransparentOthersOpaque) {
    platform::DibSection dib = Indexed(512, 512);
    dib.RowFromTop(0)[1] = 5;    // top row
    dib.RowFromTop(511)[2] = 5;  // bottom row
    std::vector<uint8_t> rgba;
    tp::RgbaFromIndexed(dib, rgba);
    const uint8_t* top = &rgba[1 * 4];
    EXPECT_EQ(top[0], 0xFF);
    EXPECT_EQ(top[1], 0x88);
    EXPECT_EQ(top[2], 0x0F);
    EXPECT_EQ(top[3], 255);
    EXPECT_EQ(rgba[(511 * 512 + 2) * 4 + 3], 255);
    const uint8_t* zero = &rgba[0];
    EXPECT_EQ(zero[0], 255);  // magenta, alpha 0, whatever the table says for index 0
    EXPECT_EQ(zero[1], 0);
    EXPECT_EQ(zero[2], 255);
    EXPECT_EQ(zero[3], 0);

    std::vector<uint16_t> packed;
    tp::Bgra5551FromIndexed(dib, packed);
    EXPECT_EQ(packed[0], 0x7C1F);
    EXPECT_EQ(packed[1], 0x8000 | (0x1F << 10) | (0x11 << 5) | 0x01);
    EXPECT_EQ(packed[511 * 512 + 2], packed[1]);
}

TEST(TexturePixels, IndexedBitmapOtherThan512) {
    // A larger bitmap gives its top-left 512x512; a smaller one is transparent outside.
    platform::DibSection big = Indexed(600, 600);
    big.RowFromTop(0)[0] = 5;
    big.RowFromTop(511)[511] = 5;
    std::vector<uint16_t> packed;
    tp::Bgra5551FromIndexed(big, packed);
    EXPECT_NE(packed[0] & 0x8000, 0);
    EXPECT_NE(packed[511 * 512 + 511] & 0x8000, 0);

    platform::DibSection small = Indexed(100, 50);
    small.RowFromTop(49)[99] = 5;
    tp::Bgra5551FromIndexed(small, packed);
    EXPECT_NE(packed[49 * 512 + 99] & 0x8000, 0);
    EXPECT_EQ(packed[50 * 512 + 99], 0x7C1F);
    EXPECT_EQ(packed[49 * 512 + 100], 0x7C1F);
}

TEST(TexturePixels, Bitmap32BlackIsTransparent) {
    platform::DibSection dib;
    dib.Allocate(3, 2, 32);
    uint8_t* top = dib.RowFromTop(0);
    top[4] = 1, top[5] = 2, top[6] = 3;  // pixel 1: bytes 0, 1, 2 as red, green, blue
    top[8 + 3] = 99;                     // pixel 2: only byte 3 set: still transparent
    std::vector<uint8_t> rgba;
    tp::RgbaFromBitmap32(dib, 3, 2, rgba);
    EXPECT_EQ(rgba[3], 0);
    EXPECT_EQ(rgba[4], 1);
    EXPECT_EQ(rgba[5], 2);
    EXPECT_EQ(rgba[6], 3);
    EXPECT_EQ(rgba[7], 255);
    EXPECT_EQ(rgba[8], 255);
    EXPECT_EQ(rgba[11], 0);
}

TEST(TexturePixels, Bitmap16ZeroStaysTransparent) {
    platform::DibSection dib;
    dib.Allocate(4, 1, 16);
    const uint16_t values[4] = {0x0000, 0x8000, 0x0001, 0x7FFF};
    for (int x = 0; x < 4; ++x) {
        dib.RowFromTop(0)[2 * x] = static_cast<uint8_t>(values[x] & 0xFF);
        dib.RowFromTop(0)[2 * x + 1] = static_cast<uint8_t>(values[x] >> 8);
    }
    std::vector<uint16_t> packed;
    tp::Bgra5551FromBitmap16(dib, 4, 1, packed);
    EXPECT_EQ(packed[0], 0x0000);
    EXPECT_EQ(packed[1], 0x8000);  // low 15 bits 0: copied unchanged
    EXPECT_EQ(packed[2], 0x8001);
    EXPECT_EQ(packed[3], 0xFFFF);
}

}  // namespace
