// MapSceneEntity: the single game-state record, one heap object for the whole run.
#pragma once
#include "state/DataTables.h"
#include "state/PlayState.h"

class MapSceneEntity {
public:
    MapSceneEntity();
    virtual ~MapSceneEntity();

    DataTables* GetDataTables() { return &dataTables; }
    PlayState* GetPlayState() { return &playState; }

    DataTables dataTables{};
    PlayState playState{};
};
