// Effect cells: 32x32 particles in 8 columns and 10 rows. Each cell a magic or item shows is
// drawn as what that magic does (flames, ice, lightning, wind, rock, healing light, rising
// and falling stat arrows, status clouds, dark orbs), filling its cell so that it holds up
// at the sizes the effects scale it to (a quarter up to eight times, thin beams stretched
// tall); the reflect ring sits at column 2, row 5.
#include <cmath>

#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

constexpr float kPi = 3.14159265f;

// DrawShape has one case for each of these and no default, so a new value without a case would
// leave its cell empty.
enum Shape {
    kFlame, kFireball, kShard, kIcicle, kSnowflake, kBolt, kBeam, kSpark, kArc, kSwirl, kRock,
    kMeteor, kHealCross, kGlow, kCloud, kArrow, kArrowDown, kShield, kRing, kStar, kDarkOrb, kDrain,
    kFeather,
};

// Column and row count cells, not pixels: column 2, row 5 starts at pixel (64, 160).
struct Cell {
    int col, row;
    Shape shape;
    Rgb colour;
};

// Base colours only; the drawing functions derive the lighter and darker parts from them with
// Shade.
constexpr Rgb kFire{255, 130, 40}, kIce{150, 215, 255}, kThunder{255, 240, 80},
    kWind{130, 235, 150}, kEarth{190, 140, 80}, kHoly{255, 250, 210}, kDark{150, 80, 210},
    kHeal{140, 255, 170}, kGold{255, 220, 90};

// Which picture each cell the effect presets use holds, by what its magic does.
constexpr Cell kCells[] = {
    {0, 0, kFlame, kFire},         {2, 0, kStar, kHoly},          {3, 0, kShard, kIce},
    {4, 0, kSnowflake, kIce},      {5, 0, kShard, {120, 190, 255}}, {6, 0, kStar, kGold},
    {0, 1, kHealCross, kHeal},     {1, 1, kIcicle, kIce},
    {2, 1, kBeam, kThunder},       {3, 1, kBolt, kThunder},       {4, 1, kSpark, kThunder},
    {5, 1, kSwirl, kWind},         {6, 1, kSwirl, {100, 220, 200}}, {7, 1, kFireball, kFire},
    {0, 2, kCloud, {190, 255, 200}}, {1, 2, kRock, kEarth},       {2, 2, kArc, kThunder},
    {3, 2, kStar, {255, 255, 235}}, {4, 2, kDrain, {200, 60, 120}}, {5, 2, kStar, {220, 255, 240}},
    {6, 2, kFeather, kHoly},       {7, 2, kArrow, {255, 90, 70}}, {0, 3, kArrow, {90, 150, 255}},
    {1, 3, kArrow, {110, 240, 120}}, {2, 3, kArrow, {200, 110, 255}}, {3, 3, kArrow, {90, 230, 240}},
    {4, 3, kShield, {150, 220, 255}}, {5, 3, kArrowDown, {255, 90, 70}}, {6, 3, kArrowDown, {90, 150, 255}},
    {7, 3, kArrowDown, {110, 240, 120}}, {0, 4, kArrowDown, {200, 110, 255}}, {1, 4, kMeteor, {255, 110, 50}},
    {2, 4, kRing, {255, 255, 255}}, {3, 4, kShield, {200, 130, 255}}, {4, 4, kArrow, {255, 120, 90}},
    {5, 4, kArrow, {120, 200, 255}}, {6, 4, kArrow, {160, 255, 180}}, {7, 4, kArrow, kGold},
    {0, 5, kArrow, kHeal},         {1, 5, kDrain, {120, 200, 255}}, {3, 5, kRock, {160, 120, 90}},
    {4, 5, kCloud, {230, 240, 255}}, {5, 5, kFlame, {255, 90, 30}}, {6, 5, kSwirl, {190, 250, 210}},
    {7, 5, kRock, {175, 150, 120}}, {0, 6, kCloud, {110, 60, 150}}, {1, 6, kFlame, {255, 170, 60}},
    {2, 6, kSnowflake, {190, 235, 255}}, {3, 6, kDarkOrb, kDark}, {4, 6, kFlame, {255, 120, 80}},
    {5, 6, kGlow, kHeal},          {6, 6, kStar, kHoly},          {0, 7, kIcicle, {170, 225, 255}}, {2, 5, kRing, {180, 230, 255}},
    {1, 7, kShard, {200, 240, 255}}, {2, 7, kSwirl, {150, 240, 190}}, {3, 9, kRing, {150, 240, 255}},
};

// Each ray is a triangle with its tip at r and its base about a third of r out, so the middle
// stays open. For that reason kStar lays a glow underneath, while kSpark draws a bolt across it.
// The first ray points right, and four points give a ray every 90 degrees.
void Star(Canvas& c, float cx, float cy, float r, Rgb col, int points) {
    for (int k = 0; k < points; ++k) {
        const float a = k * 2 * kPi / points;
        c.Triangle(cx + std::cos(a - 0.35f) * r * 0.35f, cy + std::sin(a - 0.35f) * r * 0.35f,
                   cx + std::cos(a + 0.35f) * r * 0.35f, cy + std::sin(a + 0.35f) * r * 0.35f,
                   cx + std::cos(a) * r, cy + std::sin(a) * r, col);
    }
}

// A soft round light: rings that brighten towards the centre.
void Glow(Canvas& c, float cx, float cy, float r, Rgb col) {
    // The largest disc goes first because each later one covers its middle. For r = 14 the radii
    // are about 14, 10.9, 7.8 and 4.8, with shade factors from 0.7 up to 1.45.
    for (int k = 0; k < 4; ++k) c.Disc(cx, cy, r * (1.0f - 0.22f * k), Shade(col, 0.7f + 0.25f * k));
}

// Painted from the outside in: a darker body with a side tongue, the base colour, then a pale
// yellow core that is the same for every flame. Rows count downwards, so the tips have the smaller
// y. The big disc ends at cy + 16, just on the cell's lower edge.
void Flame(Canvas& c, float cx, float cy, Rgb col) {
    c.Triangle(cx - 12, cy + 4, cx + 12, cy + 4, cx + 2, cy - 15, Shade(col, 0.85f));
    c.Triangle(cx - 11, cy + 2, cx - 2, cy + 2, cx - 8, cy - 10, Shade(col, 0.85f));
    c.Disc(cx, cy + 5, 11, Shade(col, 0.85f));
    c.Triangle(cx - 7, cy + 5, cx + 7, cy + 5, cx + 1, cy - 8, col);
    c.Disc(cx, cy + 7, 7, col);
    c.Disc(cx, cy + 8, 4, {255, 240, 170});
}

// A stat arrow pointing up (d = 1) or down (d = -1).
void Arrow(Canvas& c, float cx, float cy, Rgb col, float d) {
    const Rgb light = Shade(col, 1.5f);
    // d mirrors the head by flipping the sign of the vertical offsets; Triangle accepts the
    // corners in either order.
    c.Triangle(cx - 13, cy + d, cx + 13, cy + d, cx, cy - 15 * d, col);
    c.Triangle(cx - 8, cy + 3 * d, cx + 8, cy + 3 * d, cx, cy - 11 * d, light);
    // Fill needs a top row and a positive height, so the shaft cannot be mirrored with d. With cy
    // = 16 it covers rows 15..29 for an up arrow and rows 2..16 for a down arrow, overlapping the
    // base of the head each time.
    const float y0 = d > 0 ? cy - 1 : cy - 14;
    c.Fill(static_cast<int>(cx - 5), static_cast<int>(y0), 10, 15, col);
    // One row shorter than the shaft, so that a row of the base colour remains at the tail: the
    // bottom row when pointing up, the top row when pointing down.
    c.Fill(static_cast<int>(cx - 2), static_cast<int>(d > 0 ? y0 : y0 + 1), 4, 14, light);
}

void Swirl(Canvas& c, float cx, float cy, Rgb col) {
    for (int k = 0; k < 40; ++k) {
        // Forty dots make about 2.6 turns while the radius grows from 1.5 to 14.8. The dots grow
        // as well, so the outer ones can touch the cell's edge and rely on the clip. Every third
        // dot is lighter.
        const float a = k * 0.42f, r = 1.5f + k * 0.34f;
        c.Disc(cx + std::cos(a) * r, cy + std::sin(a) * r, 1.2f + k * 0.04f,
               k % 3 ? col : Shade(col, 1.4f));
    }
}

void Rock(Canvas& c, float cx, float cy, Rgb col) {
    c.Triangle(cx - 14, cy + 11, cx + 13, cy + 13, cx - 3, cy - 14, col);
    // Shares the edge from the peak to the lower right corner with the first triangle and is
    // darker, which reads as a side in shadow.
    c.Triangle(cx - 3, cy - 14, cx + 13, cy + 13, cx + 14, cy - 5, Shade(col, 0.75f));
    c.Line(cx - 7, cy - 2, cx + 2, cy + 7, 1.5f, Shade(col, 0.55f));
    c.Line(cx - 3, cy - 10, cx - 8, cy + 4, 1.0f, Shade(col, 1.3f));
}

void Cloud(Canvas& c, float cx, float cy, Rgb col) {
    // Offset x, offset y and radius of each puff.
    const float puffs[5][3] = {{-8, 3, 7}, {7, 3, 7}, {-2, -4, 9}, {-11, 7, 5}, {11, 7, 5}};
    for (const auto& p : puffs) c.Disc(cx + p[0], cy + p[1], p[2], Shade(col, 0.8f));
    // A second loop, so that all the dark puffs lie beneath all the light ones and no dark rim
    // cuts through the cloud. Shifting up and left by 1 and shrinking by 2.5 leaves the shade
    // mainly at the lower right.
    for (const auto& p : puffs) c.Disc(cx + p[0] - 1, cy + p[1] - 1, p[2] - 2.5f, col);
    c.Disc(cx - 4, cy - 6, 3, Shade(col, 1.3f));
}

// w sets only the width of the coloured zigzag. The pale line on top runs straight from the first
// point to the last and stays 1 thick.
void Bolt(Canvas& c, float cx, float cy, Rgb col, float w) {
    c.Line(cx + 5, cy - 16, cx - 4, cy - 3, w, col);
    c.Line(cx - 4, cy - 3, cx + 4, cy + 2, w, col);
    c.Line(cx + 4, cy + 2, cx - 5, cy + 16, w, col);
    c.Line(cx + 5, cy - 16, cx - 5, cy + 16, 1, {255, 255, 230});
}

// Offsets are relative to the cell's centre, where 16 reaches the edge. Within a case the later
// calls cover the earlier ones, so their order matters.
void DrawShape(Canvas& c, float cx, float cy, Shape shape, Rgb col) {
    const Rgb light = Shade(col, 1.5f);
    switch (shape) {
        case kFlame: Flame(c, cx, cy, col); break;
        case kFireball:
            c.Disc(cx, cy + 4, 10, Shade(col, 0.85f));
            c.Triangle(cx - 9, cy + 2, cx + 9, cy + 2, cx, cy - 16, Shade(col, 0.85f));
            c.Disc(cx, cy + 5, 6, {255, 235, 150});
            break;
        case kShard:
            // The two halves meet on the vertical axis; the darker left one makes the shard look
            // faceted.
            c.Triangle(cx, cy - 15, cx + 8, cy, cx, cy + 15, col);
            c.Triangle(cx, cy - 15, cx - 8, cy, cx, cy + 15, Shade(col, 0.8f));
            c.Line(cx, cy - 12, cx, cy + 12, 1.5f, light);
            break;
        case kIcicle:
            c.Triangle(cx - 7, cy - 15, cx + 7, cy - 15, cx, cy + 15, col);
            c.Triangle(cx - 3, cy - 15, cx + 3, cy - 15, cx, cy + 8, light);
            break;
        case kSnowflake:
            // Three lines through the centre, 60 degrees apart, give six arms.
            for (int k = 0; k < 3; ++k) {
                const float a = k * kPi / 3;
                const float dx = std::cos(a) * 14, dy = std::sin(a) * 14;
                c.Line(cx - dx, cy - dy, cx + dx, cy + dy, 2.5f, col);
            }
            c.Disc(cx, cy, 4, light);
            break;
        case kBolt: Bolt(c, cx, cy, col, 4.5f); break;
        case kBeam:
            // All three strips run the full 32 rows, so the beam has no empty ends when it is
            // stretched tall.
            c.Fill(static_cast<int>(cx - 6), static_cast<int>(cy - 16), 12, 32, Shade(col, 0.8f));
            c.Fill(static_cast<int>(cx - 3), static_cast<int>(cy - 16), 6, 32, col);
            c.Fill(static_cast<int>(cx - 1), static_cast<int>(cy - 16), 2, 32, {255, 255, 240});
            break;
        case kSpark:
            Star(c, cx, cy, 15, col, 8);
            Bolt(c, cx, cy, light, 2.0f);
            break;
        case kArc:
            // The zigzag runs from one side of the cell to the other, using its full width.
            c.Line(cx - 16, cy, cx - 8, cy - 6, 3, col);
            c.Line(cx - 8, cy - 6, cx, cy + 5, 3, col);
            c.Line(cx, cy + 5, cx + 8, cy - 5, 3, col);
            c.Line(cx + 8, cy - 5, cx + 16, cy + 1, 3, col);
            c.Line(cx - 16, cy, cx + 16, cy, 1, light);
            break;
        case kSwirl: Swirl(c, cx, cy, col); break;
        case kRock: Rock(c, cx, cy, col); break;
        case kMeteor:
            // The tail points to the upper left and is drawn first, so that the body covers its
            // near end. Only the outer disc takes the cell's colour; the stone inside is fixed.
            c.Triangle(cx - 15, cy - 15, cx + 4, cy - 6, cx - 6, cy + 4, {255, 200, 90});
            c.Disc(cx + 3, cy + 3, 10, col);
            c.Disc(cx + 4, cy + 4, 7, {120, 70, 40});
            c.Disc(cx + 2, cy + 2, 2.5f, {200, 140, 90});
            break;
        case kHealCross:
            // The glow is darkened so that the cross in the full colour stands out against it.
            Glow(c, cx, cy, 15, Shade(col, 0.6f));
            c.Fill(static_cast<int>(cx - 3), static_cast<int>(cy - 12), 6, 24, col);
            c.Fill(static_cast<int>(cx - 12), static_cast<int>(cy - 3), 24, 6, col);
            c.Fill(static_cast<int>(cx - 1), static_cast<int>(cy - 10), 2, 20, {255, 255, 255});
            break;
        case kGlow: Glow(c, cx, cy, 14, col); break;
        case kCloud: Cloud(c, cx, cy, col); break;
        case kArrow: Arrow(c, cx, cy, col, 1); break;
        case kArrowDown: Arrow(c, cx, cy, col, -1); break;
        case kShield:
            c.Triangle(cx - 12, cy - 12, cx + 12, cy - 12, cx, cy + 15, Shade(col, 0.75f));
            // Overlaps the top of the triangle and squares off the shield's upper edge.
            c.Fill(static_cast<int>(cx - 12), static_cast<int>(cy - 14), 24, 8, Shade(col, 0.75f));
            c.Triangle(cx - 8, cy - 9, cx + 8, cy - 9, cx, cy + 9, col);
            c.Fill(static_cast<int>(cx - 1), static_cast<int>(cy - 12), 2, 20, light);
            break;
        case kRing:
            c.Ring(cx, cy, 14, 3, col);
            // The inner ring covers distances 7.5 to 9 and the outer one 11 to 14, leaving a
            // transparent gap between them.
            c.Ring(cx, cy, 9, 1.5f, light);
            break;
        case kStar:
            Glow(c, cx, cy, 9, Shade(col, 0.8f));
            Star(c, cx, cy, 15, col, 4);
            Star(c, cx, cy, 10, light, 8);
            break;
        case kDarkOrb:
            c.Disc(cx, cy, 14, Shade(col, 0.45f));
            c.Disc(cx, cy, 10, col);
            c.Disc(cx, cy, 5, Shade(col, 0.3f));
            // Drawn at distances 12 to 13, inside the dark border that the second disc leaves free
            // from 10 to 14.
            c.Ring(cx, cy, 13, 1, Shade(col, 1.4f));
            break;
        case kDrain:
            Swirl(c, cx, cy, col);
            // Covers the crowded start of the spiral with a dark centre.
            c.Disc(cx, cy, 4, Shade(col, 0.5f));
            break;
        case kFeather:
            Glow(c, cx, cy, 12, Shade(col, 0.8f));
            c.Triangle(cx - 3, cy + 15, cx + 3, cy + 15, cx + 6, cy - 14, col);
            c.Line(cx + 6, cy - 13, cx - 1, cy + 15, 1, {255, 230, 150});
            break;
    }
}

}  // namespace

void PaintEffectCells(Canvas& c) {
    // Cells without an entry in the table are left untouched. No cell is listed twice, so the
    // order of the table affects only the order in which colours enter the palette.
    for (const Cell& cell : kCells) {
        const int x = 32 * cell.col, y = 32 * cell.row;
        // Several shapes reach or pass the edge, such as the thick ends of a bolt at cy - 16 and
        // cy + 16; the clip keeps them out of the neighbouring cells.
        c.SetClip(x, y, 32, 32);
        // The centre lies on the corner between the four middle pixels: column 3, row 9 starts at
        // (96, 288) and is drawn around (112, 304).
        DrawShape(c, x + 16.0f, y + 16.0f, cell.shape, cell.colour);
    }
    // Without this, later drawing on the canvas would stay confined to the last cell.
    c.ClearClip();
}

}  // namespace media
