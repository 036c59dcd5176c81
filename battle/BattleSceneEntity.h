// BattleSceneEntity: the battle record, one heap object for the whole run. The battle
// passes talk to each other only through it and the play state.
#pragma once
#include <cstdint>

#include "battle/Battlers.h"
#include "battle/stage/EffectParticleSystem.h"
#include "state/MonsterRecords.h"
#include "state/SharedRecords.h"

// Eleven battlers: party slots 0..4, then enemy slots 0..5 as 5..10.
inline constexpr int kBattlerCount = kPartySlots + kEnemySlots;
inline constexpr int kTargetLists = 6;
inline constexpr int kEnemyActionChoices = 8;  // of a monster's action list
inline constexpr uint32_t kResetCursorColour = 0x7FFFFFFF;

struct InitiativeEntry {
    int32_t battler;  // combined index
    int32_t key;      // sorted descending
};

// The work area: the two stage effects, then the battle-control fields.
struct BattleWorkArea {
    EffectParticleSystem mainEffect;  // the acting fighter's effect
    EffectParticleSystem ringEffect;

    int32_t actionStep;  // 0..12 of the current action; 12 finished
    int32_t stepFrame;   // frames within actionStep
    int32_t enemyAttackFrameCount;
    int32_t partyAttackFrameCount;
    int32_t enemyAttackCycle;  // 0..7; an attack on the own side resolves only at 0
    int32_t partyAttackCycle;
    int32_t rowChangeFrame;  // the change-row walk completes at 48
    int32_t actionFrame;     // the escape run completes at 48
    int32_t endStep;         // the end-of-turn phase
    int32_t endFrame;
    int32_t outcomeFrame;  // counts once one side is down; nothing resolves meanwhile
    int32_t swingFrame;
    int32_t swingTick;
    int32_t actorCursor;  // initiativeOrder position of the battler now acting
    int32_t escapeRolled;
    int32_t turnRecounted;
    int32_t attackResolved;
    int32_t attackRetargeted;
    int32_t partyOwnSingleDone;
    int32_t partyOwnAllDone;
    int32_t enemyOpposingSingleDone;
    int32_t enemyOpposingAllDone;
    int32_t allEnemiesReflected;
    int32_t allMembersReflectedOwn;
    int32_t allMembersReflected;
    int32_t allEnemiesReflectedOwn;
    int32_t popupRise;  // pixels the current popup has risen
    int32_t turnPlanned;
    int32_t turnCursor;  // initiativeOrder position whose action is resolved
    int32_t currentBattler;
    int32_t currentEnemy;
    int32_t targetListState[kTargetLists][2];  // {cursor set, list built}
    int32_t commandMember;
    int32_t hpDrained;
    int32_t mpDrained;
    int32_t enDrained;
    int32_t effectPosition;  // EffectPositionClass
    int32_t itemRanOut;
    int32_t notEnoughMpEn;
    int32_t silenceInflicted;
    int32_t reflectingTarget;
    int32_t reflected[kBattlerCount];  // 1 bounced across the field, 2 by the caster's side
    uint32_t cursorColour;             // ARGB of the target cursor
    InitiativeEntry initiativeOrder[kBattlerCount];
    int32_t cellWidth[kBattlerCount];  // 32 or 64; by combined index
    int32_t cellU[kBattlerCount];
    int32_t cellV[kBattlerCount];
    int32_t turnFinished;
    int32_t resultsTimer;
    int32_t defeated;
    EnemyActionChoice enemyActions[kEnemySlots][kEnemyActionChoices];
    int32_t partyActionSlot;
    int32_t enemyActionSlot;
};
static_assert(sizeof(BattleWorkArea) == (2 * 1181 + 316) * 4);

class BattleSceneEntity : public BattleWorkArea {
public:
    // Cleared as Reset clears it.
    BattleSceneEntity();
    virtual ~BattleSceneEntity() = default;

    // Every control field, both effects, the battlers and the masks to 0; then the target
    // cursor colour and every battler's colour to their resting values.
    void Reset();

    BattleWorkArea* GetWorkArea() { return this; }
    PartyBattler* GetPartyBattlers() { return &party[0]; }
    EnemyBattler* GetEnemyBattlers() { return &enemies[0]; }
    AttributeMaskSet* GetPartyAttributeMasks() { return &partyMasks[0]; }
    AttributeMaskSet* GetEnemyAttributeMasks() { return &enemyMasks[0]; }

    PartyBattler party[kPartySlots];
    EnemyBattler enemies[kEnemySlots];
    AttributeMaskSet partyMasks[kPartySlots];
    AttributeMaskSet enemyMasks[kEnemySlots];
};
