// CObjectVuDXBtl30: the stage view. It keeps the battlers' vitals consistent, draws the
// shadows, the fighters, the cursor marks, the acting fighter's weapon and the hit overlay,
// then the effect animation; and the impact flash of a landed critical blow.
#pragma once
#include <cstdint>

#include "battle/stage/BattleStageKinds.h"
#include "engine/render/SpriteRecord.h"

class System;
class MapSceneEntity;
class BattleSceneEntity;
struct PlayState;
struct PartyBattler;
struct EnemyBattler;
struct WeaponPoseSet;

class CObjectVuDXBtl30 {
public:
    // Copies the System, game-state and battle-record pointers from g_game.
    CObjectVuDXBtl30();
    virtual ~CObjectVuDXBtl30() = default;

    // The stage pass: vitals upkeep, the fighters, then the effect animation.
    void DrawFightersAndEffects();
    // The member currentBattler in its acting pose, straight to the renderer.
    void DrawActingMember();
    // The foe currentEnemy in its acting pose, straight to the renderer.
    void DrawActingEnemy();

    // One full-screen quad every frame of a turn: white on the impact frame of a landed
    // critical blow, transparent otherwise.
    void DrawImpactFlash();
    void DrawBlankQuad();
    void DrawScreenFlash();

private:
    // Vitals upkeep (BattleStageUpkeep.cpp).
    void FadeEscapingEnemy();
    void KnockOutMembers();
    void FadeDefeatedEnemies();
    void KeepPartyVitals();
    void KeepEnemyVitals();

    // The party (BattleStageParty.cpp).
    void DrawPartyShadows();
    void SetPartyWeaponCells();
    void DrawParty();
    void DrawIdleMember(int i, bool withMark);
    bool DrawMemberActor(int c);
    void DrawCommandCursor();

    // The enemies (BattleStageEnemies.cpp).
    void SetEnemyWeaponCells();
    void DrawEnemyShadows();
    void DrawFighterFoes();
    void DrawFighterFoe(int j, bool withMark);
    bool DrawFoeActor();
    void DrawMonsterFoes();
    void DrawHitOverlay();

    // The swing counters and the weapon quad shared by members and foes.
    void StepSwing();
    void UpdateSwingPhase();
    bool WeaponShown() const;
    SpriteRecord WeaponQuad(int32_t quadrant, int32_t column, int32_t row) const;
    // Where the pose tables place a weapon: table rows, the bearer's origin, its rotation.
    struct WeaponPose {
        int xRow, yRow;
        int32_t originX, originY;
        bool held;  // a weapon item, not bare hands
        int32_t fixedRotZ;
    };
    void DrawWeaponAndBody(const WeaponPoseSet& poses, WeaponPoseCategory kind, SpriteRecord q,
                           const WeaponPose& pose, bool enemy);
    int32_t PoseAt(const int32_t (&table)[48][8], int row) const;

    int32_t FormationIndex() const;
    int32_t SizeClassOf(int j) const;

    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
    int32_t swingPhase_ = 0;
};

// A cleared sprite record at scale 1 with the given placement, source and texture.
SpriteRecord StageSprite(int32_t slot, int32_t x, int32_t y, int32_t w, int32_t h, int32_t u,
                         int32_t v, int32_t sw, int32_t sh, uint32_t colour);
void SubmitSprite(const SpriteRecord& sprite);
