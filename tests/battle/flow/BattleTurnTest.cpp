#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "engine/System.h"
#include "engine/input/CXi.h"

namespace {

// A whole turn through the real battle frame: the scripted formation's one foe, fastest of
// all, attacks twice while the party guards.
class BattleTurn : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        play().mapId = 913;
        play().randomEncounterBattle = 0;
        play().formationId = 80;
        play().battleSetUpDone = 0;
        play().formations[80][0] = 1;
        MonsterRecord& m = scene().monsters[0];
        m.hp = m.maxHp = 500;
        m.attack = 60;
        m.hitRate = 100;
        m.scaledFactors[1] = 200;
        play().monsterActionTable[0].choices[0] = {0, 0, 0, 100};  // always attacks
        for (int i = 0; i < kPartySlots; ++i) {
            CharacterRecord& c = scene().characters[play().partyMembers[i]];
            c.hp = c.maxHp = 100;
            c.speed = 10;
            c.defence = 0;
            c.status[static_cast<int>(BattleStatus::Sleep)] = 0;
        }
    }
    // Frames of the battle with keys held.
    void Frames(int frames, int buttons = 0, int directions = 0) {
        for (int f = 0; f < frames; ++f) {
            system().GetInputState()->buttonBits = buttons;
            system().GetInputState()->directionBits = directions;
            game().BattleFrame();
        }
    }
    // The whole party guards through one turn; true when it ended.
    bool GuardThroughATurn() {
        for (int i = 0; i < kPartySlots; ++i) {
            play().battleCommands[i] = static_cast<int32_t>(PartyCommand::Guard);
        }
        play().turnInProgress = 1;
        for (int f = 0; f < 1000 && play().turnInProgress == 1; ++f) Frames(1);
        return play().turnInProgress == 0;
    }
    int PartyHp() {
        int sum = 0;
        for (const PartyBattler& b : battle().party) sum += b.hp;
        return sum;
    }
};

TEST_F(BattleTurn, TheScriptedFoeStrikesTwiceAndTheTurnEnds) {
    game().BattleFrame();  // the set-up
    for (int i = 0; i < kPartySlots; ++i) {
        play().battleCommands[i] = static_cast<int32_t>(PartyCommand::Guard);
    }
    play().turnInProgress = 1;
    int frames = 0;
    // Nobody is poisoned: the results pass ends the turn on the frame it finishes.
    while (play().turnInProgress == 1 && frames < 1000) {
        game().BattleFrame();
        ++frames;
    }
    EXPECT_EQ(battle().turnFinished, 0);
    EXPECT_EQ(battle().turnPlanned, 0);
    EXPECT_EQ(battle().initiativeOrder[0].battler, kPartySlots);
    // Two guarded blows of 59 or 60 halved; the second is rolled and applied afresh.
    EXPECT_GE(5 * 100 - PartyHp(), 2 * 29);
    EXPECT_LE(5 * 100 - PartyHp(), 2 * 30);
    // The foe's 2 x 96 frames, then ten entries that end at once.
    EXPECT_EQ(frames, 2 * 96 + 10);
}

// Poison knocks a member out at the end of the turn, after the last action; in the next
// command phase the member counts as down and a revive item is taken and aimed at it.
TEST_F(BattleTurn, AMemberPoisonedDownAtTheTurnsEndCanBeRevivedNext) {
    play().monsterActionTable[0].choices[0] = {static_cast<int32_t>(ActionKind::Guard), 0, 0, 100};
    DataTables& d = scene().dataTables;
    d.items[12].kind = static_cast<int32_t>(ItemKind::Revive);
    d.items[12].targetKind = 1;
    d.inventory[0] = {0, 12};
    d.inventoryQuantity[0] = 1;
    d.inventoryCount = 1;
    game().BattleFrame();  // the set-up
    PartyBattler& poisoned = battle().party[2];
    poisoned.status[static_cast<int>(BattleStatus::Poison)] = 1;
    poisoned.hp = 1;
    ASSERT_TRUE(GuardThroughATurn());
    ASSERT_EQ(poisoned.knockedOut, 1);

    for (int f = 0; f < 40 && scene().menuState.menuPhase != 5; ++f) Frames(1);
    ASSERT_EQ(scene().menuState.menuPhase, 5) << "the command row of the first member";
    EXPECT_EQ(play().aliveMembers, kPartySlots - 1);
    for (int r = 0; r < 3; ++r) Frames(1, 0, DirectionBit::Down), Frames(1);
    Frames(2, ButtonBit::Z);
    Frames(12);
    ASSERT_EQ(scene().menuState.menuPhase, static_cast<int32_t>(BattleMenuPhase::ListActive));
    Frames(1, ButtonBit::Z);
    EXPECT_EQ(scene().menuState.menuPhase, static_cast<int32_t>(BattleMenuPhase::ListChosen))
        << "the revive is taken";
    Frames(2);
    EXPECT_EQ(scene().menuState.tabCursor, static_cast<int32_t>(TargetMode::OneAlly));
    EXPECT_EQ(battle().party[0].allyTarget[0], 2) << "aimed at the fallen member";
}

}  // namespace
