// The built-in constant tables of a fresh game-state record, typed in once.
#pragma once
#include <cstdint>

#include "state/AssetTables.h"
#include "state/CharacterRecord.h"
#include "state/MonsterRecords.h"
#include "state/PlayState.h"

// One value row of a weapon-pose table and the set of rows (bit r = row r) that hold it.
struct PoseRowGroup {
    int32_t values[kWeaponPoseSteps];
    uint64_t rows;
};

// The row groups of one weapon-pose table.
struct PoseTable {
    const PoseRowGroup* groups;
    int count;
};

// The six tables of a pose set in member order (otherX .. animY).
inline constexpr int kPoseTablesPerSet = 6;
extern const PoseTable kPartyPoseTables[kPoseTablesPerSet];
extern const PoseTable kEnemyPoseTables[kPoseTablesPerSet];

// The heroes' learn tables (characters 40..44).
void WriteHeroLearnTables(CharacterRecord characters[kCharacterCount]);
// The walk-animation frame by walk counter.
void WriteWalkFrameTable(int32_t table[48]);
// Pixels per frame along a curve move (48 in all).
void WriteSpeedCurve(int32_t curve[kSpeedCurveLength]);
void WriteWeaponPoses(WeaponPoseSet& party, WeaponPoseSet& enemy);
// The built-in monsters (kinds 1..85; the rest zero).
void WriteMonsterTables(MonsterBaseRecord bases[kMonsterKinds],
                        MonsterActionList actions[kMonsterKinds]);
