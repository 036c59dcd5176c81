/*
 * Checks the end of a turn: poison damage and its animation, the fading of beaten foes, paralysis
 * wearing off, the clearing of used-up items, and the copying of vitals back to the character
 * records. The fixture starts from a turn whose actions are all finished, with one foe standing so
 * that the battle is not decided. Tests then step the results pass and watch turnInProgress, which
 * drops to 0 when the turn is over.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/results/ResultsFixture.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"

namespace {

constexpr int kPoison = static_cast<int>(BattleStatus::Poison);
constexpr int kParalysis = static_cast<int>(BattleStatus::Paralysis);

class TurnEnd : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        PlaceMonster(0, 1, 0, 0);
        play().turnInProgress = 1;
        battle().turnPlanned = 1;
        battle().turnFinished = 1;
        battle().turnCursor = battle().actorCursor = 10;
        play().memberActionFlags[0] = 1;
    }
    // Frames until the turn is over (at most `limit`).
    int FramesToTurnEnd(int limit = 200) {
        // The limit keeps a turn that does not end from looping forever; such a turn returns 200,
        // which fails the exact counts expected below.
        int frames = 0;
        while (play().turnInProgress == 1 && frames < limit) {
            Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TurnEnd, WithNobodyPoisonedTheTurnEndsAtOnce) {
    EXPECT_EQ(FramesToTurnEnd(), 1);
    EXPECT_EQ(battle().turnFinished, 0);
    EXPECT_EQ(battle().turnPlanned, 0);
    EXPECT_EQ(battle().turnCursor, 0);
    EXPECT_EQ(battle().actorCursor, 0);
    EXPECT_EQ(play().memberActionFlags[0], 0);
}

TEST_F(TurnEnd, PoisonTakesASixteenthOfMaxHpAndThePhaseLastsTwelveSteps) {
    struct Case {
        int32_t maxHp, hp, hpAfter;
    };
    // The loss is a whole-number division: 100 / 16 = 6 leaves 94, 15 / 16 = 0 takes nothing, and
    // 160 / 16 = 10 from 5 HP stops at 0 and knocks the member out. The 96 frames are 12 steps of
    // 8.
    const Case cases[] = {{100, 100, 94}, {15, 15, 15}, {160, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxHp);
        SetUp();
        PartyBattler& b = battle().party[0];
        b.maxHp = c.maxHp;
        b.hp = c.hp;
        b.status[kPoison] = 1;
        EXPECT_EQ(FramesToTurnEnd(), 96);
        EXPECT_EQ(b.hp, c.hpAfter);
        EXPECT_EQ(b.poisonApplied, 1);
        EXPECT_EQ(b.knockedOut, c.hpAfter == 0 ? 1 : 0);
        TearDown();
    }
    SetUp();
}

TEST_F(TurnEnd, PoisonNumbersRiseFirstAndTheKnockOutComesAtStepEleven) {
    PartyBattler& b = battle().party[0];
    b.hp = 3;
    b.maxHp = 160;
    b.status[kPoison] = 1;
    b.screenX = 741;
    b.screenY = 18;
    int shownFrames = 0;
    for (int frame = 0; frame < 96; ++frame) {
        Step();
        // Read after the pass has run, so this is the step that the frame's sprites and flags
        // belong to.
        const int step = battle().endStep;
        if (step < 11) {
            EXPECT_EQ(b.knockedOut, 0) << frame;
        }
        bool shown = false;
        for (const DrawnSprite& s : Drawn()) {
            shown = shown || s.slot == TextureSlot::AsciiFontOutlined;
        }
        if (shown) {
            ++shownFrames;
            EXPECT_GE(step, 6);
            EXPECT_LE(step, 10);
        }
        // Without this, numbers drawn in an earlier frame would be counted again.
        game().graphics->ClearSprites();
    }
    EXPECT_EQ(b.knockedOut, 1);
    EXPECT_EQ(b.status[kPoison], 0);
    EXPECT_EQ(shownFrames, 5 * 8);
}

TEST_F(TurnEnd, ABeatenEnemyFadesOutAndThenCountsAsDead) {
    EnemyBattler& e = battle().enemies[0];
    e.hp = 0;
    battle().party[0].status[kPoison] = 1;  // keeps the phase running
    battle().endStep = 9;
    battle().endFrame = 7;
    Step();  // step 10 begins
    // Alpha falls by 17 a frame: 255 - 17 = 238, which is 0xEE. After 14 frames 17 is left, and
    // the fifteenth brings it to 0 and marks the foe dead.
    EXPECT_EQ(static_cast<uint32_t>(e.colour), 0xEEFFFFFFu);
    Step(13);
    EXPECT_EQ(e.dead, 0);
    Step();
    EXPECT_EQ(static_cast<uint32_t>(e.colour), 0x00FFFFFFu);
    EXPECT_EQ(e.dead, 1);
}

TEST_F(TurnEnd, ParalysisWearsOffSometimesAndUsedUpItemsLeaveTheInventory) {
    DataTables& d = scene().dataTables;
    const int32_t ids[] = {3, 5, 6, 8, 9};
    // Two empty entries side by side check that closing the first gap does not skip the second.
    const int32_t quantities[] = {2, 0, 0, 4, 0};
    for (int i = 0; i < 5; ++i) {
        d.inventory[i].itemId = ids[i];
        d.inventoryQuantity[i] = quantities[i];
    }
    d.inventoryCount = 5;
    int cured = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        battle().turnFinished = 1;
        play().turnInProgress = 1;
        battle().party[0].status[kParalysis] = 1;
        GameRandom draws(seed);
        CObjectVuDXBtl40().StepResults(draws);
        // A second generator with the same seed foretells the outcome, which works only while the
        // paralysis check is the first draw of the pass. About 30 cures are expected in 200 turns.
        GameRandom same(seed);
        EXPECT_EQ(battle().party[0].status[kParalysis] == 0, same.Percent(15)) << seed;
        cured += battle().party[0].status[kParalysis] == 0 ? 1 : 0;
    }
    EXPECT_GT(cured, 10);
    EXPECT_LT(cured, 60);
    EXPECT_EQ(d.inventoryCount, 2);
    EXPECT_EQ(d.inventory[0].itemId, 3);
    EXPECT_EQ(d.inventory[1].itemId, 8);
    EXPECT_EQ(d.inventoryQuantity[1], 4);
    EXPECT_EQ(d.inventory[2].itemId, 0);
}

TEST_F(TurnEnd, VitalsAndLastingStatusesGoBackToTheCharacters) {
    PartyBattler& b = battle().party[1];
    b.hp = 0;
    b.en = 7;
    b.mp = 9;
    b.knockedOut = 1;
    b.backRow = 1;
    b.status[static_cast<int>(BattleStatus::Silence)] = 1;
    b.status[static_cast<int>(BattleStatus::Sleep)] = 1;
    Step();
    const CharacterRecord& c = Member(1);
    EXPECT_EQ(c.hp, 0);
    EXPECT_EQ(c.en, 7);
    EXPECT_EQ(c.mp, 9);
    EXPECT_EQ(c.backRow, 1);
    // The test set only knockedOut; the record receives it as the Down status.
    EXPECT_EQ(c.status[static_cast<int>(BattleStatus::Down)], 1);
    EXPECT_EQ(c.status[static_cast<int>(BattleStatus::Silence)], 1);
    EXPECT_EQ(c.status[static_cast<int>(BattleStatus::Sleep)], 0);  // stays in the battle
}

TEST_F(TurnEnd, ADecidedBattleStartsNoNewTurn) {
    battle().outcomeFrame = 3;
    Step();
    EXPECT_EQ(play().turnInProgress, 1);
    EXPECT_EQ(battle().turnFinished, 1);
    // The cursors are still reset, but the turn flags keep their values.
    EXPECT_EQ(battle().turnCursor, 0);
}

TEST_F(TurnEnd, StatusLinesShowEachPresentMembersVitals) {
    PartyBattler& b = battle().party[1];
    b.hp = 87;
    b.maxHp = 120;
    b.en = 5;
    b.maxEn = 30;
    b.mp = 123456;
    b.maxMp = 9;
    Step();
    const auto line = [&](int n) { return std::u16string(play().battleStatusLines[n]); };
    EXPECT_EQ(line(4), u"HP    87/  120");
    EXPECT_EQ(line(5), u"EN     5/   30");
    EXPECT_EQ(line(6), u"MP 123456/    9");         // a wider number is written whole
    EXPECT_EQ(line(10), std::u16string(14, u' '));  // slot 3 is absent
}

}  // namespace
