// The pieces of the route's walking shared by its files: the four directions and the cells
// a step enters.
#pragma once
#include <array>
#include <vector>

#include "state/MapSceneEntity.h"

namespace route {

inline constexpr int kTile = 48;

struct Dir {
    int dx, dy, key;
};
// Up, down, left, right, with their virtual keys.
inline constexpr std::array<Dir, 4> kDirs = {{{0, -1, 0x26}, {0, 1, 0x28}, {-1, 0, 0x25}, {1, 0, 0x27}}};

struct Cell {
    int x, y;
};

inline bool IsOneOf(int i, const std::vector<int>& objects) {
    for (int o : objects) {
        if (o == i) return true;
    }
    return false;
}

// The cells a straight step enters: the player stands on two cells side by side.
inline std::array<Cell, 2> Entered(int x, int y, const Dir& d) {
    return {{{x + d.dx, y + d.dy}, {x + d.dx + 1, y + d.dy}}};
}

// An object's cells: two wide, a third column and a second row while between tiles.
inline bool Covers(const FieldObject& o, const Cell& c) {
    const int x = o.worldX / kTile, y = o.worldY / kTile;
    const int right = x + (o.worldX % kTile != 0 ? 2 : 1);
    const int bottom = y + (o.worldY % kTile != 0 ? 1 : 0);
    return c.x >= x && c.x <= right && c.y >= y && c.y <= bottom;
}

}  // namespace route
