/*
 * Runs ItemMagicEffects on a bare battle record and data tables. A test writes a kind and a power
 * into one magic or item record, applies it from the current battler to a target, then reads the
 * amount, the flags and the chosen sound. Single-target amounts appear in slot 0 of the target's
 * side, all-target amounts in the target's own slot; damage is positive and healing negative.
 * Amounts are spread at random around a base, so the tests fix the seed and check a range.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleSceneEntity.h"
#include "battle/MagicKind.h"
#include "battle/action/ItemMagicEffects.h"
#include "engine/audio/CXa2.h"
#include "state/DataTables.h"

namespace {

constexpr int32_t kMagicId = 30;
constexpr int32_t kItemId = 40;

// Member 1 acts on enemy 2 (or member 3) with magic 30 or item 40; every seed repeatable.
class ItemMagicEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle->currentBattler = 1;
        // Differs from the enemy 2 that the tests aim at, so code that took the current enemy for
        // the target would leave foe() untouched.
        battle->currentEnemy = 4;
        actor().magicId[0] = kMagicId;
        actor().itemId[0] = kItemId;
        actor().hitResult = 1;
        actor().magicAttack = 10;
        // With evasion at 0 no target slips away, so tests of amounts do not hang on that roll.
        for (PartyBattler& b : battle->party) b.magicEvasion = 0;
        for (EnemyBattler& b : battle->enemies) b.magicEvasion = 0;
        effects.UseFixedSeed(5);
    }
    PartyBattler& actor() { return battle->party[1]; }
    EnemyBattler& foe() { return battle->enemies[2]; }
    // Rewrites the same record each time, so a later call in a test replaces the earlier magic.
    // The caster's magicId already points at it.
    MagicRecord& Magic(MagicKind kind, int32_t power, int32_t element = 0) {
        MagicRecord& m = tables->magic[kMagicId];
        m.kind = static_cast<int32_t>(kind);
        m.power = power;
        m.element = element;
        return m;
    }
    ItemRecord& Item(ItemKind kind, int32_t power) {
        ItemRecord& i = tables->items[kItemId];
        i.kind = static_cast<int32_t>(kind);
        i.power = power;
        return i;
    }
    std::unique_ptr<BattleSceneEntity> battle = std::make_unique<BattleSceneEntity>();
    std::unique_ptr<DataTables> tables = std::make_unique<DataTables>();
    // Declared after the two objects it is built on, since members are constructed in order of
    // declaration. The tests learn which sound was chosen from lastSound.
    ItemMagicEffects effects{*battle, *tables, nullptr};
};

// The base is power x magicAttack - magicDefence: 2 x 50 - 36 = 64, spread to 63 or 64. A base of
// 3 x 10 - 40 = -10 is raised to 1, and so is a base of 0 from a missing power or magic attack.
TEST_F(ItemMagicEffectsTest, AttackMagicDealsTheSpreadOfItsBaseAndAtLeastOne) {
    struct Case {
        int32_t power, magicAttack, magicDefence, low, high;
    };
    const Case cases[] = {
        {3, 10, 40, 1, 1},    // a base below 0 still deals 1
        {3, 10, 29, 1, 1},    // a base of 1
        {2, 50, 36, 63, 64},  // a base of 64
        {0, 10, 0, 1, 1},     // no power: the least amount
        {3, 0, 0, 1, 1},      // no magic attack
    };
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed < 40; ++seed) {
            Magic(MagicKind::Attack, c.power, 4);
            actor().magicAttack = c.magicAttack;
            foe().magicDefence = c.magicDefence;
            // Cleared so that an amount left by the previous seed cannot satisfy the range.
            battle->enemies[0].hpChange = 0;
            effects.UseFixedSeed(seed);
            // The returned 1 says that the kind was taken up, not that it hit; misses return 1
            // too.
            ASSERT_EQ(effects.ApplyMemberMagicToEnemy(2), 1);
            EXPECT_EQ(foe().wasHit, 1);
            EXPECT_GE(battle->enemies[0].hpChange, c.low) << c.power << " " << c.magicDefence;
            EXPECT_LE(battle->enemies[0].hpChange, c.high) << c.power << " " << c.magicDefence;
        }
    }
    EXPECT_EQ(effects.lastSound, static_cast<int32_t>(SoundEffectId::MagicElement4));
}

// The two misses look different in the record. Evasion leaves wasHit at 0, while a failed roll of
// the caster sets wasHit to 1 with an amount of 0.
TEST_F(ItemMagicEffectsTest, AttackMagicMissesByTheCastersRollOrTheTargetsEvasion) {
    Magic(MagicKind::Attack, 3, 9);
    foe().magicEvasion = 100;  // every roll is below it
    EXPECT_EQ(effects.ApplyMemberMagicToEnemy(2), 1);
    EXPECT_EQ(foe().wasHit, 0);
    EXPECT_EQ(battle->enemies[0].hpChange, 0);
    foe().magicEvasion = 0;
    actor().hitResult = 0;
    EXPECT_EQ(effects.ApplyMemberMagicToEnemy(2), 1);
    EXPECT_EQ(foe().wasHit, 1);
    EXPECT_EQ(battle->enemies[0].hpChange, 0);
    // Checked after both misses, so neither may have chosen a sound; the landed cast below then
    // picks the one for element 9.
    EXPECT_EQ(effects.lastSound, -1);
    actor().hitResult = 1;
    effects.ApplyMemberMagicToEnemy(2);
    EXPECT_EQ(effects.lastSound, static_cast<int32_t>(SoundEffectId::MagicElement9));
}

TEST_F(ItemMagicEffectsTest, HealWritesANegativeAmountIntoTheSidesRegister) {
    Magic(MagicKind::Heal, 2);
    actor().magicAttack = 20;  // base 40: 40 or 41
    actor().hitResult = 0;     // healing cannot miss
    EXPECT_EQ(effects.ApplyMemberMagicToMember(3), 1);
    // The amount is in slot 0 although member 3 is healed, and member 3's own field must stay 0.
    EXPECT_GE(battle->party[0].hpChange, -41);
    EXPECT_LE(battle->party[0].hpChange, -40);
    // Healing raises the caster's hitResult from 0 to 1 by itself.
    EXPECT_EQ(actor().hitResult, 1);
    EXPECT_EQ(battle->party[3].wasHit, 1);
    EXPECT_EQ(battle->party[3].hpChange, 0);

    Magic(MagicKind::Heal, 0);  // no power heals 0, with its sound
    battle->party[0].hpChange = 0;
    // The all-members form writes to the target's own slot, hence party[3] here. Unlike attack
    // magic, a heal without power is not raised to 1.
    effects.ApplyMemberMagicToAllMembers(3);
    EXPECT_EQ(battle->party[3].hpChange, 0);
    EXPECT_EQ(effects.lastSound, static_cast<int32_t>(SoundEffectId::Restore));
}

// The same number means different cures in the two lists: kind 5 cures Paralysis as magic but
// Poison as an item. Swapping the enums would cure the wrong status without any error.
TEST_F(ItemMagicEffectsTest, CuresClearTheirStatusMagicAndItemsNumberedApart) {
    struct Case {
        bool magic;
        int32_t kind;
        BattleStatus cured;
    };
    const Case cases[] = {
        {true, 4, BattleStatus::Poison},     {true, 5, BattleStatus::Paralysis},
        {true, 6, BattleStatus::Sleep},      {true, 7, BattleStatus::Confusion},
        {true, 9, BattleStatus::Silence},    {false, 5, BattleStatus::Poison},
        {false, 6, BattleStatus::Sleep},     {false, 7, BattleStatus::Paralysis},
        {false, 9, BattleStatus::Confusion}, {false, 10, BattleStatus::Silence},
    };
    for (const Case& c : cases) {
        // All statuses start set, so one cured by mistake shows up as well as one left uncured.
        for (int32_t& s : foe().status) s = 1;
        if (c.magic) {
            Magic(static_cast<MagicKind>(c.kind), 1);
        } else {
            Item(static_cast<ItemKind>(c.kind), 0);
        }
        EXPECT_EQ(c.magic ? effects.ApplyMemberMagicToEnemy(2) : effects.ApplyMemberItemToEnemy(2),
                  1);
        for (int s = 0; s < kBattleStatusCount; ++s) {
            EXPECT_EQ(foe().status[s], s == static_cast<int>(c.cured) ? 0 : 1)
                << c.magic << " kind " << c.kind << " status " << s;
        }
    }
    Magic(MagicKind::CureAll, 1);
    Item(ItemKind::CureAll, 0);
    for (bool magic : {true, false}) {  // cure all leaves Down alone
        for (int32_t& s : foe().status) s = 1;
        magic ? effects.ApplyMemberMagicToEnemy(2) : effects.ApplyMemberItemToEnemy(2);
        // Index 6 is Down, which a cure-all must leave at 1.
        for (int s = 0; s < kBattleStatusCount; ++s) EXPECT_EQ(foe().status[s], s == 6 ? 1 : 0);
    }
}

// Three casts in a row, each relying on the state left by the one before. buffFlags[0] marks a
// raised attack and buffFlags[5] a lowered one. The first cast brings 25 back to the base of 50
// and clears the flag, the second raises 50 x 2 to about 100, and the third finds the raise in
// place and changes nothing.
TEST_F(ItemMagicEffectsTest, ARaiseCancelsALoweringThenRaisesOnce) {
    foe().attack = foe().baseAttack = 50;
    foe().attack = 25;
    foe().buffFlags[5] = 1;  // lowered attack
    Magic(MagicKind::AttackUp, 2);
    effects.ApplyMemberMagicToEnemy(2);
    EXPECT_EQ(foe().attack, 50);
    EXPECT_EQ(foe().buffFlags[0], 0);
    EXPECT_EQ(foe().buffFlags[5], 0);
    effects.ApplyMemberMagicToEnemy(2);
    EXPECT_GE(foe().attack, 99);  // the spread of 100
    EXPECT_LE(foe().attack, 102);
    EXPECT_EQ(foe().buffFlags[0], 1);
    EXPECT_EQ(foe().wasHit, 1);
    const int32_t raised = foe().attack;
    effects.ApplyMemberMagicToEnemy(2);
    EXPECT_EQ(foe().attack, raised);
    EXPECT_EQ(foe().wasHit, 0);
}

// A lowering divides the current value by the power in whole numbers, so 150 / 200 gives 0 and is
// dropped. On a raised attack it divides nothing and returns to the base, 150 to 80, without
// setting the lowered flag.
TEST_F(ItemMagicEffectsTest, LoweringsWithoutAQuotientOrPastTheEvasionChangeNothing) {
    struct Case {
        int32_t power, evasion, raisedFlag, attackAfter, wasHit;
    };
    const Case cases[] = {
        {200, 0, 0, 150, 0},  // 150 / 200 is 0
        {0, 0, 0, 150, 0},    // no power: no division, no effect
        {2, 100, 1, 150, 0},  // the evasion roll fails: a raised attack stays raised
        {2, 0, 1, 80, 1},     // a lowering cancels a raise: back at the base
    };
    for (const Case& c : cases) {
        foe().attack = 150;
        foe().baseAttack = 80;
        foe().buffFlags[0] = c.raisedFlag;
        foe().buffFlags[5] = 0;
        foe().magicEvasion = c.evasion;
        Magic(MagicKind::AttackDown, c.power);
        EXPECT_EQ(effects.ApplyMemberMagicToEnemy(2), 1);
        EXPECT_EQ(foe().attack, c.attackAfter) << c.power;
        EXPECT_EQ(foe().wasHit, c.wasHit) << c.power;
        EXPECT_EQ(foe().buffFlags[5], 0) << c.power;
    }
    foe().attack = 150;
    // The flag has to be cleared after the last row, or this cast could cancel a raise again
    // instead of dividing 150 by 2.
    foe().buffFlags[0] = 0;
    foe().magicEvasion = 0;
    Magic(MagicKind::AttackDown, 2);
    effects.ApplyMemberMagicToEnemy(2);
    EXPECT_GE(foe().attack, 74);  // the spread of 75
    EXPECT_LE(foe().attack, 77);
    EXPECT_EQ(foe().buffFlags[5], 1);
}

// Release puts a stat back to its base from either direction: defence falls from 90 to 30 and
// speed climbs from 5 to 20. It also clears all buff flags and both guards against magic.
TEST_F(ItemMagicEffectsTest, ReleaseInvalidReflectAndBarrierSetTheirFlags) {
    EnemyBattler& t = foe();
    t.defence = 90, t.baseDefence = 30, t.buffFlags[1] = 1;
    t.speed = 5, t.baseSpeed = 20, t.buffFlags[7] = 1;
    t.invalidFlag = t.reflectFlag = 1;
    Magic(MagicKind::Release, 0);
    EXPECT_EQ(effects.ApplyMemberMagicToEnemy(2), 1);
    EXPECT_EQ(t.defence, 30);
    EXPECT_EQ(t.speed, 20);
    for (int32_t flag : t.buffFlags) EXPECT_EQ(flag, 0);
    EXPECT_EQ(t.invalidFlag + t.reflectFlag, 0);

    Magic(MagicKind::Reflect, 0);
    effects.ApplyMemberMagicToEnemy(2);
    EXPECT_EQ(t.reflectFlag, 1);
    Magic(MagicKind::Barrier, 2);
    t.buffFlags[1] = 1;  // defence raised already: the barrier still makes it invalid
    effects.ApplyMemberMagicToEnemy(2);
    EXPECT_EQ(t.invalidFlag, 1);
    // wasHit follows the defence raise, which was refused, and not the invalid flag, which was
    // still set.
    EXPECT_EQ(t.wasHit, 0);
    EXPECT_EQ(t.defence, 30);
}

// What the target loses the caster gains. The draw is capped by what the target has: a draw of 8
// on 5 EN moves 5, leaving 0 and 15. The target's side shows +5 and the caster -5, as a gain.
TEST_F(ItemMagicEffectsTest, ADrainMovesThePointsAndShowsThemOnBothSides) {
    for (uint32_t seed = 1; seed < 30; ++seed) {
        Magic(MagicKind::DrainEn, 0);
        foe().en = 5;
        actor().en = 10;
        // The caster's field adds up over several drains, so it must start at 0 for each seed.
        battle->enemies[0].hpChange = actor().hpChange = 0;
        effects.UseFixedSeed(seed);
        effects.ApplyMemberMagicToEnemy(2);
        const int32_t moved = battle->enemies[0].hpChange;
        EXPECT_GE(moved, 1);
        EXPECT_LE(moved, 5);  // at most what the target had
        EXPECT_EQ(foe().en, 5 - moved);
        EXPECT_EQ(actor().en, 10 + moved);
        EXPECT_EQ(actor().hpChange, -moved);
        EXPECT_EQ(battle->enDrained, 1);
    }
}

// The caster's field is a running total here: drains of 3, 5 and 7 would leave -15. Nothing is
// cleared between the calls, since that would lose the sum.
TEST_F(ItemMagicEffectsTest, AnAllTargetDrainSumsOnTheCaster) {
    Magic(MagicKind::DrainHp, 0);
    actor().magicAttack = 7;
    for (int e = 0; e < 3; ++e) {
        battle->enemies[e].hp = 100;
        // A different seed for each enemy, so that the three amounts need not be equal.
        effects.UseFixedSeed(10 + e);
        effects.ApplyMemberMagicToAllEnemies(e);
    }
    const int32_t sum =
        battle->enemies[0].hpChange + battle->enemies[1].hpChange + battle->enemies[2].hpChange;
    for (int e = 0; e < 3; ++e) {
        EXPECT_GE(battle->enemies[e].hpChange, 1);
        EXPECT_LE(battle->enemies[e].hpChange, 7);
        EXPECT_EQ(battle->enemies[e].hp, 100 - battle->enemies[e].hpChange);
    }
    EXPECT_EQ(actor().hpChange, -sum);
    EXPECT_EQ(battle->hpDrained, 1);
}

TEST_F(ItemMagicEffectsTest, DrainsOnTheOwnSide) {
    Magic(MagicKind::DrainMp, 0);
    actor().mp = 12;
    // Draining oneself still sets mpDrained although no points move.
    effects.ApplyMemberMagicToMember(1);  // itself: nothing moves
    EXPECT_EQ(actor().mp, 12);
    EXPECT_EQ(actor().hpChange, 0);
    EXPECT_EQ(battle->mpDrained, 1);

    battle->currentBattler = 0;  // slot 0's own field is the register too
    // SetUp equips member 1 alone, so slot 0 needs its own magic id and hit result.
    battle->party[0].magicId[0] = kMagicId;
    battle->party[0].hitResult = 1;
    battle->party[2].mp = 100;
    effects.ApplyMemberMagicToMember(2);
    // One field serves as both the side's amount and the caster's gain, and the gain has to win:
    // if 1 MP moves, the target is at 99 and the field reads -1.
    EXPECT_EQ(battle->party[0].hpChange, battle->party[2].mp - 100);
    EXPECT_LT(battle->party[0].hpChange, 0);

    Magic(MagicKind::DrainHp, 0);  // no magic attack: the least drain, 1
    battle->party[0].magicAttack = 0;
    battle->party[2].hp = 50;
    effects.ApplyMemberMagicToMember(2);
    EXPECT_EQ(battle->party[2].hp, 49);
}

// Magic and items answer differently for a kind without an effect: magic returns 0, items return 1
// even for 99. In both cases hitResult stays 0 and no amount appears.
TEST_F(ItemMagicEffectsTest, KindsTheFamilyLeavesAloneChangeNothing) {
    for (int32_t kind : {0, 2, 3, 8, 11, 12, 26, 33, -1}) {
        Magic(static_cast<MagicKind>(kind), 5);
        actor().hitResult = 0;
        EXPECT_EQ(effects.ApplyMemberMagicToEnemy(2), 0) << kind;
        EXPECT_EQ(actor().hitResult, 0) << kind;
        EXPECT_EQ(foe().wasHit, 0) << kind;
    }
    for (int32_t kind : {8, 12, 13, 14, 19, 20, 99}) {
        Item(static_cast<ItemKind>(kind), 5);
        EXPECT_EQ(effects.ApplyMemberItemToEnemy(2), 1) << kind;
        EXPECT_EQ(actor().hitResult, 0) << kind;
        EXPECT_EQ(battle->enemies[0].hpChange, 0) << kind;
    }
    // Out of their tables: nothing happens.
    Magic(MagicKind::Attack, 5);
    // The kind is a working one now, so a returned 0 comes from the index alone. Enemy 6 and
    // member -1 are bad targets, kMagicCount is a bad magic id, and currentEnemy 6 is a bad
    // caster.
    EXPECT_EQ(effects.ApplyMemberMagicToEnemy(6), 0);
    EXPECT_EQ(effects.ApplyMemberMagicToMember(-1), 0);
    actor().magicId[0] = kMagicCount;
    EXPECT_EQ(effects.ApplyMemberMagicToEnemy(2), 0);
    battle->currentEnemy = 6;
    EXPECT_EQ(effects.ApplyEnemyMagicToMember(0), 0);
    EXPECT_EQ(battle->enemies[0].hpChange, 0);
}

// Items have no spread and use neither magic attack nor defence: a power of 30 gives exactly -30.
// MP is raised at once, 7 to 37, while healed HP is just left in the register.
TEST_F(ItemMagicEffectsTest, ItemsGiveTheirExactAmounts) {
    PartyBattler& t = battle->party[3];
    Item(ItemKind::HealHp, 30);
    EXPECT_EQ(effects.ApplyMemberItemToMember(3), 1);
    EXPECT_EQ(battle->party[0].hpChange, -30);
    EXPECT_EQ(actor().hitResult + t.wasHit, 2);
    Item(ItemKind::HealHp, 0);
    effects.ApplyMemberItemToMember(3);
    EXPECT_EQ(battle->party[0].hpChange, 0);

    t.mp = 7;
    Item(ItemKind::RestoreMp, 30);  // raises by 30, not to 30
    effects.ApplyMemberItemToMember(3);
    EXPECT_EQ(t.mp, 37);
    EXPECT_EQ(battle->party[0].hpChange, -30);
    EXPECT_EQ(effects.lastSound, -1);  // items play nothing here

    battle->currentEnemy = 4;  // an enemy's item on a fellow enemy
    // An enemy's item is read from the current enemy's own record, not from member 1's.
    battle->enemies[4].itemId[0] = kItemId;
    Item(ItemKind::HealHp, 12);
    effects.ApplyEnemyItemToEnemy(2);
    EXPECT_EQ(battle->enemies[0].hpChange, -12);
    EXPECT_EQ(battle->enemies[4].hitResult, 1);
}

}  // namespace
