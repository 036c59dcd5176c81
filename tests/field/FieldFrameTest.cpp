/*
 * Runs whole field frames and checks how input, steps, encounters, fades, scene changes and
 * walkers work together. Tests prepare PlayState, the objects or the clock, call FieldFrame a
 * counted number of times and compare the state afterwards. The frame counts carry the meaning: a
 * step, a wait and a fade each have a fixed length. Random decisions depend on the fake clock's
 * second, which lets the walker tests choose or repeat them.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/System.h"
#include "field/CBGVuDX.h"
#include "field/FieldFixture.h"
#include "field/FieldFrameSteps.h"

namespace {

constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;
constexpr int kCancel = 0x02;

class FieldFrame : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        MakeMap(40, 30, 20, 15);
        // With equal ids the countdown does not take the test for a map change, so running out
        // leads to a battle.
        play().mapId = play().previousMapId = 901;
    }
    // Frames until the player is at rest again, holding the keys only on the first.
    int StepFrames(int direction, int buttons) {
        // The direction is released after one frame, so just one step is taken. The buttons stay
        // down until the player rests, which keeps a run a run. A step that is blocked returns 1.
        system().input.directionBits = direction;
        system().input.buttonBits = buttons;
        game().FieldFrame();
        system().input.directionBits = 0;
        int frames = 1;
        while (!field::AtRest(player()) && frames < 200) {
            game().FieldFrame();
            ++frames;
        }
        system().input.buttonBits = 0;
        return frames;
    }
};

TEST_F(FieldFrame, TileStepLengths) {
    struct Case {
        int direction, buttons, frames, dx, dy;
    };
    // Walking covers 48 pixels in 16 frames, 3 a frame, and cancel doubles that to 8 frames.
    // Diagonals take 22 and 11. The player goes on from where the last case ended, so only
    // differences are compared.
    const Case cases[] = {
        {kRight, 0, 16, 48, 0},
        {kLeft, kCancel, 8, -48, 0},
        {kDown, 0, 16, 0, 48},
        {kUp | kLeft, 0, 22, -48, -48},
        {kDown | kRight, kCancel, 11, 48, 48},
        {kUp | kDown | kLeft, 0, 22, -48, -48},  // diagonal rows come first
    };
    for (const Case& c : cases) {
        const int x = player().worldX;
        const int y = player().worldY;
        EXPECT_EQ(StepFrames(c.direction, c.buttons), c.frames) << c.direction;
        EXPECT_EQ(player().worldX - x, c.dx) << c.direction;
        EXPECT_EQ(player().worldY - y, c.dy) << c.direction;
    }
}

TEST_F(FieldFrame, StandingStillCountsOneRest) {
    play().encountersEnabled = 1;
    play().encounterCountDrawn = 1;
    play().encounterStepsLeft = 30;
    // Ten idle frames count as one rest, 30 to 29; the two steps below take one more each, which
    // leaves 27.
    for (int i = 0; i < 10; ++i) game().FieldFrame();
    EXPECT_EQ(play().encounterStepsLeft, 29);
    StepFrames(kRight, 0);
    StepFrames(kRight, 0);
    game().FieldFrame();
    EXPECT_EQ(play().encounterStepsLeft, 27);
}

TEST_F(FieldFrame, ABlockedDiagonalLeavesThePlayerAtRest) {
    play().encountersEnabled = 1;
    play().encounterCountDrawn = 1;
    play().encounterStepsLeft = 30;
    // The cell up-left of (20, 15) is closed, but (19, 15) beside it stays open for the step left
    // at the end.
    Cell(kCollisionPlane, 19, 14) = 1;  // up-left of the player
    for (int i = 0; i < 60; ++i) {
        system().input.directionBits = kUp | kLeft;
        game().FieldFrame();
        EXPECT_TRUE(field::AtRest(player())) << i;
    }
    // Sixty refused attempts are still a single rest; a new one needs a completed step.
    EXPECT_EQ(play().encounterStepsLeft, 29);
    EXPECT_EQ(StepFrames(kLeft, 0), 16);  // free to turn at once
}

TEST_F(FieldFrame, DoorAnimationHoldsInputAndCountdown) {
    play().encountersEnabled = 1;
    play().encounterCountDrawn = 1;
    play().encounterStepsLeft = 30;
    play().doorCounter = 5;
    system().input.directionBits = kRight;
    const int x = player().worldX;
    for (int i = 0; i < 20; ++i) game().FieldFrame();
    EXPECT_EQ(player().worldX, x);
    // Not even the rest for standing still is taken while the door counter runs.
    EXPECT_EQ(play().encounterStepsLeft, 30);
}

TEST_F(FieldFrame, RandomEncounterFadesOutIntoBattle) {
    play().encountersEnabled = 1;
    play().encounterCountDrawn = 1;
    // The single step right uses up the last rest, so the battle is due on column 21.
    play().encounterStepsLeft = 1;
    system().runtime.currentMusic = 5;
    StepFrames(kRight, 0);
    int frames = 0;
    while (play().currentScene == SceneId::Field && frames < 100) {
        EXPECT_EQ(player().worldX, 48 * 21) << "no step while the battle fades in";
        // Held on purpose, to show that input does not move the player during the fade.
        system().input.directionBits = kRight;
        game().FieldFrame();
        ++frames;
    }
    EXPECT_EQ(play().currentScene, SceneId::Battle);
    // After 25 frames the level is 250; the 26th reaches the cap and changes the scene.
    EXPECT_EQ(frames, 26);  // 10 per frame up to 255
    EXPECT_EQ(play().formationId, 0);
    EXPECT_EQ(play().randomEncounterBattle, 1);
    EXPECT_EQ(system().runtime.currentMusic, 4);
    // The field's track is kept here while the battle's own replaces it.
    EXPECT_EQ(system().runtime.fieldMusic, 5);
    EXPECT_EQ(play().fadeLevel, 250);  // full, and the fade-in's first step of the frame
    EXPECT_EQ(play().fadeInRequest, 1);
    EXPECT_EQ(play().battleRequested, 0);
    EXPECT_EQ(play().playerControlEnabled, 1);
}

TEST_F(FieldFrame, ScriptedBattleEvenWithoutEncounters) {
    play().encountersEnabled = 0;
    play().scriptedBattleRequest = 1;
    // 30 frames are enough for the 26 of the fade.
    for (int i = 0; i < 30 && play().currentScene == SceneId::Field; ++i) game().FieldFrame();
    EXPECT_EQ(play().currentScene, SceneId::Battle);
    // A scripted battle brings its own formation and music, and it is not marked as random.
    EXPECT_EQ(play().formationId, 80);
    EXPECT_EQ(play().randomEncounterBattle, 0);
    EXPECT_EQ(system().runtime.currentMusic, 3);
    EXPECT_EQ(play().scriptedBattleRequest, 0);
}

TEST_F(FieldFrame, MapEntryFrameAppliesSettingsAndFadesIn) {
    // A different id from SetUp's; the settings applied on entry are what turn encounters on.
    play().mapId = 910;
    play().mapSettingsPending = 1;
    play().fadeLevel = 255;
    play().fadeOutRequest = 1;
    play().playerControlEnabled = 0;
    game().FieldFrame();
    EXPECT_EQ(play().mapSettingsPending, 0);
    EXPECT_EQ(play().encountersEnabled, 1);
    EXPECT_EQ(play().encounterCountDrawn, 1);
    EXPECT_GE(play().encounterStepsLeft, 40);  // drawn, not counted
    // Fading in takes 5 a step, so two steps bring 255 down to 245.
    EXPECT_EQ(play().fadeLevel, 245);          // the fade-in's second step of the frame
    EXPECT_EQ(play().playerControlEnabled, 1);
}

TEST_F(FieldFrame, SceneRequestAtFullFadeGoesToTheCard) {
    play().sceneRequest = SceneRequest::Card;
    // One fade-out step short of full, so the scene changes within this very frame. The 250
    // expected afterwards is a new value: up to 255, then down by the fade-in's first 5.
    play().fadeLevel = 250;
    play().fadeOutRequest = 1;
    game().FieldFrame();
    EXPECT_EQ(play().currentScene, SceneId::Card);
    // Leaving the field gives up the map's cells.
    EXPECT_EQ(play().mapCells, nullptr);
    EXPECT_EQ(play().fadeLevel, 250);
    EXPECT_EQ(play().fadeInRequest, 1);
    EXPECT_EQ(play().sceneRequest, SceneRequest::None);
}

TEST_F(FieldFrame, ObjectsOffScreenOrUnderTheMenuStayPut) {
    FieldObject& near = PlaceAt(1, 22, 15, 0, 1);  // a random walker in view
    FieldObject& far = PlaceAt(2, 39, 29, 0, 1);
    // Moved out of view after PlaceAt, which places the object again; the world position stays on
    // the map.
    far.screenX = 5000;
    scene().menuState.menuPhase = 4;
    for (int i = 0; i < 100; ++i) game().FieldFrame();
    EXPECT_EQ(near.worldX, 22 * 48);
    EXPECT_EQ(near.worldY, 15 * 48);
    scene().menuState.menuPhase = 0;
    // With the menu closed the near walker is free to move, so only the far one is checked from
    // here on.
    for (int i = 0; i < 100; ++i) game().FieldFrame();
    EXPECT_EQ(far.worldX, 39 * 48);
    EXPECT_EQ(far.worldY, 29 * 48);
    EXPECT_EQ(far.dirX, 0);
}

// The first clock second from `from` at which a walker draws direction d and n steps.
uint32_t SecondDrawing(FakeClock& clock, int d, int n, uint32_t from) {
    // Leaves the clock at the second it found, and callers use that. The loop ends only on a
    // match, so d must lie in 0 to 8 and n in 0 to 11.
    for (clock.seconds_ = from;; ++clock.seconds_) {
        // Built anew for each second, because the seed is taken from the clock.
        GameRandom random;
        // The same order as the walker's own draws, direction first and then steps; swapping them
        // would find seconds that mean something else.
        const int direction = random.Range(0, 8);
        if (direction == d && random.Range(0, 11) == n) return clock.seconds_;
    }
}

TEST_F(FieldFrame, AWalkerThatDrawsStayWaitsItsStepsThenDrawsAgain) {
    // The order of these two searches matters: the second leaves the clock on a draw of "stay,
    // five steps", which the first frame uses.
    const uint32_t moveRight = SecondDrawing(clock, 5, 3, 1);
    SecondDrawing(clock, 8, 5, 1);
    FieldObject& o = PlaceAt(1, 10, 10, 0, 1);
    game().FieldFrame();  // the draw: five step times of waiting
    clock.seconds_ = moveRight;
    // At speed 1 a tile takes 48 frames. The draw's frame and these 239 make up the 240 of
    // waiting, so the next frame is the first to see the new second.
    for (int i = 1; i < 5 * 48; ++i) game().FieldFrame();
    EXPECT_EQ(o.worldX, 480);
    EXPECT_EQ(o.worldY, 480);
    game().FieldFrame();  // the next draw: three tiles to the right
    EXPECT_EQ(o.worldX, 481);
    // The first pixel is already walked; 143 more frames complete the 144 of three tiles.
    for (int i = 1; i < 3 * 48; ++i) game().FieldFrame();
    EXPECT_EQ(o.worldX, 480 + 3 * 48);
    EXPECT_EQ(o.facing, 50);
}

TEST_F(FieldFrame, StandingPeopleTurnBackOnlyWithTheMessageWindowDown) {
    struct Case {
        const char* name;
        int messagePhase, menuPhase, facing;
    };
    // Any message phase but 0 keeps the person turned to the talker, even 16, when the text is
    // finished. The menu phase has no say.
    const Case cases[] = {
        {"nothing open", 0, 0, 50},
        {"message window up", 4, 0, 20},
        {"message window finished", 16, 0, 20},
        {"field menu open", 0, 4, 50},
    };
    for (const Case& c : cases) {
        FieldObject& o = PlaceAt(1, 22, 15);
        o.phases[0].initialFacing = 50;
        o.phases[0].restoreFacing = 1;
        o.facing = 20;  // turned toward a talker
        scene().menuState.messagePhase = c.messagePhase;
        scene().menuState.menuPhase = c.menuPhase;
        game().FieldFrame();
        EXPECT_EQ(o.facing, c.facing) << c.name;
    }
}

TEST_F(FieldFrame, WalkersDecidingInOneSecondWalkAlike) {
    clock.seconds_ = 123;
    FieldObject& a = PlaceAt(1, 10, 10, 0, 1);
    FieldObject& b = PlaceAt(2, 30, 20, 0, 1);
    game().FieldFrame();
    EXPECT_EQ(a.dirX, b.dirX);
    EXPECT_EQ(a.dirY, b.dirY);
    EXPECT_EQ(a.facing, b.facing);
    // Subtracting the start columns, 10 * 48 and 30 * 48, compares the distance walked.
    EXPECT_EQ(a.worldX - 480, b.worldX - 1440);
}

TEST_F(FieldFrame, DrawListSortsByWorldY) {
    PlaceAt(1, 5, 20);
    PlaceAt(2, 6, 3);
    game().FieldFrame();
    const FieldObject* o = scene().fieldObjects;
    // Entry k describes place k of the draw list, not object k: depthKey is sorted, and drawOrder
    // names the object at that place.
    for (int k = 1; k < kFieldObjectCount; ++k) EXPECT_LE(o[k - 1].depthKey, o[k].depthKey);
    int slot1 = -1, slot2 = -1, slot0 = -1;
    for (int k = 0; k < kFieldObjectCount; ++k) {
        if (o[k].drawOrder == 0) slot0 = k;
        if (o[k].drawOrder == 1) slot1 = k;
        if (o[k].drawOrder == 2) slot2 = k;
    }
    EXPECT_LT(slot2, slot0);  // y 3 before the player's 15, before y 20
    EXPECT_LT(slot0, slot1);
}

}  // namespace
