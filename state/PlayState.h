// PlayState: the play in progress, through which the subsystems talk.
#pragma once
#include <cstdint>

enum class SceneId : int32_t { None = 0, Title = 1, Battle = 3, Field = 4, Card = 5 };
enum class SceneRequest : int32_t { None = 0, Card = 1, Title = 2 };

struct PlayState {
    int32_t mapWidth;
    int32_t mapHeight;
    uint16_t* mapCells;
    uint8_t fadeLevel;
    int32_t cursorPulse;
    int32_t fadeOutRequest;
    int32_t fadeInRequest;
    SceneRequest sceneRequest;
    int32_t eventFlags[2048];
    SceneId currentScene;
    int32_t textureLoadPending;
    int32_t partySize;
    int32_t partyMembers[5];  // character ids in party order
    int32_t absentFlags[48];  // by character id: 1 = not with the party
};
