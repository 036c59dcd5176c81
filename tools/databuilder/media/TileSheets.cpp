// Map tile sheets: 16x16 cells at (16 x column, 16 x row), as the tile catalogue names them.
#include <cmath>
#include <utility>

#include "tools/databuilder/TileCatalog.h"
#include "tools/databuilder/media/Noise.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

// Top-left corner of a 16x16 cell in sheet pixels, not a column and row index. The painters add
// offsets of 0 to 15 to it, and nothing in the type keeps a larger offset from landing in the
// neighbouring cell.
struct Cell {
    int x, y;
};

// The low byte is the column and the high byte the row: 0x0102 is column 2, row 1, so the corner
// is (32, 16).
Cell At(uint16_t value) { return {16 * (value & 0xFF), 16 * (value >> 8)}; }

// A cell filled with a base colour and speckles of two shades.
void Speckled(Canvas& c, Cell k, Rgb base, int seed, float amount = 0.18f) {
    c.Fill(k.x, k.y, 16, 16, base);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The noise is keyed by sheet position, so the speckle pattern differs between cells
            // as well as between seeds. With amount 0.18, values below 0.18 turn dark and values
            // above 0.892 turn light, so dark speckles outnumber light ones.
            float n = Noise(k.x + x, k.y + y, seed);
            if (n < amount) c.Plot(k.x + x, k.y + y, Shade(base, 0.82f));
            else if (n > 1 - amount * 0.6f) c.Plot(k.x + x, k.y + y, Shade(base, 1.12f));
        }
}

// Lays seven two-blade tufts over a lightly speckled base. Tuft positions depend on the seed but
// not on the cell, so two grass cells with the same seed would carry identical tufts.
void Grass(Canvas& c, Cell k, Rgb base, int seed) {
    Speckled(c, k, base, seed, 0.12f);
    for (int i = 0; i < 7; ++i) {
        // The ranges keep both blades inside the cell: x is 1 to 14, leaving room for the blade at
        // x + 1, and y is 2 to 14, leaving room for the second pixel below and the raised blade
        // above.
        int x = k.x + static_cast<int>(Noise(i, seed, 7) * 14) + 1;
        int y = k.y + static_cast<int>(Noise(seed, i, 9) * 13) + 2;
        c.Fill(x, y, 1, 2, Shade(base, 0.7f));
        c.Fill(x + 1, y - 1, 1, 2, Shade(base, 0.75f));
    }
}

// Fills the cell with mortar, then lays bricks that leave one pixel of it showing to the right and
// below. The height of a course is 16 / rows, so rows must not be zero; 4 gives bricks 3 pixels
// high, 2 gives 7.
void Bricks(Canvas& c, Cell k, Rgb brick, Rgb mortar, int rows) {
    c.Fill(k.x, k.y, 16, 16, mortar);
    int h = 16 / rows;
    for (int r = 0; r < rows; ++r) {
        int offset = (r % 2) * 4;
        // Starting at -8 supplies the cut brick at the left of the shifted courses. In an odd row
        // the bricks cover columns 0-2, 4-10 and 12-15, so the last and first pieces form one
        // 7-pixel brick when the tile repeats. In an even row the brick at -8 ends before column 0
        // and is skipped.
        for (int bx = -8; bx < 16; bx += 8) {
            int x0 = std::max(0, bx + offset), x1 = std::min(16, bx + offset + 7);
            if (x1 > x0) c.Fill(k.x + x0, k.y + r * h, x1 - x0, h - 1, Shade(brick, 0.92f + 0.12f * Noise(bx, r, 3)));
        }
    }
}

void Planks(Canvas& c, Cell k, Rgb wood, bool vertical) {
    c.Fill(k.x, k.y, 16, 16, wood);
    for (int i = 0; i < 16; i += 4) {
        if (vertical) c.Fill(k.x + i, k.y, 1, 16, Shade(wood, 0.7f));
        else c.Fill(k.x, k.y + i, 16, 1, Shade(wood, 0.7f));
    }
    // Short grain marks, placed by noise taken from the cell's own corner so that different plank
    // cells get different grain. Offsets stop at 13, which keeps the 2-pixel mark inside the cell.
    for (int i = 0; i < 4; ++i) {
        int x = static_cast<int>(Noise(i, k.y, 5) * 14), y = static_cast<int>(Noise(k.x, i, 6) * 14);
        c.Fill(k.x + x, k.y + y + 1, 2, 1, Shade(wood, 0.85f));
    }
}

// Every house its own roof: the inn red, the market hall blue, the item shop green, the
// elder's house thatched.
constexpr Rgb kRoofRedTile{190, 60, 50}, kRoofBlueTile{60, 90, 170}, kRoofGreenTile{60, 140, 80},
    kRoofBrownTile{170, 130, 70};

// Draws four courses of 4 rows each, with the joints shifted by 2 pixels on odd courses. The
// highlight goes last and covers the top pixel of each joint, so the joints show only on the two
// middle rows of a course.
void Roof(Canvas& c, Cell k, Rgb tile) {
    c.Fill(k.x, k.y, 16, 16, tile);
    for (int r = 0; r < 4; ++r) {
        c.Fill(k.x, k.y + r * 4 + 3, 16, 1, Shade(tile, 0.65f));
        for (int x = (r % 2) * 2; x < 16; x += 4) c.Fill(k.x + x, k.y + r * 4, 1, 3, Shade(tile, 0.8f));
        c.Fill(k.x, k.y + r * 4, 16, 1, Shade(tile, 1.15f));
    }
}

// Paints one animation frame: three pairs of wave dashes that move 2 pixels right per frame. The
// long dashes start at columns 0, 5 and 10 in frame 0 and at 2, 7 and 12 in frame 1.
void Water(Canvas& c, Cell k, int frame, bool shore) {
    c.Fill(k.x, k.y, 16, 16, {50, 110, 200});
    for (int i = 0; i < 3; ++i) {
        int y = k.y + 3 + i * 5;
        int x = k.x + (i * 5 + frame * 2) % 16;
        c.Fill(x, y, 5, 1, {140, 190, 240});
        // x already includes k.x, which is a multiple of 16, so the remainder is again a column
        // within the cell. For x = k.x + 5 the short dash starts at column 14.
        c.Fill((x + 9) % 16 + k.x, y + 2, 3, 1, {90, 150, 225});
    }
    // The sand must follow the waves, because it covers the uppermost dash on row 3. The foam
    // below it is two pixels deep at every fourth column: 0, 4, 8, 12 in frame 0, then 3, 7, 11,
    // 15, which repeats smoothly after four frames.
    if (shore) {
        c.Fill(k.x, k.y, 16, 4, {220, 200, 140});
        for (int x = 0; x < 16; ++x)
            c.Fill(k.x + x, k.y + 4, 1, 1 + ((x + frame) % 4 == 0), {235, 245, 255});
    }
}

void Lava(Canvas& c, Cell k, int frame) {
    c.Fill(k.x, k.y, 16, 16, {200, 60, 20});
    for (int i = 0; i < 5; ++i) {
        // The noise does not depend on the frame, so each blob keeps its column and only sinks 4
        // pixels per frame, wrapping back to the top after row 13.
        int x = k.x + static_cast<int>(Noise(i, 1, 3) * 13), y = k.y + (static_cast<int>(Noise(i, 2, 3) * 16) + frame * 4) % 14;
        c.Ellipse(x + 1.5f, y + 1.5f, 2, 1.5f, {255, 180, 40});
    }
}

void Torch(Canvas& c, Cell k, int frame) {
    c.Fill(k.x, k.y, 16, 16, {110, 110, 120});  // the wall behind
    Bricks(c, k, {120, 120, 130}, {80, 80, 90}, 4);
    c.Fill(k.x + 7, k.y + 8, 2, 7, {100, 60, 30});
    // The flame leans left on even frames and right on odd ones. It is one pixel wider in frame 2
    // and taller on odd frames, so frames 1 and 3 are the same picture while 0 and 2 differ.
    float flicker = (frame % 2) ? 1.0f : -1.0f;
    c.Ellipse(k.x + 8 + flicker * 0.5f, k.y + 6, 3.0f + (frame == 2), 4.0f + (frame % 2), {250, 140, 30});
    c.Ellipse(k.x + 8, k.y + 7, 1.5f, 2.5f, {255, 240, 120});
}

// The fountain, two tiles by two: a round stone basin whose front wall stands on the
// lower tiles, a column and a bowl in the middle, water falling from the bowl.
void Fountain(Canvas& c, Cell k, int frame, int quarterX, int quarterY) {
    // The whole 32x32 fountain is drawn on a scratch canvas for each call and one quarter is
    // copied out. Its shapes cross the tile borders, while its quarters are separate cells on the
    // sheet.
    Canvas f(32, 32);
    f.Fill(0, 0, 32, 32, {150, 150, 160});
    f.Ellipse(16, 19, 15, 11, {105, 105, 115});  // the front wall
    f.Ellipse(16, 15, 15, 10, {190, 190, 200});  // the rim
    f.Ellipse(16, 15, 12, 7.5f, {60, 120, 210});
    f.Ellipse(13, 13, 4, 1.5f, {120, 180, 240});
    f.Fill(14, 5, 4, 11, {175, 175, 185});
    f.Ellipse(16, 6, 6, 2.5f, {200, 200, 210});
    for (int i = 0; i < 4; ++i) {
        // Each of the four drops falls 2 pixels per frame and wraps: in frame 0 they start at rows
        // 6, 8, 10 and 12, and in frame 1 at 8, 10, 12 and 6.
        int drop = (frame + i) % 4;
        f.Fill(10 + i * 4, 6 + 2 * drop, 1, 2, {220, 240, 255});
    }
    // Copied by colour rather than by index, since an index read from the scratch canvas refers to
    // that canvas's own palette.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) c.Plot(k.x + x, k.y + y, f.Colour(f.Get(16 * quarterX + x, 16 * quarterY + y)));
}

void PaintGround(Canvas& c) {
    using namespace tiles::ground;
    Grass(c, At(kGrass), {90, 170, 70}, 1);
    Grass(c, At(kGrassDark), {60, 130, 55}, 2);
    Speckled(c, At(kPath), {200, 170, 120}, 3);
    Speckled(c, At(kSand), {230, 210, 150}, 4, 0.1f);
    Speckled(c, At(kDirt), {140, 100, 60}, 5);
    Grass(c, At(kFlowers), {90, 170, 70}, 6);
    // Four blossoms in a 2 by 2 pattern, over grass of the same base colour as the plain tile:
    // pink in the left column, yellow in the right, each with a white centre pixel.
    for (int i = 0; i < 4; ++i) {
        Cell k = At(kFlowers);
        Rgb petal = i % 2 ? Rgb{250, 240, 90} : Rgb{240, 110, 150};
        c.Disc(k.x + 3.5f + (i % 2) * 8, k.y + 3.5f + (i / 2) * 8, 1.6f, petal);
        c.Plot(k.x + 3 + (i % 2) * 8, k.y + 3 + (i / 2) * 8, {255, 255, 255});
    }
    Planks(c, At(kWoodFloor), {170, 120, 70}, false);
    Bricks(c, At(kStoneFloor), {170, 170, 175}, {120, 120, 130}, 2);
    Cell carpet = At(kCarpet);
    c.Fill(carpet.x, carpet.y, 16, 16, {170, 40, 50});
    c.Frame(carpet.x + 1, carpet.y + 1, 14, 14, {230, 190, 70});
    c.Fill(carpet.x + 6, carpet.y + 6, 4, 4, {230, 190, 70});
    Speckled(c, At(kCaveFloor), {110, 95, 85}, 7, 0.25f);
    Cell bridge = At(kBridge);
    Planks(c, bridge, {160, 110, 60}, true);
    // The rails run over the finished planks; Planks fills the whole cell and would erase them if
    // called later.
    c.Fill(bridge.x, bridge.y, 16, 1, {90, 60, 30});
    c.Fill(bridge.x, bridge.y + 15, 16, 1, {90, 60, 30});
    Cell stairs = At(kStairs);
    for (int i = 0; i < 4; ++i) {
        // Each lower step is darker, with factors 1.0, 0.88, 0.76 and 0.64, and ends in a dark
        // line on its last row.
        c.Fill(stairs.x, stairs.y + i * 4, 16, 4, Shade({160, 160, 165}, 1.0f - 0.12f * i));
        c.Fill(stairs.x, stairs.y + i * 4 + 3, 16, 1, {80, 80, 90});
    }
    Bricks(c, At(kStoneWall), {140, 140, 150}, {90, 90, 100}, 4);
    Planks(c, At(kWoodWall), {140, 95, 55}, true);
    Speckled(c, At(kCaveWall), {80, 65, 60}, 8, 0.3f);
    Cell cave = At(kCaveWall);
    c.Fill(cave.x, cave.y + 13, 16, 3, {55, 45, 40});
    Bricks(c, At(kBrickWall), {170, 80, 60}, {120, 110, 100}, 4);
    // A counter reads as a solid block: its top, then its panelled front in shade.
    Cell counter = At(kCounter);
    c.Fill(counter.x, counter.y, 16, 7, {205, 155, 95});
    c.Fill(counter.x, counter.y, 16, 1, {235, 190, 130});
    c.Fill(counter.x, counter.y + 7, 16, 1, {90, 55, 30});
    c.Fill(counter.x, counter.y + 8, 16, 7, {120, 75, 40});
    c.Fill(counter.x + 1, counter.y + 9, 6, 5, {140, 90, 50});
    c.Fill(counter.x + 9, counter.y + 9, 6, 5, {140, 90, 50});
    c.Fill(counter.x, counter.y + 15, 16, 1, {60, 35, 20});
    Roof(c, At(kRoofRed), kRoofRedTile);
    Roof(c, At(kRoofBlue), kRoofBlueTile);
    Roof(c, At(kRoofGreen), kRoofGreenTile);
    Roof(c, At(kRoofBrown), kRoofBrownTile);
    Cell edge = At(kRoofEdge);
    Roof(c, edge, {190, 60, 50});
    c.Fill(edge.x, edge.y + 12, 16, 4, {110, 40, 35});
    Cell doorway = At(kDoorway);
    // Open at both sides, so that two doorway tiles make one wide opening under a lintel.
    c.Fill(doorway.x, doorway.y, 16, 16, {40, 30, 25});
    c.Fill(doorway.x, doorway.y, 16, 2, {100, 70, 40});
    Cell window = At(kWindowWall);
    // The same planks and colour as the plain wooden wall, so the window sits in it without a
    // visible change of material.
    Planks(c, window, {140, 95, 55}, true);
    c.Fill(window.x + 3, window.y + 3, 10, 8, {90, 60, 35});
    c.Fill(window.x + 4, window.y + 4, 8, 6, {150, 200, 240});
    c.Fill(window.x + 7, window.y + 4, 2, 6, {90, 60, 35});
    Cell black = At(kBlack);
    // Painted almost black instead of being left alone, because untouched pixels keep index 0, the
    // transparent colour.
    c.Fill(black.x, black.y, 16, 16, {8, 8, 12});
}

void PaintAnimated(Canvas& c) {
    using namespace tiles::animated;
    // A catalogue value names frame 0 of an animated tile; frames 1 to 3 take the next three
    // columns of the same row, so those columns must stay free for it.
    for (int f = 0; f < 4; ++f) {
        Cell w = At(kWater), s = At(kWaterShore), l = At(kLava), t = At(kTorch);
        Water(c, {w.x + 16 * f, w.y}, f, false);
        Water(c, {s.x + 16 * f, s.y}, f, true);
        Lava(c, {l.x + 16 * f, l.y}, f);
        Torch(c, {t.x + 16 * f, t.y}, f);
        // The order must match q % 2 and q / 2 below: top left, top right, bottom left, bottom
        // right.
        const uint16_t quarters[4] = {kFountain, kFountainTopRight, kFountainBottomLeft, kFountainBottomRight};
        for (int q = 0; q < 4; ++q) {
            Cell o = At(quarters[q]);
            Fountain(c, {o.x + 16 * f, o.y}, f, q % 2, q / 2);
        }
    }
}

void PaintProps(Canvas& c) {
    using namespace tiles::props;
    Rgb ink{30, 25, 25};
    // A tree stands on its tile from side to side: the canopy's lower half over a thick
    // trunk whose roots spread to the tile's edges (the top of the canopy is drawn over the
    // figures, on the tile above).
    Cell k = At(kTreeTrunk);
    c.Triangle(k.x + 1, k.y + 16, k.x + 15, k.y + 16, k.x + 8, k.y + 9, {100, 65, 35});
    c.Fill(k.x + 5, k.y + 4, 6, 12, {120, 80, 40});
    c.Fill(k.x + 6, k.y + 4, 1, 12, {150, 105, 60});
    // Centred on the cell's top edge, so only the lower half of this ellipse belongs to the tile.
    // It comes after the trunk to hide the trunk's upper end.
    c.Ellipse(k.x + 8, k.y, 8, 7, {40, 120, 50});
    c.Ellipse(k.x + 10, k.y + 2, 3, 2.5f, {30, 95, 40});
    k = At(kBush);
    c.Ellipse(k.x + 8, k.y + 9, 7, 6, {50, 130, 50});
    c.Ellipse(k.x + 6, k.y + 7, 3, 2, {90, 170, 80});
    k = At(kRock);
    c.Ellipse(k.x + 8, k.y + 10, 7, 5, {130, 130, 135});
    c.Ellipse(k.x + 6, k.y + 8, 3, 2, {175, 175, 180});
    k = At(kSign);
    c.Fill(k.x + 7, k.y + 8, 2, 8, {110, 70, 40});
    c.Fill(k.x + 2, k.y + 2, 12, 7, {190, 140, 80});
    c.Fill(k.x + 4, k.y + 4, 8, 1, {90, 60, 30});
    c.Fill(k.x + 4, k.y + 6, 6, 1, {90, 60, 30});
    const uint16_t signs[3] = {kSignInn, kSignArms, kSignTools};
    // The three shop signs share hooks and board; only the emblem depends on n.
    for (int n = 0; n < 3; ++n) {
        k = At(signs[n]);
        c.Fill(k.x + 3, k.y + 1, 1, 3, {60, 60, 60});  // the hooks
        c.Fill(k.x + 12, k.y + 1, 1, 3, {60, 60, 60});
        c.Fill(k.x + 1, k.y + 4, 14, 10, {200, 150, 90});
        c.Frame(k.x + 1, k.y + 4, 14, 10, {110, 70, 40});
        if (n == 0) {  // a bed
            c.Fill(k.x + 4, k.y + 9, 8, 2, {80, 120, 200});
            c.Fill(k.x + 4, k.y + 8, 3, 1, {250, 250, 250});
            c.Fill(k.x + 3, k.y + 7, 1, 5, {110, 70, 40});
            c.Fill(k.x + 12, k.y + 9, 1, 3, {110, 70, 40});
        } else if (n == 1) {  // a sword over a shield
            c.Fill(k.x + 9, k.y + 6, 4, 5, {70, 90, 170});
            c.Line(k.x + 4, k.y + 12, k.x + 10, k.y + 6, 1.0f, {220, 220, 235});
            c.Fill(k.x + 4, k.y + 10, 3, 1, {230, 190, 60});
        } else {  // a flask of remedy
            c.Disc(k.x + 8, k.y + 10, 2.5f, {90, 200, 110});
            c.Fill(k.x + 7, k.y + 6, 2, 2, {200, 200, 210});
        }
    }
    k = At(kPot);
    c.Ellipse(k.x + 8, k.y + 10, 5, 5, {180, 110, 70});
    c.Fill(k.x + 5, k.y + 3, 6, 3, {160, 95, 60});
    k = At(kBarrel);
    c.Fill(k.x + 3, k.y + 2, 10, 13, {150, 100, 50});
    c.Fill(k.x + 3, k.y + 4, 10, 1, {90, 90, 100});
    c.Fill(k.x + 3, k.y + 12, 10, 1, {90, 90, 100});
    k = At(kBed);
    c.Fill(k.x + 1, k.y + 1, 14, 15, {130, 85, 45});
    c.Fill(k.x + 2, k.y + 2, 12, 4, {250, 250, 250});
    c.Fill(k.x + 2, k.y + 6, 12, 9, {80, 120, 200});
    k = At(kTable);
    c.Fill(k.x + 1, k.y + 3, 14, 8, {170, 115, 60});
    c.Fill(k.x + 2, k.y + 11, 2, 4, {120, 80, 40});
    c.Fill(k.x + 12, k.y + 11, 2, 4, {120, 80, 40});
    k = At(kShelf);
    c.Fill(k.x + 1, k.y, 14, 16, {120, 80, 40});
    // Three recesses 5 rows apart, each 4 rows high. The 3-row books start one row down, so they
    // stand on the bottom of the recess with a gap above.
    for (int r = 0; r < 3; ++r) {
        c.Fill(k.x + 2, k.y + 1 + r * 5, 12, 4, {70, 45, 25});
        for (int b = 0; b < 4; ++b)
            c.Fill(k.x + 3 + b * 3, k.y + 2 + r * 5, 2, 3, b % 2 ? Rgb{180, 50, 50} : Rgb{60, 90, 170});
    }
    k = At(kFence);
    // The rails span the full width so that neighbouring fence tiles join up.
    c.Fill(k.x, k.y + 5, 16, 2, {200, 170, 120});
    c.Fill(k.x, k.y + 10, 16, 2, {200, 170, 120});
    c.Fill(k.x + 2, k.y + 2, 3, 13, {220, 190, 140});
    c.Fill(k.x + 11, k.y + 2, 3, 13, {220, 190, 140});
    k = At(kWell);
    c.Ellipse(k.x + 8, k.y + 9, 7, 6, {140, 140, 150});
    c.Ellipse(k.x + 8, k.y + 9, 4, 3.5f, {30, 50, 90});
    k = At(kCrate);
    c.Fill(k.x + 2, k.y + 2, 12, 13, {180, 130, 70});
    c.Line(k.x + 3, k.y + 3, k.x + 13, k.y + 14, 1.5f, {120, 80, 40});
    c.Line(k.x + 13, k.y + 3, k.x + 3, k.y + 14, 1.5f, {120, 80, 40});
    k = At(kStalagmite);
    c.Triangle(k.x + 3, k.y + 15, k.x + 13, k.y + 15, k.x + 8, k.y + 1, {120, 105, 95});
    c.Triangle(k.x + 6, k.y + 15, k.x + 9, k.y + 15, k.x + 8, k.y + 3, {150, 135, 125});
    // Runs after all props are drawn, one cell at a time. It covers rows 0 and 1 with eight
    // columns each; a prop placed beyond them gets no outline unless these bounds grow.
    for (int r = 0; r < 2; ++r)
        for (int col = 0; col < 8; ++col) c.Outline(16 * col, 16 * r, 16, 16, ink);
}

void PaintOverlays(Canvas& c) {
    using namespace tiles::overlays;
    Cell k = At(kShadow);
    c.Fill(k.x, k.y, 16, 16, {20, 20, 40});
    k = At(kPuddle);
    c.Ellipse(k.x + 8, k.y + 9, 7, 4, {120, 170, 230});
    k = At(kMist);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (Noise(x, y, 21) < 0.55f) c.Plot(k.x + x, k.y + y, {230, 235, 245});
}

// Paints the pieces that belong above the figures. The treetop uses the canopy colour of the trunk
// tile, and the overhangs use the roof colours of the ground sheet, so a change to one sheet's
// colours has to be matched here where they are not shared constants.
void PaintUpper(Canvas& c) {
    using namespace tiles::upper;
    Cell k = At(kTreeTop);
    c.Ellipse(k.x + 8, k.y + 8, 8, 8, {40, 120, 50});
    c.Ellipse(k.x + 6, k.y + 6, 4, 3.5f, {70, 160, 70});
    c.Ellipse(k.x + 10, k.y + 11, 3, 2.5f, {30, 95, 40});
    c.Outline(k.x, k.y, 16, 16, {20, 50, 25});
    const std::pair<uint16_t, Rgb> overhangs[] = {{kRoofOverhang, kRoofRedTile},
                                                  {kRoofOverhangBlue, kRoofBlueTile},
                                                  {kRoofOverhangGreen, kRoofGreenTile},
                                                  {kRoofOverhangBrown, kRoofBrownTile}};
    for (const auto& [cell, tile] : overhangs) {
        k = At(cell);
        Roof(c, k, tile);
        // The dark eave replaces the bottom three rows of the last roof course, so it has to
        // follow Roof, which fills the whole cell.
        c.Fill(k.x, k.y + 13, 16, 3, Shade(tile, 0.58f));
    }
    k = At(kArchTop);
    c.Fill(k.x, k.y, 16, 6, {140, 140, 150});
    c.Fill(k.x, k.y + 6, 3, 10, {140, 140, 150});
    c.Fill(k.x + 13, k.y + 6, 3, 10, {140, 140, 150});
    // Bulges 3 pixels below the beam to soften the top of the opening; the rest of the opening
    // stays unpainted and therefore transparent.
    c.Ellipse(k.x + 8, k.y + 6, 5, 3, {140, 140, 150});
}

}  // namespace

// Expects a blank canvas: the painters do not clear it, and the prop, overlay and upper sheets
// rely on untouched pixels staying transparent.
void PaintTileSheet(Canvas& c, int sheet) {
    switch (sheet) {
        case 0: PaintGround(c); break;
        case 1: PaintAnimated(c); break;
        case 2: PaintProps(c); break;
        case 3: PaintOverlays(c); break;
        case 4: PaintUpper(c); break;
        default: break;  // sheets 5..7 exist but the sample maps leave them empty
    }
}

}  // namespace media
