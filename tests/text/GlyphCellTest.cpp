/*
 * Checks the mapping from a character to its texture page and cell from two sides. The first test
 * compares GlyphCellFromChar with fixed positions at the edges of the supported ranges and just
 * outside them. The second fills the repertoire table and requires that each character's index
 * leads back to the same entry and page, so that drawing and lookup cannot drift apart.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/GlyphCell.h"
#include "engine/render/TextureSlot.h"
#include "state/DataTables.h"

namespace {

struct CellCase {
    char16_t character;
    int slot;
    int srcX;
    int srcY;
};

TEST(GlyphCellFromChar, PlacesCharactersOfEveryRangeAndSendsOthersToTheSpace) {
    // Cells are 25 pixels square, 20 to a row. 'A' is 33 places after the space, so it sits in
    // column 13 of row 1, at (325, 25). Unsupported characters share the space's cell, slot 424 at
    // (0, 0).
    const CellCase cases[] = {
        {u'A', 424, 325, 25},          {u'\u0020', 424, 0, 0},     {u'\u007F', 424, 375, 100},
        {u'\u2160', 424, 400, 100},    {u'\u25A0', 424, 200, 150}, {u'\u3000', 424, 100, 275},
        {u'\u31FF', 425, 375, 100},    {u'\u4E00', 425, 400, 100}, {u'\u9FFF', 477, 175, 350},
        {u'\uFF5E', 477, 50, 475},     {u'\uFFEF', 478, 175, 150}, {u'\u00E9', 424, 0, 0},
        {u'\u001F', 424, 0, 0},        {u'\u2180', 424, 0, 0},     {u'\uFFF0', 424, 0, 0},
        {char16_t{0xD800}, 424, 0, 0},
    };
    for (const CellCase& c : cases) {
        // The fields start at -1, which is no valid result, so one left unwritten fails the
        // comparison.
        GlyphCell cell{c.character, -1, -1, -1};
        EXPECT_EQ(GlyphCellFromChar(nullptr, &cell), 1);
        EXPECT_EQ(cell.textureSlot, c.slot) << std::hex << int(c.character);
        EXPECT_EQ(cell.srcX, c.srcX) << std::hex << int(c.character);
        EXPECT_EQ(cell.srcY, c.srcY) << std::hex << int(c.character);
    }
}

// The pages are rendered from the repertoire and read through GlyphCellFromChar: both
// must agree on every character, and the pages past 54 stay empty.
TEST(CharacterRepertoire, HoldsEachCharacterAtItsCellAndZerosAfter) {
    auto tables = std::make_unique<DataTables>();
    // Filled with a visible character first, so the zeros checked at the end must have been
    // written by FillCharacterRepertoire.
    std::fill(std::begin(tables->characterRepertoire), std::end(tables->characterRepertoire), u'?');
    FillCharacterRepertoire(tables->characterRepertoire, kRepertoireCapacity);
    for (int n = 0; n < kRepertoireCharacterCount; ++n) {
        const char16_t c = tables->characterRepertoire[n];
        ASSERT_EQ(RepertoireIndex(c), n) << std::hex << int(c);
        GlyphCell cell{c, 0, 0, 0};
        GlyphCellFromChar(&cell);
        ASSERT_EQ(cell.textureSlot, TextureSlot::GlyphPages + n / kGlyphsPerPage);
        ASSERT_LT(cell.textureSlot, TextureSlot::GlyphPages + 55);
    }
    for (int n = kRepertoireCharacterCount; n < kRepertoireCapacity; ++n) {
        ASSERT_EQ(tables->characterRepertoire[n], u'\0') << n;
    }
}

}  // namespace
