// MapSceneEntity: the single game-state record, one heap object for the whole run.
#pragma once
#include "state/PlayState.h"

class MapSceneEntity {
public:
    MapSceneEntity();
    virtual ~MapSceneEntity();

    PlayState* GetPlayState() { return &playState; }

    PlayState playState{};
};
