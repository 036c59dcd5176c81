// EffectAnimation: the drawing of the main effect and the reflect ring. Nothing is drawn
// outside a turn, for a fallen caster, once the outcome runs, or for an action that is not a
// magic or an item; where the effect shows follows the action's targets.
#include <algorithm>

#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/MagicKind.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "battle/stage/EffectAnimation.h"
#include "engine/System.h"
#include "engine/render/TextureSlot.h"
#include "state/MapSceneEntity.h"

namespace {

enum TargetCase { kOneOpponent, kAllOpponents, kOneOwn, kAllOwn };

// A 32-texel cell fills a 96-unit quad before the preset's scale, a factor of 3 that the anchors
// below repeat.
constexpr int32_t kQuadSize = 96;
constexpr int32_t kCell = 32;
constexpr float kQuadPivot = 48.0f;
constexpr int32_t kRingU = 64, kRingV = 160;
constexpr float kRingScaleY = 2.5f;

SpriteRecord EffectQuad(int32_t x, int32_t y, int32_t depth, int32_t u, int32_t v,
                        uint32_t colour) {
    SpriteRecord q = StageSprite(TextureSlot::EffectCells, x, y, kQuadSize, kQuadSize, u, v, kCell,
                                 kCell, colour);
    q.depth = depth;
    q.pivotX = q.pivotY = kQuadPivot;
    return q;
}

template <class B>
bool IsSilenced(const B& b) {
    return HasStatus(b.status, BattleStatus::Silence);
}

}  // namespace

// The smaller of the live count and the array's capacity bounds the index, so an anchor lookup
// that passes here stays inside the battler arrays. It says nothing about whether that battler
// still stands.
bool EffectAnimation::ValidIndex(bool memberSide, int index) const {
    return index >= 0 && index < (memberSide ? std::min(play_.partySize, kPartySlots)
                                             : std::min(play_.enemySlotCount, kEnemySlots));
}

bool EffectAnimation::Standing() const {
    const BattleSceneEntity& b = *battleScene_;
    return caster_.member ? b.party[caster_.index].knockedOut == 0
                          : b.enemies[caster_.index].dead == 0;
}

// Whether anything is drawn this frame, and for which kind of target.
bool EffectAnimation::Gated(int& targetCase) const {
    const BattleSceneEntity& b = *battleScene_;
    const Caster& c = caster_;
    if (play_.turnInProgress != 1 || !Standing() || b.outcomeFrame != 0) return false;
    // Both have to be zero to hold the drawing back: step 0 at frame 1 already shows the effect.
    if (b.actionStep == 0 && b.stepFrame == 0) return false;
    // Any other value would have no TargetCase. targetCase stays unwritten on this path and the
    // ones above, so the caller may read it only after a true result.
    if ((c.targetSide != 0 && c.targetSide != 1) || (c.allTargets != 0 && c.allTargets != 1))
        return false;
    targetCase = c.targetSide == 0 ? (c.allTargets ? kAllOpponents : kOneOpponent)
                                   : (c.allTargets ? kAllOwn : kOneOwn);
    // A magic still shows when this very action silenced its caster.
    if (c.member) {
        const PartyBattler& m = b.party[c.index];
        const int32_t command = play_.battleCommands[c.index];
        const bool magic = command == static_cast<int32_t>(PartyCommand::Magic) &&
                           (!IsSilenced(m) || b.silenceInflicted == 1);
        if (command != static_cast<int32_t>(PartyCommand::Item) && !magic) return false;
        // A member's magic or item on the whole opposing side is held to the turn cursor instead
        // of turnFinished: with 3 members and 4 enemies it keeps drawing while the cursor is 0 to
        // 6, even after turnFinished is set.
        if (targetCase == kAllOpponents)
            return b.turnCursor < play_.partySize + play_.enemySlotCount;
        return b.turnFinished == 0;
    }
    const EnemyBattler& e = b.enemies[c.index];
    const bool magic = e.magicFlag[c.k] == 1 && (!IsSilenced(e) || b.silenceInflicted == 1);
    return b.turnFinished == 0 && (magic || e.itemFlag[c.k] == 1);
}

EffectAnimation::Point EffectAnimation::MemberAnchor(int slot) const {
    const PartyBattler& m = battleScene_->party[slot];
    return {3 * m.rowOffsetX + m.screenX + 48, m.screenY + 96};
}

EffectAnimation::Point EffectAnimation::EnemyAnchor(int slot) const {
    const EnemyBattler& e = battleScene_->enemies[slot];
    const int32_t f = std::clamp<int32_t>(play_.formationId, 0, kFormationCount - 1);
    // Texel offsets by MonsterSizeClass: Small, Wide, Tall, Large; any other as Small.
    static constexpr int32_t kOffsets[4][2] = {{16, 32}, {48, 32}, {16, 72}, {48, 72}};
    const int32_t size = play_.formationSizeClass[f][slot];
    const int32_t* d = kOffsets[size >= 0 && size < 4 ? size : 0];
    // A size class 1 enemy at (300, 120) is anchored at (300 + 144, 120 + 96) = (444, 216).
    return {e.screenX + 3 * d[0], e.screenY + 3 * d[1]};
}

EffectAnimation::Point EffectAnimation::AnchorOf(bool memberSide, int index) const {
    return memberSide ? MemberAnchor(index) : EnemyAnchor(index);
}

void EffectAnimation::Draw() {
    int targetCase = 0;
    if (!Gated(targetCase)) return;
    const int32_t position = battleScene_->effectPosition;
    // These two positions replace the per-target anchors: the effect is drawn once, even for an
    // action on a whole side, and DrawAll's rings and extra passes are skipped.
    const bool placed = position == static_cast<int32_t>(EffectPositionClass::ScreenCentre) ||
                        position == static_cast<int32_t>(EffectPositionClass::BottomBand);
    const bool ownSide = targetCase == kOneOwn || targetCase == kAllOwn;
    const bool single = targetCase == kOneOpponent || targetCase == kOneOwn;
    // A single target's reflection shows wherever the effect itself is drawn.
    if (single && ownSide) {
        // 1 puts the ring on the side opposite the caster, 2 on the caster's own. reflectingTarget
        // counts within that side, and an index out of its range draws no ring.
        const int32_t reflected = battleScene_->reflected[0];
        const int32_t t = battleScene_->reflectingTarget;
        const bool across = reflected == 1;
        if ((reflected == 1 || reflected == 2) &&
            ValidIndex(across ? !caster_.member : caster_.member, t))
            DrawRing(AnchorOf(across ? !caster_.member : caster_.member, t));
    }
    if (placed) {
        const ScreenSettings& screen = system_->screen;
        const bool centre = position == static_cast<int32_t>(EffectPositionClass::ScreenCentre);
        // A 1280 by 720 view gives (576, 312) for the centre and (576, 672) for the bottom band.
        DrawMain({screen.viewWidth / 2 - 64,
                  centre ? screen.viewHeight / 2 - 48 : screen.viewHeight - 48});
        return;
    }
    single ? DrawSingle(ownSide) : DrawAll(ownSide);
}

void EffectAnimation::DrawSingle(bool ownSide) {
    // Projectiles start from the caster; drifts and sweeps play over the target.
    if (!preset_.drift && !preset_.sweep) {
        // Orbit presets carry the drift flag too, so what reaches this branch is a straight or
        // waving projectile, whose trail points are offsets from the caster.
        DrawMain(AnchorOf(caster_.member, caster_.index));
        return;
    }
    // The two indices count within different sides, so ownSide has to pick the index and the side
    // together.
    const int32_t t = ownSide ? caster_.ownTarget : caster_.opposingTarget;
    const bool memberSide = SideIsMembers(ownSide);
    if (ValidIndex(memberSide, t)) DrawMain(AnchorOf(memberSide, t));
}

// Up to three passes: the targets, then the opposite side for a magic of kind Release, then the
// caster when the matching all-reflected flag is 1. Each draws at battlers that are still able.
void EffectAnimation::DrawAll(bool ownSide) {
    const BattleSceneEntity& b = *battleScene_;
    const bool members = SideIsMembers(ownSide);
    const int count = members ? std::min(play_.partySize, kPartySlots)
                              : std::min(play_.enemySlotCount, kEnemySlots);
    for (int i = 0; i < count; ++i) {
        const bool able = members ? IsAbleMember(b.party[i]) : IsAbleEnemy(b.enemies[i]);
        if (!able) continue;
        const int32_t reflects = members ? b.party[i].reflectFlag : b.enemies[i].reflectFlag;
        // A battler that reflects shows the ring in place of the main effect.
        reflects == 1 ? DrawRing(AnchorOf(members, i)) : DrawMain(AnchorOf(members, i));
    }
    const int32_t m = caster_.magicId;
    const auto& magic = mapScene_->GetDataTables()->magic;
    if (m >= 0 && m < kMagicCount && magic[m].kind == static_cast<int32_t>(MagicKind::Release)) {
        const int others = !members ? std::min(play_.partySize, kPartySlots)
                                    : std::min(play_.enemySlotCount, kEnemySlots);
        // Reflection is ignored here: an able battler on this side gets the main effect even with
        // its reflectFlag set.
        for (int i = 0; i < others; ++i)
            if (!members ? IsAbleMember(b.party[i]) : IsAbleEnemy(b.enemies[i]))
                DrawMain(AnchorOf(!members, i));
    }
    // The flag follows the side that was targeted: an enemy casting on its opponents reads
    // allMembersReflected, and 1 sends the effect back over the caster.
    const int32_t bounced = caster_.member
                                ? (ownSide ? b.allMembersReflectedOwn : b.allEnemiesReflected)
                                : (ownSide ? b.allEnemiesReflectedOwn : b.allMembersReflected);
    const bool casterAble = caster_.member ? IsAbleMember(b.party[caster_.index])
                                           : IsAbleEnemy(b.enemies[caster_.index]);
    if (bounced == 1 && casterAble) DrawMain(AnchorOf(caster_.member, caster_.index));
}

void EffectAnimation::DrawMain(Point anchor) {
    EffectParticleSystem& s = battleScene_->mainEffect;
    // Trail points run from 1, since for particle 0 the x of point 0 is the orbit spin and no
    // position. At i = 96 the point is the one shared with the next particle.
    for (int p = 0; p < preset_.particleCount; ++p)
        for (int i = 1; i <= preset_.trailLength; ++i) {
            SpriteRecord q =
                EffectQuad(anchor.x + s.PointX(p, i), anchor.y + s.PointY(p, i), s.PointZ(p, i),
                           kCell * preset_.cellColumn, kCell * preset_.cellRow, g_trailColour[0]);
            q.scaleX = static_cast<float>(preset_.scaleX) / 4.0f;
            q.scaleY = static_cast<float>(preset_.scaleY) / 4.0f;
            q.flip = preset_.flip;
            q.rotX = s.spriteRotX[p], q.rotY = s.spriteRotY[p], q.rotZ = s.spriteRotZ[p];
            q.blendMode = g_effectBlendMode;
            SubmitSprite(q);
        }
}

// The ring ignores the preset: four particles, one quad each at point 0, with its own colour and
// blend mode. Point 0 is a real position here, because the spin lives in the main system alone.
void EffectAnimation::DrawRing(Point anchor) {
    EffectParticleSystem& r = battleScene_->ringEffect;
    for (int p = 0; p < kEffectParticles; ++p) {
        SpriteRecord q = EffectQuad(anchor.x + r.PointX(p, 0), anchor.y + r.PointY(p, 0),
                                    r.PointZ(p, 0), kRingU, kRingV, g_trailColour[1]);
        q.scaleX = 1.0f, q.scaleY = kRingScaleY;
        q.rotX = r.spriteRotX[p], q.rotY = r.spriteRotY[p], q.rotZ = r.spriteRotZ[p];
        q.blendMode = g_ringBlendMode;
        SubmitSprite(q);
    }
}
