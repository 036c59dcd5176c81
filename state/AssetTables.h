// AssetTables: tables the resets never touch: trigonometry, file-name lists, the names of
// the loaded pictures and the constant sprite tables.
#pragma once
#include <cstdint>

#include "state/SharedRecords.h"

inline constexpr int kFileListCapacity = 960;
inline constexpr int kGraphicsListEntries = 160;  // texture slots 0..159
inline constexpr int kMapTextureEntries = 24;     // texture slots 160..183
inline constexpr int kCommonListEntries = 360;    // texture slots 184..543
inline constexpr int kWeaponPoseRows = 48;
inline constexpr int kWeaponPoseSteps = 8;

// Weapon offsets by pose row and animation step, in unscaled pixels.
struct WeaponPoseSet {
    int32_t otherX[kWeaponPoseRows][kWeaponPoseSteps];
    int32_t otherY[kWeaponPoseRows][kWeaponPoseSteps];
    int32_t fixedX[kWeaponPoseRows][kWeaponPoseSteps];
    int32_t fixedY[kWeaponPoseRows][kWeaponPoseSteps];
    int32_t animX[kWeaponPoseRows][kWeaponPoseSteps];
    int32_t animY[kWeaponPoseRows][kWeaponPoseSteps];
    int32_t rotation[kWeaponPoseSteps];  // 8-bit angle per step
};

struct AssetTables {
    double cosTable[256];  // by 8-bit angle
    double sinTable[256];
    FileName16 soundFileList[kFileListCapacity];  // 0..63 music, 64..95 effects
    FileName16 mapFileList[kFileListCapacity];
    FileName16 loadedPictureNames[kFileListCapacity];
    // The next three lie end to end: one table of picture names by texture slot
    // (PictureSlotNames).
    FileName16 graphicsFileList[kGraphicsListEntries];
    FileName16 mapTextureList[kMapTextureEntries];
    FileName16 commonFileList[kCommonListEntries];
    int32_t walkFrameTable[48];
    WeaponPoseSet partyWeaponPoses;
    WeaponPoseSet enemyWeaponPoses;
};
