// Draws text into a palette picture with FreeType from the VL Gothic font file, for the
// title captions and the picture card (the game renders its own text at run time).
#pragma once
#include <string>

#include "tools/databuilder/media/Canvas.h"

namespace media {

class TextPainter {
public:
    explicit TextPainter(const std::string& fontPath);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    bool Ok() const { return face_ != nullptr; }

    // Width in pixels of UTF-8 `text` at `pixelHeight`.
    int Measure(const std::string& text, int pixelHeight);
    // Draws UTF-8 `text` with its top-left corner at (x, y): the glyph pixels above half
    // coverage in `ink`, with a one-pixel `outline` around them when `outlined`.
    void Draw(Canvas& c, int x, int y, const std::string& text, int pixelHeight, Rgb ink,
              bool outlined = false, Rgb outline = {0, 0, 0});
    // Draws `text` centred horizontally in [x, x + w).
    void DrawCentred(Canvas& c, int x, int w, int y, const std::string& text, int pixelHeight,
                     Rgb ink, bool outlined = false, Rgb outline = {0, 0, 0});

private:
    void* library_ = nullptr;
    void* face_ = nullptr;
};

}  // namespace media
