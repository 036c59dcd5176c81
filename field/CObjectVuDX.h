// CObjectVuDX: the field objects' per-frame work (the player's keys, the decisions of
// the map's characters, movement along a tile step, the walk animation, collision and
// triggers) and their drawing, with the view borders and the fade quad that the other
// scene frames draw too.
#pragma once
#include <cstdint>

#include "state/FieldObject.h"

class System;
class MapSceneEntity;
class BattleSceneEntity;
class CDx_Gr;
struct FieldObjectPhase;
struct SpriteRecord;

class CObjectVuDX {
public:
    // Copies the System, game-state and battle-record pointers from g_game.
    CObjectVuDX();
    virtual ~CObjectVuDX() = default;

    // Keys to the player's direction, facing and speed (the player is at rest).
    void ReadPlayerInput();
    // The next step of an object at rest.
    void DecideMove(const MoveCommand& command);
    // One frame of movement along the current step.
    void MoveStep(int objectIndex);
    // One frame of the walk animation while the object has a direction.
    void AdvanceWalkFrame(int objectIndex);
    // Shifts object i on screen by the player's scroll of this frame.
    void FollowScroll(int objectIndex);
    // Cancels a blocked step, fires triggers and, for the player, names the object in
    // front of it.
    void CheckCollision(int objectIndex);

    // The object that draw slot k names: shadow and body.
    void DrawObject(int drawSlot);
    // Black quads around the view (the field view and the battle view differ).
    void DrawViewBorders();
    // The full-screen fade quad at the play state's fade level.
    void DrawFade();
    // Four diagnostic numbers, drawn above the screen where nothing of them shows.
    void DrawDebugValues();
    // The end of a scene frame: the fade quad, the borders over it and the debug values.
    void DrawFadeAndBorders();

    // The walk-frame index of objects in FrameMode Shared (advanced by the field frame).
    static int sharedWalkCounter;
    // Random walkers' walk state for every object number (kept across maps), for tests.
    static void ClearWalkStates();

private:
    // The phase block in force for an object.
    FieldObjectPhase& Phase(int objectIndex);
    // Sum of `count` speed-curve entries from `first` (entries past the table count 0).
    int CurveSum(int first, int count) const;
    void Submit(const SpriteRecord& sprite);
    // Plane 17 at a cell; a cell outside the map blocks.
    int CollisionCell(int x, int y) const;

    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
    CDx_Gr* graphics_;
};
