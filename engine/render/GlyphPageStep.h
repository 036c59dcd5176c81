// The glyph pages of the staged load: which page (and font) each step renders.
#pragma once

struct GlyphPageStep {
    int slot;    // the glyph page slot, 424 + step
    int height;  // font cell height, width and face (0 "メイリオ", 1 "VL ゴシック")
    int width;
    int face;
    bool asciiPages;  // the two ASCII pages (slots 6 and 7) first
};

// The page of staged step 0..95 with the chosen FontChoice.
GlyphPageStep GlyphPageForStep(int step, int fontChoice);

// Renders a step's pages. The one place the staged load calls the text renderer:
// CFontDX::RenderAsciiPage (kinds 1 and 2) when asked, then CFontDX::RenderGlyphPage.
bool RenderGlyphPageStep(const GlyphPageStep& step);

// Tests replace the rendering here; null restores RenderGlyphPageStep.
using GlyphPageRenderer = bool (*)(const GlyphPageStep& step);
void SetGlyphPageRenderer(GlyphPageRenderer renderer);
// What the staged load calls: the renderer set for tests, else RenderGlyphPageStep.
bool RunGlyphPageStep(const GlyphPageStep& step);
