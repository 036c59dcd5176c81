/*
 * Runs MagicResolution over a full battle, from the opening frame of an action to its paid cost.
 * Resolve reads the actor's command, checks MP and EN or the item's stock, settles who is reached,
 * applies the effect and charges for it. It can redirect the action, and then changes the two
 * target indices handed to it, so the tests read memberTarget afterwards. A test calls Cast or Use
 * first, adjusts the records, then calls Resolve and looks at points, stock and flags.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleSceneEntity.h"
#include "battle/MagicKind.h"
#include "battle/action/MagicResolution.h"
#include "engine/Random.h"
#include "engine/audio/CXa2.h"
#include "state/DataTables.h"
#include "state/PlayState.h"

namespace {

constexpr int32_t kMagicId = 20;
constexpr int32_t kItemId = 50;
constexpr int32_t kInventorySlot = 7;

// A full party and enemy side, every battler standing with 100 HP; member 1 acts on the
// opening frame of its action.
class MagicResolutionTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }
    // Everything back to the fixture's start (the table cases share one fixture).
    void Fresh() {
        // Cleared in place and not replaced, since resolution was built on these very objects. The
        // clearing must come first, as the lines below fill in what it wipes.
        battle->Reset();
        ZeroRecord(*play);
        ZeroRecord(*tables);
        // Resolve may have redirected these in the row before.
        memberTarget = 3;
        enemyTarget = 2;
        play->partySize = kPartySlots;
        play->enemySlotCount = kEnemySlots;
        play->turnInProgress = 1;
        battle->stepFrame = 1;
        for (PartyBattler& b : battle->party) b.hp = b.maxHp = 100, b.maxMp = 40, b.maxEn = 30;
        for (EnemyBattler& b : battle->enemies) b.hp = b.maxHp = 100;
        Actor(1);
        // Seeds the generator behind the effect amounts. Resolve below takes a second generator as
        // an argument, so both must be fixed for a repeatable result.
        resolution.Effects().UseFixedSeed(3);
    }
    void Actor(int32_t m) {
        battle->currentBattler = m;
        PartyBattler& a = battle->party[m];
        a.magicId[0] = kMagicId;
        a.itemId[0] = kItemId;
        // itemSlot says where the stock is counted and itemId which item record applies; the two
        // indices are independent.
        a.itemSlot = kInventorySlot;
        a.magicHitRate = 100;
        a.magicAttack = 10;
        // One cast from Record costs 6 MP and 2 EN, so these turn into 14 and 8 after one payment
        // and 8 and 6 after two.
        a.mp = 20;
        a.en = 10;
    }
    PartyBattler& caster() { return battle->party[battle->currentBattler]; }
    // The member's magic of `kind` on one target or all of a side.
    MagicRecord& Cast(MagicKind kind, TargetSide side, bool all, int32_t power = 2) {
        // Written for the current battler, so Actor has to be called before Cast if another member
        // is to act.
        play->battleCommands[battle->currentBattler] = static_cast<int32_t>(PartyCommand::Magic);
        caster().targetSide[0] = static_cast<int32_t>(side);
        caster().allTargets[0] = all ? 1 : 0;
        return Record(kind, power);
    }
    MagicRecord& Record(MagicKind kind, int32_t power) {
        MagicRecord& m = tables->magic[kMagicId];
        m.kind = static_cast<int32_t>(kind);
        m.power = power;
        m.mpCost = 6;
        m.enCost = 2;
        return m;
    }
    ItemRecord& Use(ItemKind kind, TargetSide side, bool all, int32_t quantity) {
        play->battleCommands[battle->currentBattler] = static_cast<int32_t>(PartyCommand::Item);
        caster().targetSide[0] = static_cast<int32_t>(side);
        caster().allTargets[0] = all ? 1 : 0;
        // The stock is written at kInventorySlot, whatever the caster's itemSlot says.
        tables->inventoryQuantity[kInventorySlot] = quantity;
        ItemRecord& i = tables->items[kItemId];
        i.kind = static_cast<int32_t>(kind);
        i.power = 25;
        i.consumable = 1;
        return i;
    }
    void Resolve() {
        GameRandom random(11);
        resolution.Resolve(random, memberTarget, enemyTarget);
    }
    std::unique_ptr<BattleSceneEntity> battle = std::make_unique<BattleSceneEntity>();
    std::unique_ptr<DataTables> tables = std::make_unique<DataTables>();
    std::unique_ptr<PlayState> play = std::make_unique<PlayState>();
    // Has to stay below the three objects it is built on, because members are constructed in order
    // of declaration.
    MagicResolution resolution{*battle, *tables, *play, nullptr};
    int32_t memberTarget = 3;
    int32_t enemyTarget = 2;
};

// A shortage of either MP or EN blocks the magic and leaves both untouched. Having exactly 6 and 2
// is enough and ends at 0 and 0. Kind 2 has no battle effect, so it is free, and it still counts
// as done.
TEST_F(MagicResolutionTest, TheCostIsCheckedThenPaidOnlyWhenTheMagicTook) {
    struct Case {
        int32_t mp, en;
        MagicKind kind;
        int32_t mpAfter, enAfter, notEnough;
    };
    const Case cases[] = {
        {20, 10, MagicKind::Heal, 14, 8, 0},
        {5, 10, MagicKind::Heal, 5, 10, 1},              // too little MP
        {20, 1, MagicKind::Heal, 20, 1, 1},              // too little EN
        {6, 2, MagicKind::Heal, 0, 0, 0},                // exactly enough
        {20, 10, static_cast<MagicKind>(2), 20, 10, 0},  // no battle effect: free
    };
    for (const Case& c : cases) {
        Fresh();
        Cast(c.kind, TargetSide::OwnSide, false);
        caster().mp = c.mp;
        caster().en = c.en;
        Resolve();
        EXPECT_EQ(caster().mp, c.mpAfter) << c.mp << " " << c.en;
        EXPECT_EQ(caster().en, c.enAfter) << c.mp << " " << c.en;
        EXPECT_EQ(battle->notEnoughMpEn, c.notEnough) << c.mp << " " << c.en;
        // Healing shows as a negative amount, so this expects one exactly where a Heal was
        // affordable.
        EXPECT_EQ(battle->party[0].hpChange < 0, c.notEnough == 0 && c.kind == MagicKind::Heal);
        EXPECT_EQ(battle->partyOwnSingleDone, c.notEnough == 0 ? 1 : 0);
    }
}

// MP still at 20 is the sign that nothing was resolved. Each obstacle is removed before the next
// is set, so one at a time is tested: a later frame, Silence, and an outcome already under way.
TEST_F(MagicResolutionTest, OnlyTheOpeningFrameOfAnUnsilencedCasterResolves) {
    Cast(MagicKind::Heal, TargetSide::OwnSide, false);
    battle->stepFrame = 2;
    Resolve();
    EXPECT_EQ(caster().mp, 20);
    battle->stepFrame = 1;
    caster().status[static_cast<int>(BattleStatus::Silence)] = 1;
    Resolve();
    EXPECT_EQ(caster().mp, 20);
    caster().status[static_cast<int>(BattleStatus::Silence)] = 0;
    battle->outcomeFrame = 1;
    Resolve();
    EXPECT_EQ(caster().mp, 20);
}

TEST_F(MagicResolutionTest, AHealOnAFallenMemberGoesToAnAbleOne) {
    Cast(MagicKind::Heal, TargetSide::OwnSide, false);
    // Knocking out the chosen member forces a redirection. Which able member takes the heal is
    // left open, so the checks follow memberTarget.
    battle->party[3].knockedOut = 1;
    Resolve();
    EXPECT_NE(memberTarget, 3);
    EXPECT_EQ(battle->party[memberTarget].knockedOut, 0);
    EXPECT_EQ(battle->party[memberTarget].wasHit, 1);
    EXPECT_EQ(battle->party[3].wasHit, 0);
    EXPECT_LT(battle->party[0].hpChange, 0);
}

// Reviving with nobody down still costs 6 MP, unlike a kind without an effect, which is free. With
// one member down, the cast on member 3 moves to member 4.
TEST_F(MagicResolutionTest, ReviveFindsTheFallenOrSpendsItsCostForNothing) {
    Cast(MagicKind::Revive, TargetSide::OwnSide, false);
    Resolve();  // nobody is down
    EXPECT_EQ(battle->party[3].wasHit, 0);
    EXPECT_EQ(battle->party[0].hpChange, 0);
    EXPECT_EQ(caster().mp, 14);

    Fresh();
    Cast(MagicKind::Revive, TargetSide::OwnSide, false);
    battle->party[4].knockedOut = 1;
    battle->party[4].hp = 0;
    battle->party[4].status[static_cast<int>(BattleStatus::Down)] = 1;
    Resolve();
    EXPECT_EQ(memberTarget, 4);
    EXPECT_EQ(battle->party[4].knockedOut, 0);
    EXPECT_EQ(battle->party[4].status[static_cast<int>(BattleStatus::Down)], 0);
    // The revived member's HP is announced as a healing amount of 1 to 9 in slot 0.
    EXPECT_GE(battle->party[0].hpChange, -9);
    EXPECT_LE(battle->party[0].hpChange, -1);
}

// The chosen member 3 is not petrified, so the cure looks for a fellow who is, and member 2 is the
// sole candidate.
TEST_F(MagicResolutionTest, StoneIsCuredOnTheTargetOrOnAPetrifiedFellow) {
    Cast(MagicKind::CureStone, TargetSide::OwnSide, false);
    battle->party[2].status[static_cast<int>(BattleStatus::Stone)] = 1;
    Resolve();  // the target is not stone: a petrified member is cured instead
    EXPECT_EQ(memberTarget, 2);
    EXPECT_EQ(battle->party[2].status[static_cast<int>(BattleStatus::Stone)], 0);
    EXPECT_EQ(caster().hitResult, 1);
}

TEST_F(MagicResolutionTest, FullRecoveryItemRestoresTheTargetsOwnMaximums) {
    Use(ItemKind::FullRecovery, TargetSide::OwnSide, false, 2);
    PartyBattler& t = battle->party[3];
    t.knockedOut = 1, t.hp = 0, t.mp = 1, t.en = 0;
    // These differ from the 100, 40 and 30 that Fresh gives to all members, so taking another
    // member's maximums would show.
    t.maxHp = 90, t.maxMp = 33, t.maxEn = 21;
    Resolve();
    EXPECT_EQ(t.knockedOut, 0);
    EXPECT_EQ(t.mp, 33);
    EXPECT_EQ(t.en, 21);
    // HP comes back through the amount register, while MP and EN are written directly. The item's
    // power of 25 plays no part.
    EXPECT_EQ(battle->party[0].hpChange, -90);
    EXPECT_EQ(tables->inventoryQuantity[kInventorySlot], 1);
    EXPECT_EQ(resolution.Effects().lastSound, static_cast<int32_t>(SoundEffectId::TookHold));
}

// A consumable item needs a unit in stock. Without that mark the item works even at 0 and the
// count stays there instead of dropping to -1, yet a stock of 3 still falls to 2.
TEST_F(MagicResolutionTest, AnItemWithNoUnitsLeftDoesNothing) {
    struct Case {
        int32_t consumable, quantity, quantityAfter, ranOut;
    };
    const Case cases[] = {{1, 0, 0, 1}, {1, 1, 0, 0}, {0, 0, 0, 0}, {0, 3, 2, 0}};
    for (const Case& c : cases) {
        Fresh();
        Use(ItemKind::HealHp, TargetSide::OwnSide, false, c.quantity).consumable = c.consumable;
        Resolve();
        EXPECT_EQ(tables->inventoryQuantity[kInventorySlot], c.quantityAfter);
        EXPECT_EQ(battle->itemRanOut, c.ranOut);
        EXPECT_EQ(battle->party[0].hpChange, c.ranOut ? 0 : -25);
    }
    SetUp();  // an inventory slot out of the table counts as none left
    Use(ItemKind::HealHp, TargetSide::OwnSide, false, 1);
    // kInventoryCapacity is the first index past the table, so the stock of 1 that Use wrote
    // elsewhere must not help.
    caster().itemSlot = kInventoryCapacity;
    Resolve();
    EXPECT_EQ(battle->itemRanOut, 1);
}

// An all-target item writes -25 into each standing member's own slot and passes over the fallen
// one. With Revive the fallen are the ones reached, except a member who has escaped.
TEST_F(MagicResolutionTest, AllTargetItemsReachEveryStandingMember) {
    Use(ItemKind::HealPartyHp, TargetSide::OwnSide, true, 1);
    battle->party[2].knockedOut = 1;
    Resolve();
    for (int m = 0; m < kPartySlots; ++m) {
        EXPECT_EQ(battle->party[m].hpChange, m == 2 ? 0 : -25) << m;
    }
    EXPECT_EQ(battle->partyOwnAllDone, 1);

    Fresh();
    Use(ItemKind::Revive, TargetSide::OwnSide, true, 1);
    battle->party[2].knockedOut = 1;
    battle->party[4].knockedOut = battle->party[4].escaped = 1;
    Resolve();
    EXPECT_EQ(battle->party[2].knockedOut, 0);
    EXPECT_EQ(battle->party[4].knockedOut, 1);  // ran away: not revived
}

// An item used where its kind reaches no one (a whole-party kind on one ally, an HP herb on
// the whole party) changes nothing and is kept.
TEST_F(MagicResolutionTest, AnItemIsSpentOnlyWhereItsKindWorks) {
    struct Case {
        ItemKind kind;
        bool all;
        int32_t quantityAfter, revived;
    };
    // A kind and its reach have to match before a unit is taken: HealHp on one ally goes from 2 to
    // 1, but on the whole party it stays at 2. The fallen member 2 tells whether the party-wide
    // recovery really ran.
    const Case cases[] = {
        {ItemKind::FullRecoveryParty, false, 2, 0}, {ItemKind::FullRecoveryParty, true, 1, 1},
        {ItemKind::HealPartyHp, false, 2, 0},       {ItemKind::HealHp, true, 2, 0},
        {ItemKind::FullRecovery, true, 2, 0},       {ItemKind::HealHp, false, 1, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Use(c.kind, TargetSide::OwnSide, c.all, 2);
        battle->party[2].knockedOut = 1, battle->party[2].hp = 0;
        Resolve();
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(tables->inventoryQuantity[kInventorySlot], c.quantityAfter) << c.all;
        EXPECT_EQ(battle->party[2].knockedOut, 1 - c.revived) << c.all;
    }
}

// The revive powder on a standing ally brings back a fallen one with 1 to 9 HP, whatever
// its power.
TEST_F(MagicResolutionTest, ARevivalItemOnAStandingAllyRevivesAFallenOneWithAFewHp) {
    // The helper Resolve uses one fixed seed, so the call is made directly here to vary the draw.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        Fresh();
        // A power of 100 would show at once if it were used, since the amount must stay within 9.
        Use(ItemKind::Revive, TargetSide::OwnSide, false, 1).power = 100;
        battle->party[4].knockedOut = 1, battle->party[4].hp = 0;
        GameRandom random(seed);
        resolution.Resolve(random, memberTarget, enemyTarget);
        EXPECT_EQ(memberTarget, 4) << "the only fallen member";
        EXPECT_EQ(battle->party[4].knockedOut, 0);
        EXPECT_GE(battle->party[0].hpChange, -9);
        EXPECT_LE(battle->party[0].hpChange, -1);
        EXPECT_EQ(tables->inventoryQuantity[kInventorySlot], 0);
    }
}

// The action is rewritten as one on the caster's own side, and the member step that follows in the
// same call takes it up as a new cast. Hence two payments, 20 - 6 - 6 = 8. reflected[0] is 1 for a
// bounce off an enemy and 2 for one off a member.
TEST_F(MagicResolutionTest, ASingleMagicBouncesOffAReflectingEnemyOntoTheCaster) {
    Cast(MagicKind::Attack, TargetSide::Opponents, false, 3);
    battle->enemies[2].reflectFlag = 1;
    caster().reflectFlag = 0;
    Resolve();
    EXPECT_EQ(battle->reflected[0], 1);
    EXPECT_EQ(battle->reflectingTarget, 2);
    EXPECT_EQ(memberTarget, 1);
    EXPECT_EQ(caster().targetSide[0], static_cast<int32_t>(TargetSide::OwnSide));
    // The member block that follows casts it on the caster: paid once for each landing.
    EXPECT_EQ(caster().wasHit, 1);
    EXPECT_GE(battle->party[0].hpChange, 1);
    EXPECT_EQ(caster().mp, 8);
}

TEST_F(MagicResolutionTest, AMemberReflectingOwnSideMagicTurnsItToTheCaster) {
    Cast(MagicKind::Heal, TargetSide::OwnSide, false);
    battle->party[3].reflectFlag = 1;
    // At 100 the turned heal does not reach the caster, so wasHit stays 0, but the cost is still
    // paid.
    caster().magicEvasion = 100;  // the caster's own evasion decides whether it is reached
    Resolve();
    EXPECT_EQ(memberTarget, 1);
    EXPECT_EQ(battle->reflected[0], 2);
    EXPECT_EQ(battle->reflectingTarget, 3);
    EXPECT_EQ(caster().wasHit, 0);
    EXPECT_EQ(caster().mp, 14);  // paid once: no later block takes it up
}

// For an all-target magic, reflected is indexed by enemy slot, where a single target uses entry 0.
// The reflecting enemy 3 gets an amount like the others, and the empty slot 5 gets none. The cost
// is paid once, however many targets there are.
TEST_F(MagicResolutionTest, AnAllTargetMagicMarksEveryReflectingTarget) {
    Cast(MagicKind::Attack, TargetSide::Opponents, true, 3);
    battle->enemies[3].reflectFlag = 1;
    battle->enemies[5].emptySlot = 1;
    Resolve();
    EXPECT_EQ(battle->allEnemiesReflected, 1);
    EXPECT_EQ(battle->reflected[3], 1);
    EXPECT_EQ(battle->reflected[4], 0);
    EXPECT_EQ(memberTarget, 1);
    for (int e = 0; e < 5; ++e) EXPECT_GE(battle->enemies[e].hpChange, 1) << e;
    EXPECT_EQ(battle->enemies[5].hpChange, 0);
    EXPECT_EQ(caster().mp, 14);
}

// Magic 20 falls under the target's guards and 88 lies beyond them, so the same kind is bounced in
// one row and lands in the other. Release gets through in spite of both flags.
TEST_F(MagicResolutionTest, InvalidAndReflectGuardOnlyMagicUpToTheirLastId) {
    struct Case {
        int32_t magicId;
        MagicKind kind;
        int32_t reached, reflected;
    };
    const Case cases[] = {
        {kMagicId, MagicKind::AttackUp, 0, 1},
        {kMagicId, MagicKind::Release, 1, 0},  // release undoes both, so nothing bounces
        {88, MagicKind::AttackUp, 1, 0},
    };
    for (const Case& c : cases) {
        Fresh();
        Cast(c.kind, TargetSide::Opponents, false);
        caster().magicId[0] = c.magicId;
        // Cast fills in the record of kMagicId, so id 88 needs a copy. For kMagicId itself this
        // changes nothing.
        tables->magic[c.magicId] = tables->magic[kMagicId];
        battle->enemies[2].invalidFlag = battle->enemies[2].reflectFlag = 1;
        // Gives AttackUp a value to raise, 30 x 2 = 60, so that a magic which lands has something
        // to change.
        battle->enemies[2].attack = battle->enemies[2].baseAttack = 30;
        Resolve();
        EXPECT_EQ(battle->enemies[2].wasHit, c.reached) << c.magicId;
        EXPECT_EQ(battle->reflected[0], c.reflected) << c.magicId;
    }
}

// Although aimed at the enemies, this Release also returns a member's attack from 99 to 40. Enemy
// 1's lowered defence climbs from 3 to 12, and the whole cast costs 6 MP once.
TEST_F(MagicResolutionTest, ReleaseOnAllEnemiesAlsoReleasesTheParty) {
    Cast(MagicKind::Release, TargetSide::Opponents, true);
    battle->party[4].attack = 99, battle->party[4].baseAttack = 40,
    battle->party[4].buffFlags[0] = 1;
    battle->enemies[1].defence = 3, battle->enemies[1].baseDefence = 12;
    Resolve();
    EXPECT_EQ(battle->party[4].attack, 40);
    EXPECT_EQ(battle->party[4].buffFlags[0], 0);
    EXPECT_EQ(battle->enemies[1].defence, 12);
    EXPECT_EQ(caster().mp, 14);
}

TEST_F(MagicResolutionTest, AnEnemysDamageMagicStrikesAMemberUntilLateInTheAction) {
    // Removes the caster that Fresh equipped, so whatever happens comes from enemy 4.
    battle->party[1] = PartyBattler{};  // no member acts
    battle->currentBattler = kPartySlots + 4;
    battle->currentEnemy = 4;
    EnemyBattler& a = battle->enemies[4];
    a.magicFlag[0] = 1;
    a.magicId[0] = kMagicId;
    a.magicHitRate = 100;
    a.magicAttack = 20;
    a.mp = 10;
    a.en = 5;
    Record(MagicKind::Attack, 2);
    Resolve();
    EXPECT_EQ(battle->party[3].hitAnimation, 1);
    // The base is 2 x 20 = 40 with no defence to subtract, and the spread may go one below it.
    EXPECT_GE(battle->party[0].hpChange, 39);
    EXPECT_EQ(a.mp, 4);
    EXPECT_EQ(battle->enemyOpposingSingleDone, 1);
    // Late in the action the call just takes the hit animation away; MP staying at 4 shows that
    // the magic was not cast again.
    battle->actionStep = 7;
    battle->stepFrame = 7;
    Resolve();
    EXPECT_EQ(battle->party[3].hitAnimation, 0);
    EXPECT_EQ(a.mp, 4);  // resolved once only
}

}  // namespace
