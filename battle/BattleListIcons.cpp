/*
 * Maps item and magic records to their icon cells through fixed cases, reading nothing but the
 * record. Items give a source x in pixels and fall back to 48, so an unknown kind still has a
 * cell; magics give an index and fall back to -1.
 */
#include "battle/BattleListIcons.h"

namespace {

// Reached for item kind 14 alone. Categories without a case, such as 1 and 4, get 48, the same
// cell as an unknown item kind.
int WeaponIconX(int32_t category) {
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
        default:
            return 48;
    }
}

// Kind 13's icon follows its element: the statuses share one, each element has its own.
int ElementIconIndex(int32_t element) {
    // In kAttributeMasks, codes 14..20 are the single statuses, Poison to Down; the combined ones
    // from 21 up reach the default and show no icon.
    if (element >= 14 && element <= 20) return 2;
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

}  // namespace

int ItemIconSourceX(const ItemRecord& item) {
    const int32_t kind = item.kind;
    if ((kind >= 2 && kind <= 13) || kind == 19 || kind == 20) return 64;
    switch (kind) {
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
        case 1:
            return 240;
        default:
            return 48;
    }
}

int MagicIconIndex(const MagicRecord& magic) {
    const int32_t kind = magic.kind;
    if (kind >= 1 && kind <= 3) return 0;
    if ((kind >= 4 && kind <= 12) || (kind >= 14 && kind <= 16) || kind == 28 || kind == 29) {
        return 1;
    }
    if ((kind >= 17 && kind <= 19) || kind == 30 || kind == 31) return 2;
    // Kind 13 is in none of the ranges around it: element 2 gives index 3, so source x 64.
    if (kind == 13) return ElementIconIndex(magic.element);
    if ((kind >= 20 && kind <= 27) || kind == 32) return 10;
    return -1;
}
