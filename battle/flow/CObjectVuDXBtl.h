// CObjectVuDXBtl: the battle's opening and flow view. It sets up a new battle once and
// runs the turn's flow every frame; everything it keeps lives in the battle record and
// the play state.
#pragma once
#include <cstdint>

class System;
class MapSceneEntity;
class BattleSceneEntity;
class GameRandom;
struct PlayState;

class CObjectVuDXBtl {
public:
    // Copies the System, game-state and battle-record pointers from g_game.
    CObjectVuDXBtl();
    virtual ~CObjectVuDXBtl() = default;

    // The one-time set-up of a new battle: the formation, a cleared record, the party's and
    // the enemies' statistics and their stage places. Returns at once once it is done.
    void SetUpBattle();

    // The battle's flow, once a frame: plans a turn (enemy actions, their targets, the
    // initiative order), prepares each new actor, counts the frames of its action's steps,
    // moves the turn cursor on and rebuilds every battler's attribute masks.
    void StepBattle();
    void StepBattle(GameRandom& random);

    // Records one planned action of an enemy's action slot: the flag of ActionKind `kind`
    // and its side, magic or item; a kind outside the enumeration changes nothing.
    void SetEnemyPlannedAction(int32_t enemy, int32_t slot, int32_t kind, int32_t id,
                               int32_t targetSide);

private:
    void ChooseFormation(GameRandom& random);
    void SetUpParty(GameRandom& random);
    void SetUpEnemies();
    void PlaceFighters();

    void PlanTurn(GameRandom& random);
    void PlanEnemyActions(int enemy, GameRandom& random);
    void TargetEnemyPlans(GameRandom& random);
    void SetColours();
    void PrepareActor(GameRandom& random);
    void Recount();
    void ApplyAllTargetRule();
    void ConfuseMember(int member, GameRandom& random);
    void PickConfusedMagic(int member, GameRandom& random);
    void ConfuseEnemy(int enemy, GameRandom& random);
    void ClearActionResults();
    void RollEscape(GameRandom& random);
    void StepAction();
    void StepMemberAction(int member);
    void StepEnemyAction(int enemy);
    bool EndStepOfLength(int32_t length);
    void MoveCursorOn();
    void StartNextAction();
    void RebuildAttributeMasks();

    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
};
