// Battle backdrops: the top-left 432x256 of each picture is stretched over the screen.
// 0 towns and meadows, 1 the open fields, 2 caves, 3 the deep ruins.
#include <cmath>

#include "tools/databuilder/media/Noise.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

// Exclusive limits of the painted area: columns 0..431 and rows 0..255.
constexpr int kW = 432, kH = 256;

// A ridge of hills whose height wanders with a few sines.
void Hills(Canvas& c, int baseY, float amplitude, float phase, Rgb colour) {
    for (int x = 0; x < kW; ++x) {
        // The two weights add up to 1, so h stays within the amplitude: base 130 with amplitude 18
        // puts the ridge between rows 112 and 148.
        float h = amplitude * (0.6f * std::sin(x * 0.015f + phase) + 0.4f * std::sin(x * 0.041f + 2 * phase));
        int top = baseY - static_cast<int>(h);
        // Each column is filled down to row 255, so whatever stands in front of a ridge has to be
        // painted after it.
        c.Fill(x, top, 1, kH - top, colour);
    }
}

void Clouds(Canvas& c, int seed) {
    for (int k = 0; k < 5; ++k) {
        float x = Noise(k, seed, 1) * kW, y = 20 + Noise(k, seed, 2) * 60;
        for (int p = 0; p < 4; ++p) c.Ellipse(x + p * 12, y + (p % 2) * 4, 14, 8, {250, 250, 255});
    }
}

// Paints from back to front. The sky ends at row 150, but the far ridge starts at row 148 at the
// lowest and fills downwards, so no gap shows. The near ridge wanders between rows 148 and 172,
// and the ground from row 160 on cuts off its dips.
void Open(Canvas& c, Rgb skyTop, Rgb skyBottom, Rgb far, Rgb near, Rgb ground, int seed) {
    c.Gradient(0, 0, kW, 150, skyTop, skyBottom, 12);
    Clouds(c, seed);
    Hills(c, 130, 18, 0.5f * seed, far);
    Hills(c, 160, 12, 1.7f * seed, near);
    c.Gradient(0, 160, kW, kH - 160, ground, Shade(ground, 0.8f), 6);
    for (int k = 0; k < 300; ++k) {
        int x = static_cast<int>(Noise(k, seed, 3) * kW), y = 165 + static_cast<int>(Noise(k, seed, 4) * 90);
        c.Fill(x, y, 2, 1, Shade(ground, 0.7f));
    }
}

void Cave(Canvas& c, Rgb rock, Rgb floor, int seed) {
    c.Fill(0, 0, kW, kH, Shade(rock, 0.5f));
    for (int k = 0; k < 14; ++k) {
        float x = Noise(k, seed, 5) * kW, len = 30 + Noise(k, seed, 6) * 60;
        c.Triangle(x - 18, 0, x + 18, 0, x, len, rock);  // stalactites
    }
    // This ridge starts between rows 140 and 160, so the dark back wall never shows just above the
    // floor at row 170.
    Hills(c, 150, 10, 0.8f * seed, Shade(rock, 0.8f));
    c.Gradient(0, 170, kW, kH - 170, floor, Shade(floor, 0.6f), 6);
    for (int k = 0; k < 6; ++k) {
        float x = Noise(k, seed, 7) * kW;
        // Painted after the floor, with the feet five rows inside it, so that the stalagmites
        // stand in front of its edge.
        c.Triangle(x - 14, 175, x + 14, 175, x, 120 + Noise(k, seed, 8) * 30, Shade(rock, 1.2f));
    }
    for (int k = 0; k < 200; ++k) {
        int x = static_cast<int>(Noise(k, seed, 9) * kW), y = 175 + static_cast<int>(Noise(k, seed, 10) * 80);
        c.Fill(x, y, 2, 1, Shade(floor, 0.7f));
    }
}

void Ruins(Canvas& c) {
    c.Gradient(0, 0, kW, 170, {40, 20, 50}, {120, 50, 60}, 12);
    for (int k = 0; k < 7; ++k) {
        int x = 20 + k * 62, h = 60 + static_cast<int>(Noise(k, 3, 1) * 60);
        c.Fill(x, 170 - h, 22, h, {90, 80, 100});
        c.Fill(x - 4, 170 - h, 30, 8, {110, 100, 120});
        // The joints begin 14 rows below the top, clear of the 8-row capital.
        for (int r = 170 - h + 14; r < 170; r += 12) c.Fill(x, r, 22, 1, {70, 60, 80});
    }
    c.Gradient(0, 170, kW, kH - 170, {90, 60, 60}, {50, 30, 35}, 6);
    for (int k = 0; k < 6; ++k) c.Ellipse(Noise(k, 4, 1) * kW, 200 + Noise(k, 4, 2) * 40, 20, 4, {220, 90, 40});
}

}  // namespace

// Any number other than 0, 1 and 2 gets the ruins.
void PaintBackdrop(Canvas& c, int backdrop) {
    switch (backdrop) {
        case 0: Open(c, {110, 170, 240}, {200, 230, 250}, {120, 170, 120}, {90, 150, 80}, {120, 170, 80}, 1); break;
        case 1: Open(c, {70, 130, 220}, {170, 210, 240}, {100, 130, 150}, {80, 140, 70}, {150, 160, 80}, 2); break;
        case 2: Cave(c, {110, 90, 80}, {90, 75, 65}, 3); break;
        default: Ruins(c); break;
    }
}

}  // namespace media
