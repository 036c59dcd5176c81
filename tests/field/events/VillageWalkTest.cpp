// A new game on the sample data through the real program: the player walks to a gatekeeper,
// talks, and leaves the village by its south exit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/CBGVuDX.h"
#include "field/FieldFrameSteps.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

constexpr int kKeyZ = 'Z';
constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kKeyUp = 0x26;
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
    // The player set down on a tile, to skip a long walk.
    void PutPlayer(int x, int y) {
        player().worldX = x * kTile;
        player().worldY = y * kTile;
        for (int i = 0; i < kFieldObjectCount; ++i) CBGVuDX().PlaceObject(i);
        driver.RunFrames(2);
    }
    // Steps with the key while the tile changes toward `target` on that axis.
    void WalkTo(int key, int target) {
        const bool horizontal = key == kKeyLeft || key == kKeyRight;
        for (int k = 0; k < 40 && (horizontal ? TileX() : TileY()) != target; ++k) Step(key);
        ASSERT_EQ(horizontal ? TileX() : TileY(), target);
    }
    // Frames until the map is `map` (or the limit); false when it did not change.
    bool RunUntilMap(int map, int limit = 200) {
        for (int f = 0; f < limit && play().mapId != map; ++f) driver.RunFrames(1);
        return play().mapId == map;
    }
    // Frames until the message window is `phase`.
    void RunUntilMessagePhase(int phase) {
        for (int f = 0; f < 400 && menu().messagePhase != phase; ++f) driver.RunFrames(1);
        ASSERT_EQ(menu().messagePhase, phase);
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

TEST_F(VillageWalk, ThroughTheInnDoorAStayAndOutAgain) {
    StartNewGame();
    play().gold = 100;
    scene().characters[40].hp = 1;
    // In front of the inn's door (object 37 at tile 30, 30).
    PutPlayer(30, 31);
    for (int k = 0; k < 3 && play().doorCounter == 0; ++k) Step(kKeyUp);  // a bump: no key needed
    EXPECT_GT(play().doorCounter, 0);
    ASSERT_TRUE(RunUntilMap(902));
    EXPECT_EQ(player().worldX, 1296);
    EXPECT_EQ(player().worldY, 1536);
    driver.RunFrames(40);
    EXPECT_EQ(play().doorCounter, 0);

    PutPlayer(10, 14);
    WalkTo(kKeyUp, 13);
    Step(kKeyUp);  // facing the innkeeper across the counter
    driver.Press(kKeyZ, 1);
    driver.RunFrames(1);
    ASSERT_EQ(menu().messagePhase, 1);
    for (int f = 0; f < 400 && menu().subPhase != 4; ++f) driver.RunFrames(1);
    ASSERT_EQ(menu().subPhase, 4);
    driver.Press(kKeyDown, 1);
    driver.RunFrames(2);
    EXPECT_EQ(play().yesNoAnswer, 1);
    Capture("inn_question");
    driver.Press(kKeyZ, 1);
    driver.RunFrames(1);
    RunUntilMessagePhase(4);
    EXPECT_EQ(scene().dataTables.messageTextState.talkTextNumber, 7);
    EXPECT_EQ(play().gold, 85);
    EXPECT_EQ(scene().characters[40].hp, scene().characters[40].maxHp);
    for (int f = 0; f < 400 && scene().dataTables.messageTextState.pageComplete == 0; ++f) {
        driver.RunFrames(1);
    }
    driver.Press(kKeyZ, 1);
    driver.RunFrames(20);
    EXPECT_EQ(play().fadeOutRequest, 1);
    for (int f = 0; f < 300 && play().playerControlEnabled == 0; ++f) driver.RunFrames(1);
    EXPECT_EQ(play().playerControlEnabled, 1);
    EXPECT_EQ(play().fadeLevel, 0);

    // Out by the inn's exit, object 37 like the village door in front of which it arrives.
    PutPlayer(27, 33);
    for (int k = 0; k < 30 && play().mapId == 902 && play().fadeOutRequest == 0; ++k) {
        Step(kKeyDown);
    }
    ASSERT_TRUE(RunUntilMap(901));
    EXPECT_EQ(player().worldX, 1440);
    EXPECT_EQ(player().worldY, 1536);
    driver.RunFrames(60);
    EXPECT_EQ(play().mapId, 901) << "the village door did not open on arrival";
    EXPECT_EQ(play().doorCounter, 0);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
