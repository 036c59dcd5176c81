// Where a character sits on the glyph pages, and the character repertoire they hold.
#pragma once
#include <cstdint>

// The glyph pages (texture slots TextureSlot::GlyphPages..): 400 characters each in
// 20 x 20 cells of 25 x 25.
inline constexpr int kGlyphPageCount = 96;
inline constexpr int kGlyphsPerPage = 400;
inline constexpr int kGlyphColumns = 20;
inline constexpr int kGlyphCellSize = 25;
inline constexpr int kRepertoireCharacterCount = 21728;

struct GlyphCell {
    uint16_t character;  // in
    int srcX;            // out: the cell's left on its page
    int srcY;            // out: the cell's top
    int textureSlot;     // out: the page's texture slot
};

// Fills the cell of cell->character; a character outside the repertoire gets the cell of
// the space (slot 424, (0, 0)). Returns 1.
int GlyphCellFromChar(GlyphCell* cell);
// The same for callers that pass their own object along (it is not used).
inline int GlyphCellFromChar(const void* /*owner*/, GlyphCell* cell) {
    return GlyphCellFromChar(cell);
}

// The repertoire index of a character, or -1 when it has no glyph cell.
int RepertoireIndex(char16_t character);

// Zeroes the repertoire (`length` units) and lays the glyph-page characters in it end
// to end, in page order.
void FillCharacterRepertoire(char16_t* repertoire, int length);
