/*
 * Maps item and magic records to the left edge of their icon cell, in steps of 16 pixels. Items go
 * straight from kind to a pixel position, and two kinds look further at the icon category. Magic
 * goes first to a column number, through the element for attack magic, and is turned into pixels
 * at the end. The functions keep no state, and every unlisted value ends in a fallback cell.
 */
#include "field/windows/ListIcons.h"

namespace {

constexpr int32_t kAttackMagic = 13;

bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

int32_t WeaponIconX(int32_t category) {
    switch (category) {
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
            return 80;
        case 8:
        case 9:
            return 96;
        case 10:
        case 11:
            return 112;
        case 12:
        case 13:
            return 128;
        case 14:
        case 15:
            return 144;
        // Categories 0, 1 and 4 land here too, on the same cell as an unlisted item kind.
        default:
            return 48;
    }
}

// The column n of an attack magic's icon by its element; -1 when it has none.
int32_t AttackMagicColumn(int32_t element) {
    if (Within(element, 14, 20)) return 2;  // a status
    switch (element) {
        case 2:
            return 3;
        case 3:
            return 4;
        case 4:
            return 5;
        case 5:
            return 6;
        case 10:
            return 7;
        case 9:
            return 8;
        case 6:
            return 9;
        case 7:
            return 11;
        case 8:
            return 12;
        case 1:
            return 13;
        default:
            return -1;
    }
}

int32_t MagicColumn(const MagicRecord& m) {
    const int32_t k = m.kind;
    if (Within(k, 1, 3)) return 0;
    // Kind 13 is left out between the two ranges because its column depends on the element.
    if (Within(k, 4, 12) || Within(k, 14, 16) || k == 28 || k == 29) return 1;
    if (Within(k, 17, 19) || k == 30 || k == 31) return 2;
    if (k == kAttackMagic) return AttackMagicColumn(m.element);
    if (Within(k, 20, 27) || k == 32) return 10;
    return -1;
}

}  // namespace

int32_t ItemIconSourceX(const ItemRecord& item) {
    const int32_t k = item.kind;
    if (Within(k, 2, 13) || k == 19 || k == 20) return 64;
    switch (k) {
        case 1:
            return 240;
        case 14:
            return WeaponIconX(item.iconCategory);
        case 15:
            return item.iconCategory == 1 ? 160 : item.iconCategory == 2 ? 176 : 48;
        case 16:
            return 192;
        case 17:
            return 208;
        case 18:
            return 224;
        default:
            return 48;
    }
}

// The + 1 turns "no column" (-1) into x 0; attack magic of element 2 has column 3 and so x 64.
int32_t MagicIconSourceX(const MagicRecord& magic) { return 16 * (MagicColumn(magic) + 1); }
