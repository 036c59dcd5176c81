/*
 * Checks that the camera either scrolls the map or lets the player walk on screen, and that the
 * drawn tiles agree with that choice. The first test calls UpdateCamera directly on a hand-set
 * player. The others run whole field frames: Fill marks each cell of plane 0 with its own
 * coordinates, Walk holds keys frame after frame, and CheckTiles decodes the drawn sprites and
 * compares them with the player's scroll origin and step progress. MakeMap must come before Fill,
 * because it replaces the cells.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/System.h"
#include "field/CBGVuDX.h"
#include "field/FieldFixture.h"
#include "field/FieldFrameSteps.h"

namespace {

using Camera = FieldTest;

// One bit per direction, so keys combine with |: up-left is 5.
constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;

TEST_F(Camera, ScrollOrWalkOnScreenAtTheEdges) {
    // A 60 x 40 map: hw 624, Mw 2880; hh 360, Mh 1920.
    struct Case {
        const char* name;
        int worldX, dirX, worldY, dirY;
        // The two go together per axis: scroll 1 moves the map and leaves step 0, scroll 0 moves
        // the player on screen by its speed of 3.
        int stepX, scrollX, originX;  // originX -1: unchanged
        int stepY, scrollY, originY;
    };
    // Origins are world position minus half the view: 1440 - 624 = 816 and 960 - 360 = 600. On an
    // edge tile the direction decides: at 624 a step left is walked on screen, a step right
    // scrolls. The right edge tile is 2160 = 2880 - 624 - 96, the bottom one 1488.
    const Case cases[] = {
        {"middle", 1440, 1, 960, 1, 0, 1, 816, 0, 1, 600},
        {"left end", 576, -1, 960, 0, 3, 0, -1, 0, 1, 600},
        {"left edge tile, walking left", 624, -1, 960, 0, 3, 0, 0, 0, 1, 600},
        {"left edge tile, walking right", 624, 1, 960, 0, 0, 1, 0, 0, 1, 600},
        {"right edge tile, walking right", 2160, 1, 960, 0, 3, 0, 1536, 0, 1, 600},
        {"right edge tile, walking left", 2160, -1, 960, 0, 0, 1, 1536, 0, 1, 600},
        {"right end", 2208, 1, 960, 0, 3, 0, -1, 0, 1, 600},
        {"top end", 1440, 0, 336, -1, 0, 1, 816, 3, 0, -1},
        {"top edge tile, walking up", 1440, 0, 384, -1, 0, 1, 816, 3, 0, 24},
        {"top edge tile, walking down", 1440, 0, 384, 1, 0, 1, 816, 0, 1, 24},
        {"bottom edge tile, walking down", 1440, 0, 1488, 1, 0, 1, 816, 3, 0, 1128},
        {"bottom end", 1440, 0, 1536, 1, 0, 1, 816, 3, 0, -1},
    };
    MakeMap(60, 40, 30, 20);
    for (const Case& c : cases) {
        FieldObject& p = player();
        p.worldX = c.worldX, p.dirX = c.dirX, p.worldY = c.worldY, p.dirY = c.dirY;
        p.speed = 3;
        // No case computes an origin of -1, so a value the camera left alone can be told from one
        // it wrote.
        p.scrollOriginX = p.scrollOriginY = -1;
        CBGVuDX().UpdateCamera();
        EXPECT_EQ(p.stepX, c.stepX) << c.name;
        EXPECT_EQ(p.scrollX, c.scrollX) << c.name;
        EXPECT_EQ(p.scrollOriginX, c.originX) << c.name;
        EXPECT_EQ(p.stepY, c.stepY) << c.name;
        EXPECT_EQ(p.scrollY, c.scrollY) << c.name;
        EXPECT_EQ(p.scrollOriginY, c.originY) << c.name;
    }
}

// Plane 0 holds a tile naming its own cell, so every drawn tile tells where it came from.
class WalkToCorners : public FieldTest {
protected:
    // The column goes in the low byte and the row in the high byte, both plus one, so cell (0, 0)
    // holds 257 and differs from an empty cell's 0.
    void Fill() {
        for (int y = 0; y < play().mapHeight; ++y) {
            for (int x = 0; x < play().mapWidth; ++x) Cell(0, x, y) = (y + 1) * 256 + (x + 1);
        }
    }
    // Every tile drawn is a cell of the map at its place; the player's cell is under it.
    void CheckTiles(const std::string& where) {
        const FieldObject& p = player();
        // The origin is fixed when a step starts, so the progress supplies the rest of the scroll.
        // After a step right to column 35 the origin is 1008 (column 21) and ox is 48: the tile
        // lies at -32 - 48 + 48 * 14 = 592, which is screenX 624 minus 32.
        const int ox = p.dirX * p.scrollX * p.stepProgress;
        const int oy = p.dirY * p.scrollY * p.stepProgress;
        bool playerCellDrawn = false;
        for (const DrawnSprite& s : Drawn()) {
            // Other sprites share the batch; only tile-sized ones from this slot carry the cell
            // coordinates.
            if (s.slot != 160 || s.width != 48) continue;
            const int x = s.srcX / 16 - 1;
            const int y = s.srcY / 16 - 1;
            // A failed ASSERT leaves only this helper, so callers have to ask HasFatalFailure
            // themselves.
            ASSERT_TRUE(x >= 0 && x < play().mapWidth && y >= 0 && y < play().mapHeight)
                << where << ": a cell outside the map was drawn";
            ASSERT_EQ(s.x, -32 - ox + 48 * (x - p.scrollOriginX / 48)) << where;
            ASSERT_EQ(s.y, -48 - oy + 48 * (y - p.scrollOriginY / 48)) << where;
            if (x == p.worldX / 48 && y == p.worldY / 48) {
                playerCellDrawn = true;
                // In the middle of a step the player and its cell need not line up, so the screen
                // position is compared at rest only.
                if (field::AtRest(p)) {
                    EXPECT_EQ(s.x, p.screenX - 32) << where << ": the camera lost the player";
                    EXPECT_EQ(s.y, p.screenY - 24) << where << ": the camera lost the player";
                }
            }
        }
        EXPECT_TRUE(playerCellDrawn) << where;
    }
    // Walks until a wall stops the player (or for `frames` frames).
    void Walk(int keys, int frames, const std::string& where) {
        int restX = -1, restY = -1;
        for (int i = 0; i < frames; ++i) {
            system().input.directionBits = keys;
            game().FieldFrame();
            CheckTiles(where + " frame " + std::to_string(i));
            if (HasFatalFailure()) return;
            if (!field::AtRest(player())) continue;
            // Two rests on the same spot mean that the last attempt to step was refused. A step
            // that succeeds gives a new position at its next rest.
            if (restX == player().worldX && restY == player().worldY) return;
            restX = player().worldX;
            restY = player().worldY;
        }
    }
};

TEST_F(WalkToCorners, ReadsNoCellOutsideTheMap) {
    struct Size {
        int width, height;
    };
    // Larger than the view and smaller than it on both axes.
    for (const Size& size : {Size{32, 21}, Size{12, 8}}) {
        MakeMap(size.width, size.height, size.width / 2, size.height / 2);
        Fill();
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        // A diagonal step takes 22 frames, the slowest there is, so this limit outlasts any walk
        // across the map; for 32x21 it is 1166 frames.
        const int frames = 22 * (size.width + size.height);
        // From the centre (16, 10) of the 32x21 map ten diagonal steps reach row 0 at column 6,
        // where the walk stops. The walk left is needed to reach the corner.
        Walk(kUp | kLeft, frames, name + " up-left");
        EXPECT_EQ(player().worldY / 48, 0) << name;  // blocked diagonals do not slide
        Walk(kLeft, frames, name + " left");
        EXPECT_EQ(player().worldX / 48, 0) << name;
        Walk(kRight, frames, name + " right");
        EXPECT_EQ(player().worldX / 48, size.width - 2) << name;  // two cells wide
        Walk(kDown, frames, name + " down");
        EXPECT_EQ(player().worldY / 48, size.height - 1) << name;
        Walk(kLeft, frames, name + " left");
        EXPECT_EQ(player().worldX / 48, 0) << name;
        EXPECT_EQ(player().worldY / 48, size.height - 1) << name;
        Walk(kUp | kRight, frames, name + " up-right");
        Walk(kDown | kRight, frames, name + " down-right");
        Walk(kDown | kLeft, frames, name + " down-left");
        // The failure flag lasts for the whole test, so one check after the walks is enough to
        // skip the next size.
        if (HasFatalFailure()) return;
    }
}

TEST_F(WalkToCorners, TheMapScrollsUnderAWalkingPlayer) {
    MakeMap(60, 40, 30, 20);
    Fill();
    const int screenX = player().screenX;
    // Five steps of 16 frames, 3 pixels each frame, lead from column 30 to 35.
    Walk(kRight, 16 * 5, "right");
    EXPECT_EQ(player().worldX, 48 * 35);
    EXPECT_EQ(player().screenX, screenX);
    EXPECT_EQ(player().scrollOriginX, 48 * 35 - 624 - 48);  // set at the last step's start
}

}  // namespace
