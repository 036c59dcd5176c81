#include <gtest/gtest.h>

#include "battle/BattleFixture.h"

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
    while (battle().turnFinished == 0 && frames < 1000) {
        game().BattleFrame();
        ++frames;
    }
    EXPECT_EQ(battle().turnFinished, 1);
    EXPECT_EQ(battle().initiativeOrder[0].battler, kPartySlots);
    // Two guarded blows of 59 or 60 halved; the second is rolled and applied afresh.
    EXPECT_GE(5 * 100 - PartyHp(), 2 * 29);
    EXPECT_LE(5 * 100 - PartyHp(), 2 * 30);
    // The foe's 2 x 96 frames, then ten entries that end at once.
    EXPECT_EQ(frames, 2 * 96 + 10);
}

}  // namespace
