/*
 * Checks how a raw hit amount becomes lost HP and how statuses take hold. Two tests call
 * ScaleAmount and LandOnTarget directly; the others run ApplyDamage on a battle record prepared by
 * hand. Those write the actor, its target, the hit flags, the masks and a raw amount, call Apply,
 * then read back HP and the scaled amount. A single-target amount travels in slot 0 of the struck
 * side, whichever slot is the target, while an all-target action uses the slot of each target.
 * Fresh has to come before the hit helpers, because it resets the record they fill.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/MagicKind.h"
#include "battle/action/CObjectVuDXBtl21.h"
#include "battle/action/DamageRules.h"
#include "engine/Random.h"

namespace {

constexpr int kSleep = static_cast<int>(BattleStatus::Sleep);
constexpr int kPoison = static_cast<int>(BattleStatus::Poison);
constexpr int kDown = static_cast<int>(BattleStatus::Down);

// Halving and doubling have to share one division that truncates toward zero. Halving 1 first
// would give 0 and doubling could not bring it back, yet {1, 1, true} expects 1; likewise 37
// halved and doubled is 37, not 36. The row for -7 expects -3, where an arithmetic shift would
// give -4.
TEST(ScaleAmount, HalvingsAndTheDoublingAreOneStep) {
    struct Case {
        int32_t amount;
        int halvings;
        bool doubled;
        int32_t result;
    };
    const Case cases[] = {{37, 0, false, 37}, {37, 1, false, 18}, {37, 2, false, 9},
                          {37, 3, false, 4},  {37, 4, false, 2},  {37, 0, true, 74},
                          {37, 1, true, 37},  {1, 1, true, 1},    {-7, 1, false, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleAmount(c.amount, c.halvings, c.doubled), c.result)
            << c.amount << " " << c.halvings << " " << c.doubled;
    }
}

// The status step's chances: each status that can take hold gets one draw of 0..99, in
// status order, and takes hold below the chance of the relation and the action's form.
TEST(StatusInfliction, ChancesByRelationAndForm) {
    // Statuses and elements share one mask word, so one attack value can carry both, as kFire |
    // kPoisonBit does below.
    constexpr int32_t kPoisonBit = 0x10000;
    constexpr int32_t kSleepBit = 0x40000;
    constexpr int32_t kFire = 0x01;
    struct Case {
        const char* what;
        int32_t attack;
        // The attack member stays 0 in these rows; the attack bits reach LandOnTarget through
        // Landing instead.
        AttributeMaskSet masks;  // attack, weak, resist, immune
        bool allTargets;
        int poisonChance, sleepChance;  // 0: not rolled
        int32_t lost;
    };
    // Single-target chances are 40 plain, 66 weak and 20 resisted, and the all-targets form halves
    // them. A weakness to one status drops the plain one from the rolls. Immunity to one status
    // stops the other as well, even a weak one, but leaves the amount at 9. Immunity to the
    // element cuts the amount to 1 and leaves the poison roll at 40.
    const Case cases[] = {
        {"plain single", kPoisonBit, {}, false, 40, 0, 9},
        {"plain all", kPoisonBit, {}, true, 20, 0, 9},
        {"weak single", kPoisonBit, {0, kPoisonBit, 0, 0}, false, 66, 0, 9},
        {"weak all", kPoisonBit, {0, kPoisonBit, 0, 0}, true, 33, 0, 9},
        {"resisted single", kPoisonBit, {0, 0, kPoisonBit, 0}, false, 20, 0, 9},
        {"resisted all", kPoisonBit, {0, 0, kPoisonBit, 0}, true, 10, 0, 9},
        {"two plain statuses, in order", kPoisonBit | kSleepBit, {}, false, 40, 40, 9},
        {"only the weak one of two", kPoisonBit | kSleepBit, {0, kSleepBit, 0, 0}, false, 0, 66,
         9},
        {"immune to one blocks both", kPoisonBit | kSleepBit, {0, kPoisonBit, 0, kSleepBit},
         false, 0, 0, 9},
        {"immune to the element, still poisoned", kFire | kPoisonBit, {0, 0, 0, kFire}, false,
         40, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int taken = 0;
        for (uint32_t seed = 0; seed < 300; ++seed) {
            // A second generator with the same seed replays the draws that LandOnTarget should
            // make. A draw too many, one missing or two in the wrong order shifts the sequence and
            // shows up as a mismatch at some seed.
            GameRandom expected(seed);
            // The short circuit matters: a chance of 0 must consume no draw, or the sleep roll
            // would read the wrong number.
            const bool poisoned = c.poisonChance > 0 && expected.Range(0, 99) < c.poisonChance;
            const bool asleep = c.sleepChance > 0 && expected.Range(0, 99) < c.sleepChance;
            // Made anew for each seed, since status and amount are written through by the call and
            // checked afterwards.
            int32_t wasHit = 1, hp = 100, amount = 9, silence = 0;
            int32_t status[kBattleStatusCount] = {};
            const Landing landing{true, false, false, c.allTargets, true, 1, c.attack};
            GameRandom random(seed);
            LandOnTarget(landing, {wasHit, hp, status, amount, c.masks, 0, 0, 0}, silence,
                         random);
            ASSERT_EQ(status[kPoison] == 1, poisoned) << "seed " << seed;
            ASSERT_EQ(status[kSleep] == 1, asleep) << "seed " << seed;
            EXPECT_EQ(amount, c.lost);
            taken += poisoned || asleep;
        }
        // Keeps the seed loop from passing emptily, with neither side inflicting anything. Even
        // the lowest chance, 10, should take hold about 30 times in 300 seeds.
        if (c.poisonChance + c.sleepChance > 0) {
            EXPECT_GT(taken, 0);
        }
    }
}

// Puts one battler's finished hit into the battle record and lets ApplyDamage work out the loss.
// Table tests call Fresh again for each row.
class ApplyDamage : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Fresh();
    }
    // A cleared record at the impact frame, every battler at 100 HP.
    void Fresh() {
        // The reset has to precede the HP values. Commands in play() and tables in scene() are not
        // cleared here, so a row must set both outcomes of a choice, such as Guard or Attack,
        // itself.
        battle().Reset();
        for (PartyBattler& b : battle().party) b.hp = b.maxHp = 100;
        for (EnemyBattler& b : battle().enemies) b.hp = b.maxHp = 100;
        play().turnInProgress = 1;
        // A physical hit lands at action step 5, frame 1. Tests of magic and items move the step
        // back to 0 after this.
        battle().actionStep = 5;
        battle().stepFrame = 1;
    }
    // A new CObjectVuDXBtl21 serves each call, so whatever carries over between two calls lies in
    // the records. The seed matters just to tests that roll a status.
    void Apply(uint32_t seed = 1) {
        GameRandom random(seed);
        CObjectVuDXBtl21().ApplyDamage(random);
    }
    // Member 0 has hit enemy 2 with a physical attack of `raw`.
    void MemberHit(int32_t raw) {
        battle().currentBattler = 0;
        play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Attack);
        battle().party[0].enemyTarget[0] = 2;
        battle().party[0].hitResult = 1;
        battle().enemies[2].wasHit = 1;
        // The amount goes to slot 0 although enemy 2 is the target; ApplyDamage replaces it there
        // with the scaled loss.
        battle().enemies[0].hpChange = raw;
    }
    // Enemy 1 has hit member 3 with a physical attack of `raw`.
    void EnemyHit(int32_t raw) {
        // Battlers are numbered through both sides, party slots first, so enemy 1 is kPartySlots +
        // 1 here and plain 1 in currentEnemy.
        battle().currentBattler = kPartySlots + 1;
        battle().currentEnemy = 1;
        battle().enemies[1].attackFlag[0] = 1;
        battle().enemies[1].partyTarget[0] = 3;
        battle().enemies[1].hitResult = 1;
        battle().party[3].wasHit = 1;
        battle().party[0].hpChange = raw;
    }
};

// Halvings add up before the amount is divided: back row, guard and resistance make three, and 37
// / 8 is 4. A weakness doubles in the same step, so weak on a guard gives 37 back.
TEST_F(ApplyDamage, RowGuardAndElementHalvingsOnAMembersHit) {
    struct Case {
        const char* what;
        int32_t backRow, guards, critical, resist, weak, immune, lost;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 0, 0, 0, 37},
        {"from the back row", 1, 0, 0, 0, 0, 0, 18},
        {"back row on a guard", 1, 1, 0, 0, 0, 0, 9},
        {"a critical ignores the guard", 0, 1, 1, 0, 0, 0, 37},
        {"back row, guard and resisted", 1, 1, 0, 0x01, 0, 0, 4},
        {"weak", 0, 0, 0, 0, 0x01, 0, 74},
        {"weak on a guard", 0, 1, 0, 0, 0x01, 0, 37},
        {"immune still loses 1", 0, 0, 0, 0, 0, 0x01, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        MemberHit(37);
        battle().party[0].backRow = c.backRow;
        battle().party[0].criticalResult = c.critical;
        battle().enemies[2].guardFlag[0] = c.guards;
        // Set in all rows, but it has an effect just where the target's masks hold the same bit.
        battle().partyMasks[0].attack = 0x01;
        battle().enemyMasks[2] = {0, c.weak, c.resist, c.immune};
        Apply();
        EXPECT_EQ(battle().enemies[2].hp, 100 - c.lost) << c.what;
        EXPECT_EQ(battle().enemies[0].hpChange, c.lost) << c.what;
    }
}

// Hits on an ally follow other rules than hits on an enemy. The target's row counts as well as the
// actor's, and a critical does not lift the guard: back row, critical and guard still give 40 / 4
// = 10. Attack magic ignores both rows but is halved by a guard.
TEST_F(ApplyDamage, AConfusedMembersHitOnAnAllyAndAttackMagicOnAGuard) {
    struct Case {
        const char* what;
        bool magic;
        int32_t actorBackRow, targetBackRow, guards, critical, weak, raw, lost;
    };
    const Case cases[] = {
        {"an ally, plain", false, 0, 0, 0, 0, 0, 40, 40},
        {"from the back row", false, 1, 0, 0, 0, 0, 40, 20},
        {"from and onto the back row", false, 1, 1, 0, 0, 0, 40, 10},
        {"onto a guard", false, 0, 0, 1, 0, 0, 40, 20},
        {"a critical onto a guard is halved too", false, 0, 0, 1, 1, 0, 40, 20},
        {"back row, critical, guard", false, 1, 0, 1, 1, 0, 40, 10},
        {"attack magic onto a guard", true, 0, 0, 1, 0, 0, 40, 20},
        {"attack magic, weak and guarding", true, 0, 0, 1, 0, 0x01, 40, 40},
        {"attack magic of 1, weak and guarding", true, 0, 0, 1, 0, 0x01, 1, 1},
        {"attack magic ignores rows", true, 1, 1, 0, 0, 0, 40, 40},
    };
    scene().dataTables.magic[30].kind = static_cast<int32_t>(MagicKind::Attack);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        PartyBattler& actor = battle().party[0];
        battle().currentBattler = 0;
        play().battleCommands[0] =
            static_cast<int32_t>(c.magic ? PartyCommand::Magic : PartyCommand::Attack);
        actor.magicId[0] = 30;
        // The target side is what sends the blow to an ally; no Confusion status is set.
        actor.targetSide[0] = static_cast<int32_t>(TargetSide::OwnSide);
        actor.allyTarget[0] = 2;
        actor.hitResult = 1;
        actor.backRow = c.actorBackRow;
        actor.criticalResult = c.critical;
        battle().party[2].wasHit = 1;
        battle().party[2].backRow = c.targetBackRow;
        // A member guards through its command, whereas an enemy guards through guardFlag.
        play().battleCommands[2] =
            static_cast<int32_t>(c.guards ? PartyCommand::Guard : PartyCommand::Attack);
        battle().partyMasks[0].attack = 0x01;
        battle().partyMasks[2] = {0, c.weak, 0, 0};
        battle().party[0].hpChange = c.raw;
        // Magic lands at step 0 instead of 5; Fresh restores 5 for the next row.
        if (c.magic) battle().actionStep = 0;
        Apply();
        EXPECT_EQ(battle().party[2].hp, 100 - c.lost);
    }
    // Single-target attack magic on a guarding enemy.
    Fresh();
    MemberHit(40);
    // Has to follow MemberHit, which sets the Attack command.
    play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Magic);
    battle().party[0].magicId[0] = 30;
    battle().enemies[2].guardFlag[0] = 1;
    battle().actionStep = 0;
    Apply();
    EXPECT_EQ(battle().enemies[2].hp, 80);
}

// A critical lifts the guard but not the back row: 37 on a guard stays 37, on the back row it is
// still 18.
TEST_F(ApplyDamage, AnEnemysHitOnAMember) {
    struct Case {
        const char* what;
        int32_t backRow, guards, critical, lost;
    };
    const Case cases[] = {{"plain", 0, 0, 0, 37},
                          {"back row", 1, 0, 0, 18},
                          {"guarding", 0, 1, 0, 18},
                          {"a critical on a guard", 0, 1, 1, 37},
                          {"a critical on the back row", 1, 0, 1, 18}};
    for (const Case& c : cases) {
        Fresh();
        EnemyHit(37);
        battle().party[3].backRow = c.backRow;
        play().battleCommands[3] =
            static_cast<int32_t>(c.guards ? PartyCommand::Guard : PartyCommand::Attack);
        battle().enemies[1].criticalResult = c.critical;
        Apply();
        EXPECT_EQ(battle().party[3].hp, 100 - c.lost) << c.what;
    }
}

TEST_F(ApplyDamage, OnlyTheImpactFrameAppliesAndHpStopsAtZero) {
    MemberHit(37);
    // One frame past the impact: the same hit must leave HP at 100.
    battle().stepFrame = 2;
    Apply();
    EXPECT_EQ(battle().enemies[2].hp, 100);
    battle().stepFrame = 1;
    // 20 less 37 would be -17, so this shows the floor at 0.
    battle().enemies[2].hp = 20;
    Apply();
    EXPECT_EQ(battle().enemies[2].hp, 0);
    // A miss leaves HP alone.
    battle().enemies[2].hp = 20;
    // The actor's hitResult is still 1; the target's own wasHit decides.
    battle().enemies[2].wasHit = 0;
    Apply();
    EXPECT_EQ(battle().enemies[2].hp, 20);
}

// With one status resisted and the other plain, just the resisted one is rolled, at 20 in 100.
// Poison gets no roll at all, so it must stay 0 for all seeds.
TEST_F(ApplyDamage, OnlyTheResistedStatusIsRolledAtItsChance) {
    int sleeps = 0;
    constexpr int kTries = 2000;
    for (uint32_t seed = 0; seed < kTries; ++seed) {
        MemberHit(5);
        battle().partyMasks[0].attack = 0x10000 | 0x40000;  // Poison and Sleep
        battle().enemyMasks[2] = {0, 0, 0x40000, 0};
        // Cleared for each try because the flag itself is added to the count.
        battle().enemies[2].status[kSleep] = battle().enemies[2].status[kPoison] = 0;
        Apply(seed);
        sleeps += battle().enemies[2].status[kSleep];
        EXPECT_EQ(battle().enemies[2].status[kPoison], 0);
    }
    // 20 percent of 2000 is 400, and the margin of 3 points allows 60 either way. The seeds are
    // fixed, so the result repeats exactly.
    EXPECT_NEAR(sleeps * 100.0 / kTries, 20, 3);
}

// A target weak to the instant-death bit dies at the weak single-target chance of 66 in an
// ordinary formation, and not once against HumanFoes.
TEST_F(ApplyDamage, InstantDeathOnlyInOrdinaryFormations) {
    struct Case {
        FormationClass formation;
        double percent;
    };
    for (const Case& c : {Case{FormationClass::Ordinary, 66}, Case{FormationClass::HumanFoes, 0}}) {
        play().formationId = 3;
        play().formationClass[3] = static_cast<int32_t>(c.formation);
        int deaths = 0;
        constexpr int kTries = 2000;
        for (uint32_t seed = 0; seed < kTries; ++seed) {
            MemberHit(5);
            // A raw 5 cannot empty 100 HP, so HP of 0 after the call means that death took hold.
            // HP and Down are restored for each try, or one death would be counted again.
            battle().enemies[2].hp = 100;
            battle().enemies[2].status[kDown] = 0;
            battle().partyMasks[0].attack = 0x800000;
            battle().enemyMasks[2] = {0, 0x800000, 0, 0};
            Apply(seed);
            deaths += battle().enemies[2].hp == 0;
            EXPECT_EQ(battle().enemies[2].status[kDown], battle().enemies[2].hp == 0);
        }
        EXPECT_NEAR(deaths * 100.0 / kTries, c.percent, 3);
    }
}

// Enemy 1 loses 24 / 2 = 12. Enemy 3 reflects: its amount is scaled to 20 but its HP stays at 100.
// The caster loses 12, which equals enemy 1's scaled amount and not the reflector's 20.
TEST_F(ApplyDamage, AllEnemiesAttackMagicWithAReflectingEnemy) {
    scene().dataTables.magic[30].kind = 13;
    battle().currentBattler = 0;
    play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Magic);
    battle().party[0].magicId[0] = 30;
    battle().party[0].allTargets[0] = 1;
    battle().party[0].hitResult = 1;
    battle().actionStep = 0;
    battle().allEnemiesReflected = 1;
    battle().enemies[1].wasHit = battle().enemies[3].wasHit = 1;
    // The raw amounts of the effect, already halved for all targets by this pass.
    battle().enemies[1].hpChange = 24;
    battle().enemies[3].hpChange = 40;
    battle().enemies[3].reflectFlag = 1;
    // If this weakness leaked into the scaling of the others, enemy 1 would lose 24 instead of 12.
    battle().enemyMasks[4] = {0, 0x01, 0, 0};  // weak, but not reached
    Apply();
    EXPECT_EQ(battle().enemies[1].hp, 88);
    EXPECT_EQ(battle().enemies[3].hp, 100);
    EXPECT_EQ(battle().enemies[3].hpChange, 20);
    EXPECT_EQ(battle().party[0].hpChange, 12);
    EXPECT_EQ(battle().party[0].hp, 88);
}

// The register holds -30 in both rows and must come out unchanged. HealHp applies it, 50 to 80,
// while RestoreMp leaves HP at 50.
TEST_F(ApplyDamage, HealingItemsAndRestoreMpKeepTheirAmounts) {
    scene().dataTables.items[7].kind = static_cast<int32_t>(ItemKind::RestoreMp);
    scene().dataTables.items[8].kind = static_cast<int32_t>(ItemKind::HealHp);
    scene().dataTables.magic[30].kind = 13;
    struct Case {
        int32_t item, hp;
    };
    for (const Case& c : {Case{7, 50}, Case{8, 80}}) {
        battle().currentBattler = 0;
        play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Item);
        battle().party[0].itemId[0] = c.item;
        battle().party[0].magicId[0] = 30;  // left from the magic list: not Attack magic
        battle().party[0].targetSide[0] = static_cast<int32_t>(TargetSide::OwnSide);
        battle().party[0].allyTarget[0] = 2;
        battle().party[0].hitResult = battle().party[2].wasHit = 1;
        battle().party[2].hp = 50;
        battle().party[0].hpChange = -30;
        battle().actionStep = 0;
        Apply();
        EXPECT_EQ(battle().party[2].hp, c.hp) << c.item;
        EXPECT_EQ(battle().party[0].hpChange, -30) << c.item;
    }
}

}  // namespace
