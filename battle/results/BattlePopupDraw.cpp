/*
 * Draws a popup as a row of font sprites over one fighter. Both public functions first get a start
 * position from the fighter's screen place and the scene's popupRise, and draw nothing if the
 * index is refused. The text then goes to one shared routine, which submits a sprite per
 * character. Nothing is kept between calls.
 */
#include "battle/results/BattlePopupDraw.h"

#include <cstdio>
#include <cstring>

#include "battle/BattleSceneEntity.h"
#include "engine/render/CSetVerTex.h"
#include "engine/render/TextureSlot.h"
#include "state/PlayState.h"

namespace {

// One cell of the outlined ASCII page per character, drawn twice its size, 20 pixels apart.
void DrawPopupText(const char* text, int x0, int y, uint32_t colour) {
    CSetVerTex vertices;
    const int length = static_cast<int>(std::strlen(text));
    for (int k = 0; k < length; ++k) {
        // The unsigned cast keeps bytes above 127 from giving negative cells.
        const int c = static_cast<unsigned char>(text[k]);
        SpriteRecord s{};
        // Cells are 32 wide but 20 apart, so neighbours overlap by 12 pixels.
        s.x = x0 + 20 * k;
        s.y = y;
        s.width = 32;
        s.height = 64;
        // The page has 16 cells per row: '5' is code 53, so column 5 and row 3, at 80, 96.
        s.srcX = 16 * (c % 16);
        s.srcY = 32 * (c / 16);
        s.srcWidth = 16;
        s.srcHeight = 32;
        s.scaleX = 1.0f;
        s.scaleY = 1.0f;
        s.blendMode = static_cast<int32_t>(BlendMode::Normal);
        s.colour = colour;
        s.textureSlot = TextureSlot::AsciiFontOutlined;
        vertices.Submit(&s);
    }
}

// Where a popup over a fighter starts; false for an index outside the side.
bool PopupPlace(const BattleSceneEntity& bs, const PlayState& play, bool enemySide, int index,
                int& x0, int& y) {
    if (enemySide) {
        if (index < 0 || index >= kEnemySlots) return false;
        const int32_t f = play.formationId;
        // An unknown formation counts as size 0, neither wide nor tall.
        const int32_t size = f >= 0 && f < kFormationCount ? play.formationSizeClass[f][index] : 0;
        const EnemyBattler& e = bs.enemies[index];
        x0 = e.screenX + (size == 1 || size == 3 ? 112 : 16);                 // wide images
        // Screen y grows downwards, so subtracting popupRise lifts the text.
        y = e.screenY + (size == 2 || size == 3 ? 440 : 200) - bs.popupRise;  // tall images
        return true;
    }
    if (index < 0 || index >= kPartySlots) return false;
    x0 = bs.party[index].screenX - 48;
    y = bs.party[index].screenY + 200 - bs.popupRise;
    return true;
}

}  // namespace

void DrawPopupWord(const BattleSceneEntity& battle, const PlayState& play, bool enemySide,
                   int index, BattlePopupText text, uint32_t colour) {
    int x0 = 0;
    int y = 0;
    if (PopupPlace(battle, play, enemySide, index, x0, y)) {
        DrawPopupText(PopupText(text), x0, y, colour);
    }
}

void DrawPopupNumber(const BattleSceneEntity& battle, const PlayState& play, bool enemySide,
                     int index, int32_t value, uint32_t colour) {
    int x0 = 0;
    int y = 0;
    if (!PopupPlace(battle, play, enemySide, index, x0, y)) return;
    char number[16];
    // Leading spaces take up cells too: 250 gets six of them, so its first digit starts at x0 +
    // 120.
    std::snprintf(number, sizeof(number), "%9d", value);
    DrawPopupText(number, x0, y, colour);
}
