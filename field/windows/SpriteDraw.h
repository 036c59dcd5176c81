// Unscaled quads and text runs as the menus and the title draw them.
#pragma once
#include <cstdint>

inline constexpr uint32_t kOpaqueWhite = 0xFFFFFFFF;

// One quad from a texture slot: destination rectangle, source rectangle, colour; scale 1,
// BlendMode Normal.
void DrawQuad(int slot, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
              uint32_t colour = kOpaqueWhite);

// `count` characters from the plain ASCII page, 16 x 32 cells advancing 10 pixels.
void DrawAsciiText(const char* text, int count, int x, int y, uint32_t colour = kOpaqueWhite);
// `length` characters from their glyph cells, 25 x 25 advancing 20 pixels.
void DrawGlyphText(const char16_t* text, int length, int x, int y, uint32_t colour = kOpaqueWhite);
