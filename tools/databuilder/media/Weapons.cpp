// Weapon poses and hit overlays. Weapon category w sits at column w % 8, row w / 8 of its
// quadrant (rows 0..2 top-left, 3..5 top-right, 6.. bottom-left); aimed weapons (48..)
// run their frames into the next columns. A hit group (icon category i) is 128 texels
// wide: frames 1..3 of the swing at offsets 0, 32, 64, and an empty fourth cell, which is
// also what the swing's frame 0 reads (32 texels left of its group).
#include <cmath>
#include <string>

#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

constexpr Rgb kSteel{210, 215, 230};
constexpr Rgb kWood{140, 95, 50};
constexpr Rgb kGold{235, 195, 60};

// A tint per weapon within its family (iron, steel, silver, fire, ice, thunder, holy...).
Rgb Metal(int k) {
    static const Rgb kMetals[9] = {{200, 130, 80}, {170, 175, 185}, {210, 215, 230},
                                   {240, 240, 250}, {250, 120, 60},  {140, 210, 250},
                                   {250, 240, 110}, {255, 250, 220}, {120, 200, 255}};
    return kMetals[k % 9];
}

void Sword(Canvas& c, int x, int y, Rgb blade) {
    c.Triangle(x + 13, y + 10, x + 19, y + 10, x + 16, y + 3, blade);
    c.Fill(x + 13, y + 10, 6, 36, blade);
    c.Fill(x + 15, y + 11, 1, 34, Shade(blade, 1.3f));
    c.Fill(x + 8, y + 46, 16, 3, kGold);
    c.Fill(x + 14, y + 49, 4, 10, {110, 60, 40});
    c.Disc(x + 16, y + 61, 2.5f, kGold);
}

void Staff(Canvas& c, int x, int y, Rgb gem) {
    c.Fill(x + 14, y + 14, 4, 50, kWood);
    c.Ring(x + 16, y + 10, 7, 2, kGold);
    c.Disc(x + 16, y + 10, 4, gem);
}

void Axe(Canvas& c, int x, int y, Rgb head) {
    c.Fill(x + 14, y + 8, 4, 54, kWood);
    c.Ellipse(x + 9, y + 16, 8, 10, head);
    c.Clear(x + 14, y + 6, 4, 2);
    c.Fill(x + 16, y + 12, 6, 6, Shade(head, 0.8f));
}

void Club(Canvas& c, int x, int y, Rgb head) {
    c.Fill(x + 14, y + 30, 4, 32, kWood);
    c.Ellipse(x + 16, y + 22, 6, 14, head);
    for (int k = 0; k < 3; ++k) c.Disc(x + 12 + 4 * k, y + 14 + 6 * k, 1.5f, {230, 230, 230});
}

void Spear(Canvas& c, int x, int y, Rgb tip) {
    c.Fill(x + 15, y + 14, 3, 60, kWood);
    c.Triangle(x + 12, y + 16, x + 21, y + 16, x + 16, y + 1, tip);
    c.Fill(x + 13, y + 16, 7, 2, kGold);
}

void Hammer(Canvas& c, int x, int y, Rgb head) {
    c.Fill(x + 14, y + 16, 4, 46, kWood);
    c.Fill(x + 6, y + 8, 20, 11, head);
    c.Fill(x + 6, y + 8, 20, 2, Shade(head, 1.3f));
}

// A bow seen from the side, the string pulled by `pull` (0..3), an arrow on the string.
void Bow(Canvas& c, int x, int y, int pull, Rgb wood) {
    float back = 20 + pull * 2.0f;
    for (int k = 0; k < 20; ++k) {
        float t = k / 19.0f * 3.14159f;
        c.Disc(x + 12 - std::sin(t) * 6, y + 12 + k * 2.5f, 1.6f, wood);
    }
    c.Line(x + 12, y + 12, x + back, y + 36, 1.0f, {240, 240, 240});
    c.Line(x + back, y + 36, x + 12, y + 60, 1.0f, {240, 240, 240});
    c.Line(x + 2, y + 36, x + back, y + 36, 1.2f, {200, 170, 120});
    c.Triangle(x + 0, y + 36, x + 5, y + 33, x + 5, y + 39, kSteel);
}

void DrawWeapon(Canvas& c, int x, int y, int w) {
    int k = w % 8 + (w / 8) % 2;  // a tint per neighbour
    if (w < 9) Sword(c, x, y, Metal(w));
    else if (w < 16) Staff(c, x, y, Metal(w + 3));
    else if (w < 25) Axe(c, x, y, Metal(w - 16));
    else if (w < 32) Club(c, x, y, Metal(k));
    else if (w < 40) w == 35 ? Club(c, x, y, Metal(k)) : Spear(c, x, y, Metal(w - 32));
    else Hammer(c, x, y, Metal(w - 40));
}

void PaintWeapons(Canvas& c) {
    for (int w = 0; w < 48; ++w) {
        int row = w / 8, x = (row < 3 ? 0 : 256) + 32 * (w % 8), y = 80 * (row % 3);
        c.SetClip(x, y, 32, 80);
        DrawWeapon(c, x, y, w);
        c.Outline(x, y, 32, 80, kInk);
    }
    // Aimed weapons: bows in rows 6..8, eleven columns of draw frames (w 48.. start at
    // column w % 8 and show frames 0..3 in their next columns).
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 11; ++col) {
            int x = 32 * col, y = 256 + 80 * row;
            c.SetClip(x, y, 32, 80);
            Bow(c, x, y, col % 4, Metal(row * 3 + col % 3));
            c.Outline(x, y, 32, 80, kInk);
        }
    c.ClearClip();
}

// Hit frames: a slash (even icon categories), a stab or burst (odd), growing over 3 frames.
void DrawHit(Canvas& c, int x, int y, int category, int frame) {
    float cx = x + 16, cy = y + 40;
    Rgb core{255, 255, 255};
    Rgb glow = category >= 12 ? Rgb{140, 220, 255} : category >= 8 ? Rgb{255, 220, 120} : Rgb{255, 160, 120};
    float size = 8.0f + 8.0f * frame;
    if (category % 2 == 0) {
        c.Line(cx - size * 0.7f, cy + size, cx + size * 0.7f, cy - size, 5.0f, glow);
        c.Line(cx - size * 0.7f, cy + size, cx + size * 0.7f, cy - size, 2.0f, core);
    } else {
        for (int k = 0; k < 8; ++k) {
            float a = k * 3.14159f / 4 + frame * 0.3f;
            c.Line(cx, cy, cx + std::cos(a) * size, cy + std::sin(a) * size * 1.6f, 3.0f, glow);
        }
        c.Disc(cx, cy, 3.0f + frame, core);
    }
}

}  // namespace

void PaintWeaponSheet(Canvas& c) { PaintWeapons(c); }

void PaintHitSheet(Canvas& c) {
    for (int i = 0; i < 18; ++i) {
        int h = i / 2, quadrant = h < 3 ? 0 : h < 6 ? 1 : 2;
        int u0 = (quadrant == 1 ? 256 : 0) + 128 * (i % 2), v0 = (quadrant == 2 ? 256 : 0) + 80 * (h % 3);
        for (int frame = 1; frame <= 3; ++frame) {
            int x = u0 + 32 * (frame - 1);
            c.SetClip(x, v0, 32, 80);
            DrawHit(c, x, v0, i, frame);
        }
    }
    c.ClearClip();
}

}  // namespace media
