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

    // Start-up data loading: tables, texts, monsters, sounds, picture lists, names and the
    // character repertoire. False (after its message) when a step fails.
    bool Initialize();
    // A new game's characters from the starting-statistics file; false when it is missing.
    bool SetUpNewGameCharacters();
    // Derived statistics after a save slot was applied (current HP, EN, MP kept). True.
    bool RecomputeCharacters();
    // Experience needed to reach level n (0..100).
    int CumulativeExp(int n);
    // Enters a field map from its file list, texture list and the common picture list
    // (names under the data root). False, after its message, when something is missing.
    bool LoadMap(const char16_t* mapListName, const char16_t* textureListName,
                 const char16_t* commonListName);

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
