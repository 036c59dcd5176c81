// CObjectVuDXBtl30: the party's side of the stage: shadows, bodies, target marks, the acting
// member with its weapon and the command cursor. Battle sprites are three times their texels.
#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/stage/BattleStageKinds.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"
#include "state/MapSceneEntity.h"

namespace {

// The value a foe's shadow gets from opaque white by halving; members' shadows keep it and do not
// follow the member's colour.
constexpr uint32_t kShadowColour = 0x7FFFFFFF;

int MemberCount(const PlayState& play) {
    return std::clamp<int32_t>(play.partySize, 0, kPartySlots);
}

// An id outside the character table falls back to the first member texture, so the slot stays
// valid. The caller must pass an i inside partyMembers.
int32_t MemberSlot(const PlayState& play, int i) {
    const int32_t id = play.partyMembers[i];
    return TextureSlot::BattleMembers + (id >= 0 && id < kCharacterCount ? id : 0);
}

// A 16 x 16 mark of the UI cells at three times.
SpriteRecord Mark(int32_t x, int32_t y, int32_t u, uint32_t colour) {
    SpriteRecord s = StageSprite(TextureSlot::UiCells, x, y, 48, 48, u, 0, 16, 16, colour);
    // This is the pivot of a 192 x 240 body, not the centre of the 48 x 48 mark.
    s.pivotX = 96, s.pivotY = 120;
    return s;
}

}  // namespace

void CObjectVuDXBtl30::DrawPartyShadows() {
    const PlayState& play = *mapScene_->GetPlayState();
    for (int i = 0; i < MemberCount(play); ++i) {
        const PartyBattler& m = battleScene_->party[i];
        if (m.absent) continue;
        // The row offset is in texels and tripled here; hitShake is left out, so the shadow stays
        // put while the body shakes.
        const int32_t x = 3 * m.rowOffsetX + m.screenX, y = m.screenY + 204;
        SubmitSprite(
            m.knockedOut
                ? StageSprite(TextureSlot::UiCells, x, y, 240, 48, 0, 48, 80, 16, kShadowColour)
                : StageSprite(TextureSlot::UiCells, x, y, 192, 48, 0, 32, 64, 16, kShadowColour));
    }
}

// The weapon is equipment[0]. Covers each slot, absent ones included; DrawMemberActor and
// DrawHitOverlay depend on these cells being current.
void CObjectVuDXBtl30::SetPartyWeaponCells() {
    const ItemRecord* items = mapScene_->GetDataTables()->items;
    for (PartyBattler& m : battleScene_->party) {
        const WeaponCells c = WeaponCellsOf(items, m.equipment[0]);
        m.weaponColumn = c.weaponColumn, m.weaponRow = c.weaponRow;
        m.weaponQuadrant = c.weaponQuadrant;
        m.hitColumn = c.hitColumn, m.hitRow = c.hitRow, m.hitQuadrant = c.hitQuadrant;
    }
}

void CObjectVuDXBtl30::DrawIdleMember(int i, bool withMark) {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    const PartyBattler& m = b.party[i];
    const int32_t w = b.cellWidth[i];
    // As with the foes, a 32-texel cell moves right by 48 to stay centred in the 192 pixels of a
    // full one.
    const int32_t x = (w == 32 ? 48 : 0) + 3 * m.rowOffsetX + m.hitShake + m.screenX;
    SpriteRecord s =
        StageSprite(MemberSlot(play, i), x, m.screenY, 3 * w + 48 * m.knockedOut, 240, b.cellU[i],
                    b.cellV[i], w + 16 * m.knockedOut, 80, static_cast<uint32_t>(m.colour));
    s.flip = m.flip;
    s.pivotX = 96, s.pivotY = 120;
    SubmitSprite(s);
    if (withMark && mapScene_->GetMenuState()->menuOpen > 7 && play.cursorMarksShown &&
        m.cursor == 1)
        SubmitSprite(
            Mark(3 * m.rowOffsetX + m.hitShake + m.screenX + 72, m.screenY, 64, b.cursorColour));
}

// The actor's body without a weapon, used while WeaponShown is false. It takes the cell as 64
// texels wide, where DrawIdleMember goes by cellWidth.
void CObjectVuDXBtl30::DrawActingMember() {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    const int c = b.currentBattler;
    if (c < 0 || c >= kPartySlots || b.party[c].absent) return;
    const PartyBattler& m = b.party[c];
    SpriteRecord s = StageSprite(MemberSlot(play, c), 3 * m.rowOffsetX + m.screenX + m.hitShake,
                                 m.screenY, 192 + 48 * m.knockedOut, 240, b.cellU[c], b.cellV[c],
                                 64 + 16 * m.knockedOut, 80, static_cast<uint32_t>(m.colour));
    s.flip = m.flip;
    s.pivotX = 96, s.pivotY = 120;
    g_game->graphics->DrawSprite(&s);
}

// The actor in its acting form with its weapon; false when it shows no acting form.
bool CObjectVuDXBtl30::DrawMemberActor(int c) {
    PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& b = *battleScene_;
    // c is not checked here; DrawParty calls this after ruling out a negative number and one past
    // the party size.
    const PartyBattler& m = b.party[c];
    const int k = std::clamp<int32_t>(b.partyActionSlot, 0, kActionSlots - 1);
    const int32_t command = play.battleCommands[c];
    // Attack, or a spell with id 87 or above, has an acting form; unlike a foe's spell, a member's
    // may target either side.
    const bool armed = command == static_cast<int32_t>(PartyCommand::Attack) ||
                       (command == static_cast<int32_t>(PartyCommand::Magic) && m.magicId[k] >= 87);
    if (m.knockedOut || b.outcomeFrame != 0 || !armed || m.targetSide[k] < 0 || m.targetSide[k] > 1)
        return false;
    // Placed after the refusals so that the swing advances just on frames that show the acting
    // form.
    StepSwing();
    if (!WeaponShown()) {
        DrawActingMember();
        return true;
    }
    const WeaponPoseCategory kind =
        WeaponPoseCategoryOf(WeaponCategoryOf(mapScene_->GetDataTables()->items, m.equipment[0]));
    WeaponPose pose{};
    // The x row goes by position in the party but the y row by character id, so reordering the
    // party changes the first and not the second.
    pose.xRow = c, pose.yRow = play.partyMembers[c];
    pose.originX = 3 * m.rowOffsetX + m.screenX, pose.originY = m.screenY;
    // Item 0 means bare hands, so nothing is held.
    pose.held = m.equipment[0] != 0;
    pose.fixedRotZ = 192;
    DrawWeaponAndBody(mapScene_->GetAssetTables()->partyWeaponPoses, kind,
                      WeaponQuad(m.weaponQuadrant, m.weaponColumn, m.weaponRow), pose, false);
    return true;
}

void CObjectVuDXBtl30::DrawParty() {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    const int n = MemberCount(play);
    const int c = b.currentBattler;
    // With no member acting, everyone present is drawn idle and may carry a target mark; during a
    // member's action the marks are left out.
    if (play.turnInProgress != 1 || c >= play.partySize || c < 0 || b.turnFinished) {
        for (int i = 0; i < n; ++i)
            if (!b.party[i].absent) DrawIdleMember(i, true);
    } else {
        for (int i = 0; i < c; ++i)
            if (!b.party[i].absent) DrawIdleMember(i, false);
        // With four members and c = 1, member 0 is drawn first, then the actor, then 2 and 3. If
        // the actor shows no acting form, the last loop starts at 1 and draws it idle, so it is
        // neither lost nor doubled.
        const int from = DrawMemberActor(c) ? c + 1 : c;
        for (int i = from; i < n; ++i)
            if (!b.party[i].absent) DrawIdleMember(i, false);
    }
    DrawCommandCursor();
}

void CObjectVuDXBtl30::DrawCommandCursor() {
    const PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& b = *battleScene_;
    const int i = b.commandMember;
    // Shown between turns, while the battle menu is open; a commandMember outside the party draws
    // nothing.
    if (mapScene_->GetMenuState()->menuOpen <= 7 || play.turnInProgress != 0 || i < 0 ||
        i >= kPartySlots)
        return;
    const PartyBattler& m = b.party[i];
    // Uses the cell at u 80, beside the target mark's at u 64, and the body's hitShake, so the
    // cursor moves with the member.
    SubmitSprite(
        Mark(3 * m.rowOffsetX + m.screenX + m.hitShake + 66, m.screenY, 80, b.cursorColour));
}
