// The magic screen through the real program: healing one member and the party, the cost,
// greying and the target window once the caster cannot pay, revival and party cures.
#include "fieldmenu/FieldMenuScreens.h"
#include "support/CaptureFrame.h"

namespace {

constexpr int kHeal = 1, kCurePoisonAll = 4, kRevive = 17;
constexpr int kPoison = 0, kSilence = 5, kDown = 6;
constexpr uint32_t kGrey = 0xFF9F9F9F, kWhite = 0xFFFFFFFF;

class MagicScreen : public FieldMenuScreen {
protected:
    void Learn(int character, std::initializer_list<int> magic) {
        int k = 0;
        for (int id : magic) data().learnedMagic[character][k++].magicId = id;
        data().learnedMagicCount[character] = k;
    }
    // The command Magic, the member window on `slot`, then its list.
    void OpenListOf(int slot) {
        OpenMenu();
        Tap(kVkDown);
        Open();
        ASSERT_EQ(menu().subPhase, kActive);
        for (int i = 0; i < slot; ++i) Tap(kVkDown);
        ASSERT_EQ(menu().memberCursor, slot);
        Open();
    }
    uint32_t ColourAt(int x, int y) {
        const std::vector<DrawnSprite> found = DrawnAt(x, y);
        return found.empty() ? 0 : found.front().colour;
    }
};

TEST_F(MagicScreen, HealsOneThenThePartyThenCannotPayAndTheTargetWindowCloses) {
    StartNewGame();
    Learn(40, {kHeal, 2, 3, kCurePoisonAll, 10, kRevive, 18, 26, 43});
    character(40).mp = 6;  // two casts of 3
    character(40).hp = 100;
    character(41).hp = 10;
    character(42).hp = 100;
    OpenListOf(0);
    ASSERT_EQ(menu().listPhase, kActive);
    const int32_t intellect = character(40).intellect;
    ASSERT_LT(100 + 2 * intellect, character(41).maxHp) << "no heal below is cut at the maximum";
    Open();
    ASSERT_EQ(menu().targetPhase, kActive);
    EXPECT_EQ(menu().targetCursor, 0);
    CaptureNextFrame(driver, "field_menu_magic_target");

    Tap(kVkDown);
    Tap(kVkZ);
    EXPECT_EQ(character(41).hp, 10 + 2 * intellect) << "intellect x power";
    EXPECT_EQ(character(40).mp, 3);

    Tap(kVkRight);
    EXPECT_EQ(menu().targetAll, 1) << "Right switches heal to the whole party";
    CaptureNextFrame(driver, "field_menu_magic_party");
    Tap(kVkZ);
    EXPECT_EQ(character(40).hp, 100 + intellect) << "half of power x intellect to each";
    EXPECT_EQ(character(41).hp, 10 + 3 * intellect);
    EXPECT_EQ(character(42).hp, 100 + intellect);
    EXPECT_EQ(character(40).mp, 0);

    // Both entries are grey now: name, icon and cost.
    for (int c = 0; c < 2; ++c) {
        EXPECT_EQ(ColourAt(338 + 288 * c, 84), kGrey) << c;
        EXPECT_EQ(ColourAt(318 + 288 * c, 88), kGrey) << c;
        EXPECT_EQ(ColourAt(554 + 288 * c, 83), kGrey) << c;
    }
    EXPECT_EQ(menu().targetPhase, kActive) << "the markers stay until the next Confirm";
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().targetPhase, 0);
    EXPECT_EQ(menu().listPhase, kActive);
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().targetPhase, 0) << "magic the caster cannot pay for opens nothing";
    EXPECT_EQ(character(40).mp, 0);
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(MagicScreen, RevivesWithLowHpCuresThePartyAndASilencedMemberCannotCast) {
    StartNewGame();
    Learn(41, {kCurePoisonAll, kRevive});
    character(41).mp = 12;  // a party cure (2) and a revive (10)
    character(42).hp = 0;
    character(42).status[kDown] = 1;
    character(40).status[kPoison] = 1;
    OpenListOf(1);
    ASSERT_EQ(menu().listPhase, kActive);
    EXPECT_EQ(ColourAt(338, 84), kWhite);

    // Magic 4 always works on the whole party.
    Open();
    EXPECT_EQ(menu().targetAll, 1);
    Tap(kVkLeft);
    EXPECT_EQ(menu().targetAll, 1) << "Left and Right switch only healing";
    const int32_t mp = character(41).mp;
    Tap(kVkZ);
    EXPECT_EQ(character(40).status[kPoison], 0);
    EXPECT_EQ(character(41).mp, mp - 2);
    Tap(kVkZ);
    EXPECT_EQ(character(41).mp, mp - 2) << "nobody poisoned: no effect, no cost";
    Close();

    // Revive: 1..9 HP.
    Tap(kVkRight);
    Open();
    ASSERT_EQ(menu().targetPhase, kActive);
    EXPECT_EQ(menu().targetAll, 0);
    Tap(kVkRight);
    EXPECT_EQ(menu().targetAll, 0);
    Tap(kVkDown);
    Tap(kVkDown);
    ASSERT_EQ(menu().targetCursor, 2);
    Tap(kVkZ);
    EXPECT_GE(character(42).hp, 1);
    EXPECT_LE(character(42).hp, 9);
    EXPECT_EQ(character(42).status[kDown], 0);
    EXPECT_EQ(character(41).mp, mp - 12);
    // Unable to pay again, the caster's target window closes on Confirm.
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().targetPhase, 0);
    Close();
    ASSERT_EQ(menu().listPhase, 0);

    // A silenced member's list does not open.
    character(41).status[kSilence] = 1;
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().listPhase, 0);
}

}  // namespace
