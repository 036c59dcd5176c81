// The motions' landmarks, worked out by hand: where a projectile aims and how it waves, which
// way a sweep runs, when a projectile starts and restarts, and a drift that keeps its tilt.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/stage/EffectFixture.h"

namespace {

class EffectMotion : public StageEffectTest {
protected:
    EffectParticleSystem& main() { return battle().mainEffect; }
    // Steps 0..4 walked; the projectiles of ids up to 102 have not moved yet.
    void RunToStepFive() {
        for (int32_t step = 0; step < 5; ++step)
            for (int32_t frame = step == 0 ? 1 : 0; frame < kStepFrames; ++frame)
                Frame(step, frame);
    }
    // Values left over from an earlier action, which a restart must clear.
    static void LeaveStaleProjectile() {
        g_projectilePos[0] = 300.0, g_projectilePos[1] = -200.0;
        g_wavePhase = 50;
    }
};

// A projectile flies 32 pixels a frame in direction d, the angle from the caster to its target
// on the screen with y pointing up: x += 32 cos d, y -= 32 sin d.
TEST_F(EffectMotion, AProjectileAimsFromItsCasterAtItsTarget) {
    struct Case {
        const char* what;
        TargetSide side;
        int32_t target;
        int dx, dy;  // the target's place from the caster's
        bool all;
        int32_t d;
    };
    const Case cases[] = {
        {"a foe straight above", TargetSide::Opponents, 1, 0, -100, false, 64},
        {"a foe straight below", TargetSide::Opponents, 1, 0, 100, false, 192},
        {"a foe below and to the left", TargetSide::Opponents, 1, -100, 60, false, 150},
        {"a member above and to the right", TargetSide::OwnSide, 2, 100, -60, false, 22},
        {"a member straight below", TargetSide::OwnSide, 2, 0, 100, false, 192},
        {"all foes: to the left", TargetSide::Opponents, 1, 0, -100, true, 128},
    };
    const AssetTables& t = scene().assetTables;
    const PartyBattler& caster = battle().party[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cast(89, c.side, c.target, c.all);
        if (c.side == TargetSide::OwnSide) {
            battle().party[c.target].screenX = caster.screenX + c.dx;
            battle().party[c.target].screenY = caster.screenY + c.dy;
        } else {
            battle().enemies[c.target].screenX = caster.screenX + c.dx;
            battle().enemies[c.target].screenY = caster.screenY + c.dy;
        }
        LeaveStaleProjectile();
        RunToStepFive();
        double x = 0, y = 0;
        for (int32_t frame = 0; frame < 4; ++frame) {
            Frame(5, frame);
            x += 32 * t.cosTable[c.d], y -= 32 * t.sinTable[c.d];
            for (int p = 0; p < 2; ++p) {
                EXPECT_EQ(main().PointX(p, 10), static_cast<int32_t>(x)) << frame;
                EXPECT_EQ(main().PointY(p, 10), static_cast<int32_t>(y)) << frame;
            }
        }
    }
    // An enemy aims at the member it targets: straight to the right of it here.
    EnemyCasts(89, TargetSide::Opponents, 1, false);
    battle().party[1].screenX = battle().enemies[2].screenX + 300;
    battle().party[1].screenY = battle().enemies[2].screenY;
    RunToStepFive();
    Frame(5, 0);
    Frame(5, 1);
    EXPECT_EQ(main().PointX(0, 10), 64);
    EXPECT_EQ(main().PointY(0, 10), 0);
}

// A waving projectile bobs by sinf(t / 3) x 120, t counting its frames from 0 at step 5:
// first down the screen.
TEST_F(EffectMotion, AWaveBobsAboutTheProjectilesPath) {
    battle().enemies[1].screenX = 500;
    battle().enemies[1].screenY = battle().party[0].screenY;  // straight to the left
    Cast(93, TargetSide::Opponents, 1);
    LeaveStaleProjectile();
    RunToStepFive();
    const int32_t bob[8] = {0, 39, 74, 100, 116, 119, 109, 86};
    for (int32_t frame = 0; frame < kStepFrames; ++frame) {
        Frame(5, frame);
        EXPECT_EQ(main().PointX(0, 96), -32 * (frame + 1)) << frame;
        EXPECT_EQ(main().PointY(0, 96), bob[frame]) << frame;
        EXPECT_EQ(main().PointY(1, 96), bob[frame]) << frame;
    }
}

// A sweep goes right over a member's own whole side or an enemy's opponents, left otherwise.
TEST_F(EffectMotion, ASweepRunsRightOrLeftByItsSide) {
    struct Case {
        bool enemy;
        TargetSide side;
        bool all;
        int32_t sign;
    };
    const Case cases[] = {
        {false, TargetSide::OwnSide, true, 1},    {false, TargetSide::Opponents, true, -1},
        {false, TargetSide::OwnSide, false, -1},  {false, TargetSide::Opponents, false, -1},
        {true, TargetSide::Opponents, true, 1},   {true, TargetSide::OwnSide, true, -1},
        {true, TargetSide::Opponents, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.enemy << "/" << static_cast<int>(c.side) << "/" << c.all);
        if (c.enemy) {
            EnemyCasts(94, c.side, 1, c.all);
        } else {
            Cast(94, c.side, 1, c.all);
        }
        RunToStepFive();
        for (int32_t frame = 0; frame < 3; ++frame) {
            Frame(5, frame);
            EXPECT_EQ(main().PointX(0, 96), c.sign * 32 * (frame + 1));
            EXPECT_EQ(main().PointY(0, 96), 0);
        }
    }
}

// Ids above 103 fly from the action's start and restart there; ids up to 102 wait off the
// screen until step 5.
TEST_F(EffectMotion, ProjectilesAbove103StartAndRestartWithTheAction) {
    Cast(104, TargetSide::Opponents, 1);  // a sweep: to the left
    LeaveStaleProjectile();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Frame(0, 1);  // the restart frame parks every point
        EXPECT_EQ(main().PointX(0, 96), -2048);
        for (int32_t frame = 2; frame < kStepFrames; ++frame) {
            Frame(0, frame);
            EXPECT_EQ(main().PointX(0, 96), -32 * frame);
            EXPECT_EQ(main().PointY(0, 96), 0);
        }
        RunAction([](int32_t, int32_t, const std::vector<EffectQuadDrawn>&) {});
    }
    Cast(102, TargetSide::Opponents, 1);
    RunToStepFive();
    EXPECT_EQ(main().PointX(0, 96), -2048);
    EXPECT_EQ(main().PointY(0, 96), -1536);
    Frame(5, 0);
    EXPECT_EQ(main().PointX(0, 96), -32);
}

// Magic 64 keeps its tilt: a new point (72, 24) is turned about the vertical axis by the
// particle's angle b = 64p + 16k and not about the horizontal one, so its y is only the drift
// y less the risen origin (4 a frame).
TEST_F(EffectMotion, AKeptTiltTurnsOnlyAboutTheVerticalAxis) {
    Cast(64, TargetSide::Opponents, 1);
    const AssetTables& t = scene().assetTables;
    Frame(0, 1);
    for (int k = 1; k < 7; ++k) {
        Frame(0, k + 1);
        for (int p = 0; p < 4; ++p) {
            const int b = (64 * p + 16 * k) % 256;
            EXPECT_EQ(main().PointX(p, 96), static_cast<int32_t>(72 * t.cosTable[b])) << k;
            EXPECT_EQ(main().PointY(p, 96), 24 - 4 * k) << k;
            EXPECT_EQ(main().PointZ(p, 96), static_cast<int32_t>(-72 * t.sinTable[b])) << k;
        }
    }
}

}  // namespace
