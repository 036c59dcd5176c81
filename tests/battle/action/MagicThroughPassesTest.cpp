// Magic and items through the resolution and damage passes of one opening frame.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/MagicKind.h"
#include "battle/action/CObjectVuDXBtl20.h"
#include "battle/action/CObjectVuDXBtl21.h"
#include "engine/Random.h"

namespace {

constexpr int32_t kMagicId = 30;
constexpr int32_t kItemId = 60;

// Member 1 acts first; every battler at 100 HP; the opening frame of its action.
class MagicThroughPasses : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (PartyBattler& b : battle().party) b.hp = b.maxHp = 100;
        for (EnemyBattler& b : battle().enemies) b.hp = b.maxHp = 100;
        // Shifts the order by one so that entry 0 is battler 1 and battler 0 comes at i = 10. The
        // member set up below is therefore the one acting on the opening frame.
        for (int i = 0; i < kBattlerCount; ++i) battle().initiativeOrder[i] = {(i + 1) % 11, 0};
        play().turnInProgress = 1;
        battle().stepFrame = 1;
        PartyBattler& a = battle().party[1];
        a.magicId[0] = kMagicId;
        a.itemId[0] = kItemId;
        a.magicHitRate = 100;
        a.magicAttack = 10;
        a.mp = 30;
        a.en = 30;
    }
    // Has to run before Frame, which reads the command, target and record set here. With the
    // caster's magicAttack of 10, a power of 3 gives the base of 30 that the tests count on.
    void Cast(MagicKind kind, TargetSide side, int32_t target, int32_t power) {
        PartyBattler& a = battle().party[1];
        play().battleCommands[1] = static_cast<int32_t>(PartyCommand::Magic);
        a.targetSide[0] = static_cast<int32_t>(side);
        (side == TargetSide::OwnSide ? a.allyTarget[0] : a.enemyTarget[0]) = target;
        MagicRecord& m = scene().dataTables.magic[kMagicId];
        m.kind = static_cast<int32_t>(kind);
        m.power = power;
    }
    // Resolution must come first because the damage pass applies what it leaves in the hpChange
    // registers. Separate generators keep the number of draws in one pass from shifting the rolls
    // of the other.
    void Frame(uint32_t seed = 4) {
        GameRandom resolve(seed), damage(seed + 1);
        CObjectVuDXBtl20().ResolveAction(resolve);
        CObjectVuDXBtl21().ApplyDamage(damage);
    }
};

TEST_F(MagicThroughPasses, AHealRaisesTheTargetsHp) {
    battle().party[3].hp = 20;
    Cast(MagicKind::Heal, TargetSide::OwnSide, 3, 3);  // base 30: exactly 30
    Frame();
    EXPECT_EQ(battle().party[3].hp, 50);
    // The party's register sits in slot 0 although member 3 is the target, and a heal is stored as
    // a negative change: 20 - (-30) = 50.
    EXPECT_EQ(battle().party[0].hpChange, -30);
}

TEST_F(MagicThroughPasses, ADrainLowersTheTargetOnceByTheDrainedAmount) {
    Cast(MagicKind::DrainHp, TargetSide::Opponents, 2, 0);
    // Starts the caster well under its maximum of 100, so a gain of up to 10 shows in full.
    battle().party[1].hp = 40;
    Frame();
    // Slot 0 holds the register for the whole enemy side, so the amount is read here while enemy 2
    // loses the HP.
    const int32_t drained = battle().enemies[0].hpChange;
    EXPECT_GE(drained, 1);
    EXPECT_LE(drained, 10);
    EXPECT_EQ(battle().enemies[2].hp, 100 - drained);
    EXPECT_EQ(battle().party[1].hp, 40 + drained);
}

TEST_F(MagicThroughPasses, DamageMagicBouncedByAReflectingEnemyHurtsTheCaster) {
    Cast(MagicKind::Attack, TargetSide::Opponents, 2, 3);  // base 30
    battle().enemies[2].reflectFlag = 1;
    Frame();
    EXPECT_EQ(battle().enemies[2].hp, 100);
    EXPECT_EQ(battle().party[1].hp, 70);
    EXPECT_EQ(battle().reflected[0], 1);
}

TEST_F(MagicThroughPasses, AnItemIsUsedUpAndRevivesTheFallen) {
    ItemRecord& item = scene().dataTables.items[kItemId];
    item.kind = static_cast<int32_t>(ItemKind::Revive);
    item.consumable = 1;
    scene().dataTables.inventoryQuantity[4] = 1;
    PartyBattler& a = battle().party[1];
    // The slot picks the stack that is reduced, while itemId[0] picks the record that says what
    // the item does.
    a.itemSlot = 4;
    a.targetSide[0] = static_cast<int32_t>(TargetSide::OwnSide);
    a.allyTarget[0] = 2;
    play().battleCommands[1] = static_cast<int32_t>(PartyCommand::Item);
    battle().party[2].hp = 0;
    battle().party[2].knockedOut = 1;
    Frame();
    EXPECT_EQ(battle().party[2].knockedOut, 0);
    // The HP restored is rolled, so the test pins the range 1 to 9 and not the value one seed
    // gives.
    EXPECT_GE(battle().party[2].hp, 1);
    EXPECT_LE(battle().party[2].hp, 9);
    EXPECT_EQ(scene().dataTables.inventoryQuantity[4], 0);
}

}  // namespace
