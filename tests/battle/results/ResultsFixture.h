// The results pass on the battle fixture: a formation of monsters with known rewards, the
// experience table filled, the party's battlers standing, the results pass one call away.
#pragma once
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "engine/Random.h"
#include "state/CharacterStats.h"

class ResultsTest : public BattleTest {
protected:
    static constexpr int32_t kFormation = 5;

    void SetUp() override {
        BattleTest::SetUp();
        FillExpTables(scene().dataTables);
        play().formationId = kFormation;
        play().battleSetUpDone = 1;
        for (int s = 0; s < kPartySlots; ++s) {
            PartyBattler& b = battle().party[s];
            b.hp = b.maxHp = 100;
            b.absent = play().absentFlags[play().partyMembers[s]];
        }
        for (int e = 0; e < kEnemySlots; ++e) battle().enemies[e].emptySlot = 1;
    }

    // Enemy slot e holds monster kind `kind` with these rewards, standing.
    MonsterRecord& PlaceMonster(int e, int32_t kind, int32_t exp, int32_t gold,
                                int32_t dropItem = 0, int32_t dropPercent = 0) {
        play().formations[kFormation][e] = kind;
        EnemyBattler& b = battle().enemies[e];
        b.emptySlot = 0;
        b.hp = b.maxHp = 10;
        MonsterRecord& m = scene().monsters[kind - 1];
        m.expReward = exp;
        m.goldReward = gold;
        m.dropItem = dropItem;
        m.dropPercent = dropPercent;
        return m;
    }
    CharacterRecord& Member(int slot) { return scene().characters[play().partyMembers[slot]]; }

    // Frames of the results pass on one generator.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) CObjectVuDXBtl40().StepResults(random);
    }
    // Every standing enemy falls at the end of an action: the battle is decided next call.
    void DefeatEnemies() {
        for (EnemyBattler& b : battle().enemies) {
            if (b.emptySlot != 0 || b.escaped != 0) continue;
            b.dead = 1;
            b.hp = 0;
        }
        battle().actionStep = 11;
    }

    GameRandom random{7};
};
