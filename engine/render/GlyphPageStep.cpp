/*
 * Picks the slot and font for a staged step, then draws that page through a replaceable function,
 * or through CFontDX when none is set.
 */
#include "engine/render/GlyphPageStep.h"

#include "engine/System.h"
#include "engine/render/CFontDX.h"
#include "engine/render/TextureSlot.h"

namespace {
GlyphPageRenderer g_renderer = nullptr;
}  // namespace

GlyphPageStep GlyphPageForStep(int step, int fontChoice) {
    const int slot = TextureSlot::GlyphPages + step;
    switch (static_cast<FontChoice>(fontChoice)) {
        case FontChoice::MeiryoLarge:
            return {slot, 28, 18, 0, false};
        case FontChoice::VLGothic:
            // The ASCII pages are asked for only at step 0 of this font choice.
            return {slot, 26, 9, 1, step == 0};
        default:
            return {slot, 20, 10, 0, false};
    }
}

bool RenderGlyphPageStep(const GlyphPageStep& step) {
    // Built on each call, so it copies the pointers g_game holds now.
    CFontDX font;
    if (step.asciiPages) {
        font.RenderAsciiPage(1);
        font.RenderAsciiPage(2);
    }
    return font.RenderGlyphPage(step.height, step.width, step.face, step.slot);
}

void SetGlyphPageRenderer(GlyphPageRenderer renderer) { g_renderer = renderer; }

bool RunGlyphPageStep(const GlyphPageStep& step) {
    return g_renderer != nullptr ? g_renderer(step) : RenderGlyphPageStep(step);
}
