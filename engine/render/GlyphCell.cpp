/*
 * Numbers the characters of several code ranges without gaps and turns that number into a page
 * slot and a cell corner. The lookup and the repertoire fill walk one table, so both agree on the
 * order.
 */
#include "engine/render/GlyphCell.h"

#include <algorithm>

#include "engine/render/TextureSlot.h"

namespace {

// The repertoire's ranges in page order; a character's index is its code minus the
// range's offset.
struct RepertoireRange {
    char16_t first;
    char16_t last;
    int offset;
};
// Each offset is the range's first code minus the characters before it: 96 precede U+2160, so
// 0x2160 - 96 = 0x2100.
constexpr RepertoireRange kRanges[] = {
    {u'\u0020', u'\u007F', 0x20},   {u'\u2160', u'\u217F', 0x2100}, {u'\u25A0', u'\u25FF', 0x2520},
    {u'\u3000', u'\u30FF', 0x2F20}, {u'\u31F0', u'\u31FF', 0x3010}, {u'\u4E00', u'\u9FFF', 0x4C10},
    {u'\uFF00', u'\uFFEF', 0xAB10},
};

}  // namespace

int RepertoireIndex(char16_t character) {
    for (const RepertoireRange& range : kRanges) {
        if (character >= range.first && character <= range.last) return character - range.offset;
    }
    return -1;
}

int GlyphCellFromChar(GlyphCell* cell) {
    // U+4E00 has index 496: page 1, cell 96, so slot 425 at (400, 100).
    const int n = std::max(0, RepertoireIndex(static_cast<char16_t>(cell->character)));
    const int onPage = n % kGlyphsPerPage;
    cell->textureSlot = TextureSlot::GlyphPages + n / kGlyphsPerPage;
    cell->srcX = (onPage % kGlyphColumns) * kGlyphCellSize;
    cell->srcY = (onPage / kGlyphColumns) * kGlyphCellSize;
    return 1;
}

void FillCharacterRepertoire(char16_t* repertoire, int length) {
    std::fill(repertoire, repertoire + length, u'\0');
    int n = 0;
    for (const RepertoireRange& range : kRanges) {
        for (int c = range.first; c <= range.last && n < length; ++c) {
            repertoire[n++] = static_cast<char16_t>(c);
        }
    }
}
