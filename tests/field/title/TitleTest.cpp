// The title scene run through the real program: staged load, new game, continue.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/FieldFrameSteps.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"
#include "support/CaptureFrame.h"

namespace {

constexpr int kKeyZ = 'Z';
constexpr int kKeyX = 'X';
constexpr int kKeyUp = 0x26;
constexpr int kKeyDown = 0x28;
constexpr int kKeyRight = 0x27;

constexpr int32_t Phase(WindowPhase phase) { return static_cast<int32_t>(phase); }

class Title : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }

    // Starts the program with the sample data; the save files are copied beside it first.
    void Start(const std::vector<std::pair<std::string, std::string>>& saves = {}) {
        for (const auto& [crafted, slotFile] : saves) {
            std::filesystem::copy_file(std::string(TAVIN_GAME_DIR) + "/../testdata/saves/" + crafted,
                                       driver.folder() + slotFile);
        }
        ASSERT_TRUE(driver.Start());
    }
    MapSceneEntity& scene() { return *g_game->mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }

    // Frames until the staged load is done; how many ran.
    int RunUntilLoaded() {
        int frames = 0;
        while (play().textureLoadPending != 0 && frames < 200 && driver.RunFrames(1) == 1) ++frames;
        return frames;
    }
    // Frames until the main window takes keys.
    void RunUntilActive() {
        ASSERT_LT(RunUntilLoaded(), 200);
        for (int f = 0; f < 20 && menu().subPhase != Phase(WindowPhase::Active); ++f) {
            driver.RunFrames(1);
        }
        ASSERT_EQ(menu().subPhase, Phase(WindowPhase::Active));
    }
    // A key held for one frame, then two frames without it.
    void Tap(int key) {
        driver.Press(key, 1);
        driver.RunFrames(3);
    }
    // Runs until the scene leaves the title (or the limit).
    bool RunUntilField(int limit = 200) {
        for (int f = 0; f < limit && driver.RunFrames(1) == 1; ++f) {
            if (play().currentScene == SceneId::Field) return true;
        }
        return false;
    }
    // The list open and Active, the cursor on the slot (row, column).
    void OpenSlotList(int row, int column) {
        Tap(kKeyDown);
        ASSERT_EQ(menu().memberCursor, 1);
        Tap(kKeyZ);
        driver.RunFrames(10);
        ASSERT_EQ(menu().listPhase, Phase(WindowPhase::Active));
        for (int r = 0; r < row; ++r) Tap(kKeyDown);
        for (int c = 0; c < column; ++c) Tap(kKeyRight);
        ASSERT_EQ(menu().rowCursor, row);
        ASSERT_EQ(menu().columnCursor, column);
    }
    // The next frame read back, saved for looking at when screenshots are asked for.
    std::vector<uint8_t> Capture(const std::string& name) { return CaptureNextFrame(driver, name); }

    FrameDriver driver;
};

}  // namespace

TEST_F(Title, KeysWaitForTheStagedLoad) {
    Start();
    ASSERT_EQ(play().textureLoadPending, 1);
    driver.Press(kKeyDown, 30);
    driver.Press(kKeyZ, 30);
    driver.RunFrames(40);
    EXPECT_EQ(play().textureLoadPending, 1);
    EXPECT_EQ(menu().subPhase, 0);
    EXPECT_EQ(menu().memberCursor, 0);
    EXPECT_EQ(play().fadeOutRequest, 0);
    EXPECT_LT(RunUntilLoaded(), 200);
    EXPECT_EQ(menu().subPhase, Phase(WindowPhase::Opening));
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(Title, NewGameEntersMap901AtItsStartingTile) {
    Start();
    RunUntilActive();
    g_game->system->runtime.playFramesLow = 12345;
    Tap(kKeyZ);
    EXPECT_EQ(menu().subPhase, Phase(WindowPhase::Closing));
    ASSERT_TRUE(RunUntilField());
    EXPECT_EQ(play().mapId, 901);
    EXPECT_EQ(play().previousMapId, 901);
    EXPECT_EQ(scene().fieldObjects[0].worldX, 2208);
    EXPECT_EQ(scene().fieldObjects[0].worldY, 2736);
    EXPECT_EQ(g_game->system->runtime.playFramesLow, 0u);
    EXPECT_NE(play().mapCells, nullptr);
    // The field fades in from a covered screen.
    EXPECT_GT(play().fadeLevel, 200);
    EXPECT_EQ(play().fadeInRequest, 1);
    EXPECT_EQ(play().fadeOutRequest, 0);
    EXPECT_EQ(menu().subPhase, 0);
    EXPECT_EQ(play().partyMembers[0], 40);
    EXPECT_TRUE(field::AtRest(scene().fieldObjects[0])) << "the leader takes keys at once";
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(Title, ContinueOnAnEmptySlotDoesNothing) {
    Start();
    RunUntilActive();
    OpenSlotList(0, 1);
    Tap(kKeyZ);
    EXPECT_EQ(play().titleSlotLoaded, 0);
    Tap(kKeyZ);
    driver.RunFrames(60);
    EXPECT_EQ(play().currentScene, SceneId::Title);
    EXPECT_EQ(play().fadeOutRequest, 0);
    EXPECT_EQ(menu().subPhase, Phase(WindowPhase::Active));
    EXPECT_EQ(menu().listPhase, Phase(WindowPhase::Active));
    // Cancel closes the list; the main window takes keys again.
    Tap(kKeyX);
    driver.RunFrames(12);
    EXPECT_EQ(menu().listPhase, Phase(WindowPhase::Closed));
    Tap(kKeyUp);
    EXPECT_EQ(menu().memberCursor, 0);
}

TEST_F(Title, ContinueRestoresACraftedSave) {
    Start({{"long_inventory.dat", "save0004.dat"}});
    RunUntilActive();
    OpenSlotList(1, 1);  // slot 3
    driver.Press(kKeyZ, 2);  // applied on the press, both windows close on the next frame
    driver.RunFrames(3);
    EXPECT_EQ(play().titleSlotLoaded, 1);
    EXPECT_EQ(menu().subPhase, Phase(WindowPhase::Closing));
    ASSERT_TRUE(RunUntilField());
    EXPECT_EQ(play().mapId, 904);
    EXPECT_EQ(play().previousMapId, 904);
    EXPECT_EQ(scene().fieldObjects[0].worldX, 19 * 48);
    EXPECT_EQ(scene().fieldObjects[0].worldY, 26 * 48);
    EXPECT_EQ(play().gold, 999999);
    EXPECT_TRUE(field::AtRest(scene().fieldObjects[0])) << "the leader takes keys at once";
    EXPECT_GT(play().fadeLevel, 200);
    EXPECT_EQ(play().fadeInRequest, 1);
    EXPECT_NE(play().mapCells, nullptr);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(Title, ScreensOfTheLoadTheTitleAndTheSlotList) {
    Start({{"ordinary.dat", "save0001.dat"}, {"long_inventory.dat", "save0004.dat"}});
    driver.RunFrames(5);
    const std::vector<uint8_t> loading = Capture("title_loading");
    RunUntilActive();
    driver.RunFrames(20);
    const std::vector<uint8_t> title = Capture("title_menu");
    EXPECT_NE(loading, title);
    OpenSlotList(0, 0);
    driver.RunFrames(2);
    CDx_Gr& renderer = *g_game->graphics;
    g_game->graphics->RequestCapture();
    driver.RunFrames(1);
    // Two saved slots: their faces (slot 131) are in the batch.
    int faces = 0;
    for (uint32_t i = 0; i < renderer.batchCount; ++i) faces += renderer.batchSlot[i] == 131;
    EXPECT_GT(faces, 0);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(renderer.CapturedFrame(rgba, width, height));
    SaveScreenshot("title_slot_list", rgba, width, height);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(Title, WindowsOpenInEightFramesAndHeldKeysRepeat) {
    Start();
    ASSERT_LT(RunUntilLoaded(), 200);
    // The frame that finishes the load opens the window by its first step.
    EXPECT_EQ(menu().subOpen, 1);
    for (int f = 2; f <= 8; ++f) {
        driver.RunFrames(1);
        EXPECT_EQ(menu().subOpen, f);
        EXPECT_EQ(menu().subPhase, Phase(WindowPhase::Opening));
    }
    driver.RunFrames(1);
    EXPECT_EQ(menu().subPhase, Phase(WindowPhase::Opened));
    RunUntilActive();
    OpenSlotList(0, 0);
    // Up on the top row wraps to the bottom; Right on the right column to the left.
    Tap(kKeyUp);
    EXPECT_EQ(menu().rowCursor, 7);
    Tap(kKeyRight);
    Tap(kKeyRight);
    EXPECT_EQ(menu().columnCursor, 0);
    // Down held for 55 frames: moves on frames 0, 48, 51 and 54.
    driver.Press(kKeyDown, 55);
    driver.RunFrames(55);
    EXPECT_EQ(menu().rowCursor, (7 + 4) % 8);
    driver.RunFrames(1);
    // Cancel closes the list in 8 frames (and a ninth to finish).
    driver.Press(kKeyX, 1);
    driver.RunFrames(1);
    EXPECT_EQ(menu().listPhase, Phase(WindowPhase::Closing));
    EXPECT_EQ(menu().listOpen, 7);
    driver.RunFrames(7);
    EXPECT_EQ(menu().listOpen, 0);
    driver.RunFrames(1);
    EXPECT_EQ(menu().listPhase, Phase(WindowPhase::Finished));
}

TEST(TitleMapFailure, AMissingOpeningMapLeavesTheTitleUsable) {
    CReSur::ResetForTest();
    TempFolder data;
    std::filesystem::copy(std::string(TAVIN_GAME_DIR) + "/data", data.path(),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(data.path() + "scn/map901.dat");
    FrameDriver::Options options;
    options.dataFolder = data.path();
    FrameDriver driver(options);
    ASSERT_TRUE(driver.Start());
    MapSceneEntity& scene = *g_game->mapScene;
    driver.RunFrames(120);  // the load and the opening window
    ASSERT_EQ(scene.menuState.subPhase, Phase(WindowPhase::Active));
    driver.Press(kKeyZ, 1);
    driver.RunFrames(90);  // closing, the fade-out, the failed load and the way back
    ASSERT_EQ(driver.boxes().size(), 1u);
    EXPECT_NE(driver.boxes()[0].find("map901.dat ファイルが見つかりません"), std::string::npos);
    EXPECT_EQ(scene.playState.currentScene, SceneId::Title);
    EXPECT_EQ(scene.playState.fadeLevel, 0);
    EXPECT_EQ(scene.menuState.subPhase, Phase(WindowPhase::Active));
}
