/*
 * Checks how a new battle is built from the field's hand-over: which formation is taken, how party
 * and enemy records are filled, and where everyone stands. Start writes the map, the encounter
 * flag and the formation, clears the done flag and runs SetUpBattle once. Tests that change
 * characters, monsters or formation tables must do so before Start, because the set-up copies from
 * them. Random results are predicted by repeating the same draws in the same order from a
 * generator seeded by the fixture's clock.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "battle/BattleFixture.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "engine/Random.h"

namespace {

class SetUpBattle : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        for (int i = 0; i < kPartySlots; ++i) {
            CharacterRecord& c = Character(i);
            c.maxHp = c.hp = 100;
            c.speed = 10;
        }
    }
    // Goes through partyMembers because character records are indexed by character and not by
    // party slot.
    CharacterRecord& Character(int slot) { return scene().characters[play().partyMembers[slot]]; }
    // A new battle: the field's hand-over, then the set-up.
    void Start(int32_t mapId, bool random = true, int32_t formation = 0) {
        play().mapId = mapId;
        play().randomEncounterBattle = random ? 1 : 0;
        play().formationId = formation;
        // Without this reset a second Start in the same test would do nothing, since SetUpBattle
        // runs only while the flag is clear.
        play().battleSetUpDone = 0;
        CObjectVuDXBtl().SetUpBattle();
    }
};

// The formation a map's encounter takes for this second's draws.
int32_t ExpectedFormation(int base) {
    GameRandom random;
    // The second draw is made only when the first is 33 or more, so the formation uses up one or
    // two draws. The three formations come out almost equally likely: 33 percent for base + 2 and
    // 33.5 for each of the others.
    if (random.Range(0, 99) < 33) return base + 2;
    return random.Range(0, 99) < 50 ? base + 1 : base;
}

TEST_F(SetUpBattle, TheFormationComesFromTheMapAndTheDraws) {
    struct Case {
        int32_t mapId, base;
    };
    const Case cases[] = {{900, 0},  {906, 0},  {917, 0},  {910, 16}, {911, 32},
                          {912, 48}, {914, 48}, {913, 64}, {915, 64}, {916, 64}};
    for (const Case& c : cases) {
        std::set<int32_t> seen;
        for (uint32_t second = 0; second < 60; ++second) {
            // The clock's second seeds both the set-up's generator and the one in
            // ExpectedFormation, so it has to be set before either is created.
            clock.seconds_ = second;
            Start(c.mapId);
            EXPECT_EQ(play().formationId, ExpectedFormation(c.base)) << c.mapId << " " << second;
            seen.insert(play().formationId);
        }
        // Sixty different seconds are enough to show all three formations, which guards against a
        // branch that is never taken.
        EXPECT_EQ(seen, (std::set<int32_t>{c.base, c.base + 1, c.base + 2})) << c.mapId;
    }
}

TEST_F(SetUpBattle, OtherMapsAndTheScriptedBattleKeepTheFieldsFormation) {
    for (uint32_t second = 0; second < 20; ++second) {
        clock.seconds_ = second;
        // Map 905 has no formations of its own, so even a random encounter leaves the number
        // handed over. A draw from base 0 would give 1 or 2 in some of these seconds.
        Start(905);
        EXPECT_EQ(play().formationId, 0);
        // Map 913 does draw for random encounters, so here it is the cleared flag alone that keeps
        // formation 80.
        Start(913, false, 80);
        EXPECT_EQ(play().formationId, 80);
    }
}

TEST_F(SetUpBattle, RunsOnceABattle) {
    Start(905);
    EXPECT_EQ(play().battleSetUpDone, 1);
    battle().actionStep = 5;
    // Changed after the set-up, so a second run that copied the characters again would show 7 in
    // place of 100.
    Character(0).hp = 7;
    CObjectVuDXBtl().SetUpBattle();
    EXPECT_EQ(battle().actionStep, 5);
    EXPECT_EQ(battle().party[0].hp, 100);
}

TEST_F(SetUpBattle, ClearsTheRecordAndTheWindows) {
    battle().actionStep = 9;
    battle().enemies[3].dead = 1;
    battle().party[2].hitShake = 6;
    scene().menuState.menuPhase = 4;
    play().memberActionFlags[1] = 1;
    play().enemyActionFlags[5] = 1;
    Start(905);
    EXPECT_EQ(battle().actionStep, 0);
    EXPECT_EQ(battle().enemies[3].dead, 0);
    EXPECT_EQ(battle().party[2].hitShake, 0);
    EXPECT_EQ(scene().menuState.menuPhase, 0);
    EXPECT_EQ(play().memberActionFlags[1], 0);
    EXPECT_EQ(play().enemyActionFlags[5], 0);
    // These two do not start at zero, so they have to be written after the record is cleared.
    EXPECT_EQ(battle().popupRise, 1);
    EXPECT_EQ(battle().cursorColour, 0x7FFFFFFFu);
}

TEST_F(SetUpBattle, PartyStatisticsComeFromTheCharacters) {
    CharacterRecord& c = Character(1);
    // Gives every field 1000 plus its index, so an expected value names the field it was copied
    // from: 1017 is field 17. Two fields swapped in the copy would show at once.
    FillIndexed(c, 1000);
    // Has to follow FillIndexed, which would overwrite it.
    c.backRow = 1;
    // Indexed by character, unlike the battle record's absent flag, which is kept by party slot.
    play().absentFlags[play().partyMembers[1]] = 1;
    Start(905);
    const PartyBattler& b = battle().party[1];
    // The character's fields by their index in the record.
    EXPECT_EQ(b.maxHp, 1003);
    EXPECT_EQ(b.hp, 1004);
    EXPECT_EQ(b.maxEn, 1005);
    EXPECT_EQ(b.en, 1006);
    EXPECT_EQ(b.maxMp, 1007);
    EXPECT_EQ(b.mp, 1008);
    EXPECT_EQ(b.speed, 1014);
    EXPECT_EQ(b.baseSpeed, 1014);
    EXPECT_EQ(b.attack, 1017);
    EXPECT_EQ(b.baseAttack, 1017);
    EXPECT_EQ(b.defence, 1018);
    EXPECT_EQ(b.baseDefence, 1018);
    EXPECT_EQ(b.evasion, 1019);
    EXPECT_EQ(b.hitRate, 1020);
    EXPECT_EQ(b.magicAttack, 1021);
    EXPECT_EQ(b.baseMagicAttack, 1021);
    EXPECT_EQ(b.magicDefence, 1022);
    EXPECT_EQ(b.baseMagicDefence, 1022);
    EXPECT_EQ(b.magicEvasion, 1023);
    EXPECT_EQ(b.magicHitRate, 1024);
    EXPECT_EQ(b.criticalRate, 1025);
    // The three arrays lie back to back in the character record: 13 attribute codes from field 26,
    // 7 statuses from 39 and 5 pieces of equipment from 46.
    for (int k = 0; k < 13; ++k) EXPECT_EQ(b.attributeCodes[k], 1026 + k) << k;
    for (int k = 0; k < 7; ++k) EXPECT_EQ(b.status[k], 1039 + k) << k;
    for (int k = 0; k < 5; ++k) EXPECT_EQ(b.equipment[k], 1046 + k) << k;
    EXPECT_EQ(b.backRow, 1);
    EXPECT_EQ(b.rowOffsetX, 16);
    EXPECT_EQ(b.absent, 1);
    EXPECT_EQ(battle().party[0].absent, 0);
    EXPECT_EQ(battle().party[0].rowOffsetX, 0);
}

TEST_F(SetUpBattle, PartyConditionFlags) {
    struct Case {
        int32_t hp, maxHp, speed;
        int32_t lowHp, knockedOut, battleSpeed;
    };
    // Low HP means at most a quarter of the maximum in whole numbers. 25 of 100 is low and 26 is
    // not, while for 1 of 3 the limit is 3 / 4 = 0, so 1 is above it. Zero or negative HP counts
    // as both low and knocked out.
    const Case cases[] = {
        {25, 100, 0, 1, 0, 1},  // exactly a quarter is low; speed 0 fights as 1
        {26, 100, 12, 0, 0, 12}, {0, 100, 5, 1, 1, 5},  // enters the battle knocked out
        {-3, 100, 5, 1, 1, 5},   {1, 3, 5, 0, 0, 5},    // a quarter of 3 is 0
    };
    for (const Case& c : cases) {
        CharacterRecord& r = Character(3);
        r.hp = c.hp;
        r.maxHp = c.maxHp;
        r.speed = c.speed;
        Start(905);
        const PartyBattler& b = battle().party[3];
        EXPECT_EQ(b.lowHp, c.lowHp) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(b.knockedOut, c.knockedOut) << c.hp;
        EXPECT_EQ(b.speed, c.battleSpeed) << c.speed;
        EXPECT_EQ(b.baseSpeed, c.battleSpeed) << c.speed;
    }
}

TEST_F(SetUpBattle, IdleFramesStartFromOneDrawEachAfterTheFormation) {
    clock.seconds_ = 1234;
    // Fewer members than slots, so the test can tell drawn idle frames from defaults.
    play().partySize = 3;
    Start(910);
    GameRandom random;
    // Uses up the formation's draws exactly as the set-up does, one or two of them, so that the
    // next value is the first member's idle frame. An extra draw in between would shift all three.
    if (random.Range(0, 99) >= 33) random.Range(0, 99);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(battle().party[i].idleFrame, random.Range(0, 22)) << i;
    // Slots past the party keep the set-up's defaults.
    EXPECT_EQ(battle().party[3].idleFrame, 0);
    // The character in this slot has speed 10 from the fixture, so a 1 shows that it was not
    // copied.
    EXPECT_EQ(battle().party[3].speed, 1);
    EXPECT_EQ(battle().party[4].colour, -1);
}

TEST_F(SetUpBattle, EnemiesComeFromTheMonsterKinds) {
    // Kinds count from 1 and 0 marks an empty slot, so kind 3 is read from monsters[2]. The gaps
    // between the filled slots check that later enemies keep their places.
    const int32_t kinds[kEnemySlots] = {3, 0, 85, 0, 0, 352};
    for (int e = 0; e < kEnemySlots; ++e) play().formations[17][e] = kinds[e];
    // Fields are numbered from 100 times the kind, so a value tells both monster and field: 8502
    // is field 2 of kind 85. The indexes used stay below 100, so kinds cannot be confused.
    for (int32_t kind : {3, 85, 352}) FillIndexed(scene().monsters[kind - 1], 100 * kind);
    Start(900, false, 17);
    for (int e = 0; e < kEnemySlots; ++e) {
        const EnemyBattler& b = battle().enemies[e];
        const int32_t m = 100 * kinds[e];
        if (kinds[e] == 0) {
            EXPECT_EQ(b.emptySlot, 1) << e;
            EXPECT_EQ(b.hp, 1) << e;  // never counted as dead
            EXPECT_EQ(b.maxHp, 1) << e;
            // The top byte is zero here, where a filled slot has all bits set (-1).
            EXPECT_EQ(b.colour, 0x00FFFFFF) << e;
            EXPECT_EQ(b.speed, 1) << e;
            EXPECT_EQ(b.attack, 0) << e;
            continue;
        }
        EXPECT_EQ(b.emptySlot, 0) << e;
        EXPECT_EQ(b.colour, -1) << e;
        const int32_t got[] = {b.hp,
                               b.maxHp,
                               b.mp,
                               b.maxMp,
                               b.en,
                               b.maxEn,
                               b.speed,
                               b.baseSpeed,
                               b.magicEvasion,
                               b.magicHitRate,
                               b.hitRate,
                               b.evasion,
                               b.criticalRate,
                               b.attack,
                               b.defence,
                               b.magicAttack,
                               b.magicDefence,
                               b.baseAttack,
                               b.baseDefence,
                               b.baseMagicAttack,
                               b.baseMagicDefence,
                               b.attributeCodes[0],
                               b.attributeCodes[1],
                               b.attributeCodes[2],
                               b.attributeCodes[3],
                               b.attributeCodes[4]};
        // The monster record's field index of each.
        const int32_t from[] = {2,  1,  6,  5,  4,  3,  12, 12, 21, 22, 18, 17, 23,
                                15, 16, 19, 20, 15, 16, 19, 20, 24, 24, 25, 26, 27};
        // Pairs the two lists by position, so a field added to one needs its index at the same
        // place in the other. Index 24 appears twice because the first two attribute codes share
        // one source field.
        for (size_t k = 0; k < std::size(from); ++k)
            EXPECT_EQ(got[k], m + from[k]) << e << " " << k;
        const EnemyActionChoice* choices = play().monsterActionTable[kinds[e] - 1].choices;
        for (int k = 0; k < kEnemyActionChoices; ++k) {
            const EnemyActionChoice& a = battle().enemyActions[e][k];
            EXPECT_EQ(a.actionKind, choices[k].actionKind) << e << " " << k;
            EXPECT_EQ(a.id, choices[k].id) << e << " " << k;
            EXPECT_EQ(a.targetSide, choices[k].targetSide) << e << " " << k;
            EXPECT_EQ(a.percent, choices[k].percent) << e << " " << k;
        }
    }
    EXPECT_EQ(battle().enemyActions[1][0].percent, 0);  // an empty slot has no actions
}

TEST_F(SetUpBattle, AMonsterOfSpeedZeroKeepsIt) {
    play().formations[16][0] = 4;
    // This factor is the monster's speed. Party members are raised from 0 to 1, but enemies are
    // not, so code that divides by speed cannot count on at least 1.
    scene().monsters[3].scaledFactors[1] = 0;
    Start(900, false, 16);
    EXPECT_EQ(battle().enemies[0].speed, 0);
}

TEST_F(SetUpBattle, TheFormationClassArmsAndMirrorsHumanFoes) {
    struct Case {
        int32_t formationClass, weaponItem, flip, noDown;
    };
    // Class 1 gives the foe a weapon, the mirrored pose and the no-down flag, class 2 gives the
    // flag alone, and class 0 gives nothing.
    const Case cases[] = {{0, 0, 0, 0}, {1, 21, 1, 1}, {2, 0, 0, 1}};
    play().formations[64][0] = 2;
    for (const Case& c : cases) {
        play().formationClass[64] = c.formationClass;
        Start(900, false, 64);
        const EnemyBattler& foe = battle().enemies[0];
        EXPECT_EQ(foe.weaponItem, c.weaponItem) << c.formationClass;
        EXPECT_EQ(foe.flip, c.flip) << c.formationClass;
        EXPECT_EQ(foe.noDownFlag, c.noDown) << c.formationClass;
        // The class applies to filled slots only; slot 1 has no monster and keeps its flag clear
        // even for classes 1 and 2.
        EXPECT_EQ(battle().enemies[1].noDownFlag, 0) << "empty slot, " << c.formationClass;
    }
}

TEST_F(SetUpBattle, TheScriptedFormationsFirstEnemyActsTwice) {
    play().formations[80][0] = 10;
    play().formations[80][1] = 11;
    // Puts the same monster first in an ordinary formation, so the last check shows that the extra
    // action does not come from the monster kind.
    play().formations[0][0] = 10;
    Start(913, false, 80);
    EXPECT_EQ(battle().enemies[0].extraActions, 1);
    for (int e = 1; e < kEnemySlots; ++e) EXPECT_EQ(battle().enemies[e].extraActions, 0) << e;
    Start(905);
    EXPECT_EQ(battle().enemies[0].extraActions, 0);
}

TEST_F(SetUpBattle, StagePositions) {
    struct Case {
        int32_t formation;
        int x[kEnemySlots], y[kEnemySlots];
    };
    // Rows alternate between two columns: from 231 the x goes +159, -255, +159, -255. Formations 3
    // and 65 space them 282 apart in y where the others use 81, and formation 3 also moves
    // everything 99 to the left. The sixth slot has no place and stays at 0, 0. Formation 4 has no
    // layout at all.
    const Case cases[] = {
        {0, {231, 390, 135, 294, 39, 0}, {0, 81, 162, 243, 324, 0}},
        {80, {231, 390, 135, 294, 39, 0}, {0, 81, 162, 243, 324, 0}},
        {3, {132, 291, 36, 195, -60, 0}, {0, 282, 564, 846, 1128, 0}},
        {65, {231, 390, 135, 294, 39, 0}, {0, 282, 564, 846, 1128, 0}},
        {33, {438, 183, 342, 87, 246, 0}, {0, 81, 162, 243, 324, 0}},
        {4, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
    };
    const int partyX[kPartySlots] = {741, 920, 825, 1004, 909};
    const int partyY[kPartySlots] = {18, 99, 180, 261, 342};
    for (const Case& c : cases) {
        Start(900, false, c.formation);
        for (int e = 0; e < kEnemySlots; ++e) {
            EXPECT_EQ(battle().enemies[e].screenX, c.x[e]) << c.formation << " " << e;
            EXPECT_EQ(battle().enemies[e].screenY, c.y[e]) << c.formation << " " << e;
        }
        const bool placed = c.formation != 4;
        for (int i = 0; i < kPartySlots; ++i) {
            EXPECT_EQ(battle().party[i].screenX, placed ? partyX[i] : 0) << c.formation;
            // Without a layout the members keep x 0, but y is 18 in every slot, not 0, because
            // that is the default the set-up leaves.
            EXPECT_EQ(battle().party[i].screenY, placed ? partyY[i] : 18) << c.formation;
        }
    }
}

}  // namespace
