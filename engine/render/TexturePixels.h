// The pixel rules of the texture makers: bitmaps (rows bottom-up) to texels (rows top
// first). Index 0 and black are transparent.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/Dib.h"

namespace texture_pixels {

inline constexpr int kIndexedSize = 512;  // indexed bitmaps always give a 512x512 square

// True for a bitmap whose pixels are all there.
bool IsBitmap(const platform::DibSection* bitmap);
// 8-bit indices through the colour table: R, G, B, A bytes.
void RgbaFromIndexed(const platform::DibSection& bitmap, std::vector<uint8_t>& out);
// 8-bit indices to B5G5R5A1 (blue in the low bits, alpha the top bit).
void Bgra5551FromIndexed(const platform::DibSection& bitmap, std::vector<uint16_t>& out);
// 32-bit pixels (bytes 0, 1, 2 as red, green, blue) of a width x height texture.
void RgbaFromBitmap32(const platform::DibSection& bitmap, int width, int height,
                      std::vector<uint8_t>& out);
// 16-bit pixels of a width x height texture: alpha set on every value but zero.
void Bgra5551FromBitmap16(const platform::DibSection& bitmap, int width, int height,
                          std::vector<uint16_t>& out);

}  // namespace texture_pixels
