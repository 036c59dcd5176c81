// MapSceneEntity: the single game-state record, one heap object for the whole run.
#pragma once
#include "state/DataTables.h"
#include "state/PlayState.h"

// One entry of a file-name list: 16 name characters, terminated within its 36 units.
struct FileName16 {
    char16_t text[36];
};

inline constexpr int kGraphicsFileCount = 160;
inline constexpr int kMapTextureCount = 24;
inline constexpr int kCommonFileCount = 360;
inline constexpr int kFileListCapacity = 960;

// Tables the resets never touch: angles, file-name lists, picture names by slot.
struct AssetTables {
    double cosTable[256];  // cos(k * pi / 128)
    double sinTable[256];  // sin(k * pi / 128)
    FileName16 soundFileList[kFileListCapacity];
    FileName16 mapFileList[kFileListCapacity];
    FileName16 loadedPictureNames[kFileListCapacity];  // name now in each slot 0..543
    FileName16 graphicsFileList[kGraphicsFileCount];   // slots 0..159
    FileName16 mapTextureList[kMapTextureCount];       // slots 160..183
    FileName16 commonFileList[kCommonFileCount];       // slots 184..543
};

class MapSceneEntity {
public:
    MapSceneEntity();
    virtual ~MapSceneEntity();

    DataTables* GetDataTables() { return &dataTables; }
    PlayState* GetPlayState() { return &playState; }
    AssetTables* GetAssetTables() { return &assetTables; }

    DataTables dataTables{};
    AssetTables assetTables{};
    PlayState playState{};
};
