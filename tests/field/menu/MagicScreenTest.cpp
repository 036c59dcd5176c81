// The magic screen through the real program: healing one member and the party, the cost,
// greying and the target window once the caster cannot pay, revival and party cures.
#include "engine/audio/CXa2.h"
#include "field/menu/FieldMenuScreens.h"
#include "support/CaptureFrame.h"

namespace {

// These are magic ids, matched against magicId. The `kind` values in the sound test are a separate
// numbering.
constexpr int kHeal = 1, kCurePoisonAll = 4, kRevive = 17;
// Indices into CharacterRecord::status, where 1 means the ailment is present.
constexpr int kPoison = 0, kSilence = 5, kDown = 6;
constexpr uint32_t kGrey = 0xFF9F9F9F, kWhite = 0xFFFFFFFF;

class MagicScreen : public FieldMenuScreen {
protected:
    // Fills the list from its first slot and sets the count. Pass ids ascending and without
    // repeats: the menu's upkeep sorts learned magic and drops duplicates, which would move
    // entries away from the cursor positions used below.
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
        // Counts from the first member, so the cursor has to start at slot 0. The ASSERT after the
        // loop catches a different start, but it leaves only this helper, so the tests check
        // listPhase again themselves.
        for (int i = 0; i < slot; ++i) Tap(kVkDown);
        ASSERT_EQ(menu().memberCursor, slot);
        Open();
    }
    // Gives the colour of the first sprite drawn at exactly this position, or 0 when there is
    // none. A missing sprite therefore matches neither kGrey nor kWhite.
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

    // Moves from the caster in slot 0 to character 41. With an intellect of 8, that member goes
    // from 10 to 26 HP here and to 34 after the party cast.
    Tap(kVkDown);
    Tap(kVkZ);
    EXPECT_EQ(character(41).hp, 10 + 2 * intellect) << "intellect x power";
    EXPECT_EQ(character(40).mp, 3);

    Tap(kVkRight);
    EXPECT_EQ(menu().targetAll, 1) << "Right switches heal to the whole party";
    CaptureNextFrame(driver, "field_menu_magic_party");
    // The party form costs the same 3 MP as the single one, so this cast takes the caster from 3
    // to 0.
    Tap(kVkZ);
    EXPECT_EQ(character(40).hp, 100 + intellect) << "half of power x intellect to each";
    EXPECT_EQ(character(41).hp, 10 + 3 * intellect);
    EXPECT_EQ(character(42).hp, 100 + intellect);
    EXPECT_EQ(character(40).mp, 0);

    // Both entries are grey now: name, icon and cost.
    for (int c = 0; c < 2; ++c) {
        // The columns are 288 pixels apart, so the second entry's name is looked up at x 626, its
        // icon at 606 and its cost at 842.
        EXPECT_EQ(ColourAt(338 + 288 * c, 84), kGrey) << c;
        EXPECT_EQ(ColourAt(318 + 288 * c, 88), kGrey) << c;
        EXPECT_EQ(ColourAt(554 + 288 * c, 83), kGrey) << c;
    }
    EXPECT_EQ(menu().targetPhase, kActive) << "the markers stay until the next Confirm";
    // The cast that spent the last MP left the window open. This Confirm finds too little MP, so
    // it closes the window and casts nothing.
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().targetPhase, 0);
    EXPECT_EQ(menu().listPhase, kActive);
    Tap(kVkZ);
    driver.RunFrames(10);
    EXPECT_EQ(menu().targetPhase, 0) << "magic the caster cannot pay for opens nothing";
    EXPECT_EQ(character(40).mp, 0);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

TEST_F(MagicScreen, RevivesWithLowHpCuresThePartyAndASilencedMemberCannotCast) {
    StartNewGame();
    Learn(41, {kCurePoisonAll, kRevive});
    character(41).mp = 12;  // a party cure (2) and a revive (10)
    // A fallen member needs both 0 HP and the Down flag here. The upkeep leaves such a member's
    // vitals alone.
    character(42).hp = 0;
    character(42).status[kDown] = 1;
    character(40).status[kPoison] = 1;
    OpenListOf(1);
    ASSERT_EQ(menu().listPhase, kActive);
    // The counterpart of the grey check in the test above: with 12 MP the first entry can be paid
    // for.
    EXPECT_EQ(ColourAt(338, 84), kWhite);

    // Magic 4 always works on the whole party.
    Open();
    EXPECT_EQ(menu().targetAll, 1);
    Tap(kVkLeft);
    EXPECT_EQ(menu().targetAll, 1) << "Left and Right switch only healing";
    // The costs below are measured from this value: 12 falls to 10 with the cure, stays there when
    // nothing is cured, and reaches 0 with the revival.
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
    // Two steps down from slot 0 reach character 42, the fallen one.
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

// One magic record set here per case: what it needs of the target, the sound it makes (both
// cure voices stopped first) and its MP and EN paid only when it took effect.
TEST_F(MagicScreen, EachCastStopsBothCureSoundsPlaysItsOwnAndPaysMpAndEn) {
    StartNewGame();
    // Magic 77 always works on the whole party: the party form of the same kinds.
    constexpr int kOne = 30, kParty = 77;
    // Both records get the same power and costs, so the two forms differ only in whom they reach.
    // The kind is filled in for each case later.
    for (int id : {kOne, kParty}) {
        MagicRecord& m = data().magic[id];
        m.id = id;
        m.power = 1;
        m.mpCost = 2;
        m.enCost = 1;
    }
    Learn(40, {kOne, kParty});
    CharacterRecord& caster = character(40);
    CharacterRecord& target = character(41);
    CharacterRecord& other = character(42);
    ASSERT_GE(caster.maxEn, 4);
    std::vector<EffectCall> heard;
    driver.game().audio->effectLog = &heard;
    using Sounds = std::vector<EffectCall>;
    // Builds the expected log in call order, since the vectors are compared element by element.
    // cast(14) is stop 16, stop 14, play 14.
    const auto cast = [](int effect) {
        return Sounds{{EffectCall::Stop, 16}, {EffectCall::Stop, 14}, {EffectCall::Play, effect}};
    };
    // `column` picks the single form (0) or the party form (1). `hp` and `mp` are the target's
    // before the cast, and an empty `sounds` means the cast must have no effect.
    struct Case {
        const char* name;
        int column, kind, hp, mp;
        bool poisoned, otherPoisoned;
        Sounds sounds;
    };
    const int maxHp = target.maxHp, maxMp = target.maxMp;
    const Case cases[] = {
        {"heal", 0, 1, maxHp - 50, maxMp, false, false, cast(14)},
        {"restore MP", 0, 3, maxHp, 0, false, false, cast(14)},
        {"cure poison", 0, 4, maxHp, maxMp, true, false, cast(16)},
        {"cure all", 0, 10, maxHp, maxMp, true, false, cast(16)},
        {"cure all on the fallen", 0, 10, 0, maxMp, true, false, {}},
        {"full cure", 0, 12, maxHp - 50, maxMp, false, false, cast(16)},
        {"cure all on a party whose only ailing member has fallen", 1, 10, 0, maxMp, true, false, {}},
        {"cure all on a party passes the fallen by", 1, 10, 0, maxMp, true, true, cast(16)},
    };
    OpenListOf(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is changed while the list is open, but only between casts, when the target
        // window is closed.
        data().magic[c.column == 0 ? kOne : kParty].kind = c.kind;
        menu().columnCursor = c.column;
        // A case with 0 HP makes the target fallen through its HP alone; the Down flag is not set
        // here.
        target.hp = c.hp;
        target.mp = c.mp;
        target.status[kPoison] = c.poisoned ? 1 : 0;
        other.status[kPoison] = c.otherPoisoned ? 1 : 0;
        // Refilled for each case, so that every cast can be paid for and the expected drop is
        // always counted from the maximum.
        caster.mp = caster.maxMp;
        caster.en = caster.maxEn;
        Open();
        ASSERT_EQ(menu().targetPhase, kActive);
        Tap(kVkDown);
        // Cleared just before Confirm, so the sounds of opening the window and moving the cursor
        // stay out of the comparison.
        heard.clear();
        Tap(kVkZ);
        EXPECT_EQ(heard, c.sounds);
        const bool took = !c.sounds.empty();
        EXPECT_EQ(caster.mp, caster.maxMp - (took ? 2 : 0));
        EXPECT_EQ(caster.en, caster.maxEn - (took ? 1 : 0));
        if (c.hp == 0) {
            EXPECT_EQ(target.status[kPoison], 1) << "the fallen keep their poison";
        }
        // Only the last case starts with this member poisoned, so it is the one that shows the
        // party cure reaching past the fallen target.
        EXPECT_EQ(other.status[kPoison], 0);
        Close();
        ASSERT_EQ(menu().targetPhase, 0);
    }
    // `heard` ends with the test body while the fixture's driver lives on, so the log pointer must
    // be taken back first.
    driver.game().audio->effectLog = nullptr;
}

TEST_F(MagicScreen, MagicIds77And78And109AlwaysWorkOnTheWholeParty) {
    StartNewGame();
    // 76 is the control: it has the same kind and costs as the other three but must stay aimed at
    // one member.
    const int ids[] = {76, 77, 78, 109};
    for (int id : ids) {
        MagicRecord& m = data().magic[id];
        m.id = id;
        m.kind = 3;  // restore MP, which is otherwise aimed at one member
        m.mpCost = 1;
        m.enCost = 0;
    }
    Learn(40, {76, 77, 78, 109});
    character(40).mp = character(40).maxMp;
    OpenListOf(0);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(ids[k]);
        // The list has three entries to a row, so k = 3 (magic 109) is at row 1, column 0. This
        // relies on `ids` and the learned list having the same order.
        menu().rowCursor = k / 3;
        menu().columnCursor = k % 3;
        Open();
        ASSERT_EQ(menu().targetPhase, kActive);
        EXPECT_EQ(menu().targetAll, ids[k] == 76 ? 0 : 1);
        Close();
    }
}

}  // namespace
