// Effect cells: 32x32 particles in 8 columns and 10 rows, each its own shape and colour
// (the reflect ring at column 2, row 5), with its column and row in dim digits.
#include <cmath>
#include <string>

#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

constexpr float kPi = 3.14159265f;

const Rgb kColours[10] = {{255, 250, 200}, {120, 255, 150}, {255, 140, 60},  {140, 210, 255},
                          {255, 240, 90},  {200, 130, 255}, {255, 120, 170}, {150, 255, 240},
                          {255, 200, 120}, {220, 220, 255}};

void Star(Canvas& c, float cx, float cy, float r, Rgb col, int points) {
    for (int k = 0; k < points; ++k) {
        float a = k * 2 * kPi / points;
        c.Triangle(cx + std::cos(a - 0.35f) * r * 0.35f, cy + std::sin(a - 0.35f) * r * 0.35f,
                   cx + std::cos(a + 0.35f) * r * 0.35f, cy + std::sin(a + 0.35f) * r * 0.35f,
                   cx + std::cos(a) * r, cy + std::sin(a) * r, col);
    }
    c.Disc(cx, cy, r * 0.38f, Shade(col, 1.4f));
}

enum Shape { kOrb, kStar4, kFlame, kShard, kBolt, kSwirl, kRingShape, kStar8, kRock, kCross };

struct Themed {
    int col, row;
    Shape shape;
    Rgb colour;
};

// The cells the magic of the sample data shows, drawn to match their elements.
constexpr Themed kThemed[] = {
    {0, 0, kFlame, {255, 130, 40}},   {3, 0, kShard, {170, 225, 255}}, {5, 0, kShard, {120, 190, 255}},
    {6, 0, kStar8, {255, 220, 90}},   {0, 1, kCross, {120, 255, 150}}, {1, 1, kStar4, {170, 210, 255}},
    {3, 1, kBolt, {255, 240, 80}},    {4, 1, kStar8, {255, 250, 140}}, {5, 1, kSwirl, {140, 240, 160}},
    {6, 1, kSwirl, {100, 220, 130}},  {0, 2, kOrb, {140, 230, 255}},   {1, 2, kRock, {180, 130, 80}},
    {3, 2, kStar8, {255, 255, 220}},  {5, 2, kStar4, {200, 255, 230}},
};

void DrawShape(Canvas& c, float cx, float cy, Shape shape, Rgb colour);

void DrawParticle(Canvas& c, int x, int y, int col, int row) {
    for (const Themed& t : kThemed)
        if (t.col == col && t.row == row) return DrawShape(c, x + 16, y + 16, t.shape, t.colour);
    DrawShape(c, x + 16, y + 16, static_cast<Shape>((col + row) % 8), kColours[row]);
}

void DrawShape(Canvas& c, float cx, float cy, Shape shape, Rgb colour) {
    Rgb light = Shade(colour, 1.5f);
    switch (shape) {
        case kOrb: c.Disc(cx, cy, 13, Shade(colour, 0.8f)); c.Disc(cx, cy, 9, colour); c.Disc(cx - 3, cy - 3, 4, light); break;
        case kStar4: Star(c, cx, cy, 14, colour, 4); break;
        case kFlame:
            c.Triangle(cx - 10, cy + 4, cx + 10, cy + 4, cx, cy - 14, colour);
            c.Disc(cx, cy + 5, 10, colour);
            c.Disc(cx, cy + 7, 5, light);
            break;
        case kShard:
            c.Triangle(cx, cy - 15, cx + 7, cy, cx, cy + 15, colour);
            c.Triangle(cx, cy - 15, cx - 7, cy, cx, cy + 15, Shade(colour, 0.8f));
            c.Line(cx, cy - 12, cx, cy + 12, 1.5f, light);
            break;
        case kBolt:
            c.Line(cx + 6, cy - 15, cx - 4, cy - 2, 4, colour);
            c.Line(cx - 4, cy - 2, cx + 4, cy + 2, 4, colour);
            c.Line(cx + 4, cy + 2, cx - 6, cy + 15, 4, colour);
            c.Line(cx + 6, cy - 15, cx - 6, cy + 15, 1, light);
            break;
        case kSwirl:
            for (int k = 0; k < 30; ++k) {
                float a = k * 0.45f, r = 2 + k * 0.45f;
                c.Disc(cx + std::cos(a) * r, cy + std::sin(a) * r, 2.0f, k % 2 ? colour : light);
            }
            break;
        case kRingShape: c.Ring(cx, cy, 14, 3, colour); c.Ring(cx, cy, 8, 2, light); break;
        case kRock:
            c.Triangle(cx - 13, cy + 10, cx + 12, cy + 12, cx - 2, cy - 13, colour);
            c.Triangle(cx - 2, cy - 13, cx + 12, cy + 12, cx + 13, cy - 4, Shade(colour, 0.75f));
            c.Line(cx - 6, cy - 2, cx + 2, cy + 6, 1.5f, Shade(colour, 0.6f));
            break;
        case kCross:
            c.Fill(static_cast<int>(cx - 4), static_cast<int>(cy - 13), 8, 26, colour);
            c.Fill(static_cast<int>(cx - 13), static_cast<int>(cy - 4), 26, 8, colour);
            c.Fill(static_cast<int>(cx - 2), static_cast<int>(cy - 11), 4, 22, light);
            c.Fill(static_cast<int>(cx - 11), static_cast<int>(cy - 2), 22, 4, light);
            break;
        default: Star(c, cx, cy, 15, colour, 8); break;
    }
}

}  // namespace

void PaintEffectCells(Canvas& c) {
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 8; ++col) {
            int x = 32 * col, y = 32 * row;
            c.SetClip(x, y, 32, 32);
            if (col == 2 && row == 5) {
                // The reflect ring: four of these cross each other over a battler.
                c.Ring(x + 16, y + 16, 15, 3, {180, 230, 255});
                c.Ring(x + 16, y + 16, 11, 1, {255, 255, 255});
            } else {
                DrawParticle(c, x, y, col, row);
            }
        }
    c.ClearClip();
}

}  // namespace media
