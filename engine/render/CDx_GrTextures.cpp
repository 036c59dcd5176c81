// CDx_Gr: the texture slots and the four texture makers that fill them from bitmaps.
#include <vector>

#include "engine/render/CDx_Gr.h"
#include "engine/render/TexturePixels.h"

using platform::DibSection;
using platform::GpuTextureFormat;
namespace tp = texture_pixels;

namespace {

// The largest texture a maker is asked for (a 512x512 page is the largest in use).
constexpr int kMaxTextureSize = 4096;

bool IsSize(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxTextureSize && height <= kMaxTextureSize;
}

}  // namespace

bool CDx_Gr::HasTexture(int slot) const {
    return slot >= 0 && slot < TextureSlot::Count && textures_[slot] != 0;
}

uint32_t CDx_Gr::SlotSerial(int slot) const {
    return slot >= 0 && slot < TextureSlot::Count ? slotSerial_[slot] : 0;
}

void CDx_Gr::ReleaseTexture(int slot) {
    if (slot < 0 || slot >= TextureSlot::Count) return;
    device_.ReleaseTexture(textures_[slot]);
    textures_[slot] = 0;
    slotSerial_[slot] = 0;
}

// Creates the texture and puts it in the slot. What the slot held before is not
// released: the caller releases a slot it reuses.
int CDx_Gr::StoreTexture(int slot, GpuTextureFormat format, int width, int height,
                         const void* pixels) {
    if (slot < 0 || slot >= TextureSlot::Count) return 0;
    const platform::GpuTexture texture = device_.CreateTexture(format, width, height, pixels);
    if (texture == 0) return 0;
    textures_[slot] = texture;
    slotSerial_[slot] = ++nextSerial_;
    return 1;
}

int CDx_Gr::CreateTextureRgbaFromIndexed(int slot, const DibSection* bitmap) {
    if (!tp::IsBitmap(bitmap)) return 0;
    std::vector<uint8_t> pixels;
    tp::RgbaFromIndexed(*bitmap, pixels);
    return StoreTexture(slot, GpuTextureFormat::Rgba8, tp::kIndexedSize, tp::kIndexedSize,
                        pixels.data());
}

int CDx_Gr::CreateTexture5551FromIndexed(int slot, const DibSection* bitmap) {
    if (!tp::IsBitmap(bitmap)) return 0;
    std::vector<uint16_t> pixels;
    tp::Bgra5551FromIndexed(*bitmap, pixels);
    return StoreTexture(slot, GpuTextureFormat::Bgra5551, tp::kIndexedSize, tp::kIndexedSize,
                        pixels.data());
}

int CDx_Gr::CreateTextureRgbaFromBitmap32(int slot, const DibSection* bitmap, int width,
                                          int height) {
    if (!tp::IsBitmap(bitmap) || !IsSize(width, height)) return 0;
    std::vector<uint8_t> pixels;
    tp::RgbaFromBitmap32(*bitmap, width, height, pixels);
    const int made = StoreTexture(slot, GpuTextureFormat::Rgba8, width, height, pixels.data());
    return made != 0 ? GrResult::NotImplemented : 0;  // success is reported as E_NOTIMPL
}

int CDx_Gr::CreateTexture5551FromBitmap16(int slot, const DibSection* bitmap, int width,
                                          int height) {
    if (!tp::IsBitmap(bitmap) || !IsSize(width, height)) return 0;
    std::vector<uint16_t> pixels;
    tp::Bgra5551FromBitmap16(*bitmap, width, height, pixels);
    return StoreTexture(slot, GpuTextureFormat::Bgra5551, width, height, pixels.data());
}
