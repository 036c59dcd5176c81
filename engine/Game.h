// Game: the one top-level object. It owns System, the game-state record, the battle
// record, the renderer, the input object and the audio engine, and carries the two
// per-frame fades every scene frame calls.
#pragma once

class System;
class MapSceneEntity;
class BattleSceneEntity;
class CDx_Gr;
class CXi;
class CXa2;

class Game {
public:
    // Creates the six members in order.
    Game();
    // Deletes nothing: the members are released before (Shutdown or ReleaseMembers).
    virtual ~Game();

    // Deletes audio, input, graphics, battle record, game-state record, System.
    int ReleaseMembers();
    int Present();
    int UpdateMusicFade();
    int UpdateScreenFade();

    // Scene frames, once per frame while the window is active.
    void TitleFrame();
    void BattleFrame();
    void FieldFrame();
    void CardFrame();

    System* system = nullptr;
    MapSceneEntity* mapScene = nullptr;
    BattleSceneEntity* battleScene = nullptr;
    CDx_Gr* graphics = nullptr;
    CXi* input = nullptr;
    CXa2* audio = nullptr;
};

extern Game* g_game;
