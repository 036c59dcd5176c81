/*
 * Maps item ids and sheet numbers to pose kinds and cells by arithmetic on the item table, keeping
 * no state; WeaponCellsOf builds on WeaponCategoryOf, which guards the table index.
 */
#include "battle/stage/BattleStageKinds.h"

#include "state/ItemRecord.h"
#include "state/SharedRecords.h"

WeaponPoseCategory WeaponPoseCategoryOf(int32_t w) {
    // Category 35 is left out of both ranges and falls through to Swung.
    if ((w >= 32 && w <= 34) || (w >= 36 && w <= 39)) return WeaponPoseCategory::FixedAngle;
    if (w >= 48 && w <= 68) return WeaponPoseCategory::Animated;
    return WeaponPoseCategory::Swung;
}

int32_t QuadrantU(int32_t q) { return q == 1 || q == 3 ? 256 : 0; }
int32_t QuadrantV(int32_t q) { return q == 2 || q == 3 ? 256 : 0; }

int32_t WeaponCategoryOf(const ItemRecord* items, int32_t weaponId) {
    if (weaponId < 0 || weaponId >= kItemCount) return 0;
    return items[weaponId].weaponCategory;
}

WeaponCells WeaponCellsOf(const ItemRecord* items, int32_t weaponId) {
    const bool known = weaponId > 0 && weaponId < kItemCount;
    const int32_t w = WeaponCategoryOf(items, weaponId);
    WeaponCells c{};
    // Eight categories to a row, three rows to a quarter: category 37 gives column 5, r = 4, so
    // quarter 1, row 1.
    c.weaponColumn = w % 8;
    const int32_t r = w / 8;
    if (r < 3 && w < 48) {
        c.weaponQuadrant = 0, c.weaponRow = r;
    } else if (w > 47) {
        c.weaponQuadrant = 2, c.weaponRow = r - 6;
    } else {
        c.weaponQuadrant = 1, c.weaponRow = r - 3;
    }
    if (!known) {
        c.hitQuadrant = 2;  // bare hands: cell (0, 0) of the bottom-left quarter
        return c;
    }
    // Two icons to a row: iconCategory 7 gives column 1, h = 3, so quarter 1, row 0.
    const int32_t i = items[weaponId].iconCategory;
    c.hitColumn = i % 2;
    const int32_t h = i / 2;
    if (h >= 3 && h <= 5) {
        c.hitQuadrant = 1, c.hitRow = h - 3;
    } else if (h < 3) {
        c.hitQuadrant = 0, c.hitRow = h;
    } else {
        c.hitQuadrant = 2, c.hitRow = h - 6;
    }
    return c;
}
