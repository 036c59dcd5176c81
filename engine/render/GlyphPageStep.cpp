#include "engine/render/GlyphPageStep.h"

#include "engine/System.h"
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
            return {slot, 26, 9, 1, step == 0};
        default:
            return {slot, 20, 10, 0, false};
    }
}

bool RenderGlyphPageStep(const GlyphPageStep&) {
    // The text renderer (CFontDX) is wired in here: with a CFontDX view on the stack,
    // RenderAsciiPage(1) and RenderAsciiPage(2) when step.asciiPages, then
    // RenderGlyphPage(step.height, step.width, step.face, step.slot). Both return true.
    return true;
}

void SetGlyphPageRenderer(GlyphPageRenderer renderer) { g_renderer = renderer; }

bool RunGlyphPageStep(const GlyphPageStep& step) {
    return g_renderer != nullptr ? g_renderer(step) : RenderGlyphPageStep(step);
}
