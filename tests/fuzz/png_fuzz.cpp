// PNG pictures: any bytes decoded into the 512x512 staging bitmap, then turned into the
// texels the 16-bit texture maker uploads.
#include <vector>

#include "FuzzSupport.h"
#include "engine/render/CLoadTex.h"
#include "engine/render/TexturePixels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::u16string path = WriteScratchFile(data, size, ".png");
    platform::DibSection dib;
    if (CLoadTex().DecodePng(path, dib) && texture_pixels::IsBitmap(&dib)) {
        std::vector<uint16_t> texels;
        texture_pixels::Bgra5551FromIndexed(dib, texels);
    }
    return 0;
}
