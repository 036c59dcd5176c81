/*
 * Checks the frame timing of menu keys, window opening and the cursor pulse, then the sprites that
 * the menu drawing calls put in the batch. The timing tests need no game: one call of a step
 * function stands for one frame, and the state it advances lives in local variables passed by
 * reference. The drawing tests take the renderer from a GameFixture and read its batch by index,
 * so they clear it first and rely on the order of the sprites, nine to a styled window or a cursor
 * bar.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextureSlot.h"
#include "field/GameFixture.h"
#include "field/windows/Menu.h"
#include "state/MapSceneEntity.h"

namespace {

// The frames on which a cursor moves while a direction is held from frame 0.
std::vector<int> MoveFrames(int frames, int releaseAt, bool confirmHeld) {
    int32_t counter = kKeyRepeatIdle;
    bool repeating = false;
    std::vector<int> moves;
    for (int f = 0; f < frames; ++f) {
        const bool held = f < releaseAt;
        // Any non-zero step counts as a move, so the list tells when the cursor moved but not
        // which way.
        if (StepKeyRepeat(counter, repeating, false, held, confirmHeld) != 0) moves.push_back(f);
    }
    return moves;
}

}  // namespace

TEST(KeyRepeat, HeldKeyMovesAtOnceAfter48FramesThenEveryThird) {
    EXPECT_EQ(MoveFrames(60, 60, false), (std::vector<int>{0, 48, 51, 54, 57}));
    // Held on frames 0 to 46 only, so the repeat due on frame 48 never starts.
    EXPECT_EQ(MoveFrames(60, 47, false), (std::vector<int>{0}));
    // A held confirm key blocks even the first move.
    EXPECT_TRUE(MoveFrames(60, 60, true).empty());
}

TEST(KeyRepeat, ReleaseStopsTheRepeatAndTheLowerDirectionMovesBack) {
    int32_t counter = kKeyRepeatIdle;
    bool repeating = false;
    // Fifty calls cover frames 0 to 49, just past the first repeat on frame 48.
    for (int f = 0; f < 50; ++f) StepKeyRepeat(counter, repeating, false, true, false);
    EXPECT_TRUE(repeating);
    StepKeyRepeat(counter, repeating, false, false, false);
    EXPECT_FALSE(repeating);
    EXPECT_EQ(counter, kKeyRepeatIdle);
    EXPECT_EQ(StepKeyRepeat(counter, repeating, true, false, false), -1);
    // A cursor whose group is already repeating repeats at once.
    int32_t other = kKeyRepeatIdle;
    bool groupRepeating = true;
    std::vector<int> moves;
    for (int f = 0; f < 8; ++f) {
        if (StepKeyRepeat(other, groupRepeating, false, true, false) != 0) moves.push_back(f);
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 3, 6}));
}

TEST(WindowPhaseStep, OpensInEightFramesAndClosesInEight) {
    int32_t phase = 0;
    int32_t open = 0;
    for (int f = 1; f <= 8; ++f) {
        StepWindowOpening(phase, open);
        EXPECT_EQ(phase, static_cast<int32_t>(WindowPhase::Opening));
        EXPECT_EQ(open, f);
    }
    // The ninth call changes only the phase; the counter is already at its limit of 8.
    StepWindowOpening(phase, open);
    EXPECT_EQ(phase, static_cast<int32_t>(WindowPhase::Opened));
    EXPECT_EQ(open, 8);
    for (int f = 1; f <= 8; ++f) {
        EXPECT_FALSE(StepWindowClosing(phase, open));
        EXPECT_EQ(open, 8 - f);
    }
    // The counter reached 0 on the eighth call, but only the ninth reports the end. A Finished
    // window still counts as present.
    EXPECT_TRUE(StepWindowClosing(phase, open));
    EXPECT_EQ(phase, static_cast<int32_t>(WindowPhase::Finished));
    EXPECT_TRUE(WindowPresent(phase));
    EXPECT_FALSE(WindowPresent(0));
    EXPECT_FALSE(WindowPresent(-1));
}

TEST(CursorPulse, TriangleOfPeriod64) {
    int32_t pulse = 0;
    bool falling = false;
    std::vector<int32_t> seen;
    for (int f = 0; f < 66; ++f) {
        AdvanceCursorPulse(pulse, falling);
        seen.push_back(pulse);
    }
    EXPECT_EQ(seen[0], 4);
    // Steps of 4: 32 calls climb to 128, the next 32 fall back to 0.
    EXPECT_EQ(seen[31], 128);
    EXPECT_EQ(seen[32], 124);
    EXPECT_EQ(seen[63], 0);
    EXPECT_EQ(seen[64], 4);
}

TEST(MenuPrimitives, OpenCountersSizeTheWindows) {
    GameFixture fixture;
    CDx_Gr& renderer = *fixture.game().graphics;
    Menu menu;
    for (int e = -1; e <= 8; ++e) {
        renderer.ClearSprites();
        menu.OpenStyledWindowFromCorner(100, 50, 176, 96, &e);
        if (e <= 0) {
            EXPECT_EQ(renderer.batchCount, 0u);
            continue;
        }
        ASSERT_EQ(renderer.batchCount, 9u);
        // The fill sits 4 pixels inside the frame; the top-right corner marks the width.
        EXPECT_EQ(BatchRect(renderer, 0), (ScreenRect{104, 54, 176 * e / 8 - 8, 96 * e / 8 - 8}));
        // The corner's x is 4 short of the right edge, which moves 176 / 8 = 22 pixels a step.
        EXPECT_EQ(BatchRect(renderer, 2).x + 4 - 100, 22 * e);
        EXPECT_EQ(renderer.batchSlot[0], TextureSlot::WindowSkin);
        EXPECT_EQ(renderer.batchColour[0], 0x7FFFFFFFu);
        EXPECT_EQ(renderer.batchColour[1], 0xBFFFFFFFu);
    }
    // The narrow window ignores the height it is given.
    for (int e = 1; e <= 8; ++e) {
        renderer.ClearSprites();
        menu.OpenNarrowWindow(500, 300, 999, 999, &e);
        const ScreenRect fill = BatchRect(renderer, 0);
        EXPECT_EQ(fill.x, 32);
        EXPECT_EQ(fill.h + 8, 11 * e);
        // The window grows from its middle: at e = 2 it is 22 high and starts at 300 + 33, centred
        // on 344 like the full 88.
        EXPECT_EQ(fill.y - 4, 300 + (8 - e) * 88 / 16);
    }
}

TEST(MenuPrimitives, CursorBarTakesThePulseOfThePreviousDraw) {
    GameFixture fixture;
    CDx_Gr& renderer = *fixture.game().graphics;
    PlayState& play = fixture.game().mapScene->playState;
    Menu menu;
    renderer.ClearSprites();
    play.cursorPulse = 0;
    menu.DrawCursorBar(0, 0, 64, 32);  // the word from the previous draw (or the start)
    play.cursorPulse = 100;
    menu.DrawCursorBar(0, 0, 64, 32);
    menu.DrawCursorBar(0, 0, 64, 32);
    // Entries 9 to 17 are the second bar, drawn with the pulse at 100 but still coloured by the 0
    // of the first draw; the 100 shows only in the third bar, from entry 18.
    EXPECT_EQ(renderer.batchColour[9 + 1], 0x40FFFFFFu);   // pulse 0 + 64
    EXPECT_EQ(renderer.batchColour[18 + 8], 0xA4FFFFFFu);  // pulse 100 + 64
    EXPECT_EQ(renderer.batchSlot[9], TextureSlot::WindowSkin);
}
