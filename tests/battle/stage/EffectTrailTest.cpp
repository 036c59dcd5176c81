// The trails of one orbit, one drift and one projectile over a whole action: the points of
// every frame and the quads submitted, against recorded golden files
// (TAVIN_UPDATE_GOLDEN=1 records them again), with the motions' landmarks checked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "battle/stage/EffectFixture.h"

namespace {

class EffectTrail : public StageEffectTest {
protected:
    // The trail points and quads of every frame of the action as text.
    std::string Record() {
        std::ostringstream out;
        RunAction([&](int32_t step, int32_t frame, const std::vector<EffectQuadDrawn>& quads) {
            const EffectPreset& p = MagicEffectPreset(battle().party[0].magicId[0]);
            EffectParticleSystem& s = battle().mainEffect;
            out << "frame " << step << "." << frame << " colour " << std::hex << g_trailColour[0]
                << std::dec << "\n";
            for (int k = 0; k < p.particleCount; ++k)
                for (int i = 1; i <= p.trailLength; ++i)
                    out << "p" << k << "." << i << " " << s.PointX(k, i) << " " << s.PointY(k, i)
                        << " " << s.PointZ(k, i) << "\n";
            for (const EffectQuadDrawn& q : quads) {
                out << "q";
                for (int c = 0; c < 4; ++c)
                    out << " " << std::lround(q.x[c]) << "," << std::lround(q.y[c]);
                out << " uv " << std::lround(q.u) << "," << std::lround(q.v) << " blend " << q.blend
                    << "\n";
            }
        });
        return out.str();
    }

    const PartyBattler& caster() { return battle().party[0]; }
    const EnemyBattler& foe(int k) { return battle().enemies[k]; }
};

// Magic 1 orbits the target: on the restart frame every point lies far off the screen; then
// the origin turns by 65, 23, 9, 4 and then 2 steps a frame about the target's anchor.
TEST_F(EffectTrail, AnOrbitCirclesItsTarget) {
    Cast(1, TargetSide::OwnSide, 2);
    const PartyBattler& target = battle().party[2];
    const auto restart = Frame(0, 1);
    ASSERT_EQ(restart.size(), 4u * 5);
    for (const EffectQuadDrawn& q : restart) {
        EXPECT_NEAR(q.CentreX(), MemberAnchorX(target) - 2048 + 48, 1.0);
        EXPECT_NEAR(q.CentreY(), MemberAnchorY(target) - 1536 + 48, 1.0);
        EXPECT_EQ(q.colour, 0x7EFFFFFFu);
        EXPECT_EQ(std::lround(q.u), 0);
        EXPECT_EQ(std::lround(q.v), 32) << "cell (0, 1)";
    }
    const AssetTables& t = scene().assetTables;
    int32_t x = 36, y = 0;
    for (int32_t spin : {65, 23, 9, 4, 2, 2}) {
        const int32_t nx = static_cast<int32_t>(x * t.cosTable[spin] - y * t.sinTable[spin]);
        y = static_cast<int32_t>(y * t.cosTable[spin] + x * t.sinTable[spin]);
        x = nx;
        Frame(0, battle().stepFrame + 1);
        EXPECT_EQ(battle().mainEffect.originX, x) << spin;
        EXPECT_EQ(battle().mainEffect.originY, y) << spin;
    }
    ExpectGolden("orbit_magic1.txt", Record());
}

// Magic 18 drifts over its target: each new point starts at (radius, drift y), turned about
// the vertical axis by the particle's angle, and the whole trail rises one pixel a frame.
TEST_F(EffectTrail, ADriftRisesOverItsTarget) {
    Cast(18, TargetSide::OwnSide, 3);
    const AssetTables& t = scene().assetTables;
    Frame(0, 1);
    for (int frame = 2; frame < kStepFrames; ++frame) {
        const auto quads = Frame(0, frame);
        ASSERT_EQ(quads.size(), 4u * 10);
        const int k = frame - 1;  // frames since the restart
        for (int p = 0; p < 4; ++p) {
            const int32_t b = (64 * p + 13 * k) % 256;
            EXPECT_EQ(battle().mainEffect.PointX(p, 10), static_cast<int32_t>(18 * t.cosTable[b]));
            EXPECT_EQ(battle().mainEffect.PointY(p, 10), 6 - k);
        }
    }
    ExpectGolden("drift_magic18.txt", Record());
}

// Magic 89 flies from its caster towards the aimed foe from step 5 on, 32 pixels a frame;
// before that it waits off the screen.
TEST_F(EffectTrail, AProjectileFliesFromItsCasterFromStepFive) {
    battle().enemies[1].screenY = caster().screenY;  // straight to the left: direction 128
    Cast(89, TargetSide::Opponents, 1);
    for (int32_t step = 0; step < 5; ++step)
        for (int32_t frame = step == 0 ? 1 : 0; frame < kStepFrames; ++frame)
            for (const EffectQuadDrawn& q : Frame(step, frame)) ASSERT_LT(q.CentreX(), -1000);
    for (int32_t frame = 0; frame < kStepFrames; ++frame) {
        const auto quads = Frame(5, frame);
        ASSERT_EQ(quads.size(), 2u * 10);
        const EffectQuadDrawn& newest = quads[9];
        EXPECT_NEAR(newest.CentreX(), MemberAnchorX(caster()) - 32 * (frame + 1) + 48, 1.0);
        EXPECT_NEAR(newest.CentreY(), MemberAnchorY(caster()) + 48, 1.0);
    }
    ExpectGolden("projectile_magic89.txt", Record());
}

}  // namespace
