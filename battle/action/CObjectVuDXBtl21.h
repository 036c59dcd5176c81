// CObjectVuDXBtl21: the damage view. On the frame an action lands it turns the raw amounts
// the resolution left in the HP-change fields into what each target loses (element
// relation, row and guard halvings, statuses and instant death) and takes it from HP.
#pragma once
#include <cstdint>

class System;
class MapSceneEntity;
class BattleSceneEntity;
class GameRandom;
struct Landing;

class CObjectVuDXBtl21 {
public:
    // Copies the System, game-state and battle-record pointers from g_game.
    CObjectVuDXBtl21();
    virtual ~CObjectVuDXBtl21() = default;

    // One frame of the pass; the result carries no meaning.
    int32_t ApplyDamage();
    int32_t ApplyDamage(GameRandom& random);

private:
    void ApplyMemberAction(int member, Landing& landing, GameRandom& random);
    void ApplyEnemyAction(int enemy, Landing& landing, GameRandom& random);

    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
};
