// Route::NextDirection: a shortest way over the map's collision plane and its objects to a
// tile from which one of the objects is touched.
#include <deque>

#include "field/events/EventTables.h"
#include "playthrough/Route.h"
#include "playthrough/RouteParts.h"

using namespace route;

namespace {

// Index of a plane in mapCells, where planes of width times height cells lie end to end: on a 20
// by 15 map this one starts at cell 17 * 300 = 5100.
constexpr int kCollisionPlane = 17;

}  // namespace

// Breadth-first search from the player's tile, returning the kDirs index of the first step. It
// returns -1 both on arrival and when there is no way. Only arrival sets atGoal, and a failed
// search leaves it as it was, so the caller clears it first.
int Route::NextDirection(const std::vector<int>& objects, int& pressAtGoal, bool& atGoal) {
    MapSceneEntity& s = scene();
    const PlayState& p = s.playState;
    const int w = p.mapWidth, h = p.mapHeight;
    if (p.mapCells == nullptr || w <= 0 || h <= 0) return -1;
    const size_t plane = static_cast<size_t>(w) * h;
    // Cells that stop the player: the collision plane's 1 and every solid object's cells;
    // places kept off: other triggers' tiles (and beside a push trigger), which would fire.
    std::vector<uint8_t> solid(plane, 0), avoid(plane, 0);
    for (size_t k = 0; k < plane; ++k) solid[k] = p.mapCells[kCollisionPlane * plane + k] == 1;
    const auto mark = [&](std::vector<uint8_t>& grid, int x, int y) {
        if (x >= 0 && y >= 0 && x < w && y < h) grid[static_cast<size_t>(y) * w + x] = 1;
    };
    for (int i = 1; i < kFieldObjectCount; ++i) {
        const FieldObject& o = s.fieldObjects[i];
        const int kind = events::PhaseInForce(s, i).triggerKind;
        const int x = o.worldX / kTile, y = o.worldY / kTile;
        if (kind <= 0) {
            // The same rectangle as Covers: worldX 100 gives x 2 with 4 left over, so columns 2 to
            // 4, while 96 gives only 2 and 3. A target of this kind is solid too, and is touched
            // from beside it.
            const int right = x + (o.worldX % kTile != 0 ? 2 : 1);
            const int bottom = y + (o.worldY % kTile != 0 ? 1 : 0);
            for (int cy = y; cy <= bottom; ++cy) {
                for (int cx = x; cx <= right; ++cx) mark(solid, cx, cy);
            }
        } else if (kind <= 5 && !IsOneOf(i, objects) && o.absent == 0) {
            mark(avoid, x, y);
            if (kind > 1) {
                for (const Dir& d : kDirs) mark(avoid, x + d.dx, y + d.dy);
            }
        }
    }
    const auto blocks = [&](const Cell& c) {
        // A step onto the last column passes the range test on nx, but its second cell is at w, so
        // it is refused here.
        if (c.x < 0 || c.y < 0 || c.x >= w || c.y >= h) return true;
        return solid[static_cast<size_t>(c.y) * w + c.x] != 0;
    };
    const auto forbidden = [&](int x, int y) { return avoid[static_cast<size_t>(y) * w + x] != 0; };
    // Whether standing on (x, y) touches one of the objects, and which key to press there.
    const auto touches = [&](int object, int x, int y, int& press) {
        const FieldObject& target = s.fieldObjects[object];
        const int kind = events::PhaseInForce(s, object).triggerKind;
        const int ox = target.worldX / kTile, oy = target.worldY / kTile;
        // An index into kDirs, not a virtual key; it stays -1 for kind 1, which needs no press.
        press = -1;
        switch (kind) {
            case 1:
                return x == ox && y == oy;
            case 2:
                press = 0;
                return x == ox && y == oy + 1;
            case 3:
                press = 1;
                return x == ox && y == oy - 1;
            case 4:
                press = 2;
                return x == ox + 1 && y == oy;
            case 5:
                press = 3;
                return x == ox - 1 && y == oy;
            default:
                // With the object on cells (5, 5) and (6, 5), a player at (4, 6) touches it by
                // pressing up, since his right half enters (5, 5).
                for (int d = 0; d < 4; ++d) {
                    for (const Cell& c : Entered(x, y, kDirs[d])) {
                        if (Covers(target, c)) {
                            press = d;
                            return true;
                        }
                    }
                }
                return false;
        }
    };
    const auto goal = [&](int x, int y, int& press) {
        for (int object : objects) {
            if (touches(object, x, y, press)) return true;
        }
        return false;
    };
    const int sx = TileX(), sy = TileY();
    // For each tile, -2 is unvisited, -1 the start, and 0 to 3 the direction of the first step
    // that led there.
    std::vector<int> first(plane, -2);
    std::deque<Cell> queue;
    first[static_cast<size_t>(sy) * w + sx] = -1;
    queue.push_back({sx, sy});
    while (!queue.empty()) {
        const Cell c = queue.front();
        queue.pop_front();
        const int from = first[static_cast<size_t>(c.y) * w + c.x];
        // Tested as tiles leave the queue, nearest first, so the first hit ends a shortest way.
        if (goal(c.x, c.y, pressAtGoal)) {
            atGoal = from == -1;
            return from;
        }
        for (int d = 0; d < 4; ++d) {
            const int nx = c.x + kDirs[d].dx, ny = c.y + kDirs[d].dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
            if (first[static_cast<size_t>(ny) * w + nx] != -2) continue;
            const std::array<Cell, 2> cells = Entered(c.x, c.y, kDirs[d]);
            // Both cells must be free, but only the left one is checked against avoid, as triggers
            // compare their tile with the player's left cell.
            if (blocks(cells[0]) || blocks(cells[1]) || forbidden(nx, ny)) continue;
            // Later tiles inherit the first step: right and then up still stores 3.
            first[static_cast<size_t>(ny) * w + nx] = from == -1 ? d : from;
            queue.push_back({nx, ny});
        }
    }
    return -1;
}

