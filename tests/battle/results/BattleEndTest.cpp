/*
 * Checks how a battle is left: which scene follows, which music plays, how the fade stands and
 * which battle flags are cleared. Two tests use EndDialogue to stand at the covered last page and
 * let one Step leave the battle; the other two run BattleFrame until the scene is no longer
 * Battle. Tests with a case table rebuild the fixture for each case with SetUp and TearDown, then
 * call SetUp once more, because the framework's own TearDown still follows.
 */
#include <gtest/gtest.h>

#include "battle/results/BattleResultsDialogue.h"
#include "battle/results/ResultsFixture.h"
#include "engine/System.h"

namespace {

constexpr int32_t kFieldTrack = 6;
constexpr int32_t kBattleTrack = 4;

class BattleEnd : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        play().mapId = 905;
        play().previousMapId = 904;
        // The play state holds this array through a raw pointer: a return to the field keeps it, a
        // game over leaves the pointer null.
        play().mapCells = new uint16_t[16]();
        RuntimeState& rt = runtime();
        rt.fieldMusic = kFieldTrack;
        // The current and previous track both start as the battle's, so a field track found in
        // either later was put there by the ending.
        rt.currentMusic = kBattleTrack;
        rt.previousMusic = kBattleTrack;
        rt.musicRestart = 0;
        PlaceMonster(0, 1, 10, 10);
    }
    RuntimeState& runtime() { return *system().GetRuntimeState(); }
    // The dialogue has been paged to its end and the screen is covered.
    void EndDialogue() {
        // All three stand for one moment: dialogue done, fade at its full 255 and a fade-out still
        // requested. The next Step can then leave the battle without the 51 fade frames.
        scene().menuState.targetPhase = kResultsDone;
        play().fadeLevel = 255;
        play().fadeOutRequest = 1;
    }
};

TEST_F(BattleEnd, AVictoryReturnsToTheFieldWithTheFieldsMusic) {
    // Seeded with non-zero values, since only then do the zeros checked below prove a reset.
    play().levelUpFlags[2] = 1;
    play().dropFlags[1] = 1;
    play().learnedCount[40] = 3;
    play().learnedList[40][0] = 11;
    DefeatEnemies();
    Step();
    EndDialogue();
    Step();

    EXPECT_EQ(play().currentScene, SceneId::Field);
    EXPECT_EQ(runtime().currentMusic, kFieldTrack);
    EXPECT_EQ(runtime().previousMusic, kFieldTrack);
    EXPECT_EQ(runtime().musicFadeInRequest, 1);
    EXPECT_EQ(runtime().musicFadeOutRequest, 0);
    EXPECT_EQ(play().scriptedBattleDone, 1);
    EXPECT_EQ(play().battleSetUpDone, 0);
    EXPECT_EQ(play().turnInProgress, 0);
    EXPECT_EQ(play().resultsLastPage, 1);
    EXPECT_EQ(play().levelUpFlags[2], 0);
    EXPECT_EQ(play().dropFlags[1], 0);
    EXPECT_EQ(play().learnedCount[40], 0);
    EXPECT_EQ(play().learnedList[40][0], 0);
    EXPECT_EQ(scene().menuState.targetPhase, 0);
    EXPECT_EQ(battle().outcomeFrame, 0);
    EXPECT_EQ(battle().party[0].colour, -1);
    // The field map is kept; the field fades in.
    EXPECT_EQ(play().mapId, 905);
    EXPECT_NE(play().mapCells, nullptr);
    EXPECT_EQ(play().fadeLevel, 255);
    EXPECT_EQ(play().fadeInRequest, 1);
    EXPECT_EQ(play().fadeOutRequest, 0);
}

TEST_F(BattleEnd, DefeatOrEscapeLeadsToTheTitleExceptInTheScriptedBattle) {
    struct Case {
        int32_t formation;
        bool defeated, escaped;
        SceneId scene;
        int32_t battleEscaped, scriptedLost;
    };
    const Case cases[] = {
        {kFormation, true, false, SceneId::Title, 0, 0},
        {kFormation, false, true, SceneId::Title, 0, 0},
        {80, true, false, SceneId::Field, 1, 1},
        {80, false, true, SceneId::Field, 1, 1},
        {80, false, false, SceneId::Field, 0, 0},  // the scripted battle won
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formation * 10 + c.defeated * 2 + c.escaped);
        SetUp();
        play().formationId = c.formation;
        play().formations[c.formation][0] = 1;
        // Title cases start from 1 and must reach 0; the others start from 0, so a 1 there comes
        // from the loss.
        play().scriptedBattleLost = c.scene == SceneId::Title ? 1 : 0;  // a game over clears it
        battle().defeated = c.defeated ? 1 : 0;
        play().battleEscaped = c.escaped ? 1 : 0;
        EndDialogue();
        Step();
        EXPECT_EQ(play().currentScene, c.scene);
        // In formation 80 a plain defeat sets battleEscaped as well, though it starts at 0; on the
        // way to the title it is cleared even after an escape.
        EXPECT_EQ(play().battleEscaped, c.battleEscaped);
        EXPECT_EQ(play().scriptedBattleLost, c.scriptedLost);
        EXPECT_EQ(play().fadeLevel, 255);
        EXPECT_EQ(play().fadeInRequest, 1);
        if (c.scene == SceneId::Title) {
            EXPECT_EQ(play().mapCells, nullptr);
            EXPECT_EQ(play().mapId, 0);
            EXPECT_EQ(play().previousMapId, 0);
            EXPECT_EQ(runtime().currentMusic, 0);
            EXPECT_EQ(play().battleSetUpDone, 0);
        } else {
            EXPECT_EQ(play().scriptedBattleDone, 1);
            EXPECT_EQ(runtime().currentMusic, kFieldTrack);
            EXPECT_EQ(play().mapId, 905);
        }
        TearDown();
    }
    SetUp();
}

TEST_F(BattleEnd, OnlyAWholePartyThatRanAwayHasEscaped) {
    // Three members who ran beside two absent slots are not the whole party: the battle ends
    // as won. Five who ran have escaped: a game over, or the scripted battle lost.
    struct Case {
        int32_t formation;
        bool allPresent;
        SceneId scene;
        int32_t escaped;
    };
    const Case cases[] = {
        {kFormation, false, SceneId::Field, 0},
        {80, false, SceneId::Field, 0},
        {kFormation, true, SceneId::Title, 0},
        {80, true, SceneId::Field, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formation * 10 + c.allPresent);
        SetUp();
        ASSERT_EQ(battle().party[3].absent, 1);
        ASSERT_EQ(battle().party[4].absent, 1);
        play().formationId = c.formation;
        play().formations[c.formation][0] = 1;
        const int running = c.allPresent ? kPartySlots : 3;
        for (int s = 0; s < running; ++s) {
            battle().party[s].absent = 0;
            play().absentFlags[play().partyMembers[s]] = 0;
            battle().party[s].escaped = 1;
        }
        battle().actionStep = 11;
        // The cap stops a battle that never leaves its scene, and the scene check then fails
        // instead of the test hanging.
        for (int frames = 0; play().currentScene == SceneId::Battle && frames < 1000; ++frames) {
            game().BattleFrame();
        }
        EXPECT_EQ(play().currentScene, c.scene);
        // Expected 0 after a game over although all five ran, because going to the title clears
        // the flag.
        EXPECT_EQ(play().battleEscaped, c.escaped);
        EXPECT_EQ(play().scriptedBattleLost, c.escaped);
        // Member 0 ran in each case and so earns nothing, also where the battle counts as won.
        EXPECT_EQ(Member(0).exp, 0);
        TearDown();
    }
    SetUp();
}

TEST_F(BattleEnd, NobodyPressesAKeyAndTheBattleEndsByItselfAfterTheFade) {
    DefeatEnemies();
    int frames = 0;
    // At 180 frames a page the loop needs 1 + 720 + 51 = 772 frames, well under its cap of 1000.
    while (play().currentScene == SceneId::Battle && frames < 1000) {
        game().BattleFrame();
        ++frames;
    }
    // The deciding frame, 180 frames of the victory page and of each of the three present
    // members' level-up pages, 51 frames of fade-out.
    EXPECT_EQ(frames, 1 + 4 * kResultsPageFrames + 51);
    EXPECT_EQ(Member(2).level, 3);
    EXPECT_EQ(play().currentScene, SceneId::Field);
    EXPECT_EQ(Member(0).exp, 10);
}

}  // namespace
