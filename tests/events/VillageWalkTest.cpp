// A new game on the sample data through the real program: the player walks to a gatekeeper,
// talks, and leaves the village by its south exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/FieldFrameSteps.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

constexpr int kKeyZ = 'Z';
constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;
constexpr int kTile = 48;

class VillageWalk : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    MapSceneEntity& scene() { return *g_game->mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }
    FieldObject& player() { return scene().fieldObjects[0]; }
    int TileX() { return player().worldX / kTile; }
    int TileY() { return player().worldY / kTile; }

    // From the title's first frame to the village with the fade-in done.
    void StartNewGame() {
        ASSERT_TRUE(driver.Start());
        for (int f = 0; f < 300 && menu().subPhase != 4; ++f) driver.RunFrames(1);
        ASSERT_EQ(menu().subPhase, 4);
        driver.Press(kKeyZ, 1);
        for (int f = 0; f < 300 && play().currentScene != SceneId::Field; ++f) driver.RunFrames(1);
        ASSERT_EQ(play().currentScene, SceneId::Field);
        for (int f = 0; f < 100 && play().fadeLevel != 0; ++f) driver.RunFrames(1);
        ASSERT_EQ(play().fadeLevel, 0);
        driver.RunFrames(2);
    }
    // One tile step (or a bump): the key for a frame, then the frames until at rest.
    void Step(int key) {
        driver.Press(key, 3);
        driver.RunFrames(3);
        for (int f = 0; f < 40 && !field::AtRest(player()); ++f) driver.RunFrames(1);
        driver.RunFrames(1);
    }
    std::vector<uint8_t> Capture(const std::string& name) { return CaptureNextFrame(driver, name); }

    FrameDriver driver;
};

TEST_F(VillageWalk, TalksToTheGatekeeperAndLeavesBySouthGate) {
    StartNewGame();
    ASSERT_EQ(play().mapId, 901);
    ASSERT_EQ(TileX(), 46);
    ASSERT_EQ(TileY(), 57);
    for (int k = 0; k < 6 && TileY() < 59; ++k) Step(kKeyDown);
    ASSERT_EQ(TileY(), 59);
    for (int k = 0; k < 6 && TileX() > 43; ++k) Step(kKeyLeft);
    ASSERT_EQ(TileX(), 43);
    Step(kKeyLeft);  // a bump into the gatekeeper: facing him
    EXPECT_EQ(TileX(), 43);

    driver.Press(kKeyZ, 1);
    driver.RunFrames(1);
    ASSERT_EQ(menu().messagePhase, 1);
    MessageTextState& text = scene().dataTables.messageTextState;
    for (int f = 0; f < 400 && text.pageComplete == 0; ++f) driver.RunFrames(1);
    ASSERT_EQ(text.pageComplete, 1);
    EXPECT_EQ(text.talkTextNumber, 57);
    EXPECT_EQ(scene().fieldObjects[5].facing, 50) << "the gatekeeper turns to the player";
    EXPECT_EQ(player().facing, 20);
    EXPECT_EQ(std::u16string(scene().dataTables.messageText, 4), u"もんばん");
    const std::vector<uint8_t> shot = Capture("village_talk");
    // The window's rows differ from the map's: some pixels of the text are white.
    int white = 0;
    for (size_t i = 0; i + 3 < shot.size(); i += 4) {
        white += shot[i] > 240 && shot[i + 1] > 240 && shot[i + 2] > 240;
    }
    EXPECT_GT(white, 100);

    driver.Press(kKeyZ, 1);
    for (int f = 0; f < 40 && menu().messagePhase != 0; ++f) driver.RunFrames(1);
    EXPECT_EQ(menu().messagePhase, 0);

    for (int k = 0; k < 6 && TileX() < 46; ++k) Step(kKeyRight);
    ASSERT_EQ(TileX(), 46);
    for (int k = 0; k < 10 && play().mapId == 901; ++k) Step(kKeyDown);
    for (int f = 0; f < 60 && play().mapId == 901; ++f) driver.RunFrames(1);
    EXPECT_EQ(play().mapId, 900);
    EXPECT_EQ(player().worldX, 1056);
    EXPECT_EQ(player().worldY, 96);
    EXPECT_EQ(play().previousMapId, 900);
    driver.RunFrames(40);
    EXPECT_EQ(play().fadeLevel, 0) << "the plain fades in";
    EXPECT_EQ(play().playerControlEnabled, 1);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
