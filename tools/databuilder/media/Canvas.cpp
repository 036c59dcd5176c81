/*
 * Draws shapes into a picture of palette indices and writes it as a PNG. The drawing methods turn
 * colours into indices through Ink and set pixels through SetIndex, the one place where the clip
 * rectangle is applied. Palette entries are handed out in order of first use, so the order of
 * drawing decides the indices and, once the palette is full, which colours are only approximated.
 * Both PNG writers open their output through OpenPng and leave the clean-up to the destructor of
 * PngFile.
 */
#include "tools/databuilder/media/Canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace media {

namespace {

// Clamping comes before the rounding half is added, so the largest value is 255.5, which truncates
// to 255 and cannot wrap; 177.5 becomes 178.
uint8_t Clamp8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// 3x5 glyphs, one row a byte (bits 2..0 left to right).
const uint8_t* DigitGlyph(char ch) {
    static const uint8_t kDigits[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    static const uint8_t kMinus[5] = {0, 0, 7, 0, 0};
    static const uint8_t kComma[5] = {0, 0, 0, 2, 4};
    if (ch >= '0' && ch <= '9') return kDigits[ch - '0'];
    if (ch == '-') return kMinus;
    if (ch == ',') return kComma;
    // Tells Digits to draw nothing for this character; the pen still moves on.
    return nullptr;
}

// Owns the output file and the libpng structures, so that each early return releases whatever had
// been created by then. The info pointer is passed on only if it exists, and the file is closed
// after libpng is done with it.
struct PngFile {
    FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngFile() {
        if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
        if (file) std::fclose(file);
    }
};

// On failure the caller's PngFile still holds what was opened and releases it. The file is created
// or emptied first, so a failed libpng set-up leaves an empty file behind.
bool OpenPng(PngFile& out, const std::string& path, std::string& error) {
    out.file = std::fopen(path.c_str(), "wb");
    if (!out.file) {
        error = "cannot write " + path;
        return false;
    }
    out.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (out.png) out.info = png_create_info_struct(out.png);
    if (!out.png || !out.info) {
        error = "libpng set-up failed for " + path;
        return false;
    }
    png_init_io(out.png, out.file);
    return true;
}

}  // namespace

// With f = 0.5 a channel of 100 becomes 50; with f = 1.5 it goes half the way to 255, to 178. At f
// = 2 the result is white, and larger factors are clamped to it.
Rgb Shade(Rgb c, float f) {
    if (f <= 1.0f) return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f)};
    float t = f - 1.0f;
    return {Clamp8(c.r + (255 - c.r) * t), Clamp8(c.g + (255 - c.g) * t),
            Clamp8(c.b + (255 - c.b) * t)};
}

// t = 0 gives a and t = 1 gives b; a t outside that range extrapolates, and each channel is then
// clamped.
Rgb Mix(Rgb a, Rgb b, float t) {
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t),
            Clamp8(a.b + (b.b - a.b) * t)};
}

// The width is widened to size_t before multiplying, so the product is not computed in int. All
// pixels start as index 0.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {
    palette_.push_back({0, 0, 0});  // index 0: transparent
    // The clip fields have no initial values of their own, so this must run before anything is
    // drawn.
    ClearClip();
}

// The search starts at 1, so a drawn black gets an entry of its own and never becomes the
// transparent index 0. Among equally near colours the earliest entry wins.
uint8_t Canvas::Ink(Rgb c) {
    int best = 1, bestDistance = 1 << 30;
    for (size_t i = 1; i < palette_.size(); ++i) {
        const Rgb& p = palette_[i];
        int d = (p.r - c.r) * (p.r - c.r) + (p.g - c.g) * (p.g - c.g) + (p.b - c.b) * (p.b - c.b);
        if (d == 0) return static_cast<uint8_t>(i);
        if (d < bestDistance) bestDistance = d, best = static_cast<int>(i);
    }
    // The limit of 256 entries keeps the last index at 255, the most a pixel byte can hold.
    if (palette_.size() < 256) {
        palette_.push_back(c);
        return static_cast<uint8_t>(palette_.size() - 1);
    }
    return static_cast<uint8_t>(best);
}

// Replaces the previous clip rather than intersecting with it. The right and bottom edges are
// exclusive and come from the unclamped origin, so x = -10 with w = 30 leaves columns 0..19.
// Because the result always lies inside the picture, SetIndex needs no bounds check beyond InClip.
void Canvas::SetClip(int x, int y, int w, int h) {
    clipX0_ = std::max(0, x);
    clipY0_ = std::max(0, y);
    clipX1_ = std::min(width_, x + w);
    clipY1_ = std::min(height_, y + h);
}

void Canvas::ClearClip() { SetClip(0, 0, width_, height_); }

// Reading ignores the clip; positions outside the picture count as transparent.
uint8_t Canvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::SetIndex(int x, int y, uint8_t index) {
    if (InClip(x, y)) pixels_[static_cast<size_t>(y) * width_ + x] = index;
}

void Canvas::Clear(int x, int y, int w, int h) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) SetIndex(i, j, 0);
}

void Canvas::Fill(int x, int y, int w, int h, Rgb c) {
    // The colour takes its palette entry even if the clip then rejects every pixel.
    uint8_t k = Ink(c);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) SetIndex(i, j, k);
}

void Canvas::Frame(int x, int y, int w, int h, Rgb c) {
    Fill(x, y, w, 1, c);
    Fill(x, y + h - 1, w, 1, c);
    Fill(x, y, 1, h, c);
    Fill(x + w - 1, y, 1, h, c);
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Rgb c) {
    // Returning before Ink keeps an empty shape from using up a palette entry, and the divisions
    // below from dividing by zero.
    if (rx <= 0 || ry <= 0) return;
    uint8_t k = Ink(c);
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Pixels are judged by their centres, hence the 0.5: a radius of 1 around (5, 5) fills
            // the 2x2 block of columns and rows 4 and 5.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) SetIndex(x, y, k);
        }
}

void Canvas::Ring(float cx, float cy, float r, float width, Rgb c) {
    uint8_t k = Ink(c);
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // The width is measured inwards from r: radius 14 with width 3 covers distances 11 to
            // 14.
            if (d <= r && d >= r - width) SetIndex(x, y, k);
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thickness, Rgb c) {
    uint8_t k = Ink(c);
    float half = thickness / 2.0f;
    int bx0 = static_cast<int>(std::floor(std::min(x0, x1) - half));
    int bx1 = static_cast<int>(std::ceil(std::max(x0, x1) + half));
    int by0 = static_cast<int>(std::floor(std::min(y0, y1) - half));
    int by1 = static_cast<int>(std::ceil(std::max(y0, y1) + half));
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // t is the nearest point along the segment, held to its ends, which makes the caps
            // round. A line of zero length becomes a dot.
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
            float ex = px - t * dx, ey = py - t * dy;
            // The small allowance keeps centres exactly half a thickness away from being lost to
            // float rounding.
            if (ex * ex + ey * ey <= half * half + 0.01f) SetIndex(x, y, k);
        }
}

void Canvas::Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgb c) {
    uint8_t k = Ink(c);
    int bx0 = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    int bx1 = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    int by0 = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    int by1 = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = by0; y <= by1; ++y)
        for (int x = bx0; x <= bx1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float e0 = edge(x0, y0, x1, y1, px, py), e1 = edge(x1, y1, x2, y2, px, py),
                  e2 = edge(x2, y2, x0, y0, px, py);
            // Accepting all signs positive or all negative makes the order of the corners
            // irrelevant. Centres on an edge count as inside, so adjoining triangles leave no
            // seam.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0))
                SetIndex(x, y, k);
        }
}

void Canvas::Gradient(int x, int y, int w, int h, Rgb top, Rgb bottom, int steps) {
    for (int j = 0; j < h; ++j) {
        // With h = 150 and 12 steps, rows 0..12 form band 0 and row 149 falls in band 11, whose t
        // is exactly 1. One step or fewer gives the plain top colour and avoids dividing by zero.
        int band = steps > 1 ? j * steps / h : 0;
        float t = steps > 1 ? static_cast<float>(band) / (steps - 1) : 0.0f;
        Fill(x, y + j, w, 1, Mix(top, bottom, t));
    }
}

void Canvas::Outline(int x, int y, int w, int h, Rgb c) {
    uint8_t k = Ink(c);
    std::vector<std::pair<int, int>> marks;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (Get(i, j) != 0) continue;
            // Neighbours outside the rectangle do not count, so a sprite in the next cell casts no
            // outline here. Nor do pixels already in the outline colour, so a second pass adds no
            // second rim.
            auto drawn = [&](int a, int b) {
                return a >= x && b >= y && a < x + w && b < y + h && Get(a, b) != 0 &&
                       Get(a, b) != k;
            };
            if (drawn(i - 1, j) || drawn(i + 1, j) || drawn(i, j - 1) || drawn(i, j + 1))
                marks.push_back({i, j});
        }
    for (auto [i, j] : marks) SetIndex(i, j, k);
}

void Canvas::Tint(int x, int y, int w, int h, Rgb tint) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            uint8_t k = Get(i, j);
            if (k == 0) continue;
            // This has to be a copy: Plot may add a colour and so move the palette's storage.
            Rgb c = palette_[k];
            float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) / 255.0f;
            Plot(i, j, {Clamp8(tint.r * grey * 1.2f), Clamp8(tint.g * grey * 1.2f),
                        Clamp8(tint.b * grey * 1.2f)});
        }
}

void Canvas::Blit(const Canvas& src, int sx, int sy, int w, int h, int dx, int dy, bool mirror) {
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            uint8_t k = src.Get(sx + i, sy + j);
            int tx = mirror ? dx + w - 1 - i : dx + i;
            // Transparent source pixels erase the target rather than leaving it as it was. Drawn
            // ones go through their colour, because the two canvases number their palettes
            // differently.
            if (k == 0)
                SetIndex(tx, dy + j, 0);
            else
                Plot(tx, dy + j, src.Colour(k));
        }
}

void Canvas::Digits(int x, int y, const std::string& text, Rgb c, int scale) {
    int cx = x;
    for (char ch : text) {
        if (const uint8_t* glyph = DigitGlyph(ch)) {
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (glyph[row] & (4 >> col)) Fill(cx + col * scale, y + row * scale, scale,
                                                      scale, c);
        }
        // Three columns and one of spacing; at scale 2 the next character starts 8 pixels on.
        cx += 4 * scale;
    }
}

bool Canvas::WritePng(const std::string& path, std::string& error) const {
    PngFile out;
    if (!OpenPng(out, path, error)) return false;
    if (setjmp(png_jmpbuf(out.png))) {
        error = "libpng failed writing " + path;
        return false;
    }
    png_set_IHDR(out.png, out.info, width_, height_, 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> colours;
    // Entry 0 is written as plain black with no transparency chunk, so only the index marks a
    // pixel as transparent.
    for (const Rgb& c : palette_) colours.push_back({c.r, c.g, c.b});
    png_set_PLTE(out.png, out.info, colours.data(), static_cast<int>(colours.size()));
    png_set_filter(out.png, 0, PNG_FILTER_NONE);
    png_write_info(out.png, out.info);
    for (int y = 0; y < height_; ++y)
        png_write_row(out.png, &pixels_[static_cast<size_t>(y) * width_]);
    png_write_end(out.png, nullptr);
    return true;
}

// The caller must supply at least width * height * 3 bytes, rows packed without padding; the size
// is not checked.
bool WriteRgbPng(const std::string& path, int width, int height,
                 const std::vector<uint8_t>& pixels, std::string& error) {
    PngFile out;
    if (!OpenPng(out, path, error)) return false;
    // A libpng error in the calls below jumps back here with a nonzero value.
    if (setjmp(png_jmpbuf(out.png))) {
        error = "libpng failed writing " + path;
        return false;
    }
    png_set_IHDR(out.png, out.info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(out.png, out.info);
    for (int y = 0; y < height; ++y)
        png_write_row(out.png, &pixels[static_cast<size_t>(y) * width * 3]);
    png_write_end(out.png, nullptr);
    return true;
}

}  // namespace media
