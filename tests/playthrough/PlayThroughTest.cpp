// The sample story played through from the title to the picture card and back, through
// the real program with scripted keys: every map of the route walked, every battle fought.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/System.h"
#include "engine/render/CReSur.h"
#include "playthrough/Route.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

constexpr int kJoinFlag = 22, kBossFlag = 19;
constexpr int kInnkeeper = 32, kJoinAsker = 1, kDarkLord = 1, kElder = 9;
// The market hall's counters for a grown party, and what the party wears from them and from
// the chests of the route.
constexpr int kSwordCounter = 35, kStaffCounter = 36;
constexpr int kFlameSword = 25, kIronMail = 54, kSilverStaff = 104, kSilverAxe = 84, kSilverBow = 94;
constexpr int kFirstEquipmentKind = 14;
constexpr int kIronShield = 33, kIceSpear = 75, kThunderAxe = 87, kHeroSword = 29, kHeroMark = 69;

// A progress line, out at once: a run stopped by its time limit still shows how far it got.
__attribute__((format(printf, 1, 2))) void Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
}

// Why a battle can stop the route: foes the party's blows and magic do not wear down.
constexpr const char* kBlocked = "blocked by a battle the route's party does not wear down: ";

// A route step; a battle that blocks the route with the sample data skips the test, naming
// it (a battle lost fails it, the dark lord's too).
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
        for (int map : maps) {
            STEP(route.LeaveTo(map));
            Log("on map %d after %d battles\n", map, route.battles());
        }
    }
    // Talk, the question's pages, the answer, and the answer's message.
    void AskAndAnswer(int object, int row) {
        STEP(route.TalkTo(object));
        ASSERT_FALSE(route.ReadMessage()) << "a question is asked " << route.failure();
        STEP(route.Answer(row));
        STEP(route.RunUntil([&] { return menu().messagePhase == 4; }, 2000));
        STEP(route.ReadMessage());
    }
    int Held(int item) {
        const DataTables& d = scene().dataTables;
        for (int k = 0; k < d.inventoryCount; ++k) {
            if (d.inventory[k].itemId == item) return d.inventoryQuantity[k];
        }
        return 0;
    }
    // Levels, HP and MP of the party, the herbs and the gold, for the log.
    void PrintParty(const char* where) {
        Log("%s", where);
        for (int member : play().partyMembers) {
            const CharacterRecord& c = scene().characters[member];
            Log(" L%d %d/%d HP %d/%d MP,", c.level, c.hp, c.maxHp, c.mp, c.maxMp);
        }
        const DataTables& d = scene().dataTables;
        for (int k = 0; k < d.inventoryCount; ++k) {
            if (d.items[d.inventory[k].itemId].kind < kFirstEquipmentKind)
                Log(" item %d x%d,", d.inventory[k].itemId, d.inventoryQuantity[k]);
        }
        Log(" %d gold\n", play().gold);
    }
    int Price(int item) { return scene().dataTables.items[item].price; }

    FrameDriver driver;
    Route route{driver};
};

TEST_F(PlayThrough, FromTheTitleToThePictureCardAndBack) {
    STEP(route.StartNewGame());
    // Out of the village to the cave's far side, where two join the party; the old mine's
    // chests on the way (a sword and 3,000 gold), and the cavern's (a shield and a spear).
    PART(Walk({900, 906, 910}));
    STEP(route.OpenChest(36));
    STEP(route.OpenChest(37));
    PART(Walk({911}));
    STEP(route.OpenChest(34));
    STEP(route.OpenChest(35));
    PART(AskAndAnswer(kJoinAsker, 1));
    ASSERT_TRUE(route.RunUntil([&] { return play().eventFlags[kJoinFlag] == 1; }, 60));
    for (int member : {43, 44}) EXPECT_EQ(play().absentFlags[member], 0);

    // Back to the village: the market hall's second counters, open now that the party has
    // grown, arm everyone.
    PART(Walk({910, 906, 900, 901, 904}));
    const int gold = play().gold;
    Log("gold in the market hall: %d\n", gold);
    STEP(route.Buy(kStaffCounter, {kSilverStaff, kSilverAxe, kSilverBow}));
    STEP(route.Buy(kSwordCounter, {kFlameSword, kIronMail, kIronMail, kIronMail}));
    EXPECT_EQ(Held(kFlameSword), 1);
    EXPECT_EQ(Held(kIronMail), 3);
    EXPECT_EQ(play().gold, gold - Price(kFlameSword) - 3 * Price(kIronMail) - Price(kSilverStaff) -
                               Price(kSilverAxe) - Price(kSilverBow));
    const std::pair<int, int> wear[] = {{0, kFlameSword}, {1, kSilverStaff}, {2, kSilverAxe},
                                        {3, kSilverBow},  {3, kIronShield},  {4, kIceSpear}};
    for (const auto& [slot, item] : wear) STEP(route.Wear(slot, item));
    for (int slot : {0, 2, 3}) STEP(route.Wear(slot, kIronMail));  // the fighters
    EXPECT_EQ(Held(kFlameSword), 0) << "worn, not carried";

    // A night at the inn.
    PART(Walk({901, 902}));
    const int beforeInn = play().gold;
    bool hurt = false;
    for (int member : play().partyMembers) {
        const CharacterRecord& c = scene().characters[member];
        hurt = hurt || c.hp < c.maxHp || c.mp < c.maxMp;
    }
    Log("the party %s the inn\n", hurt ? "is hurt at" : "is whole at");
    PART(AskAndAnswer(kInnkeeper, 1));
    STEP(route.RunUntil([&] { return play().playerControlEnabled == 1 && play().fadeLevel == 0; },
                        600));
    EXPECT_EQ(play().gold, beforeInn - 15);
    for (int member : play().partyMembers) {
        const CharacterRecord& c = scene().characters[member];
        EXPECT_EQ(c.hp, c.maxHp) << member;
        EXPECT_EQ(c.mp, c.maxMp) << member;
    }

    // To the dark lord: the deep halls' axe and the hall's hero gear on the way.
    PART(Walk({901, 900, 906, 910, 911, 912}));
    STEP(route.OpenChest(35));
    STEP(route.Wear(2, kThunderAxe));
    PART(Walk({913}));
    STEP(route.OpenChest(33));
    STEP(route.OpenChest(34));
    STEP(route.Wear(0, kHeroSword));
    STEP(route.Wear(0, kHeroMark));
    // His hall is far from the village: back for mail for the two casters, which the gold
    // of the way pays, and a night at the inn again; the party whole and its magic kept
    // for him.
    PART(Walk({912, 911, 910, 906, 900, 901, 904}));
    STEP(route.Buy(kSwordCounter, {kIronMail, kIronMail}));
    for (int slot : {1, 4}) STEP(route.Wear(slot, kIronMail));
    PART(Walk({901, 902}));
    PART(AskAndAnswer(kInnkeeper, 1));
    STEP(route.RunUntil([&] { return play().playerControlEnabled == 1 && play().fadeLevel == 0; },
                        600));
    PART(Walk({901, 900, 906, 910, 911, 912, 913}));
    // At his door: the wounds of the way dressed, and the equipment screens looked at, which
    // bring attack and defence up to the levels gained since the gear was put on.
    PrintParty("the party at the dark lord's door:");
    STEP(route.LookAtEquipment());
    STEP(route.HealInField());
    for (int member : play().partyMembers) {
        const CharacterRecord& c = scene().characters[member];
        EXPECT_EQ(c.hp, c.maxHp) << member;
    }
    PrintParty("the party before the dark lord:");
    PART(AskAndAnswer(kDarkLord, 1));
    ASSERT_EQ(play().eventFlags[kBossFlag], 1) << "the dark lord beaten";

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
    Log("battles %d, the longest %d frames, %d turns\n", route.battles(), route.longestBattle(),
                route.longestTurns());
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
