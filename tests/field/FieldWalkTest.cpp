// A new game on the sample data, driven through the real program: the player walks from
// the start tile in every direction, stops at walls and people, and the camera follows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/FieldFrameSteps.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"
#include "support/ScreenshotPng.h"

namespace {

constexpr int kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
constexpr int kVkZ = 'Z', kVkX = 'X';  // confirm; cancel runs on the field

class FieldWalk : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    bool RunUntil(const std::function<bool()>& done, int limit) {
        return driver.RunUntil(done, limit);
    }
    FieldObject& player() { return driver.game().mapScene->fieldObjects[0]; }
    PlayState& play() { return driver.game().mapScene->playState; }
    // Runs (cancel held) with a key until the player stops, then lets the camera settle.
    void WalkUntilStopped(int key) {
        int restX = -1, restY = -1;
        for (int i = 0; i < 2000; ++i) {
            driver.Press(key, 1);
            driver.Press(kVkX, 1);
            driver.RunFrames(1);
            if (!field::AtRest(player())) continue;
            if (restX == player().worldX && restY == player().worldY) break;
            restX = player().worldX;
            restY = player().worldY;
        }
        driver.RunFrames(2);
    }
    // The camera keeps the player on its tile on screen: the tile planes are drawn from the
    // origin's tile, column j at x = 48 j - 32 and row k at y = 48 k - 48.
    void ExpectCameraOnPlayer(const char* where) {
        const FieldObject& p = player();
        EXPECT_EQ(p.screenX, 48 * (p.worldX / 48 - p.scrollOriginX / 48)) << where;
        EXPECT_EQ(p.screenY, 48 * (p.worldY / 48 - p.scrollOriginY / 48) - 24) << where;
        EXPECT_GE(p.screenX, 0) << where;
        EXPECT_LT(p.screenX, 1248) << where;
        EXPECT_GE(p.screenY, 0) << where;
        EXPECT_LT(p.screenY, 720) << where;
    }
    // The player stopped: a blocking cell of plane 17 (or the map's edge) is ahead.
    void ExpectWallAhead(int dx, int dy, const char* where) {
        const PlayState& p = play();
        const int x = player().worldX / 48;
        const int y = player().worldY / 48;
        const int cells[2][2] = {{x + dx, y + dy}, {x + dx + 1, y + dy}};
        bool blocked = false;
        for (const auto& c : cells) {
            const bool inside = c[0] >= 0 && c[1] >= 0 && c[0] < p.mapWidth && c[1] < p.mapHeight;
            const size_t plane = static_cast<size_t>(p.mapWidth) * p.mapHeight;
            blocked = blocked || !inside ||
                      p.mapCells[17 * plane + static_cast<size_t>(c[1]) * p.mapWidth + c[0]] == 1;
        }
        EXPECT_TRUE(blocked) << where;
    }
    // The next frame read back (saved when screenshots are asked for).
    void Screenshot(const std::string& name) {
        CDx_Gr& gr = *driver.game().graphics;
        gr.RequestCapture();
        driver.RunFrames(1);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        ASSERT_TRUE(gr.CapturedFrame(rgba, w, h));
        EXPECT_EQ(w, 1280);
        SaveScreenshot(name, rgba, w, h);
    }
    FrameDriver driver;
};

TEST_F(FieldWalk, NewGameWalksStopsAtWallsAndPeopleAndTheCameraFollows) {
    ASSERT_TRUE(driver.Start());
    MenuState& menu = driver.game().mapScene->menuState;
    ASSERT_TRUE(
        RunUntil([&] { return play().textureLoadPending == 0 && menu.subPhase == 4; }, 600));
    driver.Press(kVkZ, 3);
    ASSERT_TRUE(RunUntil([&] { return play().currentScene == SceneId::Field; }, 600));
    ASSERT_TRUE(RunUntil([&] { return play().fadeLevel == 0; }, 200));
    EXPECT_TRUE(driver.boxes().empty());
    EXPECT_EQ(play().mapId, 901);
    EXPECT_EQ(player().worldX, 2208);
    EXPECT_EQ(player().worldY, 2736);
    ExpectCameraOnPlayer("start");
    Screenshot("field-start");

    const int originY = player().scrollOriginY;
    const int startRow = player().worldY / 48;
    WalkUntilStopped(kVkUp);
    EXPECT_EQ(player().worldX, 2208);
    EXPECT_LT(player().worldY / 48, startRow);
    ExpectWallAhead(0, -1, "up");
    EXPECT_EQ(player().scrollOriginY / 48, originY / 48 - (startRow - player().worldY / 48))
        << "the map scrolls with the player";
    ExpectCameraOnPlayer("up");
    Screenshot("field-north-wall");

    // Back to the start row, along it to the column of the person standing two rows below,
    // and down onto that person.
    const FieldObject& person = driver.game().mapScene->fieldObjects[5];
    ASSERT_EQ(person.absent, 0);
    ASSERT_EQ(person.worldY / 48, startRow + 2);
    const int rows = startRow - player().worldY / 48;
    driver.Press(kVkDown, rows * 8);
    driver.Press(kVkX, rows * 8);
    driver.RunFrames(rows * 8 + 2);
    EXPECT_EQ(player().worldY / 48, startRow);
    const int columns = player().worldX / 48 - person.worldX / 48;
    ASSERT_GT(columns, 0);
    driver.Press(kVkLeft, columns * 16);
    driver.RunFrames(columns * 16 + 2);
    EXPECT_EQ(player().worldX, person.worldX);
    WalkUntilStopped(kVkDown);
    EXPECT_EQ(player().worldY / 48, startRow + 1) << "the person below";
    EXPECT_EQ(play().playerTouched, 1);
    ExpectCameraOnPlayer("down");
    Screenshot("field-person");

    for (int key : {kVkRight, kVkUp, kVkLeft}) {
        const int x = player().worldX;
        const int y = player().worldY;
        WalkUntilStopped(key);
        EXPECT_NE(player().worldX * 10000 + player().worldY, x * 10000 + y) << key;
        ExpectWallAhead(key == kVkRight  ? 1
                        : key == kVkLeft ? -1
                                         : 0,
                        key == kVkUp ? -1 : 0, "after a walk");
        ExpectCameraOnPlayer("after a walk");
    }
    Screenshot("field-after-walk");
}

}  // namespace
