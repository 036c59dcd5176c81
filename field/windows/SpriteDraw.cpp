/*
 * Turns menu drawing calls into sprite records for the renderer. Both text functions place one
 * quad per character through DrawQuad, which fills a record and hands it to the graphics object of
 * g_game, so that must exist before anything is drawn.
 */
#include "field/windows/SpriteDraw.h"

#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/GlyphCell.h"
#include "engine/render/SpriteRecord.h"
#include "engine/render/TextureSlot.h"

void DrawQuad(int slot, int x, int y, int w, int h, int srcX, int srcY, int srcW, int srcH,
              uint32_t colour) {
    SpriteRecord s{};
    s.x = x;
    s.y = y;
    s.width = w;
    s.height = h;
    s.srcX = srcX;
    s.srcY = srcY;
    s.srcWidth = srcW;
    s.srcHeight = srcH;
    s.scaleX = 1.0f;
    s.scaleY = 1.0f;
    s.blendMode = static_cast<int32_t>(BlendMode::Normal);
    s.colour = colour;
    s.textureSlot = slot;
    g_game->graphics->DrawSprite(&s);
}

void DrawAsciiText(const char* text, int count, int x, int y, uint32_t colour) {
    for (int k = 0; k < count; ++k) {
        // Without the unsigned cast, bytes from 128 up could turn negative and pick a source cell
        // outside the page.
        const int ch = static_cast<unsigned char>(text[k]);
        // The page has 16 cells a row: 'A' (65) is column 1, row 4, so its source is 16, 128.
        DrawQuad(TextureSlot::AsciiFont, x + 10 * k, y, 16, 32, 16 * (ch % 16), 32 * (ch / 16), 16,
                 32, colour);
    }
}

void DrawGlyphText(const char16_t* text, int length, int x, int y, uint32_t colour) {
    for (int k = 0; k < length; ++k) {
        GlyphCell cell{};
        cell.character = text[k];
        GlyphCellFromChar(&cell);
        DrawQuad(cell.textureSlot, x + 20 * k, y, 25, 25, cell.srcX, cell.srcY, 25, 25, colour);
    }
}
