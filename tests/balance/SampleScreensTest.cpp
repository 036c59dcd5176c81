// The sample game as a player sees it, through the real program on the built data: a battle
// on every map with monsters, the status screen of the full party and an opened chest.
// TAVIN_SCREENSHOT_DIR keeps the pictures for a look.
#include "balance/SampleScreensFixture.h"

namespace {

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
    EnterBattle(b.formation);
    if (HasFatalFailure()) return;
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

// The player beside the village fountain, at the inn's counter, below a chest and by the
// village's houses and the elder, for a look at what blocks and what looks solid.
TEST_F(SampleScreens, FountainCounterChestAndHouses) {
    StartWithFullParty();
    EnterMap(901, 46, 43);  // below the fountain
    CaptureNextFrame(driver, "field_fountain_below");
    EnterMap(901, 44, 41);  // beside it
    CaptureNextFrame(driver, "field_fountain_beside");
    EnterMap(902, 10, 14);  // before the innkeeper
    CaptureNextFrame(driver, "field_inn_counter");
    int x = 0, y = 0;
    ASSERT_TRUE(testdata::LoadBuiltMap(910).Start(36, x, y));
    EnterMap(910, x, y + 1);  // below a chest, facing it
    CaptureNextFrame(driver, "field_chest_below");
    EnterMap(901, 30, 33);  // the inn and the item shop, each with its roof and sign
    CaptureNextFrame(driver, "field_village_houses");
    EnterMap(901, 66, 40);  // the market hall
    CaptureNextFrame(driver, "field_village_market");
    EnterMap(901, 40, 22);  // the elder, whose look the story gives him again at the end
    CaptureNextFrame(driver, "field_elder");
}

}  // namespace
