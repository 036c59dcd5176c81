// The popups' drawing: a fixed word or a number over one fighter, rising by the record's
// popupRise.
#pragma once
#include <cstdint>

#include "battle/results/BattlePopupText.h"

class BattleSceneEntity;
struct PlayState;

// One frame of a popup's life in steps 6..11: up 32 pixels over steps 6 and 7, back down
// over 8 and 9, still over 10 and 11.
inline void RisePopup(int32_t& popupRise, int32_t step) {
    if (step <= 7) {
        popupRise += 2;
    } else if (step <= 9) {
        popupRise -= 2;
    } else {
        popupRise = 0;
    }
}

// Over enemy `index` (enemySide) or party slot `index`; nothing for an index outside the side.
void DrawPopupWord(const BattleSceneEntity& battle, const PlayState& play, bool enemySide,
                   int index, BattlePopupText text, uint32_t colour);
// The value right-aligned in nine cells ("%9d").
void DrawPopupNumber(const BattleSceneEntity& battle, const PlayState& play, bool enemySide,
                     int index, int32_t value, uint32_t colour);
