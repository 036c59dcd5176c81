// Test pictures of 16-bit (5-5-5) text bitmaps: the texels the 16-bit texture maker makes
// of them (0 transparent, anything else opaque), as RGBA rows top first, and a PNG of them.
#pragma once
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Dib.h"

namespace test_support {

inline uint16_t DibPixel(platform::DibSection& dib, int x, int y) {
    return reinterpret_cast<const uint16_t*>(dib.RowFromTop(y))[x];
}

inline std::vector<uint8_t> RgbaOf16BitDib(platform::DibSection& dib) {
    std::vector<uint8_t> rgba(static_cast<size_t>(dib.width) * dib.height * 4);
    for (int y = 0; y < dib.height; ++y) {
        for (int x = 0; x < dib.width; ++x) {
            const uint16_t v = DibPixel(dib, x, y) & 0x7FFF;
            uint8_t* out = &rgba[(static_cast<size_t>(y) * dib.width + x) * 4];
            const int channels[3] = {(v >> 10) & 31, (v >> 5) & 31, v & 31};
            for (int c = 0; c < 3; ++c) out[c] = static_cast<uint8_t>(channels[c] << 3 | channels[c] >> 2);
            out[3] = v != 0 ? 255 : 0;
        }
    }
    return rgba;
}

inline bool WritePng(const std::string& path, const std::vector<uint8_t>& rgba, int width,
                     int height) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_write_row(png, &rgba[static_cast<size_t>(y) * width * 4]);
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return ok;
}

}  // namespace test_support
