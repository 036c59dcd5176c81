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

private:
    void ChooseFormation(GameRandom& random);
    void SetUpParty(GameRandom& random);
    void SetUpEnemies();
    void PlaceFighters();

    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
};
