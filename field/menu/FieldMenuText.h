// Text runs of the field menu's screens: system words, and numbers formatted into a fixed
// count of ASCII cells; and the icons drawn beside them.
#pragma once
#include <cstdint>

#include "field/windows/SpriteDraw.h"
#include "state/CharacterRecord.h"
#include "state/DataTables.h"

namespace fieldmenu {

// Entries that cannot be chosen or paid for, and entries with none left.
inline constexpr uint32_t kGrey = 0xFF9F9F9F;
inline constexpr uint32_t kClearWhite = 0x00FFFFFF;

// System word n as glyph text; a word outside the table draws nothing.
void DrawSystemWord(const DataTables& d, int word, int x, int y, uint32_t colour = kOpaqueWhite);
// `count` ASCII cells of one value formatted with `format`.
void DrawNumber(const char* format, int32_t value, int count, int x, int y,
                uint32_t colour = kOpaqueWhite);
// 16 ASCII cells of a value and its maximum ("HP   %5d/%5d").
void DrawPair(const char* format, int32_t value, int32_t maximum, int x, int y);

// A member's level, EXP and EXP to the next level from y, then HP, EN and MP from y + 80.
void DrawMemberValues(const CharacterRecord& c, int x, int y);
// The eleven statistics, each row's label (system words 45..55) at labelX and its value at
// valueX, 20 pixels apart from y.
void DrawStatistics(const DataTables& d, const CharacterRecord& c, int labelX, int valueX, int y);
// An item's icon, 16 x 16.
void DrawItemIcon(const ItemRecord& item, int x, int y, uint32_t colour);
// An icon 32 x 32 for each of the six statuses the member has (Down has none), 28 apart.
void DrawStatusIcons(const CharacterRecord& c, int x, int y);

}  // namespace fieldmenu
