/*
 * Converts stored bitmap rows into texel arrays, from palette indices or direct colour, as four
 * bytes or one 16-bit value per texel. Each converter resizes the caller's vector, then walks the
 * output from the top and asks SourceRow for the matching stored row. Texels the bitmap does not
 * reach get a fallback value instead of a read. The converters assume that the bits fill stride
 * times height bytes, which is what IsBitmap tests.
 */
#include "engine/render/TexturePixels.h"

using platform::DibSection;

namespace texture_pixels {
namespace {

// Equals 0x7C1F, the 16-bit counterpart of the bytes 255, 0, 255, 0 written by the RGBA
// converters.
constexpr uint16_t kTransparent5551 = (31 << 10) | 31;  // magenta, alpha 0

// The bytes of output row y (rows are read bottom-up), or null past the bitmap's rows.
const uint8_t* SourceRow(const DibSection& bitmap, int y) {
    // For a height of 100, output row 0 reads stored row 99, and output row 100 gives -1, hence
    // null.
    const int row = bitmap.height - 1 - y;
    if (row < 0 || row >= bitmap.height) return nullptr;
    return bitmap.bits.data() + static_cast<size_t>(row) * static_cast<size_t>(bitmap.Stride());
}

// The palette index at x; a texel outside the bitmap is index 0 (transparent).
int IndexAt(const DibSection& bitmap, const uint8_t* row, int x) {
    if (row == nullptr || x >= bitmap.Stride()) return 0;
    return row[x];
}

}  // namespace

// The sign tests come first because a negative height cast to size_t would turn into a huge
// number.
bool IsBitmap(const DibSection* bitmap) {
    return bitmap != nullptr && bitmap->width > 0 && bitmap->height > 0 &&
           bitmap->bits.size() >=
               static_cast<size_t>(bitmap->Stride()) * static_cast<size_t>(bitmap->height);
}

void RgbaFromIndexed(const DibSection& bitmap, std::vector<uint8_t>& out) {
    // The output size ignores the bitmap's own: a 256 x 256 bitmap fills the top-left quarter and
    // the rest becomes transparent.
    out.assign(static_cast<size_t>(kIndexedSize) * kIndexedSize * 4, 0);
    for (int y = 0; y < kIndexedSize; ++y) {
        const uint8_t* row = SourceRow(bitmap, y);
        uint8_t* p = &out[static_cast<size_t>(y) * kIndexedSize * 4];
        for (int x = 0; x < kIndexedSize; ++x, p += 4) {
            const int index = IndexAt(bitmap, row, x);
            // Entry 0 of the colour table is never looked up, so its colour has no effect.
            if (index == 0) {
                p[0] = 255, p[1] = 0, p[2] = 255, p[3] = 0;
            } else {
                const platform::RgbQuad& c = bitmap.colourTable[index];
                p[0] = c.red, p[1] = c.green, p[2] = c.blue, p[3] = 255;
            }
        }
    }
}

void Bgra5551FromIndexed(const DibSection& bitmap, std::vector<uint16_t>& out) {
    out.assign(static_cast<size_t>(kIndexedSize) * kIndexedSize, 0);
    for (int y = 0; y < kIndexedSize; ++y) {
        const uint8_t* row = SourceRow(bitmap, y);
        uint16_t* p = &out[static_cast<size_t>(y) * kIndexedSize];
        for (int x = 0; x < kIndexedSize; ++x) {
            const int index = IndexAt(bitmap, row, x);
            if (index == 0) {
                p[x] = kTransparent5551;
            } else {
                const platform::RgbQuad& c = bitmap.colourTable[index];
                // Each channel keeps its top five bits: red 200, green 100, blue 50 become 25, 12,
                // 6 and pack to 0xE586.
                p[x] = static_cast<uint16_t>(0x8000 | ((c.red >> 3) << 10) | ((c.green >> 3) << 5) |
                                             (c.blue >> 3));
            }
        }
    }
}

void RgbaFromBitmap32(const DibSection& bitmap, int width, int height, std::vector<uint8_t>& out) {
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = SourceRow(bitmap, y);
        uint8_t* p = &out[static_cast<size_t>(y) * static_cast<size_t>(width) * 4];
        for (int x = 0; x < width; ++x, p += 4) {
            // The whole four-byte pixel must fit in the row: with a stride of 40, x = 9 is read
            // and x = 10 is outside.
            const bool inside = row != nullptr && (x + 1) * 4 <= bitmap.Stride();
            const uint8_t* s = inside ? row + static_cast<size_t>(x) * 4 : nullptr;
            // The fourth source byte is neither tested nor copied; alpha depends on the three
            // colour bytes alone.
            if (s == nullptr || (s[0] == 0 && s[1] == 0 && s[2] == 0)) {
                p[0] = 255, p[1] = 0, p[2] = 255, p[3] = 0;
            } else {
                p[0] = s[0], p[1] = s[1], p[2] = s[2], p[3] = 255;
            }
        }
    }
}

void Bgra5551FromBitmap16(const DibSection& bitmap, int width, int height,
                          std::vector<uint16_t>& out) {
    out.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = SourceRow(bitmap, y);
        uint16_t* p = &out[static_cast<size_t>(y) * static_cast<size_t>(width)];
        for (int x = 0; x < width; ++x) {
            const bool inside = row != nullptr && (x + 1) * 2 <= bitmap.Stride();
            // The low byte comes first: bytes 0x1F, 0x7C read as 0x7C1F. Outside texels are 0
            // here, not magenta.
            const uint16_t value =
                inside ? static_cast<uint16_t>(row[2 * x] | (row[2 * x + 1] << 8)) : 0;
            // Values without colour bits pass unchanged, so 0x8000 stays 0x8000, while 0x0001
            // becomes 0x8001.
            p[x] = (value & 0x7FFF) == 0 ? value : static_cast<uint16_t>(value | 0x8000);
        }
    }
}

}  // namespace texture_pixels
