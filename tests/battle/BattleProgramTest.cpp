// A battle run through the real program: the main loop dispatches the battle frame, which
// sets the battle up once and draws the loaded backdrop under its fade.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleSceneEntity.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"
#include "support/ScreenshotPng.h"

namespace {

class BattleProgram : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    PlayState& play() { return g_game->mapScene->playState; }

    // The next frame read back (saved when screenshots are asked for).
    std::vector<uint8_t> Capture(const char* name) {
        g_game->graphics->RequestCapture();
        driver.RunFrames(1);
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
        EXPECT_TRUE(g_game->graphics->CapturedFrame(rgba, width, height));
        EXPECT_EQ(width, 1280);
        SaveScreenshot(name, rgba, width, height);
        return rgba;
    }
    static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
        return &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
    }

    FrameDriver driver;
};

TEST_F(BattleProgram, AnEncounterFadesInOverItsBackdrop) {
    ASSERT_TRUE(driver.Start());
    for (int f = 0; f < 200 && play().textureLoadPending != 0; ++f) driver.RunFrames(1);
    ASSERT_EQ(play().textureLoadPending, 0);
    // The field's hand-over of a random encounter on map 910.
    g_game->mapScene->ResetForNewGame();
    play().mapId = 910;
    for (int f = 16; f <= 18; ++f) play().formations[f][0] = 1;
    play().randomEncounterBattle = 1;
    play().battleBackdrop = 0;
    play().fadeLevel = 255;
    play().fadeInRequest = 1;
    play().currentScene = SceneId::Battle;

    const std::vector<uint8_t> covered = Capture("battle_opening");
    EXPECT_EQ(play().battleSetUpDone, 1);
    EXPECT_GE(play().formationId, 16);
    EXPECT_LE(play().formationId, 18);
    EXPECT_EQ(g_game->battleScene->enemies[0].emptySlot, 0);
    EXPECT_EQ(g_game->battleScene->enemies[1].emptySlot, 1);
    // The fade quad over everything: the backdrop does not show through.
    const uint8_t* dark = At(covered, 640, 20);
    EXPECT_LT(dark[0] + dark[1] + dark[2], 48);

    driver.RunFrames(55);
    EXPECT_EQ(play().fadeLevel, 0);
    const std::vector<uint8_t> clear = Capture("battle_backdrop");
    const uint8_t* sky = At(clear, 640, 20);
    EXPECT_GT(sky[2], sky[0]) << "the backdrop's sky";
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
