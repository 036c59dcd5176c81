// A battle run through the real program: the main loop dispatches the battle frame, which
// sets the battle up once, draws the loaded backdrop under its fade and the battle menu over it.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleSceneEntity.h"
#include "battle/ProgramOnMap910.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"
#include "support/ScreenshotPng.h"

namespace {

constexpr int kVkDown = 0x28, kVkZ = 'Z';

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
    // The program started and its pictures loaded, then a new game's state on map 910.
    void StartOnMap910() {
        ASSERT_TRUE(driver.Start());
        for (int f = 0; f < 200 && play().textureLoadPending != 0; ++f) driver.RunFrames(1);
        ASSERT_EQ(play().textureLoadPending, 0);
        g_game->mapScene->ResetForNewGame();
        play().mapId = 910;
    }
    static const uint8_t* At(const std::vector<uint8_t>& frame, int x, int y) {
        return &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
    }

    // The summed colour of a pixel.
    static int Brightness(const std::vector<uint8_t>& frame, int x, int y) {
        const uint8_t* p = &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
        return p[0] + p[1] + p[2];
    }
    // Pixels of a row of a box that differ from its first one: text or icons drawn there.
    static int Marks(const std::vector<uint8_t>& frame, int x0, int x1, int y0, int y1) {
        int marks = 0;
        const int base = Brightness(frame, x0, y0);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) marks += Brightness(frame, x, y) > base + 120;
        }
        return marks;
    }

    MenuState& menu() { return g_game->mapScene->menuState; }

    FrameDriver driver;
};

TEST_F(BattleProgram, AnEncounterFadesInOverItsBackdrop) {
    StartOnMap910();
    // The field's hand-over of a random encounter on map 910.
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

// The battle menu on an encounter: the enemy and party windows, the command window opened
// for the first member, then the item list over the party window.
TEST_F(BattleProgram, AnEncounterShowsTheCommandWindowThenTheItemList) {
    StartOnMap910();
    for (int s = 0; s < kPartySlots; ++s) {
        CharacterRecord& c = g_game->mapScene->characters[play().partyMembers[s]];
        c.hp = c.maxHp = 60 + s;
        c.mp = c.maxMp = c.en = c.maxEn = 12;
    }
    // Two kinds of item in the bag.
    DataTables& data = g_game->mapScene->dataTables;
    data.inventory[0].itemId = 2;
    data.inventory[1].itemId = 1;
    data.inventoryQuantity[0] = 3;
    data.inventoryQuantity[1] = 5;
    data.inventoryCount = 2;
    for (int f = 16; f <= 18; ++f) play().formations[f][0] = play().formations[f][1] = 1;
    play().randomEncounterBattle = 1;
    play().battleBackdrop = 0;
    play().currentScene = SceneId::Battle;

    driver.RunFrames(12);
    EXPECT_EQ(menu().menuOpen, 8);
    EXPECT_EQ(menu().menuPhase, 5) << "the first member chooses";
    const std::vector<uint8_t> commands = Capture("battle_menu_commands");
    // The command words in the command window, the enemy names on the left.
    EXPECT_GT(Marks(commands, 328, 440, 720 - 136, 720 - 16), 40);
    EXPECT_GT(Marks(commands, 10, 300, 720 - 136, 720 - 96), 40);

    // Down to Item and confirm: the list opens over the party window.
    for (int r = 0; r < 3; ++r) {
        driver.Press(kVkDown, 1);
        driver.RunFrames(2);
    }
    EXPECT_EQ(menu().memberCursor, 3);
    driver.Press(kVkZ, 2);
    driver.RunFrames(14);
    EXPECT_EQ(menu().listOpen, 8);
    EXPECT_EQ(menu().menuPhase, 10);
    const std::vector<uint8_t> items = Capture("battle_menu_items");
    EXPECT_GT(Marks(items, 466, 1280 - 16, 720 - 136, 720 - 16), 100);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

// Three members run from an ordinary battle beside two absent slots: they are not the whole
// party, so the dialogue shows no escape page and the battle hands back to the field.
TEST_F(BattleProgram, ThreeWhoRanBesideTwoAbsentSlotsReturnToTheField) {
    StartOnScenario910(driver);
    if (HasFatalFailure()) return;
    for (int s = 0; s < kPartySlots; ++s) {
        CharacterRecord& c = g_game->mapScene->characters[play().partyMembers[s]];
        c.hp = c.maxHp = 9999;  // nobody falls while the run is tried again
    }
    FadeInEncounter(driver);
    const BattleSceneEntity& battle = *g_game->battleScene;
    ASSERT_EQ(battle.party[3].absent, 1);
    ASSERT_EQ(battle.party[4].absent, 1);
    // Each member still in the battle chooses to run, turn after turn, until all three ran.
    const auto choosing = [&] { return menu().menuPhase == 5 || menu().targetPhase >= 1; };
    for (int commands = 0; commands < 60 && menu().targetPhase == 0; ++commands) {
        ASSERT_TRUE(driver.RunUntil(choosing, 2000));
        if (menu().targetPhase >= 1) break;
        driver.clock().seconds_ += 1;  // each fresh roll draws from another seed
        while (menu().memberCursor != static_cast<int32_t>(PartyCommand::Escape)) {
            driver.Press(kVkDown, 1);
            driver.RunFrames(2);
        }
        driver.Press(kVkZ, 1);
        driver.RunFrames(2);
    }
    ASSERT_GE(menu().targetPhase, 1);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(battle.party[s].escaped, 1) << s;
    driver.RunFrames(2);
    const std::vector<uint8_t> page = Capture("battle_three_escaped");
    EXPECT_EQ(play().battleEscaped, 0);
    EXPECT_EQ(battle.defeated, 0);
    // No page text in the party window, only the blinking prompt at its foot.
    EXPECT_EQ(Marks(page, 466, 1260, 720 - 136, 720 - 96), 0);

    ASSERT_TRUE(driver.RunUntil([&] { return play().currentScene != SceneId::Battle; }, 400));
    EXPECT_EQ(play().currentScene, SceneId::Field);
    EXPECT_EQ(play().battleEscaped, 0);
    EXPECT_EQ(play().scriptedBattleDone, 1);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
