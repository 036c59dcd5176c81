/*
 * Checks when a blow lights the whole screen, by setting the battle state by hand and reading back
 * the sprite that the stage's flash drawing submits. One landed critical is the starting point,
 * and the tests change a condition at a time and draw again. Changes carry over from one check to
 * the next, so the order of the lines matters.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"

namespace {

class ImpactFlash : public BattleTest {
protected:
    // Member 1 lands a critical attack on enemy 2, the step-6 frame begun.
    void SetUp() override {
        BattleTest::SetUp();
        play().turnInProgress = 1;
        battle().currentBattler = 1;
        battle().actionStep = 6, battle().stepFrame = 0;
        play().battleCommands[1] = static_cast<int32_t>(PartyCommand::Attack);
        PartyBattler& m = battle().party[1];
        m.criticalResult = m.hitResult = 1;
        m.enemyTarget[0] = 2, m.allyTarget[0] = 0;
        // The hit mark sits on the target, apart from the attacker's own hitResult, and the flash
        // needs both.
        battle().enemies[2].wasHit = 1;
    }
    // The one quad drawn: 1 white, 0 transparent; -1 when nothing was drawn.
    int Flash() {
        // Sprites of the previous call are cleared first, since one test draws many times and
        // exactly one quad is expected.
        game().graphics->ClearSprites();
        CObjectVuDXBtl30 stage;
        stage.DrawImpactFlash();
        const std::vector<DrawnSprite> drawn = Drawn();
        // No quad at all is kept apart from a transparent one: within a turn the quad is drawn
        // even without a flash, outside a turn it is not.
        if (drawn.empty()) return -1;
        EXPECT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].slot, TextureSlot::UiCells);
        // Any colour but opaque white counts as no flash, and the full-screen size is checked only
        // for the white quad.
        if (drawn[0].colour != 0xFFFFFFFFu) return 0;
        EXPECT_EQ(drawn[0].width, 1280);
        EXPECT_EQ(drawn[0].height, 720);
        return 1;
    }
};

TEST_F(ImpactFlash, OnlyALandedCriticalBlowFlashesForOneFrame) {
    EXPECT_EQ(Flash(), 1);
    battle().stepFrame = 1;
    EXPECT_EQ(Flash(), 0) << "one frame";
    battle().stepFrame = 0, battle().actionStep = 5;
    EXPECT_EQ(Flash(), 0);
    battle().actionStep = 6;

    PartyBattler& m = battle().party[1];
    m.criticalResult = 0;
    EXPECT_EQ(Flash(), 0) << "a normal hit";
    m.criticalResult = 1, m.hitResult = 0;
    EXPECT_EQ(Flash(), 0) << "a missed critical";
    m.hitResult = 1;
    battle().enemies[2].wasHit = 0;
    EXPECT_EQ(Flash(), 0) << "no target reached";
    battle().party[0].wasHit = 1;
    // Enemy 2 is still unmarked, so this flash comes from allyTarget alone: either side's target
    // is enough.
    EXPECT_EQ(Flash(), 1) << "the own-side target reached";
    play().battleCommands[1] = static_cast<int32_t>(PartyCommand::Magic);
    // The hit marks and the critical stay set, so only the switch to magic 90 can put the flash
    // out.
    m.magicId[0] = 90;
    EXPECT_EQ(Flash(), 0) << "a weapon magic";
}

TEST_F(ImpactFlash, AnEnemyCriticalFlashesAndNothingIsDrawnOutsideATurn) {
    battle().currentBattler = 8, battle().currentEnemy = 3;
    EnemyBattler& e = battle().enemies[3];
    e.attackFlag[0] = 1, e.hitResult = e.criticalResult = 1;
    e.partyTarget[0] = 4, e.enemyTarget[0] = 0;
    // Enemy 2 is still marked from the setup, but this attacker aims at member 4 and enemy 0, so a
    // hit on someone else does not count.
    EXPECT_EQ(Flash(), 0);
    battle().party[4].wasHit = 1;
    EXPECT_EQ(Flash(), 1);
    // Each of the three end conditions is put back before the next is set, so each one alone must
    // stop the drawing.
    battle().outcomeFrame = 1;
    EXPECT_EQ(Flash(), -1);
    battle().outcomeFrame = 0, battle().turnFinished = 1;
    EXPECT_EQ(Flash(), -1);
    battle().turnFinished = 0, play().turnInProgress = 0;
    EXPECT_EQ(Flash(), -1);
}

}  // namespace
