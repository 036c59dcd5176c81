// CEvent001: every event of the playable maps, run once per field frame after the player's
// input and collision: exits and doors, chests, talk, shops, the inn and the story events.
// A view built on the stack.
#pragma once
#include <cstdint>

class System;
class MapSceneEntity;
class BattleSceneEntity;
class CXa2;

// The object the events act on this frame (the one the player touches).
extern int32_t eventTargetObject;

// One frame of a message window opened by an event (a CMenuVuDX on the stack).
void ShowEventMessage(int messageNumber, int pageCount, int hasChoice, int autoClose);

class CEvent001 {
public:
    // Copies the audio, System, game-state and battle-record pointers from Game.
    CEvent001();
    virtual ~CEvent001();

    // One frame of all events: 0 when a warp's map load failed, else 1.
    int Update();
    // The map is left: the reload and the map settings are pending, the cells freed.
    int LeaveMap();
    void RequestScriptedBattle();
    void Inn();

    // Every event's latches back to not started (a fresh run).
    static void ClearLatches();

private:
    CXa2* audio_ = nullptr;
    System* system_ = nullptr;
    MapSceneEntity* mapScene_ = nullptr;
    BattleSceneEntity* battleScene_ = nullptr;
};
