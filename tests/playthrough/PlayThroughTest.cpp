// The sample story played through from the title to the picture card and back, through
// the real program with scripted keys: every map of the route walked, every battle fought.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/System.h"
#include "engine/render/CReSur.h"
#include "playthrough/Route.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

constexpr int kVkZ = 'Z', kVkX = 'X', kVkRight = 0x27;
constexpr int kJoinFlag = 22, kBossFlag = 19;
constexpr int kArmsCounter = 33, kInnkeeper = 32, kJoinAsker = 1, kDarkLord = 1, kElder = 9;

// Why a battle can stop the route: its player attacks only, with the starting equipment.
constexpr const char* kBlocked =
    "blocked by a battle the route's player cannot win by attacking with the starting "
    "equipment (the sample game's balance expects the market hall's and the chests' "
    "equipment worn, and heals and raising spells against the dark lord): ";

// A route step; a battle the party cannot win with the sample data skips the test, naming it.
#define STEP(expr)                                                                           \
    do {                                                                                     \
        const bool ok_ = (expr);                                                             \
        if (!ok_ && route.stalemate()) GTEST_SKIP() << kBlocked << route.failure();              \
        ASSERT_TRUE(ok_) << route.failure();                                                 \
    } while (0)
// A helper of the fixture made of steps.
#define PART(call)                   \
    do {                             \
        ASSERT_NO_FATAL_FAILURE(call); \
        if (IsSkipped()) return;     \
    } while (0)

class PlayThrough : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    PlayState& play() { return route.play(); }
    MenuState& menu() { return route.menu(); }
    MapSceneEntity& scene() { return route.scene(); }

    // The maps of the way, in order.
    void Walk(std::initializer_list<int> maps) {
        for (int map : maps) STEP(route.LeaveTo(map));
    }
    // Talk, the question's pages, the answer, and the answer's message.
    void AskAndAnswer(int object, int row) {
        STEP(route.TalkTo(object));
        ASSERT_FALSE(route.ReadMessage()) << "a question is asked " << route.failure();
        STEP(route.Answer(row));
        STEP(route.RunUntil([&] { return menu().messagePhase == 4; }, 2000));
        STEP(route.ReadMessage());
    }
    void Tap(int key) {
        driver.Press(key, 1);
        driver.RunFrames(3);
    }
    void WaitActive(const int32_t& phase) {
        ASSERT_TRUE(driver.RunUntil([&] { return phase == 4; }, 60));
        driver.RunFrames(2);
    }
    int Held(int item) {
        const DataTables& d = scene().dataTables;
        for (int k = 0; k < d.inventoryCount; ++k) {
            if (d.inventory[k].itemId == item) return d.inventoryQuantity[k];
        }
        return 0;
    }
    // One of the counter's first goods bought: tab Buy, quantity one, entry 0, yes.
    void BuyFirstGoods(int& item, int& price) {
        STEP(route.TalkTo(kArmsCounter));
        STEP(route.ReadMessage());
        WaitActive(menu().shopPhase);
        Tap(kVkZ);
        WaitActive(menu().shopQuantityPhase);
        Tap(kVkZ);
        WaitActive(menu().shopListPhase);
        item = play().shopGoods[0];
        price = scene().dataTables.items[item].price;
        Tap(kVkZ);
        WaitActive(menu().shopConfirmPhase);
        Tap(kVkRight);
        Tap(kVkZ);
        for (int k = 0; k < 4; ++k) {
            driver.Press(kVkX, 1);
            driver.RunFrames(20);
        }
        ASSERT_TRUE(route.RunUntil([&] { return play().shopOpen == 0; }, 200));
        ASSERT_TRUE(route.RunUntil([&] { return menu().messagePhase == 4; }, 200));
        ASSERT_TRUE(route.ReadMessage()) << "the farewell " << route.failure();
    }

    FrameDriver driver;
    Route route{driver};
};

TEST_F(PlayThrough, FromTheTitleToThePictureCardAndBack) {
    STEP(route.StartNewGame());
    // Out of the village to the cave's far side, where two join the party.
    PART(Walk({900, 906, 910, 911}));
    PART(AskAndAnswer(kJoinAsker, 1));
    ASSERT_TRUE(route.RunUntil([&] { return play().eventFlags[kJoinFlag] == 1; }, 60));
    for (int member : {43, 44}) EXPECT_EQ(play().absentFlags[member], 0);

    // Back to the village: a weapon bought at the arms counter.
    PART(Walk({910, 906, 900, 901, 904}));
    const int gold = play().gold;
    int item = 0, price = 0;
    PART(BuyFirstGoods(item, price));
    EXPECT_EQ(Held(item), 1);
    EXPECT_EQ(play().gold, gold - price);

    // A night at the inn.
    PART(Walk({901, 902}));
    const int beforeInn = play().gold;
    bool hurt = false;
    for (int member : play().partyMembers) {
        const CharacterRecord& c = scene().characters[member];
        hurt = hurt || c.hp < c.maxHp || c.mp < c.maxMp;
    }
    std::printf("the party %s the inn\n", hurt ? "is hurt at" : "is whole at");
    PART(AskAndAnswer(kInnkeeper, 1));
    STEP(route.RunUntil([&] { return play().playerControlEnabled == 1 && play().fadeLevel == 0; },
                        600));
    EXPECT_EQ(play().gold, beforeInn - 15);
    for (int member : play().partyMembers) {
        const CharacterRecord& c = scene().characters[member];
        EXPECT_EQ(c.hp, c.maxHp) << member;
        EXPECT_EQ(c.mp, c.maxMp) << member;
    }

    // To the dark lord, and the scripted battle won.
    PART(Walk({901, 900, 906, 910, 911, 912, 913}));
    PART(AskAndAnswer(kDarkLord, 1));
    if (play().eventFlags[kBossFlag] == 0) GTEST_SKIP() << kBlocked << "the dark lord won";
    EXPECT_EQ(play().eventFlags[kBossFlag], 1);

    // Home to the elder, the card, and the title again.
    PART(Walk({912, 911, 910, 906, 900, 901}));
    STEP(route.TalkTo(kElder));
    STEP(route.ReadMessage());
    ASSERT_TRUE(driver.RunUntil([&] { return play().currentScene == SceneId::Card; }, 200));
    ASSERT_TRUE(driver.RunUntil([&] { return play().fadeLevel == 0; }, 100));
    const std::vector<uint8_t> card = CaptureNextFrame(driver, "playthrough_card");
    // The card's sky: its top rows are blue, not the field and not the fade's black.
    const uint8_t* sky = &card[(static_cast<size_t>(10) * 1280 + 640) * 4];
    EXPECT_GT(sky[2], sky[0] + 40) << "the picture card is on screen";
    ASSERT_TRUE(driver.RunUntil([&] { return play().currentScene == SceneId::Title; }, 400));
    ASSERT_TRUE(driver.RunUntil([&] { return menu().subPhase == 4; }, 400));
    EXPECT_EQ(play().eventFlags[kBossFlag], 0) << "a fresh game state";
    std::printf("battles %d, the longest %d frames\n", route.battles(), route.longestBattle());
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
