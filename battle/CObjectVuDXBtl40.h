// CObjectVuDXBtl40: the battle's results view: the status icons beside the party's lines
// (and the results pass of popups, turn end and outcome).
#pragma once
#include "engine/Game.h"

class System;
class MapSceneEntity;
class BattleSceneEntity;

class CObjectVuDXBtl40 {
public:
    // Copies the System, game-state and battle-record pointers from g_game.
    CObjectVuDXBtl40()
        : system_(g_game->system), mapScene_(g_game->mapScene), battleScene_(g_game->battleScene) {}
    virtual ~CObjectVuDXBtl40() = default;

    // One icon per lasting status (Poison .. Silence) of each present member, each status in
    // its own column beside the member's line. Nothing while a list or the results are up.
    // Returns 1.
    int DrawStatusIcons();

private:
    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
};
