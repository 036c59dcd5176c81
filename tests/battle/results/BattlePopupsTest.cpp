/*
 * Runs a single action up to its first popup frame and reads the popup back from the sprite batch
 * as text, place and colour. A test describes the action with MemberActs, writes the HP changes
 * and hit flags the action would have left, calls RunToPopup and compares what Popups returns; the
 * enemy's own word is stepped by hand instead. For a single target the change lies in slot 0 of
 * the target's side, whoever is hit, while an action on the whole side uses each slot's own.
 * Negative changes are healing.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/results/ResultsFixture.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"

namespace {

constexpr int32_t kHealMagic = 5;
constexpr int32_t kSleepMagic = 6;
constexpr int32_t kSpeedUpMagic = 7;
constexpr int32_t kDrainMagic = 8;
constexpr int32_t kPotion = 30;

class BattlePopups : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        PlaceMonster(0, 1, 0, 0);
        PlaceMonster(1, 2, 0, 0);
        DataTables& d = scene().dataTables;
        d.magic[kHealMagic] = {kHealMagic, 2, 1, 0, 10, 2, 0};
        d.magic[kSleepMagic] = {kSleepMagic, 7, 13, 16, 10, 2, 0};
        d.magic[kSpeedUpMagic] = {kSpeedUpMagic, 2, 16, 0, 10, 2, 0};
        d.magic[kDrainMagic] = {kDrainMagic, 7, 23, 0, 10, 2, 0};
        d.items[kPotion].kind = static_cast<int32_t>(ItemKind::HealHp);
        play().turnInProgress = 1;
        for (int s = 0; s < kPartySlots; ++s) {
            // Members stand 10 apart in x and 20 in y, so a popup's place tells whose it is:
            // member 1 stands at 710, and its popup starts at 710 - 48 = 662.
            battle().party[s].screenX = 700 + 10 * s;
            battle().party[s].screenY = 20 * s;
        }
        battle().enemies[1].screenX = 200;
        battle().enemies[1].screenY = 80;
        // The rise carries over from frame to frame; from 0 the first popup frame shows it at 2.
        battle().popupRise = 0;
    }
    // Member 0 acts on one target with a command, its magic or item; it hit.
    void MemberActs(PartyCommand command, int32_t id, TargetSide side, int32_t target) {
        PartyBattler& m = battle().party[0];
        play().battleCommands[0] = static_cast<int32_t>(command);
        // Only the id and target that fit the command and side are set, the others zeroed, so
        // nothing left in them can steer the popup.
        m.magicId[0] = command == PartyCommand::Magic ? id : 0;
        m.itemId[0] = command == PartyCommand::Item ? id : 0;
        m.targetSide[0] = static_cast<int32_t>(side);
        m.allyTarget[0] = side == TargetSide::OwnSide ? target : 0;
        m.enemyTarget[0] = side == TargetSide::Opponents ? target : 0;
        m.hitResult = 1;
        battle().currentBattler = 0;
    }
    // The frame the damage pass applied the changes, then the first popup frame.
    void RunToPopup() {
        battle().actionStep = 5;
        battle().stepFrame = 1;
        Step();
        battle().actionStep = 6;
        battle().stepFrame = 0;
        game().graphics->ClearSprites();
        Step();
    }
    // The popup cells drawn this frame, as text, with the first cell's place and colour.
    struct Shown {
        std::string text;
        int x = 0, y = 0;
        uint32_t colour = 0;
    };
    std::vector<Shown> Popups() {
        std::vector<Shown> shown;
        // Far off any screen position, so the first cell opens an entry and shown.back() has
        // something to append to.
        int lastX = 1 << 30;
        for (const DrawnSprite& s : Drawn()) {
            if (s.slot != TextureSlot::AsciiFontOutlined) continue;
            EXPECT_EQ(s.width, 32);
            EXPECT_EQ(s.height, 64);
            // Cells of one popup lie 20 apart; any other distance starts the next popup. Popups of
            // neighbouring members start only 10 apart in x, so they do not run together.
            if (s.x != lastX + 20) shown.push_back({"", s.x, s.y, s.colour});
            // The sheet holds 16 cells of 16 by 32 to a row: '3' is 51, drawn from srcX 48 and
            // srcY 96, as 3 + 16 * 3.
            shown.back().text += static_cast<char>(s.srcX / 16 + 16 * (s.srcY / 32));
            lastX = s.x;
        }
        return shown;
    }
};

TEST_F(BattlePopups, HealingIsShownAsAGreenNumberAfterItWasApplied) {
    MemberActs(PartyCommand::Magic, kHealMagic, TargetSide::OwnSide, 2);
    battle().party[0].hpChange = -30;  // the side's single-target register
    battle().party[2].wasHit = 1;
    RunToPopup();
    const std::vector<Shown> p = Popups();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].text, "       30");
    EXPECT_EQ(p[0].colour, 0xFF00FF9Fu);
    EXPECT_EQ(p[0].x, 720 - 48);
    EXPECT_EQ(p[0].y, 40 + 200 - 2);  // risen 2 pixels on its first frame
    // The register now holds the magnitude: -30 has become 30.
    EXPECT_EQ(battle().party[0].hpChange, 30);
}

TEST_F(BattlePopups, WordsByWhatTheActionDidToItsTarget) {
    struct Case {
        PartyCommand command;
        int32_t id;
        bool targetAsleep, itemRanOut, targetHit;
        const char* text;
    };
    // Sleep shows its word only if the target now sleeps; a hit alone gives a miss. An item that
    // ran out is a miss despite the hit, and the speed-up and the attack go by wasHit.
    const Case cases[] = {
        {PartyCommand::Magic, kSleepMagic, true, false, true, "    Sleep"},
        {PartyCommand::Magic, kSleepMagic, false, false, true, "   miss!!"},
        {PartyCommand::Item, kPotion, false, true, true, "   miss!!"},  // none left
        {PartyCommand::Item, kPotion, false, false, true, "       25"},
        {PartyCommand::Magic, kSpeedUpMagic, false, false, true, "   SpdUp"},
        {PartyCommand::Magic, kSpeedUpMagic, false, false, false, "   miss!!"},
        {PartyCommand::Attack, 0, false, false, true, "       25"},
        {PartyCommand::Attack, 0, false, false, false, "   miss!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetUp();
        MemberActs(c.command, c.id, TargetSide::Opponents, 1);
        // The 25 is present in every case, so a word or a miss must win over a number waiting in
        // the register.
        battle().enemies[0].hpChange = 25;
        battle().enemies[1].wasHit = c.targetHit ? 1 : 0;
        battle().enemies[1].status[static_cast<int>(BattleStatus::Sleep)] = c.targetAsleep;
        battle().itemRanOut = c.itemRanOut ? 1 : 0;
        RunToPopup();
        const std::vector<Shown> p = Popups();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].text, c.text);
        EXPECT_EQ(p[0].x, 200 + 16);
        EXPECT_EQ(p[0].colour, 0xFFFFFFFFu);
        TearDown();
    }
    SetUp();
}

TEST_F(BattlePopups, AWholeSideActionShowsNothingOverAReflectingTarget) {
    // The whole party: potion (an item, never bounced), a heal, then Reflect itself.
    constexpr int32_t kReflectMagic = 9;
    // Of three members hit, member 1 reflects: the item and the heal leave 2 popups, Reflect
    // itself leaves 3.
    const struct {
        PartyCommand command;
        int32_t id;
        size_t shown;
    } cases[] = {
        {PartyCommand::Item, kPotion, 2u},
        {PartyCommand::Magic, kHealMagic, 2u},
        {PartyCommand::Magic, kReflectMagic, 3u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        SetUp();
        scene().dataTables.magic[kReflectMagic] = {kReflectMagic, 3, 22, 0, 10, 3, 0};
        MemberActs(c.command, c.id, TargetSide::OwnSide, 0);
        battle().party[0].allTargets[0] = 1;
        for (int s = 0; s < 3; ++s) {
            battle().party[s].wasHit = 1;
            battle().party[s].hpChange = s == 1 ? 0 : -12;
        }
        battle().party[1].reflectFlag = 1;  // its HP did not change
        RunToPopup();
        const std::vector<Shown> p = Popups();
        ASSERT_EQ(p.size(), c.shown);
        if (c.shown == 2u) {
            for (const Shown& shown : p) EXPECT_NE(shown.x, 710 - 48) << "over the reflector";
        }
        TearDown();
    }
    SetUp();
}

// Only a whole side skips a reflector: a single target that reflects still shows its popup,
// on either side.
TEST_F(BattlePopups, ASingleTargetThatReflectsStillShowsItsPopup) {
    const struct {
        TargetSide side;
        int x;
    } cases[] = {{TargetSide::OwnSide, 710 - 48}, {TargetSide::Opponents, 200 + 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        SetUp();
        MemberActs(PartyCommand::Magic, kHealMagic, c.side, 1);
        if (c.side == TargetSide::OwnSide) {
            battle().party[0].hpChange = -12;
            battle().party[1].wasHit = battle().party[1].reflectFlag = 1;
        } else {
            battle().enemies[0].hpChange = -12;
            battle().enemies[1].wasHit = battle().enemies[1].reflectFlag = 1;
        }
        RunToPopup();
        const std::vector<Shown> p = Popups();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].text, "       12");
        EXPECT_EQ(p[0].x, c.x);
        TearDown();
    }
    SetUp();
}

TEST_F(BattlePopups, ADrainShowsTheCastersGainInItsOwnColour) {
    MemberActs(PartyCommand::Magic, kDrainMagic, TargetSide::Opponents, 1);
    battle().hpDrained = 1;
    battle().enemies[0].hpChange = 20;
    // The caster's gain is a negative change in the party's slot 0, while the damage to enemy 1
    // waits in enemies[0]. The target's popup comes first, then the caster's at 700 - 48 = 652.
    battle().party[0].hpChange = -20;
    battle().enemies[1].wasHit = 1;
    RunToPopup();
    const std::vector<Shown> p = Popups();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].text, "       20");
    EXPECT_EQ(p[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(p[1].text, "       20");
    EXPECT_EQ(p[1].x, 700 - 48);
    EXPECT_EQ(p[1].colour, 0xFF00FF9Fu);
}

TEST_F(BattlePopups, AnEnemysOwnWordStandsOverItInWhiteAndRisesAndSinks) {
    // This class puts the popup 112 right of the enemy and 440 below its y, against 16 across in
    // the other tests.
    play().formationSizeClass[kFormation][1] = 3;  // wide and tall
    EnemyBattler& e = battle().enemies[1];
    e.guardFlag[0] = 1;
    battle().currentBattler = kPartySlots + 1;
    battle().currentEnemy = 1;
    const int32_t rises[] = {2, 4};
    // popupRise is not reset between the passes, so the second frame stands 2 higher: y 518, then
    // 516. The step is set again each time so that both passes run step 6.
    for (int32_t rise : rises) {
        battle().actionStep = 6;
        game().graphics->ClearSprites();
        Step();
        const std::vector<Shown> p = Popups();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].text, "  guard!!");
        EXPECT_EQ(p[0].x, 200 + 112);
        EXPECT_EQ(p[0].y, 80 + 440 - rise);
    }
    // Steps 8 and 10 each take 2 off the rise again: 4, 2, 0.
    battle().actionStep = 8;
    Step();
    EXPECT_EQ(battle().popupRise, 2);
    battle().actionStep = 10;
    Step();
    EXPECT_EQ(battle().popupRise, 0);
    // Nothing is shown once the battle has been decided for a while.
    battle().outcomeFrame = 18;
    battle().actionStep = 6;
    game().graphics->ClearSprites();
    Step();
    EXPECT_TRUE(Popups().empty());
}

}  // namespace
