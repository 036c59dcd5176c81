// The battle stage of the sample game as a player sees it: every backdrop under a full party
// and a full formation, the dark lord in his hall, and each member's weapon through the
// steps of an attack. TAVIN_SCREENSHOT_DIR keeps the pictures for a look.
#include <algorithm>
#include <set>
#include <utility>

#include "balance/SampleScreensFixture.h"
#include "battle/BattleSceneEntity.h"
#include "battle/menu/CMenuVuDXBtl.h"

namespace {

constexpr int kPlain = 900;

class SampleStage : public SampleScreens {
protected:
    BattleSceneEntity& battle() { return *driver.game().battleScene; }

    // The party on the plain; formation 0 filled with six foes of the first group, the
    // four monsters of its sheet.
    void StartOnThePlain() {
        StartWithFullParty();
        int x = 0, y = 0;
        ASSERT_TRUE(testdata::LoadBuiltMap(kPlain).Start(32, x, y));
        EnterMap(kPlain, x, y);
        const int kinds[kEnemySlots] = {1, 2, 3, 4, 1, 2};
        for (int slot = 0; slot < kEnemySlots; ++slot) {
            play().formations[0][slot] = kinds[slot];
            play().formationMonsterTexture[0][slot] = play().formationMonsterTexture[0][0];
            play().formationSizeClass[0][slot] = play().formationSizeClass[0][0];
            play().formationSheetQuadrant[0][slot] = 0;
            play().formationSheetCell[0][slot] = kinds[slot] - 1;
        }
    }
    // The foes outlast any attack and strike nobody.
    void MakeFoesHarmless() {
        for (EnemyBattler& e : battle().enemies) {
            e.hp = e.maxHp = 30000;
            e.attack = e.baseAttack = 0;
            e.magicAttack = e.baseMagicAttack = 0;
        }
    }
    void Tap(int key) {
        driver.Press(key, 1);
        driver.RunFrames(3);
    }
    bool Reach(BattleMenuPhase phase) {
        return driver.RunUntil([&] { return menu().menuPhase == static_cast<int32_t>(phase); }, 120);
    }
};

class SampleBackdrop : public SampleStage, public ::testing::WithParamInterface<int> {};

TEST_P(SampleBackdrop, HoldsAFullPartyAndAFullFormation) {
    StartOnThePlain();
    if (HasFatalFailure()) return;
    play().battleBackdrop = GetParam();
    EnterBattle(0);
    if (HasFatalFailure()) return;
    EXPECT_EQ(play().enemySlotCount, kEnemySlots);
    const std::vector<uint8_t> frame = CaptureNextFrame(driver, "stage_backdrop_" + std::to_string(GetParam()));
    EXPECT_GT(Marks(frame, 0, 640, 0, 560), 2000) << "the foes on the stage";
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

INSTANTIATE_TEST_SUITE_P(EveryBackdrop, SampleBackdrop, ::testing::Values(0, 1, 2, 3));

TEST_F(SampleStage, TheDarkLordStandsWholeInHisHall) {
    StartWithFullParty();
    int x = 0, y = 0;
    ASSERT_TRUE(testdata::LoadBuiltMap(913).Start(32, x, y));
    EnterMap(913, x, y);
    play().battleBackdrop = 2;  // the caves' backdrop, which his hall has
    EnterBattle(80);
    if (HasFatalFailure()) return;
    const std::vector<uint8_t> frame = CaptureNextFrame(driver, "stage_dark_lord");
    // His picture starts below the top of its cell, the top of the screen: no purple of his
    // scales in its first lines.
    int purple = 0;
    for (int y = 0; y < 9; ++y)
        for (int x = 231; x < 231 + 384; ++x) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
            purple += p[0] > p[1] + 30 && p[2] > p[1] + 30;
        }
    EXPECT_LT(purple, 20) << "his wing reaches the top of the screen";
}

// Every member attacks once: Leon's sword, Mira's staff, Gald's axe, Ruka's bow and Sena's
// spear, each seen at the wind-up (step 2), the raise (4), the blow (5) and the end (6).
TEST_F(SampleStage, EachWeaponIsHeldThroughItsAttack) {
    StartOnThePlain();
    if (HasFatalFailure()) return;
    play().battleBackdrop = 1;
    EnterBattle(0);
    if (HasFatalFailure()) return;
    MakeFoesHarmless();
    for (int member = 0; member < kPartySlots; ++member) {
        ASSERT_TRUE(Reach(BattleMenuPhase::CommandActive)) << "member " << member;
        Tap(kVkZ);  // たたかう
        ASSERT_TRUE(Reach(BattleMenuPhase::TargetActive)) << "member " << member;
        Tap(kVkZ);
    }
    // Each member's four moments side by side, cut around the member: one picture each.
    constexpr int kCutW = 400, kCutH = 380;
    std::vector<std::vector<uint8_t>> rows(kPartySlots, std::vector<uint8_t>(4u * kCutW * kCutH * 4));
    std::set<std::pair<int, int>> seen;
    const int steps[] = {2, 4, 5, 6};
    int lastBattler = -1, lastStep = -1;
    for (int frame = 0; frame < 3000 && seen.size() < kPartySlots * 4u; ++frame) {
        g_game->graphics->RequestCapture();
        driver.RunFrames(1);
        const int c = battle().currentBattler, s = battle().actionStep;
        // The flow pass chooses the pose before it moves to the next step: the second frame
        // of a step shows the pose of that step.
        const bool again = c == lastBattler && s == lastStep;
        lastBattler = c, lastStep = s;
        if (play().turnInProgress != 1 || c < 0 || c >= kPartySlots || !again) continue;
        const int* at = std::find(std::begin(steps), std::end(steps), s);
        if (at == std::end(steps) || !seen.insert({c, s}).second) continue;
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
        ASSERT_TRUE(g_game->graphics->CapturedFrame(rgba, width, height));
        const PartyBattler& m = battle().party[c];
        const int left = 3 * m.rowOffsetX + m.screenX - 150, top = m.screenY - 90;
        for (int y = 0; y < kCutH; ++y)
            for (int x = 0; x < kCutW; ++x) {
                const int sx = left + x, sy = top + y;
                if (sx < 0 || sy < 0 || sx >= width || sy >= height) continue;
                const size_t from = (static_cast<size_t>(sy) * width + sx) * 4;
                const size_t to = (static_cast<size_t>(y) * 4 * kCutW + (at - steps) * kCutW + x) * 4;
                std::copy_n(&rgba[from], 4, &rows[c][to]);
            }
    }
    for (int c = 0; c < kPartySlots; ++c)
        SaveScreenshot("weapon_member" + std::to_string(c), rows[c], 4 * kCutW, kCutH);
    EXPECT_EQ(seen.size(), kPartySlots * 4u) << "every member's attack went through its steps";
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
