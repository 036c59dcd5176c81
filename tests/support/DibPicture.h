// Test pictures of 16-bit text bitmaps: the texels the 16-bit texture maker makes of them
// (black transparent), widened to RGBA rows top first, and PNG files to look at.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/TexturePixels.h"
#include "platform/Dib.h"
#include "platform/GpuContext.h"

namespace test_support {

inline uint16_t DibPixel(platform::DibSection& dib, int x, int y) {
    return reinterpret_cast<const uint16_t*>(dib.RowFromTop(y))[x];
}

inline std::vector<uint8_t> RgbaOf16BitDib(const platform::DibSection& dib) {
    std::vector<uint16_t> texels;
    texture_pixels::Bgra5551FromBitmap16(dib, dib.width, dib.height, texels);
    std::vector<uint8_t> rgba(texels.size() * 4);
    for (size_t i = 0; i < texels.size(); ++i) {
        const uint16_t v = texels[i];
        const int channels[3] = {(v >> 10) & 31, (v >> 5) & 31, v & 31};
        for (int c = 0; c < 3; ++c)
            rgba[4 * i + c] = static_cast<uint8_t>(channels[c] << 3 | channels[c] >> 2);
        rgba[4 * i + 3] = (v & 0x8000) ? 255 : 0;
    }
    return rgba;
}

// Writes the picture into TAVIN_PICTURE_DIR when it is set (to look at it); true otherwise.
inline bool KeepPicture(const std::string& name, const std::vector<uint8_t>& rgba, int width,
                        int height) {
    const char* folder = std::getenv("TAVIN_PICTURE_DIR");
    if (folder == nullptr) return true;
    return platform::WriteRgbaPng(std::string(folder) + "/" + name, rgba, width, height);
}

}  // namespace test_support
