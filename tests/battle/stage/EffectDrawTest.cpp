// Where the effect is drawn: the reflect ring over a reflecting battler, the anchors of the
// targets, the screen centre and the bottom band, and the frames on which nothing is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/MagicKind.h"
#include "battle/stage/EffectFixture.h"

namespace {

class EffectDraw : public StageEffectTest {
protected:
    // A frame well into the action, after the restart.
    std::vector<EffectQuadDrawn> Midway() {
        Frame(0, 1);
        for (int f = 2; f < kStepFrames; ++f) Frame(0, f);
        return Frame(1, 0);
    }
    static float Width(const EffectQuadDrawn& q) {
        return *std::max_element(q.x, q.x + 4) - *std::min_element(q.x, q.x + 4);
    }
    static void ExpectCentredOn(const std::vector<EffectQuadDrawn>& quads, int x, int y) {
        for (const EffectQuadDrawn& q : quads) {
            EXPECT_NEAR(q.CentreX(), x + 48, 1.0);
            EXPECT_NEAR(q.CentreY(), y + 48, 1.0);
        }
    }
};

// A heal bounced by the member it was cast on: four crossed ring quads over the reflector,
// before the heal's own effect, wherever the magic's effect is placed.
TEST_F(EffectDraw, TheRingCrossesOverTheReflectingMember) {
    Cast(1, TargetSide::OwnSide, 2);
    battle().reflected[0] = 2;
    battle().reflectingTarget = 2;
    const auto quads = Midway();
    ASSERT_EQ(quads.size(), 4u + 4 * 5);
    const auto rings = Rings(quads);
    ASSERT_EQ(rings.size(), 4u);
    EXPECT_TRUE(std::all_of(quads.begin(), quads.begin() + 4, IsRing)) << "the ring comes first";
    const PartyBattler& reflector = battle().party[2];
    ExpectCentredOn(rings, MemberAnchorX(reflector), MemberAnchorY(reflector));
    // Each quad turned a quarter further about the vertical axis than the one before.
    EXPECT_GT(std::fabs(Width(rings[0]) - Width(rings[1])), 20.0f);
    EXPECT_EQ(rings[0].colour, 0x7EFFFFFFu);

    battle().effectPosition = static_cast<int32_t>(EffectPositionClass::ScreenCentre);
    const auto centred = Frame(1, 1);
    ExpectCentredOn(Rings(centred), MemberAnchorX(reflector), MemberAnchorY(reflector));
    EXPECT_EQ(centred.size(), 4u + 4 * 5);
}

// A member's magic on all enemies, one of which reflects: the ring over the reflector, the
// effect over every other standing foe, and the bounced magic's effect over the caster.
TEST_F(EffectDraw, AllTargetMagicRingsTheReflectorAndReturnsToTheCaster) {
    Cast(44, TargetSide::Opponents, 0, true);
    battle().enemies[1].reflectFlag = 1;
    battle().enemies[4].dead = 1;
    battle().enemies[5].emptySlot = 1;
    battle().allEnemiesReflected = 1;
    const auto quads = Midway();
    const auto rings = Rings(quads);
    ASSERT_EQ(rings.size(), 4u);
    const EnemyBattler& reflector = battle().enemies[1];
    ExpectCentredOn(rings, reflector.screenX + 48, reflector.screenY + 96);
    // Enemies 0, 2 and 3, then the caster: 384 points each.
    EXPECT_EQ(quads.size(), 4u + 4 * 384);

    // Placed at the screen centre the magic draws once, and no ring.
    battle().effectPosition = static_cast<int32_t>(EffectPositionClass::ScreenCentre);
    EXPECT_EQ(Frame(1, 1).size(), 384u);
}

// A release on all opponents plays over every standing foe and then every standing member.
TEST_F(EffectDraw, AReleaseAlsoPlaysOverTheCastersSide) {
    scene().dataTables.magic[24].kind = static_cast<int32_t>(MagicKind::Release);
    Cast(24, TargetSide::Opponents, 0, true);
    battle().party[3].knockedOut = 1;
    EXPECT_EQ(Midway().size(), (6u + 4) * 4 * 10);
}

TEST_F(EffectDraw, AnchorsFollowTheSizeClassAndThePlacement) {
    struct Case {
        MonsterSizeClass size;
        int dx, dy;
    };
    const Case cases[] = {{MonsterSizeClass::Small, 16, 32},
                          {MonsterSizeClass::Wide, 48, 32},
                          {MonsterSizeClass::Tall, 16, 72},
                          {MonsterSizeClass::Large, 48, 72}};
    Cast(12, TargetSide::Opponents, 3);  // a one-point drift over its target
    for (const Case& c : cases) {
        play().formationSizeClass[0][3] = static_cast<int32_t>(c.size);
        Frame(0, 1);
        const auto quads = Frame(0, 2);
        ASSERT_EQ(quads.size(), 4u);
        const EnemyBattler& e = battle().enemies[3];
        const EffectParticleSystem& s = battle().mainEffect;
        EXPECT_NEAR(quads[0].CentreX(), e.screenX + 3 * c.dx + s.trailX[1] + 48, 1.0);
        EXPECT_NEAR(quads[0].CentreY(), e.screenY + 3 * c.dy + s.trailY[1] + 48, 1.0);
    }
    battle().effectPosition = static_cast<int32_t>(EffectPositionClass::BottomBand);
    const auto band = Frame(0, 3);
    const EffectParticleSystem& s = battle().mainEffect;
    EXPECT_NEAR(band[0].CentreX(), 1248 / 2 - 64 + s.trailX[1] + 48, 1.0);
    EXPECT_NEAR(band[0].CentreY(), 720 - 48 + s.trailY[1] + 48, 1.0);
}

TEST_F(EffectDraw, NothingIsDrawnOutsideAShowingAction) {
    struct Case {
        const char* what;
        void (*set)(BattleSceneEntity&, PlayState&);
        bool drawn;
    };
    const Case cases[] = {
        {"a casting member", [](BattleSceneEntity&, PlayState&) {}, true},
        {"no turn", [](BattleSceneEntity&, PlayState& p) { p.turnInProgress = 0; }, false},
        {"a fallen caster", [](BattleSceneEntity& b, PlayState&) { b.party[0].knockedOut = 1; },
         false},
        {"the outcome", [](BattleSceneEntity& b, PlayState&) { b.outcomeFrame = 1; }, false},
        {"an attack", [](BattleSceneEntity&, PlayState& p) { p.battleCommands[0] = 0; }, false},
        {"the turn over", [](BattleSceneEntity& b, PlayState&) { b.turnFinished = 1; }, false},
        {"silenced",
         [](BattleSceneEntity& b, PlayState&) {
             b.party[0].status[static_cast<int>(BattleStatus::Silence)] = 1;
         },
         false},
        {"silenced by this action",
         [](BattleSceneEntity& b, PlayState&) {
             b.party[0].status[static_cast<int>(BattleStatus::Silence)] = 1;
             b.silenceInflicted = 1;
         },
         true},
        {"on all foes, the turn over before the last entry",
         [](BattleSceneEntity& b, PlayState&) {
             b.party[0].allTargets[0] = 1;
             b.turnFinished = 1;
             b.turnCursor = 3;
         },
         true},
        {"on all foes, past the last entry",
         [](BattleSceneEntity& b, PlayState&) {
             b.party[0].allTargets[0] = 1;
             b.turnCursor = 11;
         },
         false},
    };
    Cast(43, TargetSide::Opponents, 2);
    const BattleSceneEntity battleBefore = battle();
    const PlayState playBefore = play();
    for (const Case& c : cases) {
        battle() = battleBefore;
        play() = playBefore;
        c.set(battle(), play());
        Frame(0, 1);
        EXPECT_EQ(!Frame(0, 2).empty(), c.drawn) << c.what;
    }
}

// An enemy's item on its own side shows the item's orbit over its target.
TEST_F(EffectDraw, AnEnemysItemPlaysOverItsTarget) {
    battle().currentBattler = 7;
    battle().currentEnemy = 2;
    EnemyBattler& e = battle().enemies[2];
    e.itemFlag[0] = 1;
    e.itemId[0] = 4;
    e.targetSide[0] = 1;
    e.enemyTarget[0] = 0;
    const auto quads = Midway();
    ASSERT_EQ(quads.size(), 4u * 15);
    const EffectParticleSystem& s = battle().mainEffect;
    const EnemyBattler& target = battle().enemies[0];
    EXPECT_NEAR(quads[14].CentreX(), target.screenX + 48 + s.PointX(0, 15) + 48, 1.0);
}

}  // namespace
