/*
 * Turns UTF-8 text into hard-edged pixels on a Canvas through a FreeType face that the constructor
 * loads and the destructor frees. The handles are kept as void pointers, so the header needs no
 * FreeType. Without a face, Measure gives 0 and Draw paints nothing. Measure and Draw both set the
 * size on the shared face, so neither relies on an earlier call.
 */
#include "tools/databuilder/media/TextPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

namespace media {

namespace {

std::u32string Decode(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow: E3 81 82 has two, and 3, 1 and 2 join six
        // bits at a time into U+3042.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace

TextPainter::TextPainter(const std::string& fontPath) {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    FT_Face face;
    // If the font fails to load, library_ stays set for the destructor and face_ stays null, which
    // Ok reports.
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) == 0) face_ = face;
}

TextPainter::~TextPainter() {
    // The face goes first, because closing the library also destroys the faces it still owns.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

int TextPainter::Measure(const std::string& text, int pixelHeight) {
    if (!face_) return 0;
    FT_Face face = static_cast<FT_Face>(face_);
    FT_Set_Pixel_Sizes(face, 0, pixelHeight);
    int width = 0;
    // Advances are in 1/64 pixel and are cut to whole pixels per glyph, just as Draw moves its
    // pen, so the two agree on the width.
    for (char32_t cp : Decode(text))
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) == 0) width += face->glyph->advance.x >> 6;
    return width;
}

void TextPainter::Draw(Canvas& c, int x, int y, const std::string& text, int pixelHeight, Rgb ink,
                       bool outlined, Rgb outline) {
    if (!face_) return;
    FT_Face face = static_cast<FT_Face>(face_);
    FT_Set_Pixel_Sizes(face, 0, pixelHeight);
    // Glyph positions are relative to the baseline, so the ascender converts the top edge y into a
    // baseline.
    int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    // Collect the covered pixels first so that the outline never covers a glyph.
    std::vector<std::pair<int, int>> pixels;
    int penX = x;
    for (char32_t cp : Decode(text)) {
        // A character that fails to load takes no space, here as in Measure.
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        int left = penX + face->glyph->bitmap_left, top = y + ascender - face->glyph->bitmap_top;
        // Coverage is cut to on or off at 110 of 255, so no blended colours are needed.
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col)
                if (bitmap.buffer[row * bitmap.pitch + col] >= 110)
                    pixels.push_back({left + static_cast<int>(col), top + static_cast<int>(row)});
        penX += face->glyph->advance.x >> 6;
    }
    // The 3x3 stamps also cover the glyphs themselves; the ink pass below paints those pixels
    // back.
    if (outlined)
        for (auto [px, py] : pixels)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) c.Plot(px + dx, py + dy, outline);
    for (auto [px, py] : pixels) c.Plot(px, py, ink);
}

void TextPainter::DrawCentred(Canvas& c, int x, int w, int y, const std::string& text,
                              int pixelHeight, Rgb ink, bool outlined, Rgb outline) {
    int width = Measure(text, pixelHeight);
    // Text of width 100 in a span of 160 starts 30 pixels in; text wider than the span sticks out
    // on both sides.
    Draw(c, x + (w - width) / 2, y, text, pixelHeight, ink, outlined, outline);
}

}  // namespace media
