// CObjectVuDXBtl40: the results pass. Every battle frame it shows the current action's
// numbers and words over the fighters, copies the party's vitals back into the characters,
// runs the end of the turn, decides the battle, hands out the rewards and ends the battle;
// after the battle menu it draws the status icons beside the party's lines.
#pragma once
#include <cstdint>

class System;
class MapSceneEntity;
class BattleSceneEntity;
class GameRandom;

class CObjectVuDXBtl40 {
public:
    // Copies the System, game-state and battle-record pointers from g_game.
    CObjectVuDXBtl40();
    virtual ~CObjectVuDXBtl40() = default;

    // The whole pass, on a generator seeded as every battle pass seeds it.
    void StepResults();
    // The same on a given generator (its draws: paralysis cures and drops).
    void StepResults(GameRandom& random);

    // One icon per lasting status (Poison .. Silence) of each present member, each status in
    // its own column beside the member's line. Nothing while a list or the results are up.
    // Returns 1.
    int DrawStatusIcons();

private:
    // Popups of the current action (BattlePopups.cpp).
    void PrepareActionNumbers();
    void DrawActionPopups();
    void DrawMemberActionPopups(int member);
    void DrawEnemyActionPopups(int enemy);

    // The party's vitals into the characters and the end of the turn (BattleTurnEnd.cpp).
    void WriteBackVitals();
    void StepTurnEnd(GameRandom& random);

    // Outcome, rewards, the way out and the status lines (BattleOutcome.cpp).
    void StepOutcome(GameRandom& random);
    void StepBattleEnd();
    void WriteStatusLines();

    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
};
