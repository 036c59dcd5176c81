/*
 * Checks the countdown to a random battle by calling CountEncounterStep directly, one call for
 * each rest of the player. The number of rests is drawn from a generator seeded by the clock, so
 * the tests fix the second on the fake clock first and can then predict or repeat the draw. The
 * state between calls lives in PlayState: whether a count is drawn, how many rests are left and
 * which map the player came from.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/System.h"
#include "field/FieldFixture.h"
#include "field/FieldFrameSteps.h"

namespace {

using EncounterCountdown = FieldTest;

// The countdown's own draw, for a clock second (the seed rule of every random call).
int DrawnSteps() { return 40 + GameRandom().Range(0, 9); }

TEST_F(EncounterCountdown, RunsOutAfterItsDrawnRestsOnTheSameMap) {
    for (uint32_t second : {1000u, 1001u, 77777u}) {
        clock.seconds_ = second;
        ZeroRecord(play());
        // The two ids must be equal, or running out would request a battle without making it
        // pending and the loop would end at its limit.
        play().mapId = play().previousMapId = 910;
        const int expected = DrawnSteps();
        ASSERT_GE(expected, 40);
        ASSERT_LE(expected, 49);
        int rests = 0;
        while (play().encounterBattlePending == 0 && rests < 100) {
            // The first call both draws and counts: a draw of 43 leaves 42 after it, and the 43rd
            // call reaches 0.
            field::CountEncounterStep(play(), false);
            ++rests;
        }
        EXPECT_EQ(rests, expected) << second;
        EXPECT_EQ(play().battleRequested, 1);
        EXPECT_EQ(play().encounterCountDrawn, 0);  // the next rest draws again
    }
}

TEST_F(EncounterCountdown, MapEntryAndMapChangeFrames) {
    struct Case {
        const char* name;
        int stepsLeft;
        bool entryFrame;
        int previousMap;
        int stepsAfter;
        int requested;
        int pending;
    };
    const Case cases[] = {
        {"last rest", 1, false, 910, 0, 1, 1},
        {"entry frame never counts", 1, true, 910, 1, 0, 0},
        {"entry frame with nothing left", 0, true, 910, 0, 1, 0},
        {"ran out across a map change", 1, false, 906, 0, 1, 0},
        {"counting on", 30, false, 910, 29, 0, 0},
    };
    for (const Case& c : cases) {
        ZeroRecord(play());
        play().mapId = 910;
        play().previousMapId = c.previousMap;
        // Marks the count as drawn, so the call uses the case's number instead of drawing over it.
        play().encounterCountDrawn = 1;
        play().encounterStepsLeft = c.stepsLeft;
        field::CountEncounterStep(play(), c.entryFrame);
        EXPECT_EQ(play().encounterStepsLeft, c.stepsAfter) << c.name;
        EXPECT_EQ(play().battleRequested, c.requested) << c.name;
        EXPECT_EQ(play().encounterBattlePending, c.pending) << c.name;
        EXPECT_EQ(play().encounterLatch, 1) << c.name;
    }
}

TEST_F(EncounterCountdown, TwoDrawsInOneSecondAreEqual) {
    clock.seconds_ = 4242;
    // An entry frame draws without counting, so the value left is the drawn number itself.
    field::CountEncounterStep(play(), true);
    const int first = play().encounterStepsLeft;
    // Forces a second draw while the clock stands still.
    play().encounterCountDrawn = 0;
    field::CountEncounterStep(play(), true);
    EXPECT_EQ(play().encounterStepsLeft, first);
}

}  // namespace
