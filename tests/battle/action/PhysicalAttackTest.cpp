/*
 * Checks the physical attack at two levels: the bare roll over hundreds of seeds, and a member's
 * whole swing played frame by frame through ResolveAction. In the swing tests MemberAttacks first
 * sets the turn cursor, command and target, and the frames then run through steps 4 to 7. Progress
 * lives in the shared battle record, since a new action object is made for every frame. The damage
 * pass is not run here, so results are read from the hpChange register in slot 0 of the struck
 * side and not from HP.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleFixture.h"
#include "battle/action/CObjectVuDXBtl20.h"
#include "battle/action/PhysicalBlow.h"
#include "engine/Random.h"

namespace {

// Every damage a blow gives over many seeds, 0 standing for a miss.
std::set<int32_t> Damages(int32_t attack, int32_t critical, int32_t hit, int32_t evasion,
                          int32_t defence) {
    std::set<int32_t> seen;
    // Enough seeds for every outcome of the small spreads below to turn up, so the caller can
    // compare whole sets; a value that is missing fails as surely as one that is extra.
    for (uint32_t seed = 0; seed < 400; ++seed) {
        GameRandom random(seed);
        const PhysicalBlow blow = RollPhysicalBlow(attack, critical, hit, evasion, defence, random);
        const bool lands = blow.hit != 0 && blow.reached != 0;
        // Ties damage to landing in both directions: a blow that lands deals at least 1, and one
        // that misses or is not reached deals 0. That is why 0 can stand for a miss in the set.
        EXPECT_EQ(lands, blow.damage > 0);
        seen.insert(blow.damage);
    }
    return seen;
}

TEST(PhysicalBlow, DamageFollowsTheSpreadRule) {
    struct Case {
        const char* what;
        int32_t attack, critical, hit, evasion, defence;
        std::set<int32_t> damages;
    };
    // Damage starts from attack minus defence: 40 - 10 = 30 stays exact, while 100 - 36 = 64 may
    // drop to 63. The critical row also has hit rate 0 and evasion 100, so it shows that a
    // critical skips both of those checks as well as defence: 40 x 2 = 80, give or take 1.
    const Case cases[] = {
        {"below 32 no spread", 40, 0, 100, 0, 10, {30}},
        {"64 spreads by one", 100, 0, 100, 0, 36, {63, 64}},
        {"critical doubles and ignores defence", 40, 100, 0, 100, 999, {79, 80, 81}},
        {"defence at or above attack deals 1", 10, 0, 100, 0, 10, {1}},
        {"far above attack deals 1", 10, 0, 100, 0, 500, {1}},
        {"critical with no attack deals 1", 0, 100, 100, 0, 0, {1}},
        {"critical with a negative attack deals 1", -5, 100, 100, 0, 0, {1}},
        {"hit rate 0 never lands", 40, 0, 0, 0, 10, {0}},
        {"evasion 100 is never reached", 40, 0, 100, 100, 10, {0}},
        {"half the blows land", 40, 0, 50, 0, 10, {0, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Damages(c.attack, c.critical, c.hit, c.evasion, c.defence), c.damages) << c.what;
    }
}

class PhysicalAttack : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (PartyBattler& b : battle().party) {
            b.hp = b.maxHp = 100;
            b.attack = 40;
            b.hitRate = 100;
        }
        for (EnemyBattler& b : battle().enemies) {
            b.hp = b.maxHp = 50;
            b.attack = 40;
            b.hitRate = 100;
            // Makes a blow 40 - 10 = 30, which is under the spread limit of 32, so the swing tests
            // can expect exactly 30 whatever the seed.
            b.defence = 10;
        }
        play().turnInProgress = 1;
        // Entry i holds battler i, which lets MemberAttacks use a member's number directly as the
        // turn cursor.
        for (int i = 0; i < kBattlerCount; ++i) battle().initiativeOrder[i] = {i, 0};
    }
    // The swing's frames of steps 4..7 as the flow counts them (4, 4, 8 and 8 frames).
    void Swing(uint32_t seed = 3) {
        const int lengths[] = {4, 4, 8, 8};
        for (int step = 4; step <= 7; ++step) {
            for (int frame = 0; frame < lengths[step - 4]; ++frame) {
                battle().actionStep = step;
                battle().stepFrame = frame;
                // No two frames share a seed, because a step has at most 8 frames and steps lie 10
                // apart: with seed 3, step 4 uses 43 to 46 and step 5 uses 53 to 56.
                GameRandom random(seed + step * 10 + frame);
                CObjectVuDXBtl20().ResolveAction(random);
            }
        }
    }
    void MemberAttacks(int member, TargetSide side, int target) {
        battle().turnCursor = member;
        play().battleCommands[member] = static_cast<int32_t>(PartyCommand::Attack);
        battle().party[member].targetSide[0] = static_cast<int32_t>(side);
        (side == TargetSide::Opponents ? battle().party[member].enemyTarget[0]
                                       : battle().party[member].allyTarget[0]) = target;
    }
};

TEST_F(PhysicalAttack, AMemberStrikesItsEnemyOnceAndWakesIt) {
    MemberAttacks(1, TargetSide::Opponents, 2);
    battle().enemies[2].status[static_cast<int>(BattleStatus::Sleep)] = 1;
    Swing();
    EXPECT_EQ(battle().attackResolved, 1);
    EXPECT_EQ(battle().attackRetargeted, 0);
    EXPECT_EQ(battle().party[1].hitResult, 1);
    EXPECT_EQ(battle().enemies[2].wasHit, 1);
    EXPECT_EQ(battle().enemies[0].hpChange, 30);  // the enemies' register
    EXPECT_EQ(battle().enemies[2].status[static_cast<int>(BattleStatus::Sleep)], 0);
    EXPECT_EQ(battle().enemies[2].hitAnimation, 0);  // set only on a replacement
}

TEST_F(PhysicalAttack, AGoneTargetIsReplacedByAnAbleOneAndWrittenBack) {
    MemberAttacks(0, TargetSide::Opponents, 4);
    // Leaves enemy 1 as the sole able target, so the replacement is certain although it is drawn
    // at random.
    for (int e = 0; e < kEnemySlots; ++e) battle().enemies[e].dead = e != 1;
    Swing();
    EXPECT_EQ(battle().party[0].enemyTarget[0], 1);
    EXPECT_EQ(battle().attackRetargeted, 1);
    EXPECT_EQ(battle().enemies[1].wasHit, 1);
    EXPECT_EQ(battle().enemies[1].hitAnimation, 1);
    EXPECT_EQ(battle().enemies[0].hpChange, 30);
}

TEST_F(PhysicalAttack, ATargetTurnedToStoneByTheBlowIsFollowedByOneMoreOnAnother) {
    MemberAttacks(0, TargetSide::Opponents, 2);
    for (int frame = 0; frame < 24; ++frame) {
        // Maps a running count onto the same 4, 4, 8 and 8 frames as Swing, so that the test can
        // step in between two frames. Frame 10, for example, is step 6 with stepFrame 2.
        battle().actionStep = frame < 4 ? 4 : frame < 8 ? 5 : frame < 16 ? 6 : 7;
        battle().stepFrame = frame < 8 ? frame % 4 : (frame - 8) % 8;
        GameRandom random(frame);
        CObjectVuDXBtl20().ResolveAction(random);
        // Set after the last frame of step 4, when the first blow has already been resolved. A
        // later frame then finds the target unable and looks for another.
        if (frame == 3) battle().enemies[2].status[static_cast<int>(BattleStatus::Stone)] = 1;
    }
    EXPECT_EQ(battle().attackRetargeted, 1);
    // Several enemies are still able, so the test asks just that the new target is a different
    // one.
    EXPECT_NE(battle().party[0].enemyTarget[0], 2);
    EXPECT_EQ(battle().enemies[battle().party[0].enemyTarget[0]].hitAnimation, 1);
}

TEST_F(PhysicalAttack, WithNobodyLeftTheOldTargetStays) {
    MemberAttacks(0, TargetSide::Opponents, 4);
    for (EnemyBattler& b : battle().enemies) b.escaped = 1;
    Swing();
    EXPECT_EQ(battle().party[0].enemyTarget[0], 4);
    EXPECT_EQ(battle().attackRetargeted, 1);
    // A target index from a damaged record is not used.
    battle().attackResolved = battle().attackRetargeted = 0;
    // 77 lies far outside the enemy slots. It must be range-checked before it indexes the array,
    // and as everyone has escaped there is no replacement to overwrite it with.
    MemberAttacks(0, TargetSide::Opponents, 77);
    Swing();
    EXPECT_EQ(battle().party[0].enemyTarget[0], 77);
}

TEST_F(PhysicalAttack, AConfusedMemberHitsAnAllyOnceAndTheStruckPoseEnds) {
    MemberAttacks(2, TargetSide::OwnSide, 3);
    // The set-up gives defence to the enemies but not to the party; 10 here brings the ally's
    // damage to the same exact 30.
    battle().party[3].defence = 10;
    int landed = 0;
    for (int frame = 0; frame < 24; ++frame) {
        battle().actionStep = frame < 4 ? 4 : frame < 8 ? 5 : frame < 16 ? 6 : 7;
        battle().stepFrame = frame < 8 ? frame % 4 : (frame - 8) % 8;
        GameRandom random(frame);
        CObjectVuDXBtl20().ResolveAction(random);
        // Counts the frames that end with the shake set, so a second blow on this ally would push
        // the total past 1.
        landed += battle().party[3].hitShake != 0;
        if (frame == 3) {
            EXPECT_EQ(battle().party[3].hitAnimation, 1);
            EXPECT_EQ(battle().party[0].hpChange, 30);  // the party's register
            battle().party[3].status[static_cast<int>(BattleStatus::Stone)] = 1;
        }
    }
    EXPECT_EQ(landed, 1);  // the cycle moved on, so the stone ally is not struck again
    EXPECT_EQ(battle().party[3].hitAnimation, 0);
}

}  // namespace
