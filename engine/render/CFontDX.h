// CFontDX: renders the glyph pages, the ASCII pages and the message glyphs from text into
// the renderer's texture slots (a view built on the stack, owning nothing).
#pragma once
#include <cstdint>

class CDx_Gr;
class System;
class MapSceneEntity;
struct GlyphFontSpec;

class CFontDX {
public:
    static constexpr int kFaceNameLength = 64;

    // Copies the renderer, System and game-state pointers from g_game; faces
    // "メイリオ" (0) and "VL ゴシック" (1), bit depth 16.
    CFontDX();
    virtual ~CFontDX() = default;

    // Renders glyph page slot - 424 of the character repertoire into the slot.
    bool RenderGlyphPage(int height, int width, int face, int slot);
    // Kind 1: the plain ASCII page into slot 6; kind 2: the outlined one into slot 7.
    bool RenderAsciiPage(int kind);
    // One character into a 128 x 128 slot (the message window's glyphs).
    bool RenderGlyph(int slot, const char16_t* character, int height, int width, int face);

    CDx_Gr* graphics = nullptr;
    System* system = nullptr;
    MapSceneEntity* mapScene = nullptr;
    char16_t faceNames[2][kFaceNameLength] = {};
    int bitDepth = 0;

private:
    GlyphFontSpec FontFor(int height, int width, int face) const;
};
