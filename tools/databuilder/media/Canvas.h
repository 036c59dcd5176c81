// A tiny drawing toolkit for the sample pictures: a palette picture with clipping,
// filled shapes, lines, outlines, small digits, and a deterministic PNG writer.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace media {

struct Rgb {
    uint8_t r, g, b;
};

// Colour helpers for shading: scale towards black (f < 1) or white (f > 1), and mixes.
Rgb Shade(Rgb c, float f);
Rgb Mix(Rgb a, Rgb b, float t);

// A palette picture; index 0 is the transparent colour. Colours are added to the
// palette as they are first used; once it is full the nearest entry is taken.
class Canvas {
public:
    explicit Canvas(int width = 512, int height = 512);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Palette index of a colour (added when new).
    uint8_t Ink(Rgb c);
    Rgb Colour(uint8_t index) const { return palette_[index]; }
    int PaletteSize() const { return static_cast<int>(palette_.size()); }

    // Drawing is confined to the clip rectangle (the whole picture by default).
    void SetClip(int x, int y, int w, int h);
    void ClearClip();

    uint8_t Get(int x, int y) const;
    void SetIndex(int x, int y, uint8_t index);
    void Plot(int x, int y, Rgb c) { SetIndex(x, y, Ink(c)); }
    void Clear(int x, int y, int w, int h);  // back to transparent

    void Fill(int x, int y, int w, int h, Rgb c);
    void Frame(int x, int y, int w, int h, Rgb c);  // one-pixel rectangle outline
    void Ellipse(float cx, float cy, float rx, float ry, Rgb c);
    void Disc(float cx, float cy, float r, Rgb c) { Ellipse(cx, cy, r, r, c); }
    void Ring(float cx, float cy, float r, float width, Rgb c);
    void Line(float x0, float y0, float x1, float y1, float thickness, Rgb c);
    void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgb c);
    // Vertical gradient over a rectangle, in `steps` bands.
    void Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom, int steps);
    // Every transparent pixel of the rectangle that touches a drawn pixel (4-neighbour)
    // becomes `c`: a dark outline around sprites.
    void Outline(int x, int y, int w, int h, Rgb c);
    // Replaces every drawn pixel of the rectangle by a grey of its brightness, tinted.
    void Tint(int x, int y, int w, int h, Rgb tint);
    // Copies a rectangle of another canvas (indices through colours), optionally mirrored.
    void Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror);
    // Small 3x5 digits and '-', ',' ; `scale` enlarges them.
    void Digits(int x, int y, const std::string& text, Rgb c, int scale = 1);

    // Writes an 8-bit palette PNG (no time stamp, so the bytes depend only on the pixels).
    bool WritePng(const std::string& path, std::string& error) const;

private:
    bool InClip(int x, int y) const {
        return x >= clipX0_ && y >= clipY0_ && x < clipX1_ && y < clipY1_;
    }

    int width_, height_;
    int clipX0_, clipY0_, clipX1_, clipY1_;
    std::vector<uint8_t> pixels_;
    std::vector<Rgb> palette_;
};

// Writes an RGB PNG of `pixels` (3 bytes a pixel), for previews.
bool WriteRgbPng(const std::string& path, int width, int height,
                 const std::vector<uint8_t>& pixels, std::string& error);

}  // namespace media
