// PNG pictures: any bytes decoded into the 512x512 staging bitmap, then turned into the
// texels the 16-bit texture maker uploads.
#include <zlib.h>

#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/CLoadTex.h"
#include "engine/render/TexturePixels.h"

namespace {

constexpr size_t kSignatureBytes = 8;

uint32_t Be32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// Gives every whole chunk its right checksum again, so that mutations reach the decoder
// and the loader's checks of what it reports instead of stopping at the chunk check.
void FixChunkChecksums(uint8_t* data, size_t size) {
    size_t at = kSignatureBytes;
    while (at + 12 <= size) {
        const uint32_t length = Be32(data + at);
        if (length > size - at - 12) break;
        const uint32_t crc = static_cast<uint32_t>(crc32(0, data + at + 4, length + 4));
        uint8_t* out = data + at + 8 + length;
        for (int i = 0; i < 4; ++i) out[i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int) {
    return MutateAndRepair(data, size, maxSize, FixChunkChecksums);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string path = ServeScratchFile(data, size, ".png");
    platform::DibSection dib;
    if (CLoadTex().DecodePng(path, dib) && texture_pixels::IsBitmap(&dib)) {
        std::vector<uint16_t> texels;
        texture_pixels::Bgra5551FromIndexed(dib, texels);
    }
    return 0;
}
