#include "engine/render/CFontDX.h"

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/GlyphCell.h"
#include "engine/render/GlyphPainter.h"
#include "engine/render/TextureSlot.h"
#include "platform/Text.h"
#include "state/MapSceneEntity.h"

namespace {

// The asked-for quality: 1 grey smoothing, 2 per-channel smoothing, else the system's.
platform::FontSmoothing SmoothingOf(int32_t fontQuality) {
    if (fontQuality == static_cast<int32_t>(FontQuality::Antialiased)) {
        return platform::FontSmoothing::Antialiased;
    }
    if (fontQuality == static_cast<int32_t>(FontQuality::ClearType)) {
        return platform::FontSmoothing::ClearType;
    }
    return platform::FontSmoothing::SystemDefault;
}

// The bitmap becomes the slot's texture, black pixels transparent, in place of what the
// slot held. A bitmap that could not be made leaves the slot empty.
void ReplaceSlotTexture(CDx_Gr* graphics, int slot, const platform::DibSection& dib) {
    graphics->ReleaseTexture(slot);
    graphics->CreateTexture5551FromBitmap16(slot, &dib, dib.width, dib.height);
}

}  // namespace

CFontDX::CFontDX()
    : graphics(g_game->graphics), system(g_game->system), mapScene(g_game->mapScene) {
    platform::CopyText(faceNames[0], kFaceNameLength, u"メイリオ");
    platform::CopyText(faceNames[1], kFaceNameLength, u"VL ゴシック");
    bitDepth = 16;
}

GlyphFontSpec CFontDX::FontFor(int height, int width, int face) const {
    std::u16string_view name;
    if (face == 0 || face == 1) name = faceNames[face];
    return {height, width, name, SmoothingOf(system->runtime.fontQuality)};
}

bool CFontDX::RenderGlyphPage(int height, int width, int face, int slot) {
    // A page past the end of the repertoire has no characters: it stays blank.
    const int first = (slot - TextureSlot::GlyphPages) * kGlyphsPerPage;
    const char16_t* characters = nullptr;
    if (first >= 0 && first + kGlyphsPerPage <= kRepertoireCapacity) {
        characters = mapScene->GetDataTables()->characterRepertoire + first;
    }
    platform::DibSection dib;
    glyph_painter::PaintGlyphPage(dib, bitDepth, characters, FontFor(height, width, face));
    ReplaceSlotTexture(graphics, slot, dib);
    return true;
}

bool CFontDX::RenderAsciiPage(int kind) {
    if (kind != 1 && kind != 2) return true;
    // The number font is VL Gothic 26 x 9 whatever the font choice.
    platform::DibSection dib;
    glyph_painter::PaintAsciiPage(dib, bitDepth, kind, FontFor(26, 9, 1));
    ReplaceSlotTexture(graphics,
                       kind == 1 ? TextureSlot::AsciiFont : TextureSlot::AsciiFontOutlined, dib);
    return true;
}

bool CFontDX::RenderGlyph(int slot, const char16_t* character, int height, int width, int face) {
    platform::DibSection dib;
    glyph_painter::PaintGlyph(dib, bitDepth, character != nullptr ? *character : u'\0',
                              FontFor(height, width, face));
    ReplaceSlotTexture(graphics, slot, dib);
    return true;
}
