// Weapon poses and hit overlays. Weapon category w sits at column w % 8, row w / 8 of its
// quadrant (rows 0..2 top-left, 3..5 top-right, 6.. bottom-left); aimed weapons (48..)
// run their frames into the next columns. A hit group (icon category i) is 128 texels
// wide: frames 1..3 of the swing at offsets 0, 32, 64, and an empty fourth cell, which is
// also what the swing's frame 0 reads (32 texels left of its group).
#include <cmath>
#include <string>

#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"
#include "tools/databuilder/media/WeaponHands.h"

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

// Swung weapons are held at the grip point near the bottom of the cell (the member sheets
// put the hand there), the head or blade above it; spears lie along the middle column,
// held at two points of the shaft.
constexpr int kGripTop = static_cast<int>(kSwungGripV) - 5;

void Haft(Canvas& c, int x, int y, int top, Rgb wood) {
    c.Fill(x + 15, y + top, 3, 80 - top, wood);
    c.Fill(x + 15, y + top, 1, 80 - top, Shade(wood, 1.25f));
}

void Sword(Canvas& c, int x, int y, Rgb blade) {
    c.Triangle(x + 13, y + 24, x + 19, y + 24, x + 16, y + 16, blade);
    c.Fill(x + 13, y + 24, 6, kGripTop - 26, blade);
    c.Fill(x + 15, y + 24, 1, kGripTop - 26, Shade(blade, 1.3f));
    c.Fill(x + 8, y + kGripTop - 2, 16, 3, kGold);       // the guard
    c.Fill(x + 15, y + kGripTop + 1, 3, 9, {110, 60, 40});  // the grip
    c.Disc(x + 16, y + kGripTop + 11, 2, kGold);
}

// A long thin staff with a jewel in a ring at its head.
void Staff(Canvas& c, int x, int y, Rgb gem) {
    Haft(c, x, y, 20, kWood);
    c.Ring(x + 16, y + 13, 7, 2, kGold);
    c.Disc(x + 16, y + 13, 4, gem);
    c.Triangle(x + 13, y + 21, x + 19, y + 21, x + 16, y + 26, kGold);
}

// A broad bearded blade on the left of the haft, where it leads the swing; a spike behind.
void Axe(Canvas& c, int x, int y, Rgb head) {
    Haft(c, x, y, 18, kWood);
    c.Triangle(x + 15, y + 22, x + 5, y + 14, x + 5, y + 42, head);
    c.Triangle(x + 15, y + 22, x + 15, y + 32, x + 5, y + 42, head);
    c.Ellipse(x + 5, y + 28, 3, 14, head);
    c.Line(x + 2.5f, y + 16, x + 2.5f, y + 40, 1.5f, Shade(head, 1.35f));  // the edge
    c.Fill(x + 14, y + 21, 4, 12, Shade(head, 0.75f));
    c.Triangle(x + 18, y + 24, x + 18, y + 30, x + 25, y + 27, Shade(head, 0.75f));
}

void Club(Canvas& c, int x, int y, Rgb head) {
    Haft(c, x, y, 46, kWood);
    c.Ellipse(x + 16, y + 36, 6, 14, head);
    for (int k = 0; k < 3; ++k) c.Disc(x + 12 + 4 * k, y + 28 + 6 * k, 1.5f, {230, 230, 230});
}

void Spear(Canvas& c, int x, int y, Rgb tip) {
    Haft(c, x, y, 14, kWood);
    c.Triangle(x + 12, y + 16, x + 21, y + 16, x + 16, y + 1, tip);
    c.Fill(x + 13, y + 16, 7, 2, kGold);
}

void Hammer(Canvas& c, int x, int y, Rgb head) {
    Haft(c, x, y, 26, kWood);
    c.Fill(x + 6, y + 16, 20, 11, head);
    c.Fill(x + 6, y + 16, 20, 2, Shade(head, 1.3f));
}

// A bow seen from the side, the string pulled by `pull` (0..3), an arrow on the string.
void Bow(Canvas& c, int x, int y, int pull, Rgb wood) {
    // The bow's middle is the grip of the front hand, the nock that of the back hand.
    const float back = BowStringU(pull), gy = kBowGripV, gx = kBowGripU;
    for (int k = 0; k < 20; ++k) {
        float t = k / 19.0f * 3.14159f;
        c.Disc(x + gx + 6 - std::sin(t) * 6, y + gy - 24 + k * 2.5f, 1.6f, wood);
    }
    c.Line(x + gx + 6, y + gy - 24, x + back, y + gy, 1.0f, {240, 240, 240});
    c.Line(x + back, y + gy, x + gx + 6, y + gy + 24, 1.0f, {240, 240, 240});
    c.Line(x + 2, y + gy, x + back, y + gy, 1.2f, {200, 170, 120});
    c.Triangle(x + 0, y + gy, x + 5, y + gy - 3, x + 5, y + gy + 3, kSteel);
}

void DrawWeapon(Canvas& c, int x, int y, int w) {
    int k = w % 8 + (w / 8) % 2;  // a tint per neighbour
    if (w < 9) Sword(c, x, y, Metal(w));
    else if (w < 16) Staff(c, x, y, Metal(w + 3));
    else if (w < 25) Axe(c, x, y, Metal(w - 15));  // iron and up: no head the colour of its haft
    else if (w < 32) Club(c, x, y, Metal(k));
    else if (w < 40) w == 35 ? Club(c, x, y, Metal(k)) : Spear(c, x, y, Metal(w - 32));
    else if (w < 42) Staff(c, x, y, Metal(w - 33));  // the sage's and the god's staffs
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
            Bow(c, x, y, col % 4, Metal(row * 3));  // one look through its draw frames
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
