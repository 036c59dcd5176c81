// The field menu driven through the real program on the sample data: a new game, the menu
// key, and the commands the menu carries out itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleSceneEntity.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/FieldFrameSteps.h"
#include "field/menu/FieldMenuFixture.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

using namespace fieldmenutest;

// Plays the menu as a user would, with key taps and counted frames from FieldMenuFixture, and
// reads the outcome from the scene's records, the save folder and the recorded message boxes. Each
// test starts a new game, opens the menu, walks the cursor to a command and follows its windows
// through their phases. Frame counts matter throughout: a key sent before a window is Active would
// not test what the next check assumes, so taps are followed by enough frames for the window to
// open or close.
constexpr int kLeaderSlot = 184;

// The values are rows of the command window, and Choose taps Down that many times from row 0. The
// tests reach Save and Quit with Up instead, which wraps from row 0 to row 8 and then steps to 7.
enum Command { kStatus = 3, kOrder = 4, kRowToggle = 5, kQuit = 7, kSave = 8 };

class FieldMenu : public FieldMenuFixture {};

TEST_F(FieldMenu, OpensThroughItsPhasesAndCancelClosesOneWindowAtATime) {
    StartNewGame();
    driver.Press(kVkA, 1);
    driver.RunFrames(1);
    EXPECT_EQ(menu().menuPhase, Phase(WindowPhase::Opening));
    // The open amount grows by one a frame: 1 here and 8 after seven more. Opened and then Active
    // each take one further frame, so keys count only from the tenth frame or so.
    EXPECT_EQ(menu().menuOpen, 1);
    EXPECT_EQ(menu().messagePhase, -1) << "the message window is blocked";
    EXPECT_EQ(menu().shopPhase, -1);
    driver.RunFrames(7);
    EXPECT_EQ(menu().menuOpen, 8);
    EXPECT_EQ(menu().menuPhase, Phase(WindowPhase::Opening));
    driver.RunFrames(1);
    EXPECT_EQ(menu().menuPhase, Phase(WindowPhase::Opened));
    driver.RunFrames(1);
    EXPECT_EQ(menu().menuPhase, kActive);

    // Order: the member window and then the list window over it.
    Choose(kOrder);
    EXPECT_EQ(menu().subPhase, kActive);
    Tap(kVkZ);
    driver.RunFrames(8);
    EXPECT_EQ(menu().listPhase, kActive);
    Tap(kVkX);
    // The three frames of the tap and these ten are enough for one window to close. The windows
    // under it must still be Active, which shows that one Cancel did not reach two of them.
    driver.RunFrames(10);
    EXPECT_EQ(menu().listPhase, 0);
    EXPECT_EQ(menu().subPhase, kActive);
    EXPECT_EQ(menu().menuPhase, kActive);
    Tap(kVkX);
    driver.RunFrames(10);
    EXPECT_EQ(menu().subPhase, 0);
    EXPECT_EQ(menu().menuPhase, kActive);
    Tap(kVkX);
    driver.RunFrames(10);
    EXPECT_EQ(menu().menuPhase, 0);
    // The message window, held at -1 while the menu was open, is released again once the menu has
    // closed.
    EXPECT_EQ(menu().messagePhase, 0);
    EXPECT_EQ(menu().commandCursor, 0) << "the menu reopens on Items";
    // The text after << is evaluated only when the check fails, so front() is called only when
    // there is a box to show.
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(FieldMenu, OrderSwapsPlacesAndReloadsTheLeader) {
    StartNewGame();
    ASSERT_EQ(play().partyMembers[0], 40);
    ASSERT_EQ(play().partyMembers[1], 41);
    // Read before the swap: a different serial afterwards shows that the leader's texture slot was
    // loaded again, even though the slot number is the same.
    const uint32_t serial = driver.game().graphics->SlotSerial(kLeaderSlot);
    OpenMenu();
    Choose(kOrder);
    Tap(kVkZ);  // the first place: slot 0
    driver.RunFrames(8);
    // The same place twice changes nothing and leaves the windows open.
    Tap(kVkZ);
    EXPECT_EQ(play().partyMembers[0], 40);
    EXPECT_EQ(menu().listPhase, kActive);
    Tap(kVkDown);
    EXPECT_EQ(menu().rowCursor, 1);
    Tap(kVkZ);
    EXPECT_EQ(play().partyMembers[0], 41);
    EXPECT_EQ(play().partyMembers[1], 40);
    // Member 41 now leads, so the picture in the slot has to be replaced along with the order.
    EXPECT_NE(driver.game().graphics->SlotSerial(kLeaderSlot), serial);
    driver.RunFrames(12);
    EXPECT_EQ(menu().listPhase, 0) << "both windows close after the swap";
    EXPECT_EQ(menu().subPhase, 0);
    EXPECT_EQ(menu().menuPhase, kActive);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(FieldMenu, RowToggleMovesPresentMembersBetweenRows) {
    StartNewGame();
    OpenMenu();
    Choose(kRowToggle);
    ASSERT_EQ(menu().subPhase, kActive);
    EXPECT_EQ(menu().memberCursor, 0);
    Tap(kVkZ);
    EXPECT_EQ(character(40).backRow, 1);
    Tap(kVkZ);
    EXPECT_EQ(character(40).backRow, 0) << "a second press moves it back";
    // Slots 3 and 4 are absent: the cursor wraps from slot 2 to slot 0.
    Tap(kVkDown);
    Tap(kVkDown);
    EXPECT_EQ(menu().memberCursor, 2);
    Tap(kVkZ);
    EXPECT_EQ(character(42).backRow, 1);
    Tap(kVkDown);
    EXPECT_EQ(menu().memberCursor, 0);
    Tap(kVkUp);
    // Up from slot 0 passes over the absent slots 4 and 3 and lands on 2.
    EXPECT_EQ(menu().memberCursor, 2);
    EXPECT_EQ(menu().subPhase, kActive) << "the member window stays open";
}

TEST_F(FieldMenu, SaveThenQuitToTitleThenContinueRestoresTheGame) {
    StartNewGame();
    play().gold = 4321;
    character(41).exp = 5000;  // the upkeep raises the level while the menu is open
    OpenMenu();
    Tap(kVkUp);  // the cursor wraps to Save
    ASSERT_EQ(menu().commandCursor, kSave);
    Tap(kVkZ);
    driver.RunFrames(8);
    ASSERT_EQ(menu().listPhase, kActive);
    Tap(kVkDown);
    // Down moves two slots on and Right one, giving slot 3. File names count from one, so that
    // slot is written to save0004.dat.
    Tap(kVkRight);  // slot 3
    const std::string file = driver.folder() + "save0004.dat";
    // The file must be missing beforehand, or finding it after the tap would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(file));
    Tap(kVkZ);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(std::filesystem::file_size(file), 65536u);
    EXPECT_EQ(menu().listPhase, kActive) << "the screen stays open";
    driver.RunFrames(1);
    CaptureNextFrame(driver, "field_menu_save");
    // Noted to compare with the loaded game; being above 1, it also shows that the experience set
    // earlier was turned into levels before this point.
    const int level = character(41).level;
    EXPECT_GT(level, 1);
    Tap(kVkX);
    driver.RunFrames(10);
    ASSERT_EQ(menu().listPhase, 0);

    // Quit: row 0 stays, row 1 fades out and resets to the title.
    Tap(kVkUp);
    ASSERT_EQ(menu().commandCursor, kQuit);
    Tap(kVkZ);
    driver.RunFrames(8);
    ASSERT_EQ(menu().subPhase, kActive);
    // Confirm on row 0 closes the question without quitting, so neither a fade nor a scene change
    // may follow.
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(play().fadeOutRequest, 0);
    EXPECT_EQ(play().currentScene, SceneId::Field);
    Tap(kVkZ);
    driver.RunFrames(8);
    Tap(kVkDown);
    CaptureNextFrame(driver, "field_menu_quit");
    // Changed after saving, so the 4321 expected at the end can come only from the file. The 77
    // below is likewise a mark that the reset has to wipe.
    play().gold = 1;
    driver.game().battleScene->outcomeFrame = 77;
    Tap(kVkZ);
    EXPECT_EQ(play().fadeOutRequest, 1);
    // The menu closed during the fade-out does not hold the reset back.
    driver.RunFrames(10);
    Tap(kVkX);
    EXPECT_EQ(menu().menuPhase, Phase(WindowPhase::Closing));
    // Shows that the Cancel landed while the fade was still running, which is the case being
    // tested.
    EXPECT_LT(play().fadeLevel, 255);
    ASSERT_TRUE(RunUntil([&] { return play().currentScene == SceneId::Title; }, 60));
    EXPECT_EQ(driver.game().battleScene->outcomeFrame, 0) << "the battle record is reset";
    EXPECT_EQ(play().mapId, 0);
    EXPECT_EQ(play().fadeInRequest, 1);
    EXPECT_EQ(menu().menuPhase, 0);
    EXPECT_EQ(play().gold, 0);

    // Continue from slot 3.
    ASSERT_TRUE(RunUntil([&] { return menu().subPhase == kActive; }, 200));
    Tap(kVkDown);
    Tap(kVkZ);
    driver.RunFrames(10);
    Tap(kVkDown);
    // The same Down and Right as when saving, to load slot 3.
    Tap(kVkRight);
    driver.Press(kVkZ, 2);
    ASSERT_TRUE(RunUntil([&] { return play().currentScene == SceneId::Field; }, 200));
    EXPECT_EQ(play().mapId, 901);
    EXPECT_EQ(play().gold, 4321);
    EXPECT_EQ(character(41).level, level);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(FieldMenu, AFailedSaveShowsItsMessageAndKeepsTheOldFile) {
    StartNewGame();
    const std::string file = driver.folder() + "save0001.dat";
    std::filesystem::create_directory(file + ".tmp");  // the replacing write cannot start
    {
        // A three-byte file stands in for an earlier save, so a size of 3 afterwards means it was
        // neither replaced nor cut short.
        std::FILE* f = std::fopen(file.c_str(), "wb");
        std::fputs("old", f);
        std::fclose(f);
    }
    OpenMenu();
    Tap(kVkUp);
    Tap(kVkZ);
    driver.RunFrames(8);
    ASSERT_EQ(menu().listPhase, kActive);
    // The save screen opens on slot 0, the one that belongs to save0001.dat.
    Tap(kVkZ);
    ASSERT_FALSE(driver.boxes().empty());
    // A box is recorded as its title and its text with a bar between them.
    EXPECT_EQ(driver.boxes().back(), "Error|書き込みに失敗しました。");
    EXPECT_EQ(std::filesystem::file_size(file), 3u);
    // Counted before more frames run, so a report repeated on each frame would show up as a higher
    // number.
    const size_t boxes = driver.boxes().size();
    driver.RunFrames(5);
    EXPECT_EQ(driver.boxes().size(), boxes) << "one press, one report";
    EXPECT_EQ(menu().listPhase, kActive);
}

TEST_F(FieldMenu, ScreensOfTheMenuAndTheStatus) {
    StartNewGame();
    character(40).status[0] = 1;  // poison shows its icon
    OpenMenu();
    // The captures are pictures of the screen; what this test itself checks is that the status
    // window becomes Active and no message box appears.
    CaptureNextFrame(driver, "field_menu");
    Choose(kStatus);
    ASSERT_EQ(menu().listPhase, kActive);
    driver.RunFrames(2);
    CaptureNextFrame(driver, "field_menu_status");
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
