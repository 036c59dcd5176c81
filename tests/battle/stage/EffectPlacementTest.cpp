// The reflect ring's turn and shape and where a reflected single target's ring shows, the
// placed anchors, and the gate of an enemy's magic under Silence, worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/stage/EffectFixture.h"

namespace {

class EffectPlacement : public StageEffectTest {
protected:
    // A small foe's anchor and a member's, as the quads' top left corner before turning.
    int AnchorX(bool member, int i) {
        return member ? MemberAnchorX(battle().party[i]) : battle().enemies[i].screenX + 48;
    }
    int AnchorY(bool member, int i) {
        return member ? MemberAnchorY(battle().party[i]) : battle().enemies[i].screenY + 96;
    }
};

// Each ring quad turns 16 steps a frame about the vertical axis from 64p at the restart, so
// it is 96 |cos| wide; tilted by 20 steps, its 2.5-fold height of 240 shows as 240 cos 20.
TEST_F(EffectPlacement, TheRingTurnsSixteenStepsAFrameAndStandsTwoAndAHalfHigh) {
    Cast(1, TargetSide::OwnSide, 2);
    battle().reflected[0] = 2;
    battle().reflectingTarget = 2;
    const double pi = std::numbers::pi;
    Frame(0, 1);
    for (int k = 1; k < 7; ++k) {
        const auto rings = Rings(Frame(0, k + 1));
        ASSERT_EQ(rings.size(), 4u);
        for (int p = 0; p < 4; ++p) {
            const EffectQuadDrawn& q = rings[p];
            const double turn = (64 * p + 16 * k) % 256 * pi / 128;
            const float width = *std::max_element(q.x, q.x + 4) - *std::min_element(q.x, q.x + 4);
            EXPECT_NEAR(width, 96 * std::fabs(std::cos(turn)), 0.05) << k << " " << p;
            // Corners 0 and 1 are the left edge's bottom and top.
            EXPECT_NEAR(q.y[0] - q.y[1], 240 * std::cos(20 * pi / 128), 0.05) << k << " " << p;
        }
    }
}

// The ring of a reflected single magic on the caster's own side: over the reflector on the
// other side for `reflected` 1, on the caster's own side for 2; never for an opponent.
TEST_F(EffectPlacement, AReflectedSingleMagicRingsTheReflectorOnTheSideItNames) {
    struct Case {
        const char* what;
        bool enemyCaster;
        TargetSide side;
        int32_t reflected, reflector;
        bool ring, ringOverMember;
    };
    const Case cases[] = {
        {"a member's, reflected 1", false, TargetSide::OwnSide, 1, 3, true, false},
        {"a member's, reflected 2", false, TargetSide::OwnSide, 2, 3, true, true},
        {"an enemy's, reflected 1", true, TargetSide::OwnSide, 1, 1, true, true},
        {"an enemy's, reflected 2", true, TargetSide::OwnSide, 2, 4, true, false},
        {"not reflected", false, TargetSide::OwnSide, 0, 3, false, false},
        {"on a foe", false, TargetSide::Opponents, 1, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.enemyCaster) {
            EnemyCasts(12, c.side, 0);
        } else {
            Cast(12, c.side, 0);
        }
        battle().reflected[0] = c.reflected;
        battle().reflectingTarget = c.reflector;
        Frame(0, 1);
        const auto rings = Rings(Frame(0, 2));
        ASSERT_EQ(rings.size(), c.ring ? 4u : 0u);
        for (const EffectQuadDrawn& q : rings) {
            EXPECT_NEAR(q.CentreX(), AnchorX(c.ringOverMember, c.reflector) + 48, 1.0);
            EXPECT_NEAR(q.CentreY(), AnchorY(c.ringOverMember, c.reflector) + 48, 1.0);
        }
    }
}

// Placed at the screen centre (1248 / 2 - 64, 720 / 2 - 48) or the bottom band (the same x,
// 720 - 48), a single or a whole-side magic draws one effect there.
TEST_F(EffectPlacement, APlacedEffectDrawsOnceAtTheScreenCentreOrTheBottomBand) {
    struct Case {
        EffectPositionClass position;
        bool all;
        int x, y;
    };
    const Case cases[] = {{EffectPositionClass::ScreenCentre, false, 560, 312},
                          {EffectPositionClass::ScreenCentre, true, 560, 312},
                          {EffectPositionClass::BottomBand, true, 560, 672}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Cast(12, TargetSide::Opponents, 3, c.all);  // a one-point drift
        battle().effectPosition = static_cast<int32_t>(c.position);
        Frame(0, 1);
        const auto quads = Frame(0, 2);
        ASSERT_EQ(quads.size(), 4u);
        const EffectParticleSystem& s = battle().mainEffect;
        for (int p = 0; p < 4; ++p) {
            EXPECT_NEAR(quads[p].CentreX(), c.x + s.PointX(p, 1) + 48, 1.0);
            EXPECT_NEAR(quads[p].CentreY(), c.y + s.PointY(p, 1) + 48, 1.0);
        }
    }
}

// An enemy's magic shows unless Silence stopped it; one that silenced its own caster, or an
// item, still shows.
TEST_F(EffectPlacement, AnEnemysMagicShowsOnlyWhenSilenceDidNotStopIt) {
    struct Case {
        const char* what;
        int32_t magicFlag, itemFlag, silenced, silenceInflicted, turnFinished;
        bool drawn;
    };
    const Case cases[] = {
        {"magic", 1, 0, 0, 0, 0, true},
        {"magic under Silence", 1, 0, 1, 0, 0, false},
        {"magic that silenced its caster", 1, 0, 1, 1, 0, true},
        {"an item under Silence", 0, 1, 1, 0, 0, true},
        {"neither magic nor item", 0, 0, 0, 0, 0, false},
        {"magic, the turn over", 1, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyCasts(43, TargetSide::Opponents, 1);
        EnemyBattler& e = battle().enemies[2];
        e.magicFlag[0] = c.magicFlag;
        e.itemFlag[0] = c.itemFlag;
        e.status[static_cast<int>(BattleStatus::Silence)] = c.silenced;
        battle().silenceInflicted = c.silenceInflicted;
        battle().turnFinished = c.turnFinished;
        Frame(0, 1);
        EXPECT_EQ(!Frame(0, 2).empty(), c.drawn);
    }
}

}  // namespace
