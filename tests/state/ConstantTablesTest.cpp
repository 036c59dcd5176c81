/*
 * Checks the built-in tables for the properties that other code relies on, plus a few single
 * values that would show a shifted row. The pose tables are read directly; the others are read
 * from a newly made scene, so its construction must already have filled them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numeric>

#include "state/ConstantTables.h"
#include "state/MapSceneEntity.h"

TEST(ConstantTables, WeaponPoseRowGroupsCoverEveryRowOnce) {
    for (const auto* set : {kPartyPoseTables, kEnemyPoseTables}) {
        for (int t = 0; t < kPoseTablesPerSet; ++t) {
            // One bit per pose row. A row named by two groups shows up as an overlap before its
            // bits are added, and a row named by none leaves a hole in the final mask.
            uint64_t covered = 0;
            for (int g = 0; g < set[t].count; ++g) {
                EXPECT_EQ(covered & set[t].groups[g].rows, 0u) << "table " << t << " group " << g;
                covered |= set[t].groups[g].rows;
            }
            // The 1 has to be 64 bits wide, because the rows go beyond 32 and a plain int could
            // not be shifted that far.
            EXPECT_EQ(covered, (uint64_t{1} << kWeaponPoseRows) - 1) << "table " << t;
        }
    }
}

TEST(ConstantTables, PoseSetsDifferOnlyInTheOtherHandAndRotation) {
    auto scene = std::make_unique<MapSceneEntity>();
    const WeaponPoseSet& party = scene->assetTables.partyWeaponPoses;
    const WeaponPoseSet& enemy = scene->assetTables.enemyWeaponPoses;
    // Compares five arrays' worth of bytes starting at otherY, so it depends on the order and size
    // of the members that follow it. Reordering WeaponPoseSet changes what is compared.
    EXPECT_EQ(0, std::memcmp(party.otherY, enemy.otherY, sizeof(party.otherY) * 5));
    EXPECT_EQ(party.otherX[3][4], 14);
    EXPECT_EQ(enemy.otherX[3][4], 26);
    EXPECT_EQ(party.fixedY[3][0], -8);  // row 3 sits with rows 2..6 here, not with 25 and 33
    EXPECT_EQ(party.rotation[5], 208);
    EXPECT_EQ(enemy.rotation[5], 48);
}

TEST(ConstantTables, WalkCycleAndSpeedCurve) {
    auto scene = std::make_unique<MapSceneEntity>();
    const int32_t* walk = scene->assetTables.walkFrameTable;
    // The table holds the same 24-step cycle twice.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(walk[i], walk[i + 24]) << i;
    EXPECT_EQ(walk[0], 4);
    EXPECT_EQ(walk[18], 0);
    const int32_t* curve = scene->playState.speedCurve;
    EXPECT_EQ(std::accumulate(curve, curve + kSpeedCurveLength, 0), 48);
}

TEST(ConstantTables, HeroLearnTablesEndWithMagicZero) {
    auto scene = std::make_unique<MapSceneEntity>();
    const int lengths[5] = {6, 24, 15, 11, 2};
    for (int h = 0; h < 5; ++h) {
        const CharacterRecord& c = scene->characters[40 + h];
        int n = 0;
        // Magic 0 ends a table; the length check comes first so that a completely full table is
        // not read past its end.
        while (n < kLearnEntries && c.learnMagic[n] != 0) {
            if (n > 0) {
                // Equal levels are allowed, since one level may teach two magics, as character 44
                // does at level 1.
                EXPECT_GE(c.learnLevel[n], c.learnLevel[n - 1]) << 40 + h;
            }
            ++n;
        }
        EXPECT_EQ(n, lengths[h]) << 40 + h;
    }
    const CharacterRecord& c41 = scene->characters[41];
    for (int k = 0; k < 24; ++k) EXPECT_EQ(c41.learnLevel[k], k + 1);
    EXPECT_EQ(scene->characters[44].learnLevel[1], 1);
    EXPECT_EQ(scene->characters[44].learnMagic[1], 30);
}
