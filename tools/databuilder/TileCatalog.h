// The sample data's tile catalogue: which 16x16 cell of which map tile sheet shows what.
// A cell value is (row << 8) | column of the sheet; the map layouts and the sheet
// pictures both take their values from here.
#pragma once
#include <cstdint>

namespace tiles {

constexpr uint16_t Cell(int row, int column) { return static_cast<uint16_t>((row << 8) | column); }

// Sheet 0 (texture slot 160): ground, drawn opaque on planes 0 and 4.
namespace ground {
constexpr uint16_t kGrass = Cell(0, 1);  // value 0 means "no tile", so column 0 of row 0 is unused
constexpr uint16_t kGrassDark = Cell(0, 2);
constexpr uint16_t kPath = Cell(0, 3);
constexpr uint16_t kSand = Cell(0, 4);
constexpr uint16_t kDirt = Cell(0, 5);
constexpr uint16_t kFlowers = Cell(0, 6);
constexpr uint16_t kWoodFloor = Cell(1, 0);
constexpr uint16_t kStoneFloor = Cell(1, 1);
constexpr uint16_t kCarpet = Cell(1, 2);
constexpr uint16_t kCaveFloor = Cell(1, 3);
constexpr uint16_t kBridge = Cell(1, 4);
constexpr uint16_t kStairs = Cell(1, 5);
constexpr uint16_t kStoneWall = Cell(2, 0);
constexpr uint16_t kWoodWall = Cell(2, 1);
constexpr uint16_t kCaveWall = Cell(2, 2);
constexpr uint16_t kBrickWall = Cell(2, 3);
constexpr uint16_t kCounter = Cell(2, 4);
constexpr uint16_t kRoofRed = Cell(3, 0);
constexpr uint16_t kRoofBlue = Cell(3, 1);
constexpr uint16_t kRoofGreen = Cell(3, 5);
constexpr uint16_t kRoofBrown = Cell(3, 6);
constexpr uint16_t kRoofEdge = Cell(3, 2);
constexpr uint16_t kDoorway = Cell(3, 3);
constexpr uint16_t kWindowWall = Cell(3, 4);
constexpr uint16_t kBlack = Cell(4, 0);  // outside a building's rooms
}  // namespace ground

// Sheet 1 (slot 161): animated ground on planes 1 and 5. Each tile's four frames are
// the four neighbouring columns starting at the value (rows 0..7 change every 12
// frames, rows 8 and below every 3).
namespace animated {
constexpr uint16_t kWater = Cell(0, 4);  // value 0 would be no tile: columns 0..3 unused
constexpr uint16_t kWaterShore = Cell(0, 8);
constexpr uint16_t kLava = Cell(1, 0);
constexpr uint16_t kTorch = Cell(8, 0);
// A fountain two tiles wide and two high, one tile for each quarter.
constexpr uint16_t kFountain = Cell(8, 4);
constexpr uint16_t kFountainTopRight = Cell(8, 8);
constexpr uint16_t kFountainBottomLeft = Cell(8, 12);
constexpr uint16_t kFountainBottomRight = Cell(9, 0);
}  // namespace animated

// Sheet 2 (slot 162): things on the ground, opaque, planes 3 and 7 (transparent around).
namespace props {
constexpr uint16_t kTreeTrunk = Cell(0, 8);  // not (0, 0): value 0 is no tile
constexpr uint16_t kBush = Cell(0, 1);
constexpr uint16_t kRock = Cell(0, 2);
constexpr uint16_t kSign = Cell(0, 3);
constexpr uint16_t kPot = Cell(0, 4);
constexpr uint16_t kBarrel = Cell(0, 5);
constexpr uint16_t kBed = Cell(0, 6);
constexpr uint16_t kTable = Cell(0, 7);
constexpr uint16_t kShelf = Cell(1, 0);
constexpr uint16_t kFence = Cell(1, 1);
constexpr uint16_t kWell = Cell(1, 2);
constexpr uint16_t kCrate = Cell(1, 3);
constexpr uint16_t kStalagmite = Cell(1, 4);
// Shop signs hung on a wall: the inn, arms and armour, tools and remedies.
constexpr uint16_t kSignInn = Cell(1, 5);
constexpr uint16_t kSignArms = Cell(1, 6);
constexpr uint16_t kSignTools = Cell(1, 7);
}  // namespace props

// Sheet 3 (slot 163): half-transparent ground overlays, planes 2, 6, 8 and 9.
namespace overlays {
constexpr uint16_t kShadow = Cell(0, 3);  // not (0, 0): value 0 is no tile
constexpr uint16_t kPuddle = Cell(0, 1);
constexpr uint16_t kMist = Cell(0, 2);
}  // namespace overlays

// Sheet 4 (slot 164): drawn over the field objects, plane 10.
namespace upper {
constexpr uint16_t kTreeTop = Cell(0, 3);  // not (0, 0): value 0 is no tile
constexpr uint16_t kRoofOverhang = Cell(0, 1);
constexpr uint16_t kArchTop = Cell(0, 2);
// Each roof colour has its own overhang.
constexpr uint16_t kRoofOverhangBlue = Cell(0, 4);
constexpr uint16_t kRoofOverhangGreen = Cell(0, 5);
constexpr uint16_t kRoofOverhangBrown = Cell(0, 6);
}  // namespace upper

// Sheets 5..7 (slots 165..167) are drawn over the objects too (planes 11..16); the
// sample maps leave them empty but the sheets exist.

}  // namespace tiles
