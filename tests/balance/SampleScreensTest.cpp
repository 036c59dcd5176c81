// The sample game as a player sees it, through the real program on the built data: a battle
// on every map with monsters, the status screen of the full party and an opened chest.
// TAVIN_SCREENSHOT_DIR keeps the pictures for a look.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/BuiltData.h"
#include "engine/render/CReSur.h"
#include "field/FieldFrameSteps.h"
#include "field/MapLoad.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

constexpr int kVkDown = 0x28, kVkZ = 'Z', kVkA = 'A';
constexpr int kTile = 48;

class SampleScreens : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    MapSceneEntity& scene() { return *driver.game().mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }

    // A new game on the field with the whole party (the meeting of 911 done).
    void StartWithFullParty() {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.RunUntil([&] { return play().textureLoadPending == 0 && menu().subPhase == 4; }, 600));
        driver.Press(kVkZ, 3);
        ASSERT_TRUE(driver.RunUntil([&] { return play().currentScene == SceneId::Field; }, 600));
        ASSERT_TRUE(driver.RunUntil([&] { return play().fadeLevel == 0; }, 200));
        ASSERT_TRUE(driver.RunUntil([&] { return field::AtRest(scene().fieldObjects[0]); }, 200));
        play().absentFlags[43] = play().absentFlags[44] = 0;
        play().eventFlags[22] = 1;
    }
    // The player put on tile (x, y) of map `map`, as a warp does, its pictures loaded.
    void EnterMap(int map, int x, int y) {
        FieldObject& p = scene().fieldObjects[0];
        p.worldX = kTile * x;
        p.worldY = kTile * y;
        play().mapId = map;
        ASSERT_TRUE(LoadScenario(map));
        ASSERT_TRUE(driver.RunUntil([&] { return play().textureLoadPending == 0; }, 600));
        play().fadeOutRequest = 0;
        play().fadeLevel = 0;
        driver.RunFrames(4);
    }
    // Pixels of a box that stand out from its first pixel: something drawn there.
    static int Marks(const std::vector<uint8_t>& frame, int x0, int x1, int y0, int y1) {
        auto brightness = [&](int x, int y) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
            return p[0] + p[1] + p[2];
        };
        int marks = 0;
        const int base = brightness(x0, y0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) marks += std::abs(brightness(x, y) - base) > 90;
        return marks;
    }

    FrameDriver driver;
};

struct MapBattle {
    int map;
    int formation;
};

class SampleBattle : public SampleScreens, public ::testing::WithParamInterface<MapBattle> {};

void PrintTo(const MapBattle& b, std::ostream* os) { *os << "map " << b.map << " formation " << b.formation; }

TEST_P(SampleBattle, ShowsTheMapsMonstersAndTheirNames) {
    const MapBattle b = GetParam();
    StartWithFullParty();
    int x = 0, y = 0;
    ASSERT_TRUE(testdata::LoadBuiltMap(b.map).Start(32, x, y));  // beside its first exit
    EnterMap(b.map, x, y);
    play().randomEncounterBattle = 0;
    play().formationId = b.formation;
    play().battleSetUpDone = 0;
    play().fadeLevel = 255;
    play().fadeInRequest = 1;
    play().fadeOutRequest = 0;  // the exit under the player asked for a warp
    play().currentScene = SceneId::Battle;
    ASSERT_TRUE(driver.RunUntil([&] { return play().battleSetUpDone == 1 && play().fadeLevel == 0; }, 400));
    driver.RunFrames(12);  // the command window opens
    const std::vector<uint8_t> frame =
        CaptureNextFrame(driver, "battle_" + std::to_string(b.map) + "_" + std::to_string(b.formation));
    EXPECT_EQ(play().battleSetUpDone, 1);
    EXPECT_GT(Marks(frame, 10, 300, 720 - 136, 720 - 116), 30) << "the first monster's name";
    EXPECT_GT(Marks(frame, 0, 640, 0, 560), 2000) << "the monsters on the stage";
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

INSTANTIATE_TEST_SUITE_P(EveryMapWithMonsters, SampleBattle,
                         ::testing::Values(MapBattle{900, 0}, MapBattle{906, 2}, MapBattle{910, 17},
                                           MapBattle{911, 33}, MapBattle{912, 49}, MapBattle{913, 66},
                                           MapBattle{913, 80}, MapBattle{914, 48}, MapBattle{915, 65},
                                           MapBattle{916, 64}, MapBattle{917, 1}),
                         [](const auto& info) {
                             return "Map" + std::to_string(info.param.map) + "Formation" +
                                    std::to_string(info.param.formation);
                         });

TEST_F(SampleScreens, TheStatusScreenShowsAllFiveMembers) {
    StartWithFullParty();
    driver.Press(kVkA, 1);
    ASSERT_TRUE(driver.RunUntil([&] { return menu().menuPhase == static_cast<int>(WindowPhase::Active); }, 20));
    for (int i = 0; i < 3; ++i) {
        driver.Press(kVkDown, 1);
        driver.RunFrames(3);
    }
    driver.Press(kVkZ, 1);
    driver.RunFrames(14);
    const std::vector<uint8_t> frame = CaptureNextFrame(driver, "status_five_members");
    for (int column = 0; column < 5; ++column) {
        const int left = 304 + 176 * column;
        EXPECT_GT(Marks(frame, left + 8, left + 168, 8, 33), 30) << "the name of column " << column;
        EXPECT_GT(Marks(frame, left + 8, left + 168, 468, 688), 300) << "the statistics of column " << column;
    }
}

TEST_F(SampleScreens, AnOpenedChestShowsOpen) {
    StartWithFullParty();
    const testdata::BuiltMap mine = testdata::LoadBuiltMap(910);
    int x = 0, y = 0;
    ASSERT_TRUE(mine.Start(36, x, y));
    EnterMap(910, x, y + 3);
    const std::vector<uint8_t> closed = CaptureNextFrame(driver, "chest_closed");
    play().eventFlags[94] = 1;  // chest 36 opened: the appearance rule shows it open
    driver.RunFrames(2);
    const std::vector<uint8_t> opened = CaptureNextFrame(driver, "chest_opened");
    // The chest stands three rows above the player, who is drawn at the middle of the view.
    const int cx = 640, cy = 360 - 3 * kTile;
    int changed = 0;
    for (int yy = cy - 60; yy < cy + 24; ++yy)
        for (int xx = cx - 60; xx < cx + 60; ++xx) {
            const size_t at = (static_cast<size_t>(yy) * 1280 + xx) * 4;
            changed += closed[at] != opened[at] || closed[at + 1] != opened[at + 1];
        }
    EXPECT_GT(changed, 300) << "the opened chest looks other than the closed one";
}

TEST_F(SampleScreens, AVillageDoorFillsItsDoorway) {
    StartWithFullParty();
    int x = 0, y = 0;
    ASSERT_TRUE(testdata::LoadBuiltMap(901).Start(37, x, y));  // the inn's door
    EnterMap(901, x, y + 3);
    const std::vector<uint8_t> frame = CaptureNextFrame(driver, "village_door");
    // The door's two tiles, three rows above the player: wood across both, no dark hole.
    const int top = 360 - 3 * kTile - 24, left = 640 - kTile;
    int dark = 0;
    for (int yy = top + 8; yy < top + kTile; ++yy)
        for (int xx = left + 6; xx < left + 2 * kTile - 6; ++xx) {
            const uint8_t* p = &frame[(static_cast<size_t>(yy) * 1280 + xx) * 4];
            dark += p[0] + p[1] + p[2] < 120;
        }
    EXPECT_LT(dark, 2 * kTile * kTile / 4) << "the doorway shows through the door";
}

}  // namespace
