/*
 * Checks which texture cell, as width, u and v, ChooseBattlerPoseCells stores for a battler in a
 * given state. A test fills the battle and play state, runs Choose and reads a slot back through
 * At; slots 0 to 4 are the members and slot 5 + k is enemy k. Several tests run a table of cases
 * on one fixture, so whatever a row does not set carries over from the row before.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/BattlerPoseCells.h"
#include "engine/Random.h"

namespace {

struct PoseCell {
    int32_t width, u, v;
};

class PoseCells : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (int i = 0; i < kPartySlots; ++i) battle().party[i].maxHp = battle().party[i].hp = 40;
        items()[5].weaponCategory = 33;  // held at a fixed angle
        items()[6].weaponCategory = 50;  // animated
        items()[7].weaponCategory = 35;  // swung
        // The magic test finds this 9 again in attributeCodes[0] of the member casting magic 12.
        scene().dataTables.magic[12].element = 9;
    }
    ItemRecord* items() { return scene().dataTables.items; }
    void Choose(uint32_t seed = 1) {
        // A new generator for each call makes the first draw depend on the seed alone, which the
        // escape test needs to foretell its roll.
        GameRandom random(seed);
        ChooseBattlerPoseCells(battle(), play(), scene().dataTables, random);
    }
    PoseCell At(int i) { return {battle().cellWidth[i], battle().cellU[i], battle().cellV[i]}; }
    // Member 0 acting on step s of its turn.
    void Acting(PartyCommand command, int32_t step) {
        play().turnInProgress = 1;
        play().battleCommands[0] = static_cast<int32_t>(command);
        battle().currentBattler = 0;
        battle().actionStep = step;
    }
};

void ExpectCell(PoseCell got, PoseCell want, const char* what) {
    EXPECT_EQ(got.width, want.width) << what;
    EXPECT_EQ(got.u, want.u) << what;
    EXPECT_EQ(got.v, want.v) << what;
}

TEST_F(PoseCells, RestingPosesOfAMemberFollowTheirOrder) {
    struct Case {
        const char* what;
        int32_t flag, hit, lowHp, ko, status;  // status -1 none
        PoseCell cell;
    };
    // Rows that set several conditions at once fix the precedence: knocked out wins over stone,
    // guarding, struck and weak; stone wins over struck and weak; sleep wins over weak; struck
    // wins over a chosen command.
    const Case cases[] = {
        {"idle", 0, 0, 0, 0, -1, {64, 0, 0}},
        {"chose a command", 1, 0, 0, 0, -1, {64, 192, 80}},
        {"guards", 2, 0, 0, 0, -1, {64, 0, 160}},
        {"struck", 1, 1, 0, 0, -1, {64, 128, 80}},
        {"weak", 0, 0, 1, 0, -1, {64, 64, 80}},
        {"poisoned", 0, 0, 0, 0, int(BattleStatus::Poison), {64, 64, 80}},
        {"weak and asleep", 0, 0, 1, 0, int(BattleStatus::Sleep), {64, 0, 80}},
        {"paralysed", 0, 0, 0, 0, int(BattleStatus::Paralysis), {64, 64, 80}},
        {"stone", 0, 1, 1, 0, int(BattleStatus::Stone), {64, 128, 160}},
        {"knocked out", 2, 1, 1, 1, int(BattleStatus::Stone), {64, 128, 0}},
    };
    for (const Case& c : cases) {
        PartyBattler& m = battle().party[1];
        // Clears the status of the row before, or Poison would still be set in the Sleep row. The
        // action flag lives in the play state, so it is set separately.
        m = PartyBattler{};
        play().memberActionFlags[1] = c.flag;
        m.hitAnimation = c.hit, m.lowHp = c.lowHp, m.knockedOut = c.ko;
        if (c.status >= 0) m.status[c.status] = 1;
        Choose();
        ExpectCell(At(1), c.cell, c.what);
    }
}

TEST_F(PoseCells, VictoryPosesRunThenAlternateEvery24Frames) {
    struct Case {
        int32_t outcome, idle;
        PoseCell cell;
    };
    // Up to frame 24 the cells are 32 wide; from 25 on they are 64 wide and idleFrame picks
    // between two. The count is advanced before it is used: 23 becomes 24 and already shows the
    // other cell.
    const Case cases[] = {{1, 0, {32, 320, 256}},  {6, 0, {32, 416, 256}},
                          {12, 0, {32, 480, 256}}, {13, 0, {32, 256, 336}},
                          {24, 0, {32, 352, 336}}, {25, 0, {64, 448, 416}},
                          {30, 23, {64, 0, 0}},    {30, 15999999, {64, 448, 416}}};
    for (const Case& c : cases) {
        battle().outcomeFrame = c.outcome;
        battle().party[0].idleFrame = c.idle;
        Choose();
        ExpectCell(At(0), c.cell, "victory");
    }
    // Reads what the last row left behind, 15,999,999 advanced by one, so that row has to stay
    // last.
    EXPECT_EQ(battle().party[0].idleFrame, 0) << "wraps at 16,000,000";
}

TEST_F(PoseCells, AnAttackPosesByWeaponKindAndStep) {
    struct Case {
        int32_t weapon, step;
        PoseCell cell;
    };
    // Weapon 0 stands for an empty hand and has cells of its own. By step 8 the attack pose is
    // over and the resting cell returns.
    const Case cases[] = {
        {5, 0, {64, 448, 80}},  {5, 4, {64, 384, 80}},  {5, 5, {64, 320, 80}},
        {5, 7, {64, 256, 80}},  {6, 3, {64, 448, 160}}, {6, 6, {64, 256, 160}},
        {7, 2, {64, 448, 0}},   {7, 5, {64, 320, 0}},   {0, 0, {64, 384, 336}},
        {0, 4, {64, 448, 336}}, {5, 8, {64, 0, 0}},
    };
    for (const Case& c : cases) {
        battle().party[0].equipment[0] = c.weapon;
        Acting(PartyCommand::Attack, c.step);
        Choose();
        ExpectCell(At(0), c.cell, "attack");
    }
    // Asleep, it keeps its resting pose.
    battle().party[0].status[int(BattleStatus::Sleep)] = 1;
    Choose();
    ExpectCell(At(0), {64, 0, 80}, "asleep");
}

TEST_F(PoseCells, MagicAndItemsPoseByStep) {
    PartyBattler& m = battle().party[0];
    // Both ids are set so that the magic passes can be seen to clear the item id.
    m.magicId[0] = 12, m.itemId[0] = 3;
    const PoseCell magic[] = {{64, 0, 160},   {64, 64, 160},  {64, 0, 160},   {64, 64, 160},
                              {64, 448, 416}, {64, 384, 416}, {64, 384, 416}, {64, 384, 416}};
    for (int s = 0; s < 8; ++s) {
        Acting(PartyCommand::Magic, s);
        Choose();
        ExpectCell(At(0), magic[s], "magic");
    }
    EXPECT_EQ(m.itemId[0], 0);
    EXPECT_EQ(m.attributeCodes[0], 9);
    // A weapon magic poses as an attack.
    m.magicId[0] = 90, m.equipment[0] = 5;
    Acting(PartyCommand::Magic, 4);
    Choose();
    ExpectCell(At(0), {64, 384, 80}, "weapon magic");

    // The item id was cleared by the magic passes and is set again; magicId[0] is still 90 here,
    // and the item pass must clear it.
    m.itemId[0] = 3;
    Acting(PartyCommand::Item, 3);
    Choose();
    ExpectCell(At(0), {64, 0, 0}, "item");
    EXPECT_EQ(m.magicId[0], 0);
    Acting(PartyCommand::Item, 4);
    Choose();
    ExpectCell(At(0), {64, 448, 416}, "item");
}

TEST_F(PoseCells, ARowChangeWalksSixteenPixels) {
    struct Case {
        int32_t frame, backRow, u, offset;
    };
    // The offset changes by 2 a frame and stops after 8 frames. With backRow 1 it falls from 16 to
    // 0, so frame 3 gives 16 - 6 = 10; with backRow 0 it rises from 0 to 16, so frame 5 gives 10.
    const Case cases[] = {{0, 1, 320, 16}, {3, 1, 288, 10}, {5, 0, 256, 10}, {8, 0, 320, 16},
                          {9, 1, 320, 0},  {9, 0, 320, 16}, {30, 1, 320, 0}};
    for (const Case& c : cases) {
        battle().party[0].backRow = c.backRow;
        battle().rowChangeFrame = c.frame;
        Acting(PartyCommand::ChangeRow, 0);
        Choose();
        ExpectCell(At(0), {32, c.u, 256}, "walk");
        EXPECT_EQ(battle().party[0].rowOffsetX, c.offset) << c.frame;
    }
}

TEST_F(PoseCells, TheEscapeRollIsMadeOnceAndASuccessRunsOff) {
    // Find one seed whose first draw escapes and one whose does not.
    uint32_t escapes = 0, stays = 0;
    // Seeds start at 1, so 0 can mean "not found yet". This foretells the result only while the
    // escape roll is the first draw the pose pass makes.
    for (uint32_t seed = 1; escapes == 0 || stays == 0; ++seed) {
        GameRandom r(seed);
        (r.Range(0, 99) < 40 ? escapes : stays) = seed;
    }
    Acting(PartyCommand::Escape, 0);
    Choose(stays);
    EXPECT_EQ(battle().party[0].escaped, 0);
    EXPECT_EQ(battle().escapeRolled, 1);
    ExpectCell(At(0), {64, 0, 0}, "no run");
    Choose(escapes);  // rolled already: no second chance
    EXPECT_EQ(battle().party[0].escaped, 0);

    // Without clearing the mark the next pass would not roll again, as the pass before has just
    // shown.
    battle().escapeRolled = 0;
    battle().party[0].backRow = 1;
    Choose(escapes);
    EXPECT_EQ(battle().party[0].escaped, 1);
    EXPECT_EQ(battle().party[0].flip, 1);
    battle().actionFrame = 43;
    Choose();
    ExpectCell(At(0), {32, 352, 256}, "run");
    EXPECT_EQ(battle().party[0].rowOffsetX, 188);
}

TEST_F(PoseCells, AnActingMonsterBobsByItsSizeClassExceptInFormationTwo) {
    struct Case {
        int32_t formation, sizeClass, step, u;
    };
    // Only steps 0 and 2 lift u, to 128 for size classes 1 and 3 and to 64 for 0 and 2; steps 1
    // and 3 put it back to 0. A u of 77 means the cell was left alone, in formation 2 or at step
    // 5.
    const Case cases[] = {{4, 0, 0, 64}, {4, 1, 0, 128}, {4, 3, 2, 128}, {4, 2, 2, 64},
                          {4, 1, 1, 0},  {4, 0, 3, 0},   {2, 1, 0, 77},  {4, 1, 5, 77}};
    for (const Case& c : cases) {
        play().formationId = c.formation;
        play().formationSizeClass[c.formation][2] = c.sizeClass;
        play().turnInProgress = 1;
        battle().currentBattler = 7, battle().currentEnemy = 2;
        battle().enemies[2].magicFlag[0] = 1;
        battle().actionStep = c.step;
        // Marker values that the bob does not produce, set again for each row because an earlier
        // pass may have overwritten them.
        battle().cellU[7] = 77, battle().cellV[7] = 88;
        Choose();
        EXPECT_EQ(battle().cellU[7], c.u) << c.formation << " " << c.sizeClass << " " << c.step;
        EXPECT_EQ(battle().cellV[7], c.step <= 3 && c.formation != 2 ? 0 : 88);
    }
}

TEST_F(PoseCells, HumanFoesPoseLikeMembers) {
    play().formationId = 9;
    play().formationClass[9] = static_cast<int32_t>(FormationClass::HumanFoes);
    play().enemyActionFlags[1] = 1;
    battle().enemies[3].hitAnimation = 1;
    // Item 6 is the animated weapon of the fixture, so at step 5 this foe shows a cell from the
    // same v 160 row as a member attacking with it.
    battle().enemies[4].weaponItem = 6;
    battle().enemies[4].attackFlag[0] = 1;
    play().turnInProgress = 1;
    battle().currentBattler = 9, battle().currentEnemy = 4;
    battle().actionStep = 5;
    Choose();
    ExpectCell(At(6), {64, 192, 80}, "chose");
    ExpectCell(At(8), {64, 128, 80}, "struck");
    ExpectCell(At(9), {64, 320, 160}, "attacks");
}

}  // namespace
