// The battle command window's input, driven by scripted key tables one frame at a time.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/menu/BattleKeyRepeat.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "engine/System.h"
#include "engine/input/CXi.h"

namespace {

constexpr int Z = ButtonBit::Z;
constexpr int X = ButtonBit::X;
constexpr int S = ButtonBit::S;
constexpr int Up = DirectionBit::Up;
constexpr int Down = DirectionBit::Down;
constexpr int Left = DirectionBit::Left;
constexpr int Right = DirectionBit::Right;

// Keys held for a number of frames.
struct Keys {
    int buttons, directions, frames;
};

class CommandInput : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ResetBattleRepeatFlags();
        ResetBattleTargetCursors();
        for (int s = 0; s < kPartySlots; ++s) {
            play().partyMembers[s] = 40 + s;
            play().absentFlags[40 + s] = 0;
            battle().party[s].mp = battle().party[s].en = 10;
        }
        // Enemies in slots 0, 2 and 4; 1 is dead, 3 and 5 are empty.
        battle().enemies[1].dead = 1;
        battle().enemies[3].emptySlot = battle().enemies[5].emptySlot = 1;
        play().aliveMembers = play().ableMembers = kPartySlots;
        play().aliveEnemies = kEnemySlots - 1;
        play().ableEnemies = 3;
    }
    MenuState& menu() { return scene().menuState; }
    void Run(std::initializer_list<Keys> script) {
        for (const Keys& k : script) {
            for (int f = 0; f < k.frames; ++f) {
                system().GetInputState()->buttonBits = k.buttons;
                system().GetInputState()->directionBits = k.directions;
                CMenuVuDXBtl().HandleCommandInput();
            }
        }
    }
    // Up to the command row of the member now served.
    void ToCommandRow() {
        for (int f = 0; f < 20 && menu().menuPhase != 5; ++f) Run({{0, 0, 1}});
        ASSERT_EQ(menu().menuPhase, 5);
    }
    // Down presses to a command row, then Z pressed and released.
    void Choose(int row) {
        ToCommandRow();
        for (int r = 0; r < row; ++r) Run({{0, Down, 1}, {0, 0, 1}});
        ASSERT_EQ(menu().memberCursor, row);
        Run({{Z, 0, 2}, {0, 0, 1}});
    }
    // The member's choice completed by Z in the target phase; the window closes.
    void ConfirmTarget() { Run({{Z, 0, 2}, {0, 0, 12}}); }
    // Magic 5 (target class 7, on one enemy) and a second one learned by the first member.
    void TeachMagic() {
        DataTables& d = scene().dataTables;
        d.magic[5] = {5, 7, 13, 2, 10, 3, 0};
        d.magic[6] = {6, 3, 1, 0, 10, 20, 0};
        d.learnedMagic[40][0].magicId = 5;
        d.learnedMagic[40][1].magicId = 6;
    }
};

TEST_F(CommandInput, EachCommandRowIsTakenAndTheLastMemberStartsTheTurn) {
    // Guard, change row and escape finish the member at once; attack goes through a target.
    const int rows[] = {2, 4, 5, 0, 2};
    for (int s = 0; s < kPartySlots; ++s) {
        Choose(rows[s]);
        EXPECT_EQ(battle().commandMember, s);
        EXPECT_EQ(battle().party[s].highlight, 1);
        if (rows[s] == 0) {
            EXPECT_EQ(menu().menuPhase, 4);
            EXPECT_EQ(play().cursorMarksShown, 1);
            ConfirmTarget();
            EXPECT_EQ(battle().party[s].enemyTarget[0], 0);
            EXPECT_EQ(battle().party[s].targetSide[0], 0);
        } else {
            Run({{0, 0, 12}});
        }
        EXPECT_EQ(play().battleCommands[s], rows[s]);
        EXPECT_EQ(play().memberActionFlags[s], 1);
    }
    EXPECT_EQ(play().turnInProgress, 1);
    EXPECT_EQ(battle().commandMember, 0);
    // No input while the turn runs.
    const int32_t row = menu().memberCursor;
    Run({{Z, Down, 3}});
    EXPECT_EQ(menu().menuPhase, 0);
    EXPECT_EQ(menu().menuOpen, 0);
    EXPECT_EQ(menu().memberCursor, row);
}

TEST_F(CommandInput, MembersWhoCannotChooseAreSkipped) {
    for (int s = 0; s < kPartySlots; ++s) play().battleCommands[s] = 2;
    battle().party[0].knockedOut = 1;
    battle().party[1].status[static_cast<int>(BattleStatus::Paralysis)] = 1;
    battle().party[2].absent = 1;
    Run({{0, 0, 1}});
    EXPECT_EQ(battle().commandMember, 3);
    EXPECT_EQ(battle().party[3].highlight, 1);
    EXPECT_EQ(battle().party[0].highlight, 0);
    EXPECT_EQ(play().battleCommands[0], 6);
    EXPECT_EQ(play().battleCommands[1], 2) << "a present paralysed member keeps its command";
    EXPECT_EQ(play().battleCommands[2], 6);

    // Nobody left who can choose: the turn starts during the opening, without input.
    Choose(2);
    battle().party[4].status[static_cast<int>(BattleStatus::Sleep)] = 1;
    Run({{0, 0, 12}});
    EXPECT_EQ(play().turnInProgress, 1);
    EXPECT_EQ(battle().commandMember, 0);
}

TEST_F(CommandInput, TheWholePartyUnableStartsTheTurnAtSlotZero) {
    for (PartyBattler& b : battle().party) b.status[static_cast<int>(BattleStatus::Sleep)] = 1;
    battle().party[0].status[static_cast<int>(BattleStatus::Sleep)] = 0;
    battle().party[0].knockedOut = 1;
    Run({{0, 0, 1}});
    EXPECT_EQ(play().turnInProgress, 1);
    EXPECT_EQ(battle().commandMember, 0) << "the next turn walks from the first slot again";
    EXPECT_EQ(menu().menuOpen, 0);
    EXPECT_EQ(menu().menuPhase, 1);

    // A walk that starts the turn before its last round stops there too.
    TearDown();
    SetUp();
    for (int s : {0, 2, 3, 4}) {
        battle().party[s].status[static_cast<int>(BattleStatus::Sleep)] = 1;
    }
    battle().commandMember = 2;
    Run({{0, 0, 1}});
    EXPECT_EQ(play().turnInProgress, 1);
    EXPECT_EQ(battle().commandMember, 0);
}

TEST_F(CommandInput, CancelStepsBackOverMembersWhoCannotChoose) {
    battle().party[1].status[static_cast<int>(BattleStatus::Sleep)] = 1;
    Choose(2);
    Run({{0, 0, 12}});
    EXPECT_EQ(battle().commandMember, 2) << "the sleeper is skipped";
    ToCommandRow();
    Run({{X, 0, 2}, {0, 0, 1}});
    EXPECT_EQ(battle().commandMember, 0);
    EXPECT_EQ(play().memberActionFlags[0], 0);
    EXPECT_EQ(play().battleCommands[0], 2) << "kept until chosen again";
    // Cancel on the earliest member reopens the window on the same member.
    ToCommandRow();
    Run({{X, 0, 2}, {0, 0, 1}});
    ToCommandRow();
    EXPECT_EQ(battle().commandMember, 0);
    EXPECT_EQ(menu().menuOpen, 8);
}

TEST_F(CommandInput, SingleTargetsWrapOverValidSlotsAndAttackTurnsOnTheParty) {
    Choose(0);
    struct Step {
        int directions;
        int enemyTarget;
    };
    // Valid enemies 0, 2, 4.
    const Step steps[] = {{Up, 4}, {Up, 2}, {Down, 4}, {Down, 0}, {Down, 2}};
    for (const Step& s : steps) {
        Run({{0, s.directions, 1}, {0, 0, 1}});
        EXPECT_EQ(battle().party[0].enemyTarget[0], s.enemyTarget);
        EXPECT_EQ(battle().enemies[s.enemyTarget].cursor, 1);
        EXPECT_EQ(
            battle().enemies[0].cursor + battle().enemies[2].cursor + battle().enemies[4].cursor,
            1);
    }
    // Right turns the attack on a member, Left turns it back; the enemy cursor is kept.
    battle().party[0].knockedOut = 0;
    battle().party[1].knockedOut = 1;
    Run({{0, Right, 1}, {0, 0, 1}, {0, Right, 1}, {0, 0, 1}});
    EXPECT_EQ(menu().tabCursor, static_cast<int>(TargetMode::OneAlly));
    Run({{0, Down, 1}, {0, 0, 1}});
    EXPECT_EQ(battle().party[0].allyTarget[0], 2) << "the knocked-out member is no target";
    EXPECT_EQ(battle().party[0].targetSide[0], 1);
    EXPECT_EQ(battle().party[2].targetMark, 1);
    Run({{0, Left, 1}, {0, 0, 1}});
    EXPECT_EQ(battle().party[0].enemyTarget[0], 2);
    // Cancel from the target goes back to the command row.
    Run({{X, 0, 1}, {0, 0, 1}});
    EXPECT_EQ(menu().menuPhase, 5);
    EXPECT_EQ(play().cursorMarksShown, 0);

    // The next member targeting enemies in the same command phase starts where this one left.
    Run({{Z, 0, 2}, {0, 0, 1}});
    ConfirmTarget();
    Choose(0);
    EXPECT_EQ(battle().commandMember, 2) << "past the knocked-out member";
    EXPECT_EQ(battle().party[2].enemyTarget[0], 2);
}

TEST_F(CommandInput, MagicIsRefusedWhenSilencedOrDrained) {
    struct Case {
        int silence, mp, en, phase;
    };
    const Case cases[] = {{1, 10, 10, 5}, {0, 0, 0, 5}, {0, 0, 3, 9}, {0, 3, 0, 9}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PartyBattler& b = battle().party[0];
        b.status[static_cast<int>(BattleStatus::Silence)] = c.silence;
        b.mp = c.mp;
        b.en = c.en;
        ToCommandRow();
        Run({{0, Down, 1}, {0, 0, 1}, {Z, 0, 1}});
        EXPECT_EQ(menu().menuPhase, c.phase) << c.silence << c.mp << c.en;
        EXPECT_EQ(play().battleCommands[0], 1);
    }
}

TEST_F(CommandInput, TakingMagicFromTheListSetsItsTarget) {
    TeachMagic();
    Choose(1);
    Run({{0, 0, 12}});
    EXPECT_EQ(menu().menuPhase, 10);
    EXPECT_EQ(menu().listOpen, 8);
    EXPECT_EQ(play().magicListOpen, 1);
    // The list drawing writes the entry under the cursor.
    battle().party[0].magicId[0] = 6;  // costs 20 MP, more than the member has
    Run({{Z, 0, 2}});
    EXPECT_EQ(menu().menuPhase, 10) << "refused";
    battle().party[0].magicId[0] = 5;
    Run({{Z, 0, 1}});
    EXPECT_EQ(menu().menuPhase, 15);
    Run({{0, 0, 2}});
    EXPECT_EQ(menu().menuPhase, 4);
    EXPECT_EQ(play().cursorMarksShown, 1);
    // Cancel from the target lands in the list again; cancel there goes to the command row.
    Run({{X, 0, 1}, {0, 0, 1}});
    EXPECT_EQ(menu().menuPhase, 10);
    Run({{X, 0, 3}, {0, 0, 12}});
    EXPECT_EQ(menu().menuPhase, 5);
    EXPECT_EQ(play().magicListOpen, 0);
    EXPECT_EQ(menu().listOpen, 0);
    // Back in and through to the end: magic ids below 87 mark the member's action 2.
    Run({{Z, 0, 2}, {0, 0, 12}, {Z, 0, 1}, {0, 0, 2}});
    ConfirmTarget();
    EXPECT_EQ(play().memberActionFlags[0], 2);
    EXPECT_EQ(battle().commandMember, 1);
}

TEST_F(CommandInput, ReviveTargetsWhicheverSideIsDown) {
    struct Case {
        int aliveMembers, aliveEnemies, phase, mode;
    };
    const Case cases[] = {
        {5, 6, 10, -1},  // nobody down: refused
        {5, 5, 15, 1},   // only an enemy down: OneEnemy
        {4, 6, 15, 2},   // only a member down: OneAlly
        {4, 5, 15, 2},   // both: the item's own target
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        ItemRecord& revive = scene().dataTables.items[9];
        revive.kind = static_cast<int32_t>(ItemKind::Revive);
        revive.targetKind = 1;
        play().aliveMembers = c.aliveMembers;
        play().aliveEnemies = c.aliveEnemies;
        Choose(3);
        Run({{0, 0, 12}});
        battle().party[0].itemId[0] = 9;
        menu().tabCursor = -1;
        ASSERT_EQ(menu().listPhase, 4);
        ASSERT_EQ(menu().menuPhase, 10);
        Run({{Z, 0, 1}});
        EXPECT_EQ(menu().menuPhase, c.phase) << c.aliveMembers << c.aliveEnemies;
        if (c.mode >= 0) {
            EXPECT_EQ(menu().tabCursor, c.mode);
        }
    }
    // Both sides down: the mode moves as for any item on one member.
    Run({{0, 0, 2}, {0, Left, 1}, {0, 0, 1}});
    EXPECT_EQ(menu().tabCursor, 1);
}

TEST_F(CommandInput, TheListCursorScrollsWrapsAndPagesBy18) {
    Choose(3);
    Run({{0, 0, 12}});
    struct Step {
        int buttons, directions, top, row, column;
    };
    const Step steps[] = {
        {0, Up, 285, 5, 0},     // the top row at the top wraps to the last page
        {0, Down, 0, 0, 0},     // and back from the last row of the last page
        {S, Right, 18, 0, 0},   // S pages by 18
        {0, Right, 18, 0, 1},   // without S the column moves
        {0, Left, 18, 0, 0},    //
        {0, Left, 18, 0, 2},    // and wraps
        {S, Left, 0, 0, 2},     // not below 0
        {0, Up, 285, 5, 2},     //
        {S, Right, 285, 5, 2},  // not beyond the last page
        {S, Left, 267, 5, 2},   //
        {0, Down, 270, 5, 2},   // the last row scrolls on one row
    };
    for (const Step& s : steps) {
        Run({{s.buttons, s.directions, 1}, {0, 0, 1}});
        EXPECT_EQ(play().itemListTop, s.top);
        EXPECT_EQ(menu().rowCursor, s.row);
        EXPECT_EQ(menu().columnCursor, s.column);
    }
}

TEST_F(CommandInput, AHeldDirectionRepeatsAfter56FramesThenEveryFourth) {
    ToCommandRow();
    int moves[8] = {};
    int count = 0;
    for (int f = 0; f < 70 && count < 8; ++f) {
        const int before = menu().memberCursor;
        Run({{0, Down, 1}});
        if (menu().memberCursor != before) moves[count++] = f;
    }
    const int expected[] = {0, 56, 60, 64};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(moves[i], expected[i]) << i;
}

}  // namespace
