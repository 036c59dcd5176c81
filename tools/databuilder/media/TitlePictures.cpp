// The title pictures: the scrolling background, the title sheet (logo, the two menu
// entries, the loading caption and backdrop) and the picture card of the ending.
#include <cmath>

#include "tools/databuilder/media/Noise.h"
#include "tools/databuilder/media/Pictures.h"
#include "tools/databuilder/media/TextPainter.h"

namespace media {

namespace {

// The background is drawn three times its size and repeats every 720 screen pixels, so
// its rows repeat every 240: everything is placed modulo that period.
constexpr int kPeriod = 240;

void Sparkles(Canvas& c, int x, int y, int w, int h, int count, int seed) {
    for (int k = 0; k < count; ++k) {
        int sx = x + static_cast<int>(Noise(k, seed, 1) * w), sy = y + static_cast<int>(Noise(k, seed, 2) * h);
        Rgb star = Noise(k, seed, 3) < 0.3f ? Rgb{255, 240, 180} : Rgb{220, 230, 255};
        c.Plot(sx, sy, star);
        if (Noise(k, seed, 4) < 0.2f) {
            c.Plot(sx - 1, sy, star), c.Plot(sx + 1, sy, star);
            c.Plot(sx, sy - 1, star), c.Plot(sx, sy + 1, star);
        }
    }
}

void Castle(Canvas& c, int x, int baseY, Rgb colour) {
    c.Fill(x, baseY - 40, 60, 40, colour);
    for (int k = 0; k < 4; ++k) c.Fill(x + k * 16, baseY - 46, 8, 6, colour);
    c.Fill(x + 22, baseY - 70, 16, 30, colour);
    c.Triangle(x + 20, baseY - 70, x + 40, baseY - 70, x + 30, baseY - 88, Shade(colour, 1.2f));
    c.Fill(x + 27, baseY - 20, 6, 20, {250, 220, 120});
}

}  // namespace

void PaintTitleBackground(Canvas& c) {
    // A night sky band repeating every 240 rows: stars and a few wisps of cloud.
    c.Fill(0, 0, 512, 256, {18, 24, 60});
    c.SetClip(0, 0, 512, 256);
    for (int copy = -1; copy < 2; ++copy) {
        Sparkles(c, 0, copy * kPeriod, 512, kPeriod, 220, 5);
        for (int k = 0; k < 6; ++k) {
            float x = Noise(k, 9, 1) * 512, y = copy * kPeriod + Noise(k, 9, 2) * kPeriod;
            c.Ellipse(x, y, 40, 4, {50, 60, 110});
            c.Ellipse(x + 20, y + 3, 30, 3, {40, 50, 95});
        }
    }
    c.ClearClip();
}

void PaintTitleSheet(Canvas& c, TextPainter& text) {
    // Logo (0, 0, 160, 48): the name over a sword.
    c.Line(10, 40, 150, 40, 3, {200, 200, 220});
    c.Triangle(150, 37, 150, 43, 158, 40, {230, 230, 250});
    c.Fill(16, 34, 3, 12, {230, 190, 60});
    c.Fill(4, 39, 12, 3, {120, 70, 40});
    text.DrawCentred(c, 0, 160, 2, "TAVIN", 34, {250, 210, 70}, true, {90, 30, 10});
    // Menu entries (160, 0, 96, 32) and (160, 32, 96, 32). The title's cursor bar crosses
    // the chosen entry's cell between its lines 15 and 22 as the entry bobs: the words keep
    // above line 15, so that the bar underlines them.
    text.DrawCentred(c, 160, 96, 0, "はじめから", 15, {255, 255, 255}, true, {20, 30, 90});
    text.DrawCentred(c, 160, 96, 32, "つづきから", 15, {255, 255, 255}, true, {20, 30, 90});
    // Loading caption (256, 0, 256, 44).
    text.DrawCentred(c, 256, 256, 8, "よみこみちゅう…", 26, {255, 255, 255}, true, {10, 10, 30});
    // Loading backdrop (0, 256, 512, 256): a dark field with a faint horizon.
    c.Gradient(0, 256, 512, 256, {10, 12, 30}, {30, 40, 80}, 16);
    Sparkles(c, 0, 256, 512, 150, 120, 7);
    for (int x = 0; x < 512; ++x) {
        int top = 440 - static_cast<int>(10 * std::sin(x * 0.02f) + 6 * std::sin(x * 0.05f));
        c.Fill(x, top, 1, 512 - top, {15, 20, 40});
    }
}

void PaintCard(Canvas& c, TextPainter& text) {
    // The ending: dawn over the home town, the party's thanks. The card is shown three
    // times its size from 16 pixels in, so only its first 416 columns and 240 rows are
    // on screen: everything is placed within them.
    constexpr int kShownWidth = 416;
    // The sky reaches below the deepest valley of the hills, so no row is left unpainted.
    c.Gradient(0, 0, 512, 190, {60, 70, 160}, {250, 180, 120}, 22);
    c.Disc(kShownWidth / 2, 170, 40, {255, 230, 150});
    for (int x = 0; x < 512; ++x) {
        int top = 165 - static_cast<int>(14 * std::sin(x * 0.012f + 1) + 8 * std::sin(x * 0.037f));
        c.Fill(x, top, 1, 256 - top, {60, 90, 60});
    }
    Castle(c, 330, 184, {50, 60, 70});  // standing on the hill at its lowest there
    c.Gradient(0, 190, 512, 66, {70, 110, 60}, {40, 70, 40}, 6);
    for (int k = 0; k < 5; ++k) {
        // The five heroes' silhouettes on the hill.
        float x = kShownWidth / 2 - 44 + k * 22;
        c.Ellipse(x, 170, 5, 5, {30, 30, 40});
        c.Fill(static_cast<int>(x - 5), 175, 10, 16, {30, 30, 40});
    }
    text.DrawCentred(c, 0, kShownWidth, 24, "おしまい", 40, {255, 255, 255}, true, {60, 30, 40});
    text.DrawCentred(c, 0, kShownWidth, 200, "あそんでくれて ありがとう", 22, {255, 250, 220}, true,
                     {30, 40, 20});
}

}  // namespace media
