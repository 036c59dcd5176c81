// CBGVuDX: the map's tile planes around the player, and the camera that decides whether
// a step of the player scrolls the map or moves the player on screen.
#pragma once
#include <cstdint>

class System;
class MapSceneEntity;
class CDx_Gr;
struct SpriteRecord;

// Tile planes: 0..9 under the field objects, 10..16 over them, 17 collision, 18 starts.
inline constexpr int kTilePlanes = 17;
inline constexpr int kCollisionPlane = 17;
inline constexpr int kStartPlane = 18;
inline constexpr int kMapPlanes = 19;
inline constexpr int kTileSize = 48;

class CBGVuDX {
public:
    // Copies the System and game-state pointers from g_game.
    CBGVuDX();
    virtual ~CBGVuDX() = default;

    // Group 0: planes 0..9 (then advances the animation counters); group 1: planes 10..16.
    void DrawLayers(int group);
    // The player's screen steps and scroll flags for the step just chosen.
    void UpdateCamera();
    // Screen position and camera origin of object i from its world position and the
    // player's (the player is placed first).
    void PlaceObject(int objectIndex);

    // The animation counters A and B (0..47), for tests.
    static int AnimationCounterA();
    static int AnimationCounterB();
    static void ResetAnimationCounters();

private:
    void DrawPlane(int plane, int firstColumn, int firstRow, int ox, int oy);

    System* system_;
    MapSceneEntity* mapScene_;
    CDx_Gr* graphics_;
};
