// Text drawn into DIB-shaped bitmaps, over FreeType and fontconfig: fonts are asked for
// as the game asks GDI for them (face name, cell height, average width, quality), and
// characters are drawn one at a time into a 16-bit bitmap, clipped to a rectangle.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Dib.h"
#include "platform/Window.h"

struct FT_FaceRec_;
struct FT_SizeRec_;

namespace platform {

// A font file (a game path) becomes a face this process finds by its family names,
// until it is removed. False when the file cannot be added or was not added.
bool AddFontFile(std::u16string_view gamePath);
bool RemoveFontFile(std::u16string_view gamePath);

// How glyph edges are drawn: the system's choice, grey levels, or per colour channel.
enum class FontSmoothing { SystemDefault, Antialiased, ClearType };

// A colour as GDI writes it: 0x00BBGGRR.
constexpr uint32_t MakeColorRef(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint32_t>(red) | (static_cast<uint32_t>(green) << 8) |
           (static_cast<uint32_t>(blue) << 16);
}

class FontRenderer {
public:
    FontRenderer() = default;
    ~FontRenderer();
    FontRenderer(const FontRenderer&) = delete;
    FontRenderer& operator=(const FontRenderer&) = delete;

    // Finds the face (an unknown or empty name gets the best Japanese face there is)
    // and sizes it as GDI sizes a font of this height and width. False: no font.
    bool Create(int height, int width, std::u16string_view faceName, FontSmoothing smoothing);
    bool IsReady() const { return size_ != nullptr; }

    // Draws one character as a one-character DrawText at the top left of `clip` would:
    // pen at the left edge, the top of the ascent at the top edge, background left as
    // it is, pixels outside `clip` and the bitmap untouched. 16-bit (5-5-5) bitmaps
    // only. Zero, control characters and characters the face lacks draw nothing.
    void DrawChar(DibSection& dib, char16_t character, const Rect& clip, uint32_t colorRef);

    // The chosen pixel sizes and the ascent in pixels (for tests and diagnostics).
    int PixelsPerEmX() const { return ppemX_; }
    int PixelsPerEmY() const { return ppemY_; }
    int Ascent() const { return ascent_; }

private:
    void Release();
    bool LoadGlyph(char16_t character);

    FT_FaceRec_* face_ = nullptr;  // one reference held
    FT_SizeRec_* size_ = nullptr;  // this font's size on that face
    int32_t loadFlags_ = 0;
    int renderMode_ = 0;
    int ppemX_ = 0;
    int ppemY_ = 0;
    int ascent_ = 0;
    // The glyph in the face's slot is ours while no other load happened since.
    char16_t loadedChar_ = 0;
    uint64_t loadedSerial_ = 0;
};

}  // namespace platform
