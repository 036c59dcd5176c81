/*
 * Draws the field menu's words, numbers and icons at positions the caller gives, reading the
 * records without changing them. Words are taken from the data tables with their stored lengths,
 * while values are formatted into a local buffer and drawn as a fixed count of cells. The member
 * and statistics blocks are built from these smaller calls.
 */
#include "field/menu/FieldMenuText.h"

#include <cstdio>

#include "engine/render/TextureSlot.h"
#include "field/windows/ListIcons.h"

namespace fieldmenu {

namespace {

constexpr int kStatusIconCount = 6;  // Poison .. Silence; Down has no icon
constexpr int kFirstStatWord = 45;
constexpr int kStatCount = 11;

}  // namespace

void DrawSystemWord(const DataTables& d, int word, int x, int y, uint32_t colour) {
    if (word < 0 || word >= kSystemWordSlots) return;
    DrawGlyphText(d.systemWords[word], d.systemWordLengths[word], x, y, colour);
}

// The count is passed on whatever the text's real length, so format has to fill it: "Level   %8d"
// gives 8 + 8 = 16 characters.
void DrawNumber(const char* format, int32_t value, int count, int x, int y, uint32_t colour) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    DrawAsciiText(text, count, x, y, colour);
}

void DrawPair(const char* format, int32_t value, int32_t maximum, int x, int y) {
    char text[48];
    std::snprintf(text, sizeof text, format, value, maximum);
    DrawAsciiText(text, 16, x, y);
}

void DrawMemberValues(const CharacterRecord& c, int x, int y) {
    DrawNumber("Level   %8d", c.level, 16, x, y);
    DrawNumber("Exp %12d", c.exp, 16, x, y + 20);
    DrawNumber("ExpNext %8d", c.expToNext, 16, x, y + 40);
    DrawPair("HP   %5d/%5d", c.hp, c.maxHp, x, y + 80);
    DrawPair("EN   %5d/%5d", c.en, c.maxEn, x, y + 100);
    DrawPair("MP   %5d/%5d", c.mp, c.maxMp, x, y + 120);
}

void DrawStatistics(const DataTables& d, const CharacterRecord& c, int labelX, int valueX, int y) {
    // The order must follow the system words, as row j pairs stats[j] with word 45 + j: attack, at
    // 4, takes word 49.
    const int32_t stats[kStatCount] = {c.growth[0],    c.growth[1],    c.growth[2],   c.growth[3],
                                       c.attack,       c.defence,      c.hitRate,     c.evasion,
                                       c.magicHitRate, c.magicEvasion, c.criticalRate};
    for (int j = 0; j < kStatCount; ++j) {
        DrawSystemWord(d, kFirstStatWord + j, labelX, y + 20 * j);
        // Growth, attack and defence are plain numbers and the last five rates are percentages;
        // both formats fill 8 cells.
        DrawNumber(j < 6 ? "%8d" : "%7d%%", stats[j], 8, valueX, y + 20 * j);
    }
}

void DrawItemIcon(const ItemRecord& item, int x, int y, uint32_t colour) {
    DrawQuad(TextureSlot::UiCells, x, y, 16, 16, ItemIconSourceX(item), kItemIconRowY, 16, 16,
             colour);
}

void DrawStatusIcons(const CharacterRecord& c, int x, int y) {
    for (int k = 0; k < kStatusIconCount; ++k) {
        // A status the member lacks leaves a gap, since the place depends on k: status 2 is drawn
        // at x + 56 from source column 128.
        if (c.status[k] == 0) continue;
        DrawQuad(TextureSlot::UiCells, x + 28 * k, y, 32, 32, 96 + 16 * k, 0, 16, 16);
    }
}

}  // namespace fieldmenu
