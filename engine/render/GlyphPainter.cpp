/*
 * Draws white text into square bitmaps: a grid page of supplied characters, an ASCII page placed
 * by character code, or a single character. Each painter makes a local font renderer and hands it
 * to Begin with the caller's bitmap; only when Begin succeeds are characters drawn, at rectangles
 * built by Cell. The painters return nothing, so a failure shows only in the bitmap.
 */
#include "engine/render/GlyphPainter.h"

#include "engine/render/GlyphCell.h"

namespace glyph_painter {
namespace {

// A black bitmap and the font; a font that cannot be made leaves the bitmap black.
bool Begin(platform::DibSection& dib, int size, int bitDepth, const GlyphFontSpec& font,
           platform::FontRenderer& renderer) {
    // The bitmap is allocated before the font is made, so a font failure still leaves the caller a
    // page of the requested size.
    if (!dib.Allocate(size, size, static_cast<uint16_t>(bitDepth))) return false;
    return renderer.Create(font.height, font.width, font.faceName, font.smoothing);
}

platform::Rect Cell(int x, int y) { return {x, y, x + kGlyphCellSize, y + kGlyphCellSize}; }

}  // namespace

void PaintGlyphPage(platform::DibSection& dib, int bitDepth, const char16_t* characters,
                    const GlyphFontSpec& font) {
    platform::FontRenderer renderer;
    // Begin stands first in the test so that a null list still gets its allocated page.
    if (!Begin(dib, kPageSize, bitDepth, font, renderer) || characters == nullptr) return;
    for (int k = 0; k < kGlyphsPerPage; ++k) {
        // With 20 columns and 25-pixel cells, k = 43 is column 3, row 2, so its corner is (75,
        // 50).
        const platform::Rect cell =
            Cell(kGlyphCellSize * (k % kGlyphColumns), kGlyphCellSize * (k / kGlyphColumns));
        renderer.DrawChar(dib, characters[k], cell, kTextColour);
    }
}

void PaintAsciiPage(platform::DibSection& dib, int bitDepth, int kind, const GlyphFontSpec& font) {
    platform::FontRenderer renderer;
    if (!Begin(dib, kPageSize, bitDepth, font, renderer)) return;
    // The outline: the character drawn one pixel off on each side, under the white one.
    constexpr int kOutline[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (int c = kAsciiFirst; c <= kAsciiLast; ++c) {
        // 'A' is 65: column 1, row 4, so x = 16 and y = 128.
        const int x = kAsciiCellWidth * (c % 16);
        const int y = kAsciiCellHeight * (c / 16);
        const auto character = static_cast<char16_t>(c);
        if (kind == 2) {
            for (const auto& offset : kOutline) {
                renderer.DrawChar(dib, character, Cell(x + offset[0], y + offset[1]),
                                  kOutlineColour);
            }
        }
        renderer.DrawChar(dib, character, Cell(x, y), kTextColour);
    }
}

void PaintGlyph(platform::DibSection& dib, int bitDepth, char16_t character,
                const GlyphFontSpec& font) {
    platform::FontRenderer renderer;
    if (!Begin(dib, kGlyphSize, bitDepth, font, renderer)) return;
    renderer.DrawChar(dib, character, Cell(0, 0), kTextColour);
}

}  // namespace glyph_painter
