/*
 * Drives the battle turn one frame at a time and checks how long actions last, what planning
 * chooses, how targets change and which attribute masks result. The fixture marks the turn as
 * planned and running, with initiative entry i naming battler i: 0 to 4 are the party, 5 to 10 the
 * enemies. A step uses a new step object, so progress between frames has to live in the shared
 * battle and play state. Where draws decide the outcome, helpers search for a seed whose first
 * draws fall in the wanted ranges.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "engine/Random.h"

namespace {

class StepBattle : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (PartyBattler& b : battle().party) b.hp = b.maxHp = 100;
        for (EnemyBattler& b : battle().enemies) b.hp = b.maxHp = 50;
        play().turnInProgress = 1;
        battle().turnPlanned = 1;
        for (int i = 0; i < kBattlerCount; ++i) battle().initiativeOrder[i] = {i, 0};
    }
    void Step(uint32_t seed = 1) {
        // Seeding anew on each call gives every frame of a run the same draws, so a roll that
        // passes once does not fail a frame later.
        GameRandom random(seed);
        CObjectVuDXBtl().StepBattle(random);
    }
    // Frames until the turn cursor leaves entry `entry`; -1 when it never does.
    int FramesOfEntry(int entry, uint32_t seed = 1) {
        // Neither actionStep nor stepFrame is set here, so the action before must have ended;
        // otherwise the count would start in the middle of one.
        battle().turnCursor = battle().actorCursor = entry;
        for (int frame = 1; frame <= 1000; ++frame) {
            Step(seed);
            // The last entry of a turn ends by setting turnFinished, so both signs are watched.
            // Frames count from 1: an action over within its first step returns 1.
            if (battle().turnCursor != entry || battle().turnFinished != 0) return frame;
        }
        return -1;
    }
    void Command(int member, PartyCommand c) {
        play().battleCommands[member] = static_cast<int32_t>(c);
    }
    // A seed whose first draw of 0..99 falls below (or not below) 40.
    static uint32_t EscapeSeed(bool escapes) {
        for (uint32_t seed = 0;; ++seed) {
            GameRandom random(seed);
            if ((random.Range(0, 99) < 40) == escapes) return seed;
        }
    }
};

TEST_F(StepBattle, EachCommandTakesItsFrames) {
    struct Case {
        const char* what;
        PartyCommand command;
        int32_t magic;
        int frames;
    };
    // Magic ids 86 and 87 stand on either side of a boundary: 86 takes 96 frames, 87 the 88 of an
    // attack. The cases share one set-up, so counters left over from one would disturb the next.
    const Case cases[] = {
        {"attack", PartyCommand::Attack, 0, 88},
        {"magic", PartyCommand::Magic, 86, 96},
        {"swung magic", PartyCommand::Magic, 87, 88},
        {"item", PartyCommand::Item, 0, 96},
        {"guard", PartyCommand::Guard, 0, 1},
        {"cannot act", PartyCommand::CannotAct, 0, 1},
        {"change row", PartyCommand::ChangeRow, 0, 96},
    };
    for (const Case& c : cases) {
        Command(0, c.command);
        battle().party[0].magicId[0] = c.magic;
        play().memberActionFlags[0] = 1;
        EXPECT_EQ(FramesOfEntry(0), c.frames) << c.what;
        // The next action opens on its own first frame, also after one that ended at once.
        EXPECT_EQ(battle().actionStep, 0) << c.what;
        EXPECT_EQ(battle().stepFrame, 0) << c.what;
        EXPECT_EQ(battle().turnRecounted, 0) << c.what;
    }
    EXPECT_EQ(battle().party[0].backRow, 1);  // the row change flipped it
    EXPECT_EQ(battle().rowChangeFrame, 0);
}

TEST_F(StepBattle, AMemberWhoCannotMoveEndsAtOnceAndKeepsItsRow) {
    Command(2, PartyCommand::ChangeRow);
    battle().party[2].status[static_cast<int>(BattleStatus::Sleep)] = 1;
    EXPECT_EQ(FramesOfEntry(2), 1);
    EXPECT_EQ(battle().party[2].backRow, 0);
    Command(3, PartyCommand::Attack);
    battle().party[3].knockedOut = 1;
    EXPECT_EQ(FramesOfEntry(3), 1);
}

// The failing roll has to run first, since the passing one leaves escaped at 1 on the same member.
// A roll of 39 runs the escape for 96 frames, 40 ends the entry after one.
TEST_F(StepBattle, EscapeRunsOnlyWhenTheRollPasses) {
    Command(1, PartyCommand::Escape);
    EXPECT_EQ(FramesOfEntry(1, EscapeSeed(false)), 1);
    EXPECT_EQ(battle().party[1].escaped, 0);
    EXPECT_EQ(FramesOfEntry(1, EscapeSeed(true)), 96);
    EXPECT_EQ(battle().party[1].escaped, 1);
    EXPECT_EQ(battle().actionFrame, 0);
}

TEST_F(StepBattle, EnemiesTakeTwelveStepsAndTheScriptedFoeActsTwice) {
    battle().enemies[0].attackFlag[0] = 1;
    EXPECT_EQ(FramesOfEntry(5), 96);
    battle().enemies[1].dead = 1;
    EXPECT_EQ(FramesOfEntry(6), 1);
    play().formationId = 80;
    battle().enemies[0].extraActions = 1;
    // Two actions of 96 frames run within one entry. The slot counter must then be back at 0,
    // because the battle holds a single one for all enemies.
    EXPECT_EQ(FramesOfEntry(5), 192);
    EXPECT_EQ(battle().enemyActionSlot, 0);
    // As the last entry of the turn it acts once, and the turn is over.
    battle().initiativeOrder[10] = {5, 0};
    EXPECT_EQ(FramesOfEntry(10), 96);
    EXPECT_EQ(battle().turnFinished, 1);
}

// Members 0, 1, 3 and 4 are ruled out by knock-out, escape, stone and absence, which leaves member
// 2 as the one possible target whatever the seed.
TEST_F(StepBattle, PlanningChoosesActionsAndOnlyAbleTargets) {
    battle().turnPlanned = 0;
    // At 100 percent the first entry is certain to be chosen, and kind 0 is an attack.
    for (int e = 0; e < kEnemySlots; ++e) battle().enemyActions[e][0] = {0, 0, 0, 100};
    battle().enemies[3].emptySlot = 1;
    battle().party[0].knockedOut = battle().party[1].escaped = 1;
    battle().party[3].status[static_cast<int>(BattleStatus::Stone)] = 1;
    battle().party[4].absent = 1;
    battle().party[2].en = 5;
    for (uint32_t seed = 0; seed < 20; ++seed) {
        battle().turnPlanned = 0;
        Step(seed);
        EXPECT_EQ(battle().turnPlanned, 1);
        for (int e = 0; e < kEnemySlots; ++e) {
            EXPECT_EQ(battle().enemies[e].attackFlag[0], e != 3) << e;
            EXPECT_EQ(battle().enemies[e].nothingFlag[0], e == 3) << e;
            EXPECT_EQ(battle().enemies[e].partyTarget[0], 2) << e;
            EXPECT_NE(battle().enemies[e].enemyTarget[0], 3) << e;
        }
    }
    // Each planning adds 3 and the loop plans 20 times: 5 + 60 = 65.
    EXPECT_EQ(battle().party[2].en, 5 + 3 * 20);
}

// Both spells start on all targets with one enemy standing. Class 3 drops to a single target while
// class 14 keeps them all, so the target class decides, not the count alone.
TEST_F(StepBattle, AllTargetMagicNarrowsWhenOneTargetStands) {
    scene().dataTables.magic[5].targetClass = 3;
    scene().dataTables.magic[6].targetClass = 14;
    for (int e = 1; e < kEnemySlots; ++e) battle().enemies[e].dead = 1;
    struct Case {
        int32_t magic, allTargets;
    };
    for (const Case& c : {Case{5, 0}, Case{6, 1}}) {
        Command(0, PartyCommand::Magic);
        battle().party[0].magicId[0] = c.magic;
        battle().party[0].allTargets[0] = 1;
        // Without this the second case could run on the counts and targets of the first, because
        // its step continues the same entry.
        battle().turnRecounted = 0;
        Step();
        EXPECT_EQ(play().ableEnemies, 1);
        EXPECT_EQ(play().aliveEnemies, 1);
        EXPECT_EQ(battle().party[0].allTargets[0], c.allTargets) << c.magic;
    }
}

// A whole-party item keeps the whole party when one member stands: alone it reaches no one.
TEST_F(StepBattle, AWholePartyItemStaysOnThePartyWhenOneMemberStands) {
    for (int m = 1; m < kPartySlots; ++m) battle().party[m].knockedOut = 1;
    struct Case {
        ItemKind kind;
        int32_t allTargets;
    };
    // RestoreMp is the counterexample: it falls back to one target under the same conditions, so
    // the two party kinds are kept on purpose and not because narrowing is skipped for items.
    for (const Case& c : {Case{ItemKind::FullRecoveryParty, 1}, Case{ItemKind::HealPartyHp, 1},
                          Case{ItemKind::RestoreMp, 0}}) {
        Command(0, PartyCommand::Item);
        scene().dataTables.items[30].kind = static_cast<int32_t>(c.kind);
        PartyBattler& b = battle().party[0];
        b.itemId[0] = 30;
        b.magicId[0] = 0;
        b.targetSide[0] = static_cast<int32_t>(TargetSide::OwnSide);
        b.allTargets[0] = 1;
        battle().turnRecounted = 0;
        Step();
        EXPECT_EQ(play().ableMembers, 1);
        EXPECT_EQ(b.allTargets[0], c.allTargets) << static_cast<int>(c.kind);
    }
}

TEST_F(StepBattle, AConfusedMemberWithoutMagicCannotAct) {
    uint32_t seed = 0;
    for (;; ++seed) {  // the first draw passes over Attack, the second picks Magic
        GameRandom random(seed);
        // The short circuit keeps the draws in the order the step makes them: the second is taken
        // only when the first has passed over Attack. Step seeds its own generator alike and meets
        // these two values first.
        if (random.Range(0, 9999) >= 2000 && random.Range(0, 9999) < 9500) break;
    }
    battle().party[0].status[static_cast<int>(BattleStatus::Confusion)] = 1;
    Command(0, PartyCommand::Attack);
    // The count is looked up by the character in the slot, not by the slot number.
    scene().dataTables.learnedMagicCount[play().partyMembers[0]] = 0;
    Step(seed);
    EXPECT_EQ(play().battleCommands[0], static_cast<int32_t>(PartyCommand::CannotAct));
}

// A draw of 0..hi expected to fall in from..to.
struct Draw {
    int32_t hi, from, to;
};

// The first seed whose draws, in order, fall where they are asked to.
uint32_t SeedWhoseDrawsFall(std::initializer_list<Draw> draws) {
    // The search has no upper bound, so a range that no draw can meet would loop forever. Narrow
    // ranges cost more seeds: 1980 to 1999 out of 10000 together with 23 to 32 out of 100 fits
    // about one seed in 5000.
    for (uint32_t seed = 0;; ++seed) {
        GameRandom random(seed);
        bool all = true;
        for (const Draw& d : draws) {
            const int32_t v = random.Range(0, d.hi);
            if (v < d.from || v > d.to) {
                all = false;
                break;
            }
        }
        if (all) return seed;
    }
}

// The command comes from a chain of separate draws, each made only when the one before passed its
// choice over: Attack below 2000, Magic below 9500, CannotAct below 3333, Guard below 5000, Escape
// otherwise. That gives 20 percent attacks, 95 percent of the remaining 80 = 76 percent magic, and
// about 1.3 percent for each of the other three. An attack draws once more for its side, and 33 or
// above turns it on the party.
TEST_F(StepBattle, AConfusedMembersActionAndTargetAtTheThresholds) {
    constexpr int32_t kOpponents = static_cast<int32_t>(TargetSide::Opponents);
    constexpr int32_t kOwnSide = static_cast<int32_t>(TargetSide::OwnSide);
    struct Case {
        const char* what;
        // An initializer_list does not own its elements. They live as long as the cases array, so
        // a Case copied to outlive it would hold a dangling list.
        std::initializer_list<Draw> draws;
        bool escaped;
        PartyCommand command;
        int32_t side;  // -1: not asked
    };
    // Each threshold with a draw just below it and one just above it.
    const Draw anyNotAttack{9999, 2000, 9999}, anyNotMagic{9999, 9500, 9999};
    const Draw anyNotIdle{9999, 3333, 9999};
    const Case cases[] = {
        {"attack, an enemy", {{9999, 1980, 1999}, {99, 23, 32}}, false, PartyCommand::Attack,
         kOpponents},
        {"attack, the side flips", {{9999, 0, 1999}, {99, 33, 42}}, false, PartyCommand::Attack,
         kOwnSide},
        {"magic just past attack", {{9999, 2000, 2019}, {9999, 0, 9499}}, false,
         PartyCommand::Magic, -1},
        {"magic", {anyNotAttack, {9999, 9480, 9499}}, false, PartyCommand::Magic, -1},
        {"nothing just past magic", {anyNotAttack, {9999, 9500, 9519}, {9999, 0, 3332}}, false,
         PartyCommand::CannotAct, -1},
        {"nothing", {anyNotAttack, anyNotMagic, {9999, 3313, 3332}}, false,
         PartyCommand::CannotAct, -1},
        {"guard just past nothing", {anyNotAttack, anyNotMagic, {9999, 3333, 3352}, {9999, 0, 4999}},
         false, PartyCommand::Guard, -1},
        {"guard", {anyNotAttack, anyNotMagic, anyNotIdle, {9999, 4980, 4999}}, false,
         PartyCommand::Guard, -1},
        {"escape", {anyNotAttack, anyNotMagic, anyNotIdle, {9999, 5000, 5019}}, false,
         PartyCommand::Escape, -1},
        {"escape when already escaped", {anyNotAttack, anyNotMagic, anyNotIdle, {9999, 5000, 9999}},
         true, PartyCommand::CannotAct, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // Member 0 is the only able member and enemy 4 the only able enemy.
        for (int s = 1; s < kPartySlots; ++s) battle().party[s].knockedOut = 1;
        for (int e = 0; e < kEnemySlots; ++e) battle().enemies[e].dead = e != 4;
        PartyBattler& m = battle().party[0];
        m.status[static_cast<int>(BattleStatus::Confusion)] = 1;
        m.escaped = c.escaped ? 1 : 0;
        m.targetSide[0] = kOwnSide;
        m.allTargets[0] = 1;
        // Slot 3 is neither the enemy 4 nor the member 0 expected below, so an attack case passes
        // only when the new choice writes the target.
        m.enemyTarget[0] = m.allyTarget[0] = 3;
        const int32_t character = play().partyMembers[0];
        scene().dataTables.learnedMagic[character][0].magicId = 5;
        scene().dataTables.learnedMagicCount[character] = 1;
        scene().dataTables.magic[5].targetClass = 1;
        // No case expects Item, so a command left unreplaced fails each of them.
        Command(0, PartyCommand::Item);
        battle().turnRecounted = 0;
        Step(SeedWhoseDrawsFall(c.draws));
        EXPECT_EQ(play().battleCommands[0], static_cast<int32_t>(c.command));
        if (c.command == PartyCommand::Magic) {
            EXPECT_EQ(m.magicId[0], 5);
        }
        if (c.side == kOpponents) {
            EXPECT_EQ(m.enemyTarget[0], 4);
        }
        if (c.side == kOwnSide) {
            EXPECT_EQ(m.allyTarget[0], 0);
        }
        if (c.side >= 0) {
            EXPECT_EQ(m.targetSide[0], c.side);
            EXPECT_EQ(m.allTargets[0], 0);
        }
    }
}

// The enemy has an attack planned, but its action table holds one certain entry, magic 9.
// Confusion makes the step choose from the table again, so the magic flag replaces the attack
// flag.
TEST_F(StepBattle, AConfusedEnemyChoosesAgainAndMayTurnOnItsOwnSide) {
    struct Case {
        int32_t sideDraw;
        bool flips;
    };
    for (const Case& c : {Case{32, false}, Case{33, true}}) {
        SCOPED_TRACE(c.sideDraw);
        SetUp();
        for (int s = 1; s < kPartySlots; ++s) battle().party[s].knockedOut = 1;
        for (int e = 0; e < kEnemySlots; ++e) battle().enemies[e].dead = e != 2 && e != 4;
        EnemyBattler& foe = battle().enemies[2];
        foe.status[static_cast<int>(BattleStatus::Confusion)] = 1;
        battle().enemyActions[2][0] = {static_cast<int32_t>(ActionKind::MagicOne), 9, 0, 100};
        CObjectVuDXBtl().SetEnemyPlannedAction(2, 0, static_cast<int32_t>(ActionKind::Attack), 0,
                                               0);
        foe.partyTarget[0] = foe.enemyTarget[0] = 3;
        battle().turnCursor = battle().actorCursor = kPartySlots + 2;
        battle().turnRecounted = 0;
        // The certain entry still uses up one draw, so the first range accepts any value and the
        // second is the side draw: 32 keeps the opponents, 33 turns to the own side. The target
        // draw is left open, hence two accepted enemies, the confused one among them.
        Step(SeedWhoseDrawsFall({{99, 0, 99}, {99, c.sideDraw, c.sideDraw}}));
        EXPECT_EQ(battle().currentEnemy, 2);
        EXPECT_EQ(foe.magicFlag[0], 1) << "the action is chosen again";
        EXPECT_EQ(foe.attackFlag[0], 0);
        EXPECT_EQ(foe.magicId[0], 9);
        EXPECT_EQ(foe.targetSide[0], static_cast<int32_t>(c.flips ? TargetSide::OwnSide
                                                                  : TargetSide::Opponents));
        if (c.flips) {
            EXPECT_TRUE(foe.enemyTarget[0] == 2 || foe.enemyTarget[0] == 4);
            EXPECT_EQ(foe.partyTarget[0], 3);
        } else {
            EXPECT_EQ(foe.partyTarget[0], 0);
            EXPECT_EQ(foe.enemyTarget[0], 3);
        }
    }
}

// For items the index in attributeCodes picks the mask: 0 attack, 1 weak, 2 resist, 3 immune.
// Party masks are gathered over the equipment slots, so immunity here joins the items in slots 2
// and 3.
TEST_F(StepBattle, MasksComeFromTheWeaponTheArmourAndTheMonster) {
    DataTables& tables = scene().dataTables;
    tables.items[11].attributeCodes[0] = 2;   // the weapon's element 0x01
    tables.items[12].attributeCodes[1] = 3;   // weak 0x02
    tables.items[13].attributeCodes[2] = 14;  // resists Poison
    tables.items[13].attributeCodes[3] = 20;  // immune to Down
    tables.items[14].attributeCodes[3] = 25;  // immune to every status
    PartyBattler& m = battle().party[0];
    m.equipment[0] = 11;
    m.equipment[1] = 12;
    m.equipment[2] = 13;
    m.equipment[3] = 14;
    m.equipment[4] = 9999;  // out of the table: no attribute
    Command(0, PartyCommand::Attack);
    EnemyBattler& e = battle().enemies[1];
    e.attributeCodes[1] = 10;
    e.attributeCodes[2] = 11;
    e.attackFlag[0] = 1;
    battle().actionStep = 12;
    // The masks are rebuilt even when no turn is in progress.
    play().turnInProgress = 0;
    Step();
    EXPECT_EQ(battle().partyMasks[0].attack, 0x01);
    EXPECT_EQ(battle().partyMasks[0].weak, 0x02);
    EXPECT_EQ(battle().partyMasks[0].resist, 0x10000);
    EXPECT_EQ(battle().partyMasks[0].immune, 0x800000 | 0xBF0000);
    EXPECT_EQ(battle().enemyMasks[1].attack, 0x04);
    EXPECT_EQ(battle().enemyMasks[1].weak, 0x1A);
    // A status-group code as the action's code leaves the attack mask as it was.
    tables.items[11].attributeCodes[0] = 23;
    Step();
    EXPECT_EQ(battle().partyMasks[0].attack, 0x01);
    // Guard clears the attack mask, so the 0x01 kept above lasts only while the command is an
    // attack.
    Command(0, PartyCommand::Guard);
    Step();
    EXPECT_EQ(battle().partyMasks[0].attack, 0);
}

}  // namespace
