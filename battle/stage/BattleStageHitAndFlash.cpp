// CObjectVuDXBtl30: the hit overlay on the target of a member's attack, and the one-frame
// white flash of a landed critical blow.
#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/stage/BattleStageKinds.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"
#include "state/MapSceneEntity.h"

namespace {

// Half-open test used before indexing, so a negative target or battler number is refused like one
// past the end.
bool InRange(int32_t i, int32_t n) { return i >= 0 && i < n; }

}  // namespace

// Draws for a member's Attack command alone; foes' attacks and spells leave early. The overlay's
// cell comes from the member's weapon, through SetPartyWeaponCells, and its place from the target.
void CObjectVuDXBtl30::DrawHitOverlay() {
    PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    const int c = b.currentBattler;
    if (play.turnInProgress != 1 || !InRange(c, std::min(play.partySize, kPartySlots))) return;
    const PartyBattler& m = b.party[c];
    if (m.knockedOut || b.turnFinished || b.outcomeFrame ||
        play.battleCommands[c] != static_cast<int32_t>(PartyCommand::Attack))
        return;
    const int k = std::clamp<int32_t>(b.partyActionSlot, 0, kActionSlots - 1);
    // Swung weapons turn the overlay by a different angle from the other two kinds; see rotZ
    // below.
    const bool swung =
        WeaponPoseCategoryOf(WeaponCategoryOf(mapScene_->GetDataTables()->items, m.equipment[0])) ==
        WeaponPoseCategory::Swung;
    const int32_t side = m.targetSide[k];
    const int32_t t = side == 0 ? m.enemyTarget[k] : m.allyTarget[k];
    // Refuses a side other than 0 or 1 as well as a target outside that side's array, before t is
    // used as an index.
    if ((side != 0 && side != 1) || !InRange(t, side == 0 ? kEnemySlots : kPartySlots)) return;
    // Swing frames are 32 texels apart and count from 1, hence the - 32. With hitQuadrant 1,
    // hitColumn 1, swingFrame 2 and cellU 0, u = 256 + 128 + 64 - 32 = 416.
    play.hitSheet = 0;
    // The cells follow the target's own pose cell (read on the enemies' side of the table).
    SpriteRecord s = StageSprite(
        TextureSlot::HitOverlay + play.hitSheet, 0, 0, 96, 240,
        QuadrantU(m.hitQuadrant) + 128 * m.hitColumn + 32 * b.swingFrame - 32 + b.cellU[5 + t],
        QuadrantV(m.hitQuadrant) + 80 * m.hitRow + b.cellV[5 + t], 32, 80, 0xFFFFFFFF);
    s.pivotX = 48, s.pivotY = 120;
    if (side == 0) {
        const EnemyBattler& foe = b.enemies[t];
        const auto size = static_cast<MonsterSizeClass>(SizeClassOf(t));
        // A double-width cell is 192 wider on screen and a double-height one 240 taller. Adding
        // half of that, 3 * 32 = 96 and 3 * 40 = 120, keeps the overlay at the same place relative
        // to the centre.
        const bool wide = size == MonsterSizeClass::Wide || size == MonsterSizeClass::Large;
        const bool tall = size == MonsterSizeClass::Tall || size == MonsterSizeClass::Large;
        s.x = foe.screenX + 39 + 3 * (wide ? 32 : 0);
        s.y = foe.screenY + 39 + 3 * (tall ? 40 : 0);
        s.rotZ = swung ? 32 : 64;
    } else {
        const PartyBattler& ally = b.party[t];
        // rowOffsetX is in texels and screenX in pixels, so only the former is tripled.
        s.x = 3 * ally.rowOffsetX + ally.screenX + 39;
        s.y = ally.screenY + 39;
        s.flip = 1;
        // Mirrors the foe case: 32 and 224, like 64 and 192, add up to 256.
        s.rotZ = swung ? 224 : 192;
    }
    SubmitSprite(s);
}

// A landed critical blow of the current actor: an attack that hit and reached a target.
static bool CriticalLanded(const PlayState& play, const BattleSceneEntity& b) {
    const int c = b.currentBattler;
    // A battler number inside the party selects the member's records; otherwise currentEnemy, not
    // c, says who is acting.
    if (InRange(c, std::min(play.partySize, kPartySlots))) {
        const PartyBattler& m = b.party[c];
        const int k = std::clamp<int32_t>(b.partyActionSlot, 0, kActionSlots - 1);
        if (play.battleCommands[c] != static_cast<int32_t>(PartyCommand::Attack) ||
            m.criticalResult != 1 || m.hitResult != 1)
            return false;
        const int32_t e = m.enemyTarget[k], a = m.allyTarget[k];
        // The range test has to come first, as the target of the side not chosen may be no valid
        // index.
        return (InRange(e, kEnemySlots) && b.enemies[e].wasHit == 1) ||
               (InRange(a, kPartySlots) && b.party[a].wasHit == 1);
    }
    const int e = b.currentEnemy;
    if (!InRange(e, kEnemySlots)) return false;
    const EnemyBattler& foe = b.enemies[e];
    const int k = std::clamp<int32_t>(b.enemyActionSlot, 0, kActionSlots - 1);
    if (foe.attackFlag[k] != 1 || foe.hitResult != 1 || foe.criticalResult != 1) return false;
    // For a foe the sides are reversed: partyTarget indexes the party and enemyTarget its own
    // side.
    const int32_t p = foe.partyTarget[k], o = foe.enemyTarget[k];
    return (InRange(p, kPartySlots) && b.party[p].wasHit == 1) ||
           (InRange(o, kEnemySlots) && b.enemies[o].wasHit == 1);
}

void CObjectVuDXBtl30::DrawImpactFlash() {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    if (play.turnInProgress != 1 || b.turnFinished != 0 || b.outcomeFrame != 0) return;
    // Step 6 with stepFrame 0 limits the flash to a single frame of the action. Every other frame
    // of a running turn gets the blank quad, so one sprite is drawn either way.
    if (CriticalLanded(play, b) && b.actionStep == 6 && b.stepFrame == 0) {
        DrawScreenFlash();
    } else {
        DrawBlankQuad();
    }
}

void CObjectVuDXBtl30::DrawScreenFlash() {
    const ScreenSettings& screen = system_->screen;
    // Stretches a 16 x 16 cell of the UI sheet over the whole client area, so it follows the
    // window's size.
    SpriteRecord s = StageSprite(TextureSlot::UiCells, 0, 0, screen.clientWidth,
                                 screen.clientHeight, 48, 0, 16, 16, 0xFFFFFFFF);
    g_game->graphics->DrawSprite(&s);
}

void CObjectVuDXBtl30::DrawBlankQuad() {
    // Zero size and zero alpha: the draw call is made but shows nothing.
    SpriteRecord s = StageSprite(TextureSlot::UiCells, 0, 0, 0, 0, 0, 0, 0, 0, 0x00FFFFFF);
    g_game->graphics->DrawSprite(&s);
}
