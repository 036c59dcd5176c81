// The stage's drawing classes: monster cell sizes, sheet quarters and weapon pose kinds, and
// the weapon and hit-overlay cells a weapon item selects on its sheets.
#pragma once
#include <cstdint>

struct ItemRecord;

// The cell a formation slot's monster is drawn from.
enum class MonsterSizeClass : int32_t {
    Small = 0,  // 64 x 80
    Wide = 1,   // 128 x 80
    Tall = 2,   // 64 x 160
    Large = 3,  // 128 x 160
};

// The 256 x 256 quarter of a 512 x 512 sheet.
enum class SheetQuadrant : int32_t { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

// How a weapon is held while its bearer acts.
enum class WeaponPoseCategory : int32_t { FixedAngle = 0, Animated = 1, Swung = 2 };

WeaponPoseCategory WeaponPoseCategoryOf(int32_t weaponCategory);

// The source origin a quarter adds on a 512 x 512 sheet.
int32_t QuadrantU(int32_t quadrant);
int32_t QuadrantV(int32_t quadrant);

struct WeaponCells {
    int32_t weaponQuadrant, weaponColumn, weaponRow;
    int32_t hitQuadrant, hitColumn, hitRow;
};

// The cells of weapon item `weaponId`; an id outside the item table counts as bare hands.
WeaponCells WeaponCellsOf(const ItemRecord* items, int32_t weaponId);
// The weapon category of item `weaponId`, 0 for an id outside the table.
int32_t WeaponCategoryOf(const ItemRecord* items, int32_t weaponId);
