// EffectAnimation: the closing part of the stage pass. Every battle frame it picks the
// current action's effect preset, moves the main effect's particles (orbit, drift or
// projectile) and the reflect ring, and draws their trail points as rotated, scaled cells of
// the effect texture at the caster, the targets, the screen centre or the bottom band.
#pragma once
#include <cstdint>

#include "battle/stage/EffectPreset.h"

class System;
class MapSceneEntity;
class BattleSceneEntity;
struct EffectParticleSystem;
struct PlayState;

// Values that live for the whole run; a battle's reset leaves them alone.
extern uint32_t g_trailColour[2];  // ARGB of every quad: the main system, the ring
extern int32_t g_effectBlendMode;  // BlendMode of the main system's quads
extern int32_t g_ringBlendMode;
extern int32_t g_effectStepCounter;  // n of the scaling presets
extern int32_t g_wavePhase;          // t of the projectile's wave
extern double g_projectilePos[2];    // x, y

inline constexpr uint32_t kEffectRestColour = 0x7EFFFFFF;

class EffectAnimation {
public:
    EffectAnimation(System* system, MapSceneEntity* mapScene, BattleSceneEntity* battleScene);

    // One frame: the motion of both systems, then the drawing (EffectDrawing.cpp).
    void Run();
    void Animate();
    void Draw();

    const EffectPreset& preset() const { return preset_; }

private:
    // The acting battler as the effect reads it: a member when currentBattler < partySize.
    struct Caster {
        bool member;
        int index;  // within its side
        int k;      // action slot
        int32_t magicId, itemId, targetSide, allTargets;
        int32_t opposingTarget, ownTarget;  // index within the target's side
    };
    struct Point {
        int32_t x, y;
    };
    Caster FindCaster() const;

    // The motion (EffectAnimation.cpp).
    void ChoosePreset();
    // The preset's blend mode, and its angle rules on its particles.
    void ApplyPreset();
    void WrapAngles(EffectParticleSystem& s, int particles);
    void WriteNewPoints();
    bool MoveProjectile();
    int32_t ProjectileDirection() const;
    void PlaceNewPoints();
    void ShiftTrails();
    void RestartMain();
    void UpdateRing();
    void Rotate(EffectParticleSystem& s, int p, int32_t& x, int32_t& y, int32_t& z,
                bool tilt) const;
    double Cos(int32_t angle) const;
    double Sin(int32_t angle) const;

    // The drawing (EffectDrawing.cpp).
    bool Gated(int& targetCase) const;
    bool Standing() const;
    Point MemberAnchor(int slot) const;
    Point EnemyAnchor(int slot) const;
    Point AnchorOf(bool memberSide, int index) const;
    bool ValidIndex(bool memberSide, int index) const;
    void DrawSingle(bool ownSide);
    void DrawAll(bool ownSide);
    void DrawMain(Point anchor);
    void DrawRing(Point anchor);
    bool SideIsMembers(bool ownSide) const { return caster_.member == ownSide; }

    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
    PlayState& play_;
    Caster caster_{};
    EffectPreset preset_{};
};
