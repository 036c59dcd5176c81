// The text bitmaps the font view turns into textures, drawn as the game's GDI calls
// drew them: black background, each character in its own 25 x 25 rectangle.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Dib.h"
#include "platform/FontRenderer.h"

struct GlyphFontSpec {
    int height;  // GDI cell height
    int width;   // GDI average character width
    std::u16string_view faceName;
    platform::FontSmoothing smoothing;
};

namespace glyph_painter {

inline constexpr int kPageSize = 512;   // glyph and ASCII pages
inline constexpr int kGlyphSize = 128;  // one message glyph
inline constexpr char16_t kAsciiFirst = 0x21;
inline constexpr char16_t kAsciiLast = 0x7F;
inline constexpr int kAsciiCellWidth = 16;
inline constexpr int kAsciiCellHeight = 32;
inline constexpr uint32_t kTextColour = platform::MakeColorRef(255, 255, 255);
inline constexpr uint32_t kOutlineColour = platform::MakeColorRef(5, 5, 255);

// A 512 x 512 page of `characters` (400 of them, row by row in 20 columns); null draws
// a blank page.
void PaintGlyphPage(platform::DibSection& dib, int bitDepth, const char16_t* characters,
                    const GlyphFontSpec& font);
// The ASCII page: kind 1 plain white, kind 2 white with a blue outline.
void PaintAsciiPage(platform::DibSection& dib, int bitDepth, int kind, const GlyphFontSpec& font);
// One character in the top-left cell of a 128 x 128 bitmap.
void PaintGlyph(platform::DibSection& dib, int bitDepth, char16_t character,
                const GlyphFontSpec& font);

}  // namespace glyph_painter
