// A bitmap shaped like a GDI DIB section: rows stored bottom-up, each row padded to a
// multiple of 4 bytes, with a colour table for 8-bit and smaller depths. Decoded PNG
// pictures and rendered text are staged in one before they become textures.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct RgbQuad {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
};

struct DibSection {
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitsPerPixel = 0;
    RgbQuad colourTable[256] = {};
    std::vector<uint8_t> bits;  // Stride() * height bytes, row 0 is the bottom row

    int32_t Stride() const { return ((bitsPerPixel * width + 31) / 32) * 4; }
    // Sizes and zeroes the pixels. False for a size that is not positive.
    bool Allocate(int32_t w, int32_t h, uint16_t bpp) {
        if (w <= 0 || h <= 0 || bpp == 0) return false;
        width = w;
        height = h;
        bitsPerPixel = bpp;
        bits.assign(static_cast<size_t>(Stride()) * static_cast<size_t>(h), 0);
        return true;
    }
    // The bytes of picture row y counted from the top.
    uint8_t* RowFromTop(int32_t y) {
        return bits.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(Stride());
    }
};

}  // namespace platform
