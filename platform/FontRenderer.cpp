#include "platform/FontRenderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_LCD_FILTER_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Text.h"

namespace platform {
namespace {

// Where fontconfig found a face, and whether the system wants its edges smoothed.
struct FaceMatch {
    std::string file;
    int index = 0;
    bool antialias = true;
};

// The process's fonts: the FreeType library, the faces opened so far (a face is parsed
// once, not once per glyph page), the name look-ups done so far and the added files.
struct FontLibrary {
    FT_Library library = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> faces;
    std::map<std::u16string, FaceMatch> matches;
    std::vector<std::string> addedFiles;
    uint64_t loadSerial = 1;  // counts glyph loads: tells a font its slot is still its own

    ~FontLibrary() {
        for (auto& entry : faces) FT_Done_Face(entry.second);
        if (library != nullptr) FT_Done_FreeType(library);
    }
    bool Ready() {
        if (library != nullptr) return true;
        if (FT_Init_FreeType(&library) != 0) return false;
        FT_Library_SetLcdFilter(library, FT_LCD_FILTER_DEFAULT);  // fails harmlessly if absent
        return true;
    }
    void Forget(const std::string& file) {
        matches.clear();
        for (auto it = faces.begin(); it != faces.end();) {
            if (it->first.first != file) {
                ++it;
                continue;
            }
            FT_Done_Face(it->second);  // fonts still using it keep their own reference
            it = faces.erase(it);
        }
    }
};

FontLibrary& Fonts() {
    static FontLibrary fonts;
    return fonts;
}

// The face GDI would pick for a name: that family if it exists, else the best Japanese
// face there is (the game's texts are Japanese; an empty name asks for the default).
bool MatchFace(std::u16string_view faceName, FaceMatch& match) {
    FontLibrary& fonts = Fonts();
    const std::u16string key(faceName);
    if (auto found = fonts.matches.find(key); found != fonts.matches.end()) {
        match = found->second;
        return true;
    }
    FcConfig* config = FcConfigGetCurrent();
    FcPattern* pattern = FcPatternCreate();
    if (config == nullptr || pattern == nullptr) {
        if (pattern != nullptr) FcPatternDestroy(pattern);
        return false;
    }
    const std::string family = ToUtf8(faceName);
    if (!family.empty()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* best = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (best == nullptr) return false;
    FcChar8* file = nullptr;
    int index = 0;
    FcBool antialias = FcTrue;
    const bool found = FcPatternGetString(best, FC_FILE, 0, &file) == FcResultMatch;
    if (found) {
        FcPatternGetInteger(best, FC_INDEX, 0, &index);
        FcPatternGetBool(best, FC_ANTIALIAS, 0, &antialias);
        match = {reinterpret_cast<const char*>(file), index, antialias != FcFalse};
        fonts.matches[key] = match;
    }
    FcPatternDestroy(best);
    return found;
}

FT_Face OpenFace(const FaceMatch& match) {
    FontLibrary& fonts = Fonts();
    if (!fonts.Ready()) return nullptr;
    const auto key = std::make_pair(match.file, match.index);
    if (auto found = fonts.faces.find(key); found != fonts.faces.end()) return found->second;
    FT_Face face = nullptr;
    if (FT_New_Face(fonts.library, match.file.c_str(), match.index, &face) != 0) return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return nullptr;
    }
    fonts.faces[key] = face;
    return face;
}

// GDI sizes of a font made from a cell height and an average character width:
// - a positive height is the cell height, ascent plus descent (the OS/2 table's
//   winAscent + winDescent), so the em is height x unitsPerEm / (winAscent + winDescent)
//   pixels; a negative height is the em itself;
// - a width of 0 keeps the glyphs' own proportions; any other width is the average
//   character width (OS/2 xAvgCharWidth), so the horizontal em is
//   |width| x unitsPerEm / xAvgCharWidth pixels;
// - both ems are rounded to whole pixels, and the baseline lies winAscent (scaled by
//   the vertical em) below the top of the cell.
struct GdiSizes {
    int ppemX;
    int ppemY;
    int ascent;
};

bool SizesFor(FT_Face face, int height, int width, GdiSizes& sizes) {
    if (height == 0) return false;
    const double unitsPerEm = face->units_per_EM;
    double ascentUnits = face->ascender;
    double cellUnits = face->ascender - face->descender;
    double averageUnits = 0;
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 != nullptr && os2->usWinAscent + os2->usWinDescent > 0) {
        ascentUnits = os2->usWinAscent;
        cellUnits = os2->usWinAscent + os2->usWinDescent;
        averageUnits = os2->xAvgCharWidth;
    }
    if (unitsPerEm <= 0 || cellUnits <= 0) return false;
    const double emY = height > 0 ? height * unitsPerEm / cellUnits : -static_cast<double>(height);
    sizes.ppemY = std::max(1, static_cast<int>(std::lround(emY)));
    sizes.ppemX = sizes.ppemY;
    if (width != 0 && averageUnits > 0) {
        const double emX = std::abs(width) * unitsPerEm / averageUnits;
        sizes.ppemX = std::max(1, static_cast<int>(std::lround(emX)));
    }
    sizes.ascent = static_cast<int>(std::lround(ascentUnits * sizes.ppemY / unitsPerEm));
    return true;
}

// Text colour over a 5-5-5 pixel by coverage 0..255 per channel (red, green, blue), in
// 8-bit steps: the pixel is widened, mixed and cut back to 5 bits.
struct Ink {
    int colour[3];
    uint16_t solid;  // the colour at full coverage

    explicit Ink(uint32_t colorRef)
        : colour{static_cast<int>(colorRef & 255), static_cast<int>((colorRef >> 8) & 255),
                 static_cast<int>((colorRef >> 16) & 255)},
          solid(static_cast<uint16_t>(((colour[0] >> 3) << 10) | ((colour[1] >> 3) << 5) |
                                      (colour[2] >> 3))) {}

    static int Mix(int below5, int colour8, int coverage) {
        const int below = (below5 << 3) | (below5 >> 2);
        const int mixed = below * 255 + (colour8 - below) * coverage;  // 0 .. 255 * 255
        return ((mixed + 128) * 257 >> 16) >> 3;                       // / 255, then 5 bits
    }
    uint16_t Over(uint16_t under, int red, int green, int blue) const {
        return static_cast<uint16_t>((Mix((under >> 10) & 31, colour[0], red) << 10) |
                                     (Mix((under >> 5) & 31, colour[1], green) << 5) |
                                     Mix(under & 31, colour[2], blue));
    }
    void Put(uint16_t& pixel, int level) const {
        if (level == 255) {
            pixel = solid;
        } else if (level != 0) {
            pixel = Over(pixel, level, level, level);
        }
    }
};

// One row of a glyph bitmap (from glyph column gx on) over `count` pixels.
void BlitRow(const FT_Bitmap& bitmap, const uint8_t* source, int gx, uint16_t* out, int count,
             const Ink& ink) {
    switch (bitmap.pixel_mode) {
        case FT_PIXEL_MODE_GRAY:
            for (int i = 0; i < count; ++i) ink.Put(out[i], source[gx + i]);
            break;
        case FT_PIXEL_MODE_MONO:
            for (int i = 0; i < count; ++i, ++gx) {
                if ((source[gx >> 3] >> (7 - (gx & 7))) & 1) out[i] = ink.solid;
            }
            break;
        case FT_PIXEL_MODE_LCD:
            for (int i = 0; i < count; ++i, ++gx) {
                const uint8_t* c = source + 3 * gx;
                if ((c[0] & c[1] & c[2]) == 255) {
                    out[i] = ink.solid;
                } else if ((c[0] | c[1] | c[2]) != 0) {
                    out[i] = ink.Over(out[i], c[0], c[1], c[2]);
                }
            }
            break;
        default:
            break;
    }
}

}  // namespace

bool AddFontFile(std::u16string_view gamePath) {
    std::string host;
    if (!ResolveHostPath(gamePath, host)) return false;
    FontLibrary& fonts = Fonts();
    if (std::find(fonts.addedFiles.begin(), fonts.addedFiles.end(), host) !=
        fonts.addedFiles.end()) {
        return true;
    }
    FcConfig* config = FcConfigGetCurrent();
    if (config == nullptr ||
        !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(host.c_str()))) {
        return false;
    }
    fonts.addedFiles.push_back(host);
    fonts.matches.clear();
    return true;
}

bool RemoveFontFile(std::u16string_view gamePath) {
    std::string host;
    if (!ResolveHostPath(gamePath, host)) return false;
    FontLibrary& fonts = Fonts();
    auto it = std::find(fonts.addedFiles.begin(), fonts.addedFiles.end(), host);
    if (it == fonts.addedFiles.end()) return false;
    fonts.addedFiles.erase(it);
    // fontconfig clears application fonts only all at once: the others go back in.
    FcConfig* config = FcConfigGetCurrent();
    FcConfigAppFontClear(config);
    for (const std::string& file : fonts.addedFiles) {
        FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
    }
    fonts.Forget(host);
    return true;
}

FontRenderer::~FontRenderer() { Release(); }

void FontRenderer::Release() {
    if (size_ != nullptr) FT_Done_Size(size_);
    if (face_ != nullptr) FT_Done_Face(face_);
    size_ = nullptr;
    face_ = nullptr;
    loadedChar_ = 0;
}

bool FontRenderer::Create(int height, int width, std::u16string_view faceName,
                          FontSmoothing smoothing) {
    Release();
    FaceMatch match;
    if (!MatchFace(faceName, match)) return false;
    FT_Face face = OpenFace(match);
    GdiSizes sizes{};
    if (face == nullptr || !SizesFor(face, height, width, sizes)) return false;
    FT_Size size = nullptr;
    if (FT_New_Size(face, &size) != 0) return false;
    FT_Activate_Size(size);
    if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(sizes.ppemX),
                           static_cast<FT_UInt>(sizes.ppemY)) != 0) {
        FT_Done_Size(size);
        return false;
    }
    FT_Reference_Face(face);
    face_ = face;
    size_ = size;
    ppemX_ = sizes.ppemX;
    ppemY_ = sizes.ppemY;
    ascent_ = sizes.ascent;
    const bool grey = smoothing == FontSmoothing::Antialiased ||
                      (smoothing == FontSmoothing::SystemDefault && match.antialias);
    if (smoothing == FontSmoothing::ClearType) {
        loadFlags_ = FT_LOAD_TARGET_LCD;
        renderMode_ = FT_RENDER_MODE_LCD;
    } else if (grey) {
        loadFlags_ = FT_LOAD_TARGET_NORMAL;
        renderMode_ = FT_RENDER_MODE_NORMAL;
    } else {
        loadFlags_ = FT_LOAD_TARGET_MONO;
        renderMode_ = FT_RENDER_MODE_MONO;
    }
    return true;
}

bool FontRenderer::LoadGlyph(char16_t character) {
    FontLibrary& fonts = Fonts();
    if (loadedChar_ == character && loadedSerial_ == fonts.loadSerial) return true;
    loadedChar_ = 0;
    const FT_UInt index = FT_Get_Char_Index(face_, character);
    if (index == 0) return false;
    FT_Activate_Size(size_);
    ++fonts.loadSerial;
    if (FT_Load_Glyph(face_, index, loadFlags_) != 0 ||
        FT_Render_Glyph(face_->glyph, static_cast<FT_Render_Mode>(renderMode_)) != 0) {
        return false;
    }
    loadedChar_ = character;
    loadedSerial_ = fonts.loadSerial;
    return true;
}

void FontRenderer::DrawChar(DibSection& dib, char16_t character, const Rect& clip,
                            uint32_t colorRef) {
    if (size_ == nullptr || character < 0x20 || dib.bitsPerPixel != 16) return;
    if (!LoadGlyph(character)) return;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int glyphWidth =
        static_cast<int>(bitmap.pixel_mode == FT_PIXEL_MODE_LCD ? bitmap.width / 3 : bitmap.width);
    const int left = clip.left + slot->bitmap_left;
    const int top = clip.top + ascent_ - slot->bitmap_top;
    const int x0 = std::max({clip.left, left, 0});
    const int x1 = std::min({clip.right, left + glyphWidth, dib.width});
    const int y0 = std::max({clip.top, top, 0});
    const int y1 = std::min({clip.bottom, top + static_cast<int>(bitmap.rows), dib.height});
    if (x0 >= x1) return;
    const Ink ink(colorRef);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* source = bitmap.buffer + static_cast<ptrdiff_t>(y - top) * bitmap.pitch;
        auto* row = reinterpret_cast<uint16_t*>(dib.RowFromTop(y));
        BlitRow(bitmap, source, x0 - left, row + x0, x1 - x0, ink);
    }
}

}  // namespace platform
