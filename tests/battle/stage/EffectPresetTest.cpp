// The preset an action shows: the failure, an item without magic, the magic's own row or the
// Default, with the rows that change with the step, the scaling and an enemy's mirroring.
#include <gtest/gtest.h>

#include "battle/stage/EffectFixture.h"
#include "battle/stage/EffectPreset.h"

namespace {

// Each row pairs the inputs of one choice with the fourteen values it must give, and the row's
// name is printed on a failure. The rows also fix which input wins: magic 1 with item 5 marked as
// run out still gets the magic's row (trail 5, radius 36), while the same item and flag without a
// magic give no particles at all.
TEST(EffectPresetChoice, ByMagicItemFailureAndDefault) {
    // The rows fill this struct by position and all the expected values are int32_t, so a field
    // added or moved here shifts the numbers of every row without a compile error.
    struct Case {
        const char* what;
        EffectPresetInputs in;
        int32_t count, trail, column, row, scaleX, scaleY, blend;
        // Flip has three values in the table: 0 as drawn, 1 for an enemy caster's bolt or wave, 2
        // for the upside-down row. Magic 89 shows the mirroring alone: member and enemy rows
        // differ only in flip, 0 against 1.
        int32_t orbit, drift, sweep, wave, keepTilt, flip, radius;
    };
    // magic, item, item ran out, not enough MP/EN, step, enemy caster, counter
    // clang-format off
    const Case cases[] = {
        {"nothing chosen", {0, 0, 0, 0, 3, false, 0}, 4, 96, 0, 0, 4, 4, 0, 0, 1, 0, 0, 0, 0, 144},
        {"an id without a row", {103, 0, 0, 0, 3, false, 0}, 4, 96, 0, 0, 4, 4, 0, 0, 1, 0, 0, 0, 0, 144},
        {"past the table", {119, 0, 0, 0, 3, false, 0}, 4, 96, 0, 0, 4, 4, 0, 0, 1, 0, 0, 0, 0, 144},
        {"an item", {0, 5, 0, 0, 3, false, 0}, 4, 15, 6, 0, 3, 3, 0, 1, 1, 0, 0, 0, 0, 72},
        {"an item run out", {0, 5, 1, 0, 3, false, 0}, 0, 0, 7, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 72},
        {"too little MP", {43, 0, 0, 1, 3, false, 0}, 0, 0, 7, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 72},
        {"magic with an item id", {1, 5, 1, 0, 3, false, 0}, 4, 5, 0, 1, 3, 3, 0, 1, 1, 0, 0, 0, 0, 36},
        {"lightning", {51, 0, 0, 0, 3, false, 0}, 4, 96, 3, 1, 2, 16, 1, 0, 1, 0, 0, 0, 0, 12},
        {"a single particle", {31, 0, 0, 0, 3, false, 0}, 1, 1, 1, 5, 4, 4, 0, 0, 1, 0, 0, 0, 0, 0},
        {"kept tilt", {64, 0, 0, 0, 3, false, 0}, 4, 96, 3, 2, 2, 2, 0, 0, 1, 0, 0, 1, 0, 72},
        {"upside down", {36, 0, 0, 0, 3, false, 0}, 4, 10, 4, 4, 4, 4, 0, 0, 1, 0, 0, 0, 2, 0},
        {"a member's bolt", {89, 0, 0, 0, 3, false, 0}, 2, 10, 5, 6, 4, 4, 0, 0, 0, 0, 0, 0, 0, 144},
        {"an enemy's bolt", {89, 0, 0, 0, 3, true, 0}, 2, 10, 5, 6, 4, 4, 0, 0, 0, 0, 0, 0, 1, 144},
        {"an enemy's wave", {93, 0, 0, 0, 3, true, 0}, 2, 96, 1, 7, 4, 4, 0, 0, 0, 0, 1, 0, 1, 144},
        {"a sweep", {94, 0, 0, 0, 3, false, 0}, 2, 96, 2, 1, 1, 32, 0, 0, 0, 1, 0, 0, 0, 144},
        {"75 before step 5", {75, 0, 0, 0, 4, false, 0}, 4, 10, 7, 5, 4, 4, 0, 1, 1, 0, 0, 0, 0, 144},
        {"75 from step 5", {75, 0, 0, 0, 5, false, 0}, 4, 96, 1, 3, 8, 4, 0, 0, 1, 0, 0, 0, 0, 144},
        {"shrinking, n 0", {95, 0, 0, 0, 6, false, 0}, 2, 96, 2, 7, 12, 12, 0, 0, 0, 1, 0, 0, 0, 144},
        {"shrunk, n 12", {95, 0, 0, 0, 11, false, 12}, 2, 96, 2, 7, 0, 0, 0, 0, 0, 1, 0, 0, 0, 144},
        {"grown, n 12", {104, 0, 0, 0, 11, false, 12}, 2, 96, 6, 6, 18, 18, 0, 0, 0, 1, 0, 0, 0, 144},
        {"growing drift, n 3", {116, 0, 0, 0, 7, false, 3}, 4, 2, 1, 4, 9, 9, 0, 0, 1, 0, 0, 0, 0, 144},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The step, the caster's side and the counter go in through the row's inputs, so these
        // cases need no battle fixture.
        const EffectPreset p = ChooseEffectPreset(c.in);
        // A failure still returns a preset: its particle count, trail and scales are 0, while
        // drift stays 1 and radius 72.
        EXPECT_EQ(p.particleCount, c.count) << c.what;
        EXPECT_EQ(p.trailLength, c.trail) << c.what;
        EXPECT_EQ(p.cellColumn, c.column) << c.what;
        EXPECT_EQ(p.cellRow, c.row) << c.what;
        // For a scaling magic these two depend on the counter, the last input. Magic 95 gives 12
        // at counter 0 and 0 at counter 12, while magic 104 has reached 18 at 12.
        EXPECT_EQ(p.scaleX, c.scaleX) << c.what;
        EXPECT_EQ(p.scaleY, c.scaleY) << c.what;
        EXPECT_EQ(p.blendMode, c.blend) << c.what;
        EXPECT_EQ(p.orbit, c.orbit) << c.what;
        EXPECT_EQ(p.drift, c.drift) << c.what;
        EXPECT_EQ(p.sweep, c.sweep) << c.what;
        EXPECT_EQ(p.wave, c.wave) << c.what;
        EXPECT_EQ(p.keepTilt, c.keepTilt) << c.what;
        EXPECT_EQ(p.flip, c.flip) << c.what;
        EXPECT_EQ(p.radius, c.radius) << c.what;
    }
}

// Rows are read by magic id alone here, with no step, caster or failure to change them.
TEST(EffectPresetChoice, RulesAndDriftValuesReadAsWritten) {
    // 48: b + 16, c + 16, d + 4, e + 16, f = 20
    const EffectPreset& p = MagicEffectPreset(48);
    // The first angle has no rule, so the letters b to f above are indexes 1 to 5. Its value is
    // compared too and has to be 0 even though the rule is None.
    const AngleRule want[kEffectAngles] = {{AngleRule::None, 0}, {AngleRule::Add, 16},
                                           {AngleRule::Add, 16}, {AngleRule::Add, 4},
                                           {AngleRule::Add, 16}, {AngleRule::Set, 20}};
    for (int a = 0; a < kEffectAngles; ++a) {
        EXPECT_EQ(p.rules[a].op, want[a].op) << a;
        EXPECT_EQ(p.rules[a].value, want[a].value) << a;
    }
    // 84: drift y 48, steps -16, 8
    const EffectPreset& d = MagicEffectPreset(84);
    EXPECT_EQ(d.driftY, 48);
    EXPECT_EQ(d.driftStepX, -16);
    EXPECT_EQ(d.driftStepY, 8);
    EXPECT_EQ(d.radius, 384);
    // The ids that share a row share every value.
    EXPECT_EQ(MagicEffectPreset(82).cellColumn, MagicEffectPreset(98).cellColumn);
    // Magic 26 is held to the Default's own trail, not to a number, so the two must change
    // together.
    EXPECT_EQ(MagicEffectPreset(26).trailLength, DefaultEffectPreset().trailLength);
}

class EffectScaling : public StageEffectTest {};

// The scaling counter runs only under a scaling preset: 0 at the action's start, twelve
// steps over steps 6..11.
TEST_F(EffectScaling, TheCounterCountsTwelveTimesOverStepsSixToEleven) {
    // A leftover 7 makes the 0 expected at the end of step 5 proof of a reset, not of a counter
    // that was never touched.
    g_effectStepCounter = 7;
    Cast(95, TargetSide::Opponents, 0, true);
    // The start value -1 fails the check below if the callback never sees step 6, frame 1.
    int32_t atStepSix = -1;
    RunAction([&](int32_t step, int32_t frame, const std::vector<EffectQuadDrawn>&) {
        if (step == 5 && frame == kStepFrames - 1) {
            EXPECT_EQ(g_effectStepCounter, 0);
        }
        if (step == 6 && frame == 1) atStepSix = g_effectStepCounter;
    });
    // Counting has already begun by frame 1 of step 6, so the first count is not put off to the
    // end of the step.
    EXPECT_EQ(atStepSix, 1);
    // Twelve is the counter at which the table above has magic 95 shrunk to scale 0.
    EXPECT_EQ(g_effectStepCounter, 12);
    // Another preset leaves it where it is.
    Cast(43, TargetSide::Opponents, 0);
    RunAction([](int32_t, int32_t, const std::vector<EffectQuadDrawn>&) {});
    // A reset by the second action would leave 0 here, and further counting would leave something
    // other than 12.
    EXPECT_EQ(g_effectStepCounter, 12);
}

}  // namespace
