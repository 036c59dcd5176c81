// A Game without a window for the battle's views, on the field fixture (fixed clock, the
// sprite batch read back): a full party and enemy side, the battle scene current.
#pragma once
#include <cstdint>
#include <cstring>

#include "battle/BattleSceneEntity.h"
#include "field/FieldFixture.h"

class BattleTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        play().partySize = kPartySlots;
        play().enemySlotCount = kEnemySlots;
        play().currentScene = SceneId::Battle;
    }
    BattleSceneEntity& battle() { return *game().battleScene; }

    // Fills a 32-bit record with base + field index, so each field tells where it came from.
    template <typename T>
    static void FillIndexed(T& record, int32_t base) {
        static_assert(sizeof(T) % 4 == 0);
        int32_t values[sizeof(T) / 4];
        for (size_t i = 0; i < sizeof(T) / 4; ++i) values[i] = base + static_cast<int32_t>(i);
        std::memcpy(static_cast<void*>(&record), values, sizeof(T));
    }
};
