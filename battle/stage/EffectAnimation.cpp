// EffectAnimation: the per-frame motion of the main effect and the reflect ring. Angles are
// 8-bit; every sum of products is truncated toward zero on its own.
#include "battle/stage/EffectAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/BattleSceneEntity.h"
#include "state/MapSceneEntity.h"

// Index 0 belongs to the main effect and index 1 to the ring. These globals carry the motion from
// frame to frame, because the stage pass builds a new EffectAnimation each time.
uint32_t g_trailColour[2] = {kEffectRestColour, kEffectRestColour};
int32_t g_effectBlendMode = 0;
int32_t g_ringBlendMode = 0;
int32_t g_effectStepCounter = 0;
int32_t g_wavePhase = 0;
// Kept in floating point so that fractions add up: two steps of 22.6 reach 45, while truncating
// each step would reach 44.
double g_projectilePos[2] = {0.0, 0.0};

namespace {

constexpr int32_t kFarX = -2048, kFarY = -1536;  // far off the screen
constexpr int32_t kStartSpin = 192;
constexpr int32_t kStartTilt = 20;
constexpr int32_t kFadeFromStep = 9;
constexpr uint32_t kFadeStep = 0x06000000;
constexpr int32_t kRingTurn = 16;
constexpr double kProjectileSpeed = 32.0;
// Ids up to 102 wait for action step 5, ids from 104 move at once, and 103 does not move.
constexpr int32_t kLastDelayedProjectile = 102, kNoProjectile = 103, kFirstEarlyProjectile = 104;

int32_t T(double v) { return static_cast<int32_t>(v); }

// Corrects one turn at most: 300 becomes 44, but 600 only 344. A negative angle becomes 0 instead
// of wrapping, so -5 does not give 251.
int32_t Wrap(int32_t a) {
    if (a >= 256) a -= 256;
    return a < 0 ? 0 : a;
}

bool RestartFrame(const BattleSceneEntity& b) { return b.actionStep == 0 && b.stepFrame == 1; }

int ClampSlot(int32_t k) { return std::clamp<int32_t>(k, 0, kActionSlots - 1); }

void FadeColour(uint32_t& colour, int32_t actionStep) {
    // Compared as unsigned, this holds while any alpha is left; each call then takes 6 of it.
    if (actionStep >= kFadeFromStep && colour > 0x00FFFFFF) colour -= kFadeStep;
}

}  // namespace

EffectAnimation::EffectAnimation(System* system, MapSceneEntity* mapScene,
                                 BattleSceneEntity* battleScene)
    : system_(system),
      mapScene_(mapScene),
      battleScene_(battleScene),
      play_(*mapScene->GetPlayState()) {}

void EffectAnimation::Run() {
    Animate();
    Draw();
}

template <class B, class C>
static void ReadAction(const B& battler, C& c) {
    // c.k must be set before the call, since it selects the action slot. A template serves because
    // members and foes are different types with the same field names.
    c.magicId = battler.magicId[c.k], c.itemId = battler.itemId[c.k];
    c.targetSide = battler.targetSide[c.k], c.allTargets = battler.allTargets[c.k];
}

EffectAnimation::Caster EffectAnimation::FindCaster() const {
    const BattleSceneEntity& b = *battleScene_;
    Caster c{};
    c.member = b.currentBattler < play_.partySize;
    if (c.member) {
        c.index = std::clamp<int32_t>(b.currentBattler, 0, kPartySlots - 1);
        c.k = ClampSlot(b.partyActionSlot);
        const PartyBattler& m = b.party[c.index];
        ReadAction(m, c);
        // Targets are stored relative to the caster: a member's enemyTarget and a foe's
        // partyTarget both become opposingTarget, so later code need not ask who is casting.
        c.opposingTarget = m.enemyTarget[c.k], c.ownTarget = m.allyTarget[c.k];
    } else {
        c.index = std::clamp<int32_t>(b.currentEnemy, 0, kEnemySlots - 1);
        c.k = ClampSlot(b.enemyActionSlot);
        const EnemyBattler& e = b.enemies[c.index];
        ReadAction(e, c);
        c.opposingTarget = e.partyTarget[c.k], c.ownTarget = e.enemyTarget[c.k];
    }
    return c;
}

double EffectAnimation::Cos(int32_t angle) const {
    // The mask keeps any angle inside the 256 entries, including negative ones: -64 reads entry
    // 192.
    return mapScene_->GetAssetTables()->cosTable[angle & 255];
}
double EffectAnimation::Sin(int32_t angle) const {
    return mapScene_->GetAssetTables()->sinTable[angle & 255];
}

// The order matters. The caster decides the preset, the preset moves the angles, and the new
// points use those angles. The restart follows the shift so that it wipes points left from the
// previous action, including those just written.
void EffectAnimation::Animate() {
    BattleSceneEntity& b = *battleScene_;
    EffectParticleSystem& s = b.mainEffect;
    caster_ = FindCaster();
    ChoosePreset();
    ApplyPreset();
    WrapAngles(s, preset_.particleCount);
    WriteNewPoints();
    if (preset_.drift) PlaceNewPoints();
    ShiftTrails();
    if (RestartFrame(b)) RestartMain();
    // The orbit's turn slows from 192 to 2 a frame: 65, 23, 9, 4, 2, 2, ...
    s.Spin() = Wrap((s.Spin() + 4) / 3);
    FadeColour(g_trailColour[0], b.actionStep);
    UpdateRing();
}

void EffectAnimation::ChoosePreset() {
    const BattleSceneEntity& b = *battleScene_;
    EffectPresetInputs in{caster_.magicId, caster_.itemId,  b.itemRanOut,       b.notEnoughMpEn,
                          b.actionStep,    !caster_.member, g_effectStepCounter};
    // The first choice only reveals whether the preset scales. If it does, the counter is brought
    // up to date and the preset is chosen again with the new value.
    preset_ = ChooseEffectPreset(in);
    if (preset_.scaling == EffectScaling::Fixed) return;
    // Only the scaling presets count: twelve steps over steps 6..11.
    if (RestartFrame(b)) g_effectStepCounter = 0;
    if (b.actionStep >= 6 && b.actionStep <= 11 && (b.stepFrame == 1 || b.stepFrame == 5))
        g_effectStepCounter += 1;
    in.stepCounter = g_effectStepCounter;
    preset_ = ChooseEffectPreset(in);
}

void EffectAnimation::ApplyPreset() {
    g_effectBlendMode = preset_.blendMode;
    EffectParticleSystem& s = battleScene_->mainEffect;
    for (int p = 0; p < preset_.particleCount; ++p)
        for (int a = 0; a < kEffectAngles; ++a) {
            const AngleRule& r = preset_.rules[a];
            // An angle whose rule is neither Add nor Set keeps its value.
            if (r.op == AngleRule::Add) s.Angle(a, p) += r.value;
            if (r.op == AngleRule::Set) s.Angle(a, p) = r.value;
        }
}

void EffectAnimation::WrapAngles(EffectParticleSystem& s, int particles) {
    for (int p = 0; p < particles; ++p)
        for (int a = 0; a < kEffectAngles; ++a) s.Angle(a, p) = Wrap(s.Angle(a, p));
}

void EffectAnimation::WriteNewPoints() {
    EffectParticleSystem& s = battleScene_->mainEffect;
    // The newest point goes to index trailLength, and ShiftTrails then moves it down. All
    // particles get the same point here.
    const int L = preset_.trailLength;
    int32_t x = 0, y = 0, z = 0;
    if (preset_.orbit) {
        const int32_t spin = s.Spin();
        // Both old coordinates are saved first, because originX is overwritten before originY is
        // computed from it. The truncated result is the starting point of the next frame's turn.
        const int32_t ox = s.originX, oy = s.originY;
        s.originX = T(ox * Cos(spin) - oy * Sin(spin));
        s.originY = T(oy * Cos(spin) + ox * Sin(spin));
        x = s.originX, y = s.originY, z = s.originZ;
    } else if (preset_.drift) {
        // x is taken before the drift step. The vertical drift is left out of y and subtracted in
        // PlaceNewPoints, after the rotation.
        x = s.originX, y = preset_.driftY;
        s.originX += preset_.driftStepX;
        s.originY += preset_.driftStepY;
    } else {
        // While the projectile waits, no point is written and the trail only shifts.
        if (!MoveProjectile()) return;
        x = s.originX, y = s.originY;
    }
    for (int p = 0; p < preset_.particleCount; ++p)
        s.PointX(p, L) = x, s.PointY(p, L) = y, s.PointZ(p, L) = z;
}

bool EffectAnimation::MoveProjectile() {
    const BattleSceneEntity& b = *battleScene_;
    EffectParticleSystem& s = battleScene_->mainEffect;
    const int32_t q = caster_.magicId;
    const bool moves =
        (q <= kLastDelayedProjectile && b.actionStep >= 5) || q >= kFirstEarlyProjectile;
    if (!moves) return false;
    const int32_t d = ProjectileDirection();
    // Starts a new flight from zero, at step 5 for the delayed ids and at the action's start for
    // the early ones. The step below still runs, so the first frame is already 32 units out.
    if ((b.actionStep == 5 && b.stepFrame == 0 && q < kNoProjectile) ||
        (RestartFrame(b) && q > kNoProjectile)) {
        g_wavePhase = 0;
        g_projectilePos[0] = g_projectilePos[1] = 0.0;
    }
    g_projectilePos[0] += kProjectileSpeed * Cos(d);
    // Screen y grows downwards, so an upward angle has to reduce it.
    g_projectilePos[1] -= kProjectileSpeed * Sin(d);
    s.originX = T(g_projectilePos[0]);
    s.originY = T(g_projectilePos[1]);
    if (preset_.wave) {
        // The wave is added to originY, which is rebuilt from the exact position each frame, so it
        // does not pile up. Phase 0 adds nothing; phase 1 adds 39, from 120 times the sine of one
        // third.
        s.originY -= T(std::sin(static_cast<float>(g_wavePhase / 3.0)) * -120.0f);
        g_wavePhase += 1;
    }
    return true;
}

int32_t EffectAnimation::ProjectileDirection() const {
    const BattleSceneEntity& b = *battleScene_;
    const Caster& c = caster_;
    // A sweep runs right over a member's own side or an enemy's opponents, left otherwise.
    if (preset_.sweep) {
        const int32_t rightSide = c.member ? 1 : 0;
        return c.targetSide == rightSide && c.allTargets == 1 ? 0 : 128;
    }
    // With all targets or an unknown side there is no single point to aim at, so the shot goes
    // left, as it does for an invalid index below.
    if (c.allTargets != 0 || (c.targetSide != 0 && c.targetSide != 1)) return 128;
    const bool ownSide = c.targetSide == 1;
    const int32_t t = ownSide ? c.ownTarget : c.opposingTarget;
    const bool targetMember = SideIsMembers(ownSide);
    if (!ValidIndex(targetMember, t)) return 128;
    const int32_t cx = c.member ? b.party[c.index].screenX : b.enemies[c.index].screenX;
    const int32_t cy = c.member ? b.party[c.index].screenY : b.enemies[c.index].screenY;
    const int32_t tx = targetMember ? b.party[t].screenX : b.enemies[t].screenX;
    const int32_t ty = targetMember ? b.party[t].screenY : b.enemies[t].screenY;
    // Converts to 256 units a turn, with 0 right and 64 up. A target 100 right and 100 above gives
    // 32, one 100 right and 100 below gives 224. Adding 256 keeps the sum positive, so the
    // remainder is too.
    const double a = std::atan2(-(ty - cy), tx - cx) / std::numbers::pi * 128 + 256;
    return T(a) % 256;
}

void EffectAnimation::Rotate(EffectParticleSystem& s, int p, int32_t& x, int32_t& y, int32_t& z,
                             bool tilt) const {
    // Turns about Z, then Y, then X; another order would give other positions. Each stage writes
    // to new variables because both of its formulas need the values from before the turn.
    const int32_t a = s.orbitAngleZ[p], b = s.orbitAngleY[p], c = s.orbitAngleX[p];
    const int32_t x1 = T(x * Cos(a) - y * Sin(a)), y1 = T(x * Sin(a) + y * Cos(a));
    const int32_t x2 = T(x1 * Cos(b) + z * Sin(b)), z1 = T(z * Cos(b) - x1 * Sin(b));
    x = x2, y = y1, z = z1;
    if (!tilt) return;
    y = T(y1 * Cos(c) - z1 * Sin(c));
    z = T(y1 * Sin(c) + z1 * Cos(c));
}

void EffectAnimation::PlaceNewPoints() {
    EffectParticleSystem& s = battleScene_->mainEffect;
    const int L = preset_.trailLength;
    for (int p = 0; p < preset_.particleCount; ++p) {
        int32_t x = s.PointX(p, L), y = s.PointY(p, L), z = s.PointZ(p, L);
        Rotate(s, p, x, y, z, preset_.keepTilt == 0);
        // An orbit already has its origin in the point. For the others the accumulated rise is
        // taken off after the rotation, so it stays vertical on the screen.
        if (!preset_.orbit) y -= s.originY;
        s.PointX(p, L) = x, s.PointY(p, L) = y, s.PointZ(p, L) = z;
    }
}

void EffectAnimation::ShiftTrails() {
    EffectParticleSystem& s = battleScene_->mainEffect;
    // Runs from oldest to newest, so each index takes its neighbour's old value. With length 4,
    // points 2, 3 and 4 move to 1, 2 and 3; running backwards would copy the newest point
    // everywhere.
    for (int p = 0; p < preset_.particleCount; ++p)
        for (int i = 1; i < preset_.trailLength; ++i) {
            s.PointX(p, i) = s.PointX(p, i + 1);
            s.PointY(p, i) = s.PointY(p, i + 1);
            s.PointZ(p, i) = s.PointZ(p, i + 1);
        }
}

// Both systems' angles at an action's start: four particles a quarter turn apart.
static void RestartAngles(EffectParticleSystem& s) {
    for (int p = 0; p < kEffectParticles; ++p) {
        s.orbitAngleZ[p] = s.spriteRotZ[p] = 0;
        s.orbitAngleY[p] = s.spriteRotY[p] = 64 * p;
        s.orbitAngleX[p] = s.spriteRotX[p] = kStartTilt;
    }
}

void EffectAnimation::RestartMain() {
    EffectParticleSystem& s = battleScene_->mainEffect;
    RestartAngles(s);
    // Parks the whole trail off the screen, so that nothing from the last action shows before new
    // points arrive.
    for (int p = 0; p < preset_.particleCount; ++p)
        for (int i = 1; i <= preset_.trailLength; ++i)
            s.PointX(p, i) = kFarX, s.PointY(p, i) = kFarY, s.PointZ(p, i) = 0;
    // The orbit starts at its full radius on the x axis, and WriteNewPoints turns it from there.
    s.originX = preset_.radius;
    s.originY = 0;
    s.Spin() = kStartSpin;
    g_trailColour[0] = kEffectRestColour;
}

// The ring ignores the preset: it uses all kEffectParticles and only point 0 of each, without a
// trail.
void EffectAnimation::UpdateRing() {
    BattleSceneEntity& b = *battleScene_;
    EffectParticleSystem& r = b.ringEffect;
    g_ringBlendMode = 0;
    for (int p = 0; p < kEffectParticles; ++p) {
        r.orbitAngleX[p] = 0;
        // A sprite turns fully in 16 frames.
        r.spriteRotY[p] += kRingTurn;
        r.spriteRotX[p] = kStartTilt;
    }
    WrapAngles(r, kEffectParticles);
    for (int p = 0; p < kEffectParticles; ++p) {
        // originX serves as the ring's radius and is rotated, while originY is subtracted
        // afterwards as a plain vertical shift.
        int32_t x = r.originX, y = 0, z = 0;
        Rotate(r, p, x, y, z, true);
        r.PointX(p, 0) = x, r.PointY(p, 0) = y - r.originY, r.PointZ(p, 0) = z;
    }
    // Comes after the placement so that the off-screen points replace the ones just computed.
    if (RestartFrame(b)) {
        RestartAngles(r);
        for (int p = 0; p < kEffectParticles; ++p)
            r.PointX(p, 0) = kFarX, r.PointY(p, 0) = kFarY, r.PointZ(p, 0) = 0;
        r.originX = r.originY = 0;
        g_trailColour[1] = kEffectRestColour;
    }
    FadeColour(g_trailColour[1], b.actionStep);
}
