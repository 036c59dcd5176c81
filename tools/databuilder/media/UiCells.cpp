// The UI cell sheet: shadows, the border and flash cells, cursor marks and icons.
#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

// Shared by the field, member, knocked-out and wide shadows, so a change here alters them
// together.
constexpr Rgb kShadow{16, 12, 24};

// x moves on by one cell after each icon, so the order of the blocks decides which status gets
// which cell. An added icon also needs a higher count in the outline loop.
void StatusIcons(Canvas& c) {
    // Poison, paralysis, sleep, confusion, stone, silence at x 96 + 16k, y 0.
    int x = 96;
    c.Disc(x + 8, x == 96 ? 10 : 10, 4.5f, {90, 190, 60});
    // A triangle standing on a disc makes a drop; the water icon in MagicIcons is built the same
    // way.
    c.Triangle(x + 4, 9, x + 12, 9, x + 8, 2, {90, 190, 60});
    c.Fill(x + 6, 8, 2, 2, {200, 255, 180});
    x += 16;
    // Two triangles that overlap in rows 7 to 9 form the bolt, again used for thunder.
    c.Triangle(x + 9, 1, x + 3, 9, x + 8, 9, {250, 220, 40});
    c.Triangle(x + 7, 7, x + 13, 7, x + 6, 15, {250, 220, 40});
    x += 16;
    // Two bars and a diagonal draw a Z, and the short dash hints at a second one.
    c.Fill(x + 3, 3, 8, 2, {120, 160, 250});
    c.Line(x + 10, 4, x + 4, 11, 2.0f, {120, 160, 250});
    c.Fill(x + 3, 11, 8, 2, {120, 160, 250});
    c.Fill(x + 11, 1, 3, 1, {180, 200, 255});
    x += 16;
    c.Ring(x + 8, 8, 6.5f, 2.0f, {200, 100, 220});
    c.Ring(x + 8, 8, 3.0f, 1.5f, {200, 100, 220});
    x += 16;
    c.Ellipse(x + 8, 9, 6.5f, 5.5f, {150, 150, 150});
    c.Line(x + 5, 6, x + 9, 11, 1.0f, {90, 90, 90});
    x += 16;
    c.Ring(x + 8, 8, 6.5f, 2.0f, {230, 60, 60});
    c.Line(x + 4, 12, x + 12, 4, 2.0f, {230, 60, 60});
    for (int k = 0; k < 6; ++k) c.Outline(96 + 16 * k, 0, 16, 16, kInk);
}

// Unlike the status icons, these use absolute sheet columns, so moving one means changing each of
// its coordinates.
void ItemIcons(Canvas& c) {
    const int y = 16;
    // 48: any other item, a pouch.
    c.Ellipse(56, y + 10, 5.5f, 5, {180, 140, 90});
    c.Fill(53, y + 3, 6, 3, {150, 110, 70});
    // 64: consumables, a potion.
    c.Ellipse(72, y + 10, 5, 5, {70, 200, 120});
    c.Fill(70, y + 2, 4, 4, {220, 220, 230});
    // 80..144: weapons.
    c.Line(84, y + 13, 93, y + 3, 2.0f, {220, 220, 235});
    c.Line(83, y + 10, 87, y + 14, 1.5f, {200, 160, 60});
    c.Line(98, y + 14, 108, y + 2, 1.4f, {160, 110, 60});
    c.Triangle(106, y + 1, 110, y + 1, 109, y + 5, {220, 220, 235});
    c.Line(115, y + 14, 123, y + 3, 1.6f, {160, 110, 60});
    c.Ellipse(124, y + 5, 3.5f, 3, {200, 200, 215});
    // The ring serves as the bow, and the thin vertical bar at its left edge as the string.
    c.Ring(136, y + 8, 7, 1.5f, {170, 120, 60});
    c.Fill(129, y + 2, 1, 12, {230, 230, 230});
    c.Line(148, y + 14, 155, y + 4, 1.6f, {140, 90, 50});
    c.Disc(156, y + 3, 2.5f, {120, 200, 255});
    // 160 shield, 176 a small round shield, 192 head, 208 body, 224 accessory, 240 key item.
    c.Triangle(162, y + 2, 174, y + 2, 168, y + 15, {80, 110, 200});
    // The triangle alone would narrow from its top edge; this block keeps the shield at full width
    // for six rows.
    c.Fill(162, y + 2, 12, 6, {80, 110, 200});
    c.Fill(167, y + 3, 2, 9, {230, 200, 70});
    c.Disc(184, y + 8, 6.5f, {170, 120, 60});
    c.Disc(184, y + 8, 2.5f, {220, 220, 230});
    c.Ellipse(200, y + 9, 6, 6, {170, 170, 185});
    // Cutting off the lower part of the ellipse leaves a dome. It must happen before the band is
    // painted, as the band's second row lies in the cleared area.
    c.Clear(194, y + 10, 12, 5);
    c.Fill(194, y + 9, 12, 2, {230, 200, 70});
    c.Fill(211, y + 3, 10, 11, {150, 150, 170});
    c.Fill(209, y + 3, 3, 5, {150, 150, 170});
    c.Fill(220, y + 3, 3, 5, {150, 150, 170});
    c.Fill(215, y + 4, 2, 9, {200, 200, 215});
    c.Ring(232, y + 9, 4.5f, 1.5f, {240, 200, 60});
    c.Disc(232, y + 4, 2, {230, 60, 120});
    c.Ring(244, y + 5, 3.5f, 1.8f, {240, 200, 60});
    c.Line(246, y + 8, 252, y + 14, 2.0f, {240, 200, 60});
    c.Fill(249, y + 11, 3, 2, {240, 200, 60});
    // Starts at 48 because the three cells before it hold no icon, and covers the 13 cells up to
    // the right edge at 256.
    for (int x = 48; x < 256; x += 16) c.Outline(x, y, 16, 16, kInk);
}

// The column follows from the number, so the icon for n = 5 starts at x 96. Callers of the sheet
// depend on that order.
void MagicIcons(Canvas& c) {
    const int y = 64;
    // n = -1 .. 13 at x = 16 (n + 1).
    c.Disc(8, y + 8, 2, {200, 200, 200});
    c.Fill(22, y + 3, 4, 10, {80, 220, 110});  // 0: healing
    c.Fill(19, y + 6, 10, 4, {80, 220, 110});
    // Two triangles pointing opposite ways overlap into a six-pointed star.
    c.Triangle(33, y + 6, 47, y + 6, 40, y + 15, {250, 250, 200});  // 1: support, a star
    c.Triangle(33, y + 11, 47, y + 11, 40, y + 1, {250, 250, 200});
    c.Disc(56, y + 8, 5, {160, 80, 200});  // 2: status
    c.Disc(56, y + 8, 2, {240, 200, 255});
    // n 3..9: ice, thunder, fire, earth, light, dark, wind (the elements 2, 3, 4, 5, 10, 9, 6).
    c.Line(66, y + 8, 78, y + 8, 1.5f, {160, 220, 255});
    c.Line(72, y + 2, 72, y + 14, 1.5f, {160, 220, 255});
    c.Line(68, y + 4, 76, y + 12, 1.5f, {160, 220, 255});
    c.Line(76, y + 4, 68, y + 12, 1.5f, {160, 220, 255});
    c.Triangle(91, y + 1, 84, y + 9, 89, y + 9, {255, 240, 60});
    c.Triangle(88, y + 7, 94, y + 7, 86, y + 15, {255, 240, 60});
    c.Ellipse(104, y + 10, 5, 5, {250, 110, 30});
    c.Triangle(99, y + 9, 109, y + 9, 105, y + 1, {250, 160, 40});
    c.Triangle(114, y + 14, 126, y + 14, 120, y + 3, {170, 120, 70});
    c.Disc(136, y + 8, 5.5f, {255, 250, 200});
    c.Disc(136, y + 8, 2.5f, {255, 255, 255});
    c.Disc(152, y + 8, 5.5f, {70, 30, 100});
    c.Disc(150, y + 6, 2, {180, 120, 230});
    // The inner ring sits one pixel right of the outer one, which gives the look of a swirl.
    c.Ring(168, y + 8, 6, 1.5f, {150, 240, 170});
    c.Ring(169, y + 8, 3, 1.5f, {150, 240, 170});
    c.Fill(177, y + 4, 14, 8, {120, 200, 230});  // 10: special, a crystal
    c.Triangle(177, y + 12, 191, y + 12, 184, y + 15, {120, 200, 230});
    c.Ellipse(200, y + 10, 4.5f, 4.5f, {70, 140, 250});  // 11: water
    c.Triangle(196, y + 9, 204, y + 9, 200, y + 1, {70, 140, 250});
    c.Line(210, y + 3, 220, y + 13, 3.0f, {150, 230, 60});  // 12: poison
    c.Disc(214, y + 11, 2.5f, {150, 230, 60});
    c.Ring(232, y + 8, 6, 2, {250, 250, 250});  // 13: holy
    c.Fill(231, y + 3, 2, 10, {250, 230, 120});
    // Outlines 15 cells, n = -1 to 13, and stops before the column at 240.
    for (int x = 0; x < 240; x += 16) c.Outline(x, y, 16, 16, kInk);
}

}  // namespace

// Lays the sheet out in bands: marks and status icons at y 0, items at 16, the two member shadows
// at 32 and 48, magic at 64 and the wide shadow from 80. Each part paints at fixed positions, so a
// larger shape would run into its neighbour.
void PaintUiCells(Canvas& c) {
    c.Ellipse(16, 8, 10.0f, 3.2f, kShadow);      // field shadow (32x16 at 0,0), under both tiles
    c.Fill(32, 0, 16, 16, {0, 0, 0});              // view borders and every screen fade
    c.Fill(48, 0, 16, 16, {255, 255, 255});        // the impact flash
    // (64, 0) target mark: a down arrow; (80, 0) command cursor: a pointing hand.
    c.Triangle(65, 3, 79, 3, 72, 14, {255, 255, 255});
    c.Fill(69, 0, 7, 4, {255, 255, 255});
    c.Outline(64, 0, 16, 16, {60, 60, 60});
    c.Triangle(81, 4, 95, 4, 88, 15, {255, 240, 150});
    c.Fill(85, 0, 7, 5, {255, 240, 150});
    c.Outline(80, 0, 16, 16, {120, 80, 0});
    StatusIcons(c);
    ItemIcons(c);
    // Each shadow is centred in its box with a margin: here columns 8 to 56 of 64, and for the
    // knocked-out one 4 to 76 of 80.
    c.Ellipse(32, 40, 24, 5.5f, kShadow);   // member shadow (0, 32) 64x16
    c.Ellipse(40, 56, 36, 5.5f, kShadow);   // knocked-out member shadow (0, 48) 80x16
    MagicIcons(c);
    c.Ellipse(64, 96, 58, 13, kShadow);     // wide monster shadow (0, 80) 128x32
}

}  // namespace media
