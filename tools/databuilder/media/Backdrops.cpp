// Battle backdrops: the top-left 432x256 of each picture is stretched three times over the
// screen. The stage stands its fighters from screen line 180 (a wide foe's shadow at the
// top of the stage) down to the command windows, so the ground reaches up to texel line
// kHorizon and the sky, hills or walls keep above it.
// 0 towns and meadows, 1 the open fields, 2 caves, 3 the deep ruins.
#include <cmath>

#include "tools/databuilder/media/Noise.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

constexpr int kW = 432, kH = 256;
constexpr int kHorizon = 54;

// A ridge whose height wanders with a few sines, filled down to the horizon.
void Hills(Canvas& c, int baseY, float amplitude, float phase, Rgb colour) {
    for (int x = 0; x < kW; ++x) {
        float h = amplitude * (0.6f * std::sin(x * 0.015f + phase) + 0.4f * std::sin(x * 0.041f + 2 * phase));
        int top = baseY - static_cast<int>(std::fabs(h));
        c.Fill(x, top, 1, kHorizon - top, colour);
    }
}

void Clouds(Canvas& c, int seed) {
    for (int k = 0; k < 4; ++k) {
        float x = Noise(k, seed, 1) * kW, y = 8 + Noise(k, seed, 2) * 16;
        for (int p = 0; p < 4; ++p) c.Ellipse(x + p * 10, y + (p % 2) * 3, 11, 5, {250, 250, 255});
    }
}

// Ground from the horizon down, lighter towards the viewer, its marks growing with it.
void Ground(Canvas& c, Rgb far, Rgb near, Rgb mark, int seed, int marks) {
    c.Gradient(0, kHorizon, kW, kH - kHorizon, far, near, 10);
    for (int k = 0; k < marks; ++k) {
        float t = Noise(k, seed, 4);
        int x = static_cast<int>(Noise(k, seed, 3) * kW), y = kHorizon + 2 + static_cast<int>(t * t * (kH - kHorizon));
        int w = 1 + static_cast<int>(3 * t);
        c.Fill(x, y, w, 1 + static_cast<int>(t * 1.5f), mark);
    }
}

void Open(Canvas& c, Rgb skyTop, Rgb skyBottom, Rgb far, Rgb near, Rgb ground, int seed) {
    c.Gradient(0, 0, kW, kHorizon, skyTop, skyBottom, 8);
    Clouds(c, seed);
    Hills(c, kHorizon - 12, 10, 0.5f * seed, far);
    Hills(c, kHorizon - 3, 6, 1.7f * seed, near);
    Ground(c, Shade(ground, 0.85f), Shade(ground, 1.1f), Shade(ground, 0.7f), seed, 420);
    for (int k = 0; k < 40; ++k) {  // flowers or stones in the grass
        float t = Noise(k, seed, 6);
        c.Disc(Noise(k, seed, 5) * kW, kHorizon + 8 + t * t * 190, 0.8f + t, Mix(ground, {250, 240, 200}, 0.6f));
    }
}

void Cave(Canvas& c, Rgb rock, Rgb floor, int seed) {
    c.Fill(0, 0, kW, kHorizon, Shade(rock, 0.5f));
    for (int k = 0; k < 16; ++k) {
        float x = Noise(k, seed, 5) * kW, len = 12 + Noise(k, seed, 6) * 22;
        c.Triangle(x - 12, 0, x + 12, 0, x, len, rock);  // stalactites
    }
    Hills(c, kHorizon - 4, 8, 0.8f * seed, Shade(rock, 0.75f));
    for (int k = 0; k < 7; ++k) {  // stalagmites along the back wall
        float x = Noise(k, seed, 7) * kW;
        c.Triangle(x - 8, kHorizon + 1, x + 8, kHorizon + 1, x, kHorizon - 14 - Noise(k, seed, 8) * 12, Shade(rock, 1.15f));
    }
    Ground(c, Shade(floor, 0.7f), Shade(floor, 1.05f), Shade(floor, 0.6f), seed, 300);
}

void Ruins(Canvas& c) {
    c.Gradient(0, 0, kW, kHorizon, {40, 20, 50}, {120, 50, 60}, 8);
    for (int k = 0; k < 7; ++k) {
        int x = 20 + k * 62, h = 26 + static_cast<int>(Noise(k, 3, 1) * 26);
        c.Fill(x, kHorizon - h, 18, h, {90, 80, 100});
        c.Fill(x - 3, kHorizon - h, 24, 5, {110, 100, 120});
        for (int r = kHorizon - h + 9; r < kHorizon; r += 8) c.Fill(x, r, 18, 1, {70, 60, 80});
    }
    Ground(c, {70, 45, 50}, {105, 70, 70}, {55, 35, 40}, 4, 260);
    for (int k = 0; k < 7; ++k) {  // cracks glowing with lava
        float t = 0.3f + 0.7f * Noise(k, 4, 2);
        c.Ellipse(Noise(k, 4, 1) * kW, kHorizon + 10 + t * t * 120, 8 + 14 * t, 1.5f + 2 * t, {220, 90, 40});
    }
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
