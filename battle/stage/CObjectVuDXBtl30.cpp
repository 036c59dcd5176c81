/*
 * Runs the stage pass in a fixed order and supplies the sprite and weapon helpers shared by
 * members and foes. Vitals are settled before any drawing, so the draws see this frame's deaths,
 * escapes and revivals. Sprites go to the renderer as they are submitted, so call order decides
 * what covers what. The action step in the battle record drives the swing phase, weapon visibility
 * and table lookups.
 */
#include "battle/stage/CObjectVuDXBtl30.h"

#include "battle/BattleSceneEntity.h"
#include "battle/stage/BattleStageKinds.h"
#include "battle/stage/EffectAnimation.h"
#include "engine/Game.h"
#include "engine/render/CSetVerTex.h"
#include "engine/render/TextureSlot.h"
#include "state/MapSceneEntity.h"

// The pointers are read once, so g_game must exist and hold these objects before construction; a
// later replacement there is not picked up.
CObjectVuDXBtl30::CObjectVuDXBtl30()
    : system_(g_game->system), mapScene_(g_game->mapScene), battleScene_(g_game->battleScene) {}

SpriteRecord StageSprite(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t u,
                         int32_t v, int32_t sw, int32_t sh, uint32_t colour) {
    SpriteRecord s{};
    s.x = x, s.y = y, s.width = w, s.height = h;
    s.srcX = u, s.srcY = v, s.srcWidth = sw, s.srcHeight = sh;
    s.scaleX = s.scaleY = 1.0f;
    s.colour = colour;
    s.textureSlot = slot;
    return s;
}

void SubmitSprite(const SpriteRecord& sprite) {
    CSetVerTex vertices;
    vertices.Submit(&sprite);
}

void CObjectVuDXBtl30::DrawFightersAndEffects() {
    // Steps outside 0 to 7 leave the phase untouched in UpdateSwingPhase, so this reset is what
    // they draw with.
    swingPhase_ = 0;
    FadeEscapingEnemy();
    KnockOutMembers();
    FadeDefeatedEnemies();
    KeepPartyVitals();
    KeepEnemyVitals();
    DrawPartyShadows();
    SetPartyWeaponCells();
    UpdateSwingPhase();
    DrawParty();
    SetEnemyWeaponCells();
    DrawEnemyShadows();
    UpdateSwingPhase();
    DrawFighterFoes();
    DrawMonsterFoes();
    DrawHitOverlay();
    EffectAnimation(system_, mapScene_, battleScene_).Run();
}

void CObjectVuDXBtl30::UpdateSwingPhase() {
    const int32_t s = battleScene_->actionStep;
    if (s >= 0 && s <= 3) swingPhase_ = 0;
    if (s == 4) swingPhase_ = 1;
    if (s == 5) swingPhase_ = 2;
    if (s == 6 || s == 7) swingPhase_ = 3;
}

void CObjectVuDXBtl30::StepSwing() {
    BattleSceneEntity& b = *battleScene_;
    if (b.actionStep >= 4 && b.actionStep <= 7) {
        // Every fourth call advances the frame: the tick goes 1, 2, 3, then back to 0. Steps 6 and
        // 7 clear both counters afterwards, so only counts from steps 4 and 5 last beyond a call.
        b.swingTick += 1;
        if (b.swingTick > 3) b.swingFrame += 1, b.swingTick = 0;
    }
    if (b.actionStep == 6 || b.actionStep == 7) b.swingFrame = 0, b.swingTick = 0;
}

bool CObjectVuDXBtl30::WeaponShown() const {
    const int32_t s = battleScene_->actionStep;
    // The weapon stays hidden on the very first frame of step 0 and from step 8 on.
    return (s >= 1 && s <= 7) || (s == 0 && battleScene_->stepFrame >= 1);
}

int32_t CObjectVuDXBtl30::PoseAt(const int32_t (&table)[48][8], int row) const {
    const int32_t s = battleScene_->actionStep;
    // Out of range gives offset 0, which puts the weapon at the bearer's origin.
    if (row < 0 || row >= kWeaponPoseRows || s < 0 || s >= kWeaponPoseSteps) return 0;
    return table[row][s];
}

SpriteRecord CObjectVuDXBtl30::WeaponQuad(int32_t quadrant, int32_t column, int32_t row) const {
    PlayState& play = *mapScene_->GetPlayState();
    // Written before the slot is computed, and it changes the shared play state although this
    // method is const.
    play.weaponSheet = 0;
    SpriteRecord s = StageSprite(TextureSlot::WeaponPoses + play.weaponSheet, 0, 0, 96, 240,
                                 QuadrantU(quadrant) + 32 * column, QuadrantV(quadrant) + 80 * row,
                                 32, 80, 0xFFFFFFFF);
    // The pivot is the centre of the 96 by 240 quad, a 32 by 80 cell enlarged three times.
    s.pivotX = 48, s.pivotY = 120;
    return s;
}

void CObjectVuDXBtl30::DrawWeaponAndBody(const WeaponPoseSet& poses, WeaponPoseCategory kind,
                                         SpriteRecord q, const WeaponPose& pose, bool enemy) {
    auto body = [&] { enemy ? DrawActingEnemy() : DrawActingMember(); };
    auto place = [&](const int32_t(&xs)[48][8], const int32_t(&ys)[48][8]) {
        // Table offsets are in source pixels and are tripled to match the enlarged quad: an entry
        // of 5 moves the weapon 15 pixels.
        q.x = 3 * PoseAt(xs, pose.xRow) + pose.originX;
        q.y = 3 * PoseAt(ys, pose.yRow) + pose.originY;
    };
    // Held weapons lie under the body; a swung one is drawn over it.
    if (kind == WeaponPoseCategory::FixedAngle) {
        place(poses.fixedX, poses.fixedY);
        q.rotZ = pose.fixedRotZ;
        SubmitSprite(q);
        body();
    } else if (kind == WeaponPoseCategory::Animated) {
        place(poses.animX, poses.animY);
        // Each phase is one cell to the right, so phase 2 reads 64 further along.
        q.srcX += 32 * swingPhase_;
        SubmitSprite(q);
        body();
    } else {
        body();
        // Bare hands leave only here, after the body has been drawn.
        if (!pose.held) return;
        place(poses.otherX, poses.otherY);
        const int32_t s = battleScene_->actionStep;
        q.rotZ = s >= 0 && s < kWeaponPoseSteps ? poses.rotation[s] : 0;
        SubmitSprite(q);
    }
}

int32_t CObjectVuDXBtl30::FormationIndex() const {
    const int32_t f = mapScene_->GetPlayState()->formationId;
    return f >= 0 && f < kFormationCount ? f : 0;
}

// j is not checked and must be a valid enemy slot.
int32_t CObjectVuDXBtl30::SizeClassOf(int j) const {
    return mapScene_->GetPlayState()->formationSizeClass[FormationIndex()][j];
}
