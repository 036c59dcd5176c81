// The field menu's item and magic effects as tables: when each kind takes effect and what
// it does to a member or to the party.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "field/menu/FieldEffects.h"
#include "state/MapSceneEntity.h"

namespace {

// Indexes into a record's status array, where a nonzero entry means the member has that status.
// Down is stored apart from HP, so a record can have 0 HP without being Down.
constexpr int kPoison = 0, kParalysis = 1, kSleep = 2, kConfusion = 3, kStone = 4, kSilence = 5,
              kDown = 6;

// A standing member at 50/100 HP, 10/20 MP, 5/8 EN, no status.
CharacterRecord Member() {
    // The empty braces zero all the other fields, so every status starts clear and the rows below
    // depend only on what is set here.
    CharacterRecord c{};
    c.maxHp = 100;
    c.hp = 50;
    c.maxMp = 20;
    c.mp = 10;
    c.maxEn = 8;
    c.en = 5;
    return c;
}
// Sets a single status; a row that needs two at once adds the second in a lambda.
CharacterRecord With(int status) {
    CharacterRecord c = Member();
    c.status[status] = 1;
    return c;
}
// Sets both 0 HP and Down, while MP stays 10 and EN 5. That is why the revive rows still expect 10
// and 5 afterwards.
CharacterRecord Fallen() {
    CharacterRecord c = Member();
    c.hp = 0;
    c.status[kDown] = 1;
    return c;
}
CharacterRecord Full() {
    CharacterRecord c = Member();
    c.hp = c.maxHp;
    c.mp = c.maxMp;
    c.en = c.maxEn;
    return c;
}

// Kinds that ignore power can leave it out. Item kinds and magic kinds are numbered separately: 5
// cures poison as an item but paralysis as magic.
ItemRecord Item(int kind, int power = 0) {
    ItemRecord item{};
    item.kind = kind;
    item.power = power;
    return item;
}
MagicRecord Magic(int kind, int power = 0) {
    MagicRecord magic{};
    magic.kind = kind;
    magic.power = power;
    return magic;
}

bool NoStatus(const CharacterRecord& c) {
    for (int s : c.status) {
        if (s != 0) return false;
    }
    return true;
}

// One table row: the record before the effect, whether the effect should report that it acted, and
// the values expected afterwards. Refusal rows repeat the starting values, so they also prove that
// nothing was changed.
struct Case {
    const char* what;
    int kind;
    CharacterRecord before;
    bool took;
    int hp, mp, en;  // after; -1: revived to 1..9
    int status;      // the status checked after (-1 none)
    int statusAfter;
};

// Uses EXPECT throughout, so one bad row doesn't hide the rest; the row's label tells which one
// failed.
void Check(const Case& c, const CharacterRecord& after, bool took) {
    EXPECT_EQ(took, c.took) << c.what;
    if (c.hp < 0) {
        // A revived member's HP is drawn at random, so only the range is checked. This branch also
        // requires every status to be clear, not just Down.
        EXPECT_GE(after.hp, 1) << c.what;
        EXPECT_LE(after.hp, 9) << c.what;
        EXPECT_TRUE(NoStatus(after)) << c.what;
    } else {
        EXPECT_EQ(after.hp, c.hp) << c.what;
    }
    EXPECT_EQ(after.mp, c.mp) << c.what;
    EXPECT_EQ(after.en, c.en) << c.what;
    // Guards the array access, since -1 stands for no status to check.
    if (c.status >= 0) {
        EXPECT_EQ(after.status[c.status], c.statusAfter) << c.what;
    }
}

TEST(FieldItemEffects, EachKindOnOneMember) {
    const Case cases[] = {
        {"heal", 2, Member(), true, 80, 10, 5, -1, 0},
        {"heal at full HP", 2, Full(), false, 100, 20, 8, -1, 0},
        {"heal a fallen member", 2, Fallen(), false, 0, 10, 5, kDown, 1},
        {"heal a Stoned member", 2, With(kStone), false, 50, 10, 5, kStone, 1},
        {"kind 3 never", 3, Member(), false, 50, 10, 5, -1, 0},
        {"restore MP", 4, Member(), true, 50, 20, 5, -1, 0},
        {"restore MP at 0 HP", 4, Fallen(), false, 0, 10, 5, -1, 0},
        {"cure poison", 5, With(kPoison), true, 50, 10, 5, kPoison, 0},
        {"cure poison without it", 5, Member(), false, 50, 10, 5, -1, 0},
        {"cure sleep", 6, With(kSleep), true, 50, 10, 5, kSleep, 0},
        {"cure paralysis", 7, With(kParalysis), true, 50, 10, 5, kParalysis, 0},
        {"cure stone", 8, With(kStone), true, 50, 10, 5, kStone, 0},
        {"cure confusion", 9, With(kConfusion), true, 50, 10, 5, kConfusion, 0},
        {"cure silence", 10, With(kSilence), true, 50, 10, 5, kSilence, 0},
        {"cure silence kept by Stone", 10,
         [] {
             // Silence alone would be cured by kind 10. With Stone added the item is refused and
             // Silence stays at 1.
             CharacterRecord c = With(kSilence);
             c.status[kStone] = 1;
             return c;
         }(),
         false, 50, 10, 5, kSilence, 1},
        {"cure all", 11, With(kSleep), true, 50, 10, 5, kSleep, 0},
        {"cure all refuses Stone", 11, With(kStone), false, 50, 10, 5, kStone, 1},
        {"revive", 12, Fallen(), true, -1, 10, 5, kDown, 0},
        {"revive a standing member", 12, Member(), false, 50, 10, 5, -1, 0},
        {"full recovery revives", 13, Fallen(), true, 100, 20, 8, kDown, 0},
        {"full recovery of EN alone", 13,
         [] {
             // HP and MP are already full, so this shows that missing EN is enough by itself for
             // kind 13 to act.
             CharacterRecord c = Full();
             c.en = 1;
             return c;
         }(),
         true, 100, 20, 8, -1, 0},
        {"full recovery needed by nobody", 13, Full(), false, 100, 20, 8, -1, 0},
        {"a weapon", 14, Member(), false, 50, 10, 5, -1, 0},
    };
    for (const Case& c : cases) {
        // The effect changes its target in place, so each row works on a copy and the table stays
        // intact.
        CharacterRecord target = c.before;
        // A new generator for each row keeps its draws independent of the rows before it.
        GameRandom random(7);
        // Check takes the record by reference, so it sees the state after the effect has run.
        // Taken by value, the copy could be made before the call, as argument order is not fixed.
        // Power 30 lifts the healed member from 50 to 80.
        Check(c, target, UseItemOnMember(Item(c.kind, 30), target, random));
    }
}

TEST(FieldItemEffects, HealingNearTheIntegerLimitDoesNotWrap) {
    CharacterRecord c = Member();
    c.maxHp = INT_MAX;
    // Adding 1000 to this would overflow a signed int, so the sum must be limited to maxHp without
    // wrapping.
    c.hp = INT_MAX - 5;
    GameRandom random(1);
    EXPECT_TRUE(UseItemOnMember(Item(2, 1000), c, random));
    EXPECT_EQ(c.hp, INT_MAX);
    // HP starts low again, so the magic case rests on the product: 255 times INT_MAX doesn't fit
    // in an int, yet the result must be exactly maxHp.
    c.hp = 10;
    const MagicRecord heal = Magic(1, 255);
    EXPECT_TRUE(CastOnMember(heal, INT_MAX, c, random));
    EXPECT_EQ(c.hp, INT_MAX);
}

class PartyEffects : public ::testing::Test {
protected:
    // Slots: 0 standing hurt, 1 fallen, 2 Stoned and hurt, 3 absent and hurt, 4 at full.
    void SetUp() override {
        PlayState& play = scene->playState;
        const int ids[kPartySlots] = {40, 41, 42, 43, 44};
        for (int i = 0; i < kPartySlots; ++i) play.partyMembers[i] = ids[i];
        // The flag is indexed by character id, not by party slot.
        play.absentFlags[43] = 1;
        character(40) = Member();
        character(41) = Fallen();
        character(42) = With(kStone);
        character(43) = Fallen();
        character(44) = Full();
    }
    CharacterRecord& character(int id) { return scene->characters[id]; }
    // Each test gets its own fixture object and so its own scene; changes made by one test never
    // reach another.
    std::unique_ptr<MapSceneEntity> scene = std::make_unique<MapSceneEntity>();
};

TEST_F(PartyEffects, ItemsOnTheWholeParty) {
    // The party refers to the scene's own records: effects applied through it show up in
    // character(), and later direct edits are seen without building it again.
    const FieldParty party = PresentParty(*scene);
    ASSERT_EQ(party.count, 4) << "the absent member is left out";
    EXPECT_TRUE(UseItemOnParty(Item(20, 30), party));
    EXPECT_EQ(character(40).hp, 80);
    EXPECT_EQ(character(41).hp, 0) << "the fallen are not healed";
    EXPECT_EQ(character(42).hp, 50) << "nor the Stoned";
    EXPECT_EQ(character(44).hp, 100);
    // Fills the only member that kind 20 could still heal; the others are fallen, Stoned or full,
    // so the next use must report false.
    character(40).hp = 100;
    EXPECT_FALSE(UseItemOnParty(Item(20, 30), party)) << "nobody standing needs it";

    EXPECT_TRUE(UseItemOnParty(Item(19), party));
    // Kind 19 reaches those that kind 20 skipped: the fallen 41 and the Stoned 42 end up full with
    // no status.
    for (int id : {40, 41, 42, 44}) {
        EXPECT_EQ(character(id).hp, 100) << id;
        EXPECT_EQ(character(id).mp, 20) << id;
        EXPECT_EQ(character(id).en, 8) << id;
        EXPECT_TRUE(NoStatus(character(id))) << id;
    }
    EXPECT_EQ(character(43).hp, 0) << "the absent member is untouched";
    EXPECT_FALSE(UseItemOnParty(Item(19), party)) << "everyone is whole";
}

TEST(FieldMagicEffects, EachKindOnOneMember) {
    // Intellect 4 and power 5: healing gives 20.
    const Case cases[] = {
        {"heal", 1, Member(), true, 70, 10, 5, -1, 0},
        {"heal is cut at max HP", 1,
         [] {
             // 95 + 20 would be 115, so this row reaches the limit of 100.
             CharacterRecord c = Member();
             c.hp = 95;
             return c;
         }(),
         true, 100, 10, 5, -1, 0},
        {"heal at full HP", 1, Full(), false, 100, 20, 8, -1, 0},
        {"heal the fallen", 1, Fallen(), false, 0, 10, 5, -1, 0},
        {"kind 2 has no field effect", 2, Member(), false, 50, 10, 5, -1, 0},
        {"restore MP", 3, Member(), true, 50, 20, 5, -1, 0},
        {"cure poison", 4, With(kPoison), true, 50, 10, 5, kPoison, 0},
        {"cure paralysis", 5, With(kParalysis), true, 50, 10, 5, kParalysis, 0},
        {"cure sleep", 6, With(kSleep), true, 50, 10, 5, kSleep, 0},
        {"kind 7 cures silence", 7, With(kSilence), true, 50, 10, 5, kSilence, 0},
        {"kind 7 leaves confusion", 7, With(kConfusion), false, 50, 10, 5, kConfusion, 1},
        {"cure stone", 8, With(kStone), true, 50, 10, 5, kStone, 0},
        {"kind 9 cures confusion", 9, With(kConfusion), true, 50, 10, 5, kConfusion, 0},
        {"cure all takes Stone too", 10, With(kStone), true, 50, 10, 5, kStone, 0},
        {"cure all on nobody ill", 10, Member(), false, 50, 10, 5, -1, 0},
        {"revive", 11, Fallen(), true, -1, 10, 5, kDown, 0},
        {"revive needs Down", 11,
         [] {
             // 0 HP with Down clear: revive looks at the status, not at HP, and refuses.
             CharacterRecord c = Member();
             c.hp = 0;
             return c;
         }(),
         false, 0, 10, 5, -1, 0},
        {"full cure fills HP only", 12, With(kSleep), true, 100, 10, 5, kSleep, 0},
        {"full cure revives", 12, Fallen(), true, 100, 10, 5, kDown, 0},
        {"full cure needed by nobody", 12, Full(), false, 100, 20, 8, -1, 0},
        {"an attack", 13, Member(), false, 50, 10, 5, -1, 0},
    };
    for (const Case& c : cases) {
        CharacterRecord target = c.before;
        GameRandom random(3);
        // Healing is 5 x 4 = 20 for a single target, so 50 becomes 70.
        Check(c, target, CastOnMember(Magic(c.kind, 5), 4, target, random));
    }
}

TEST_F(PartyEffects, MagicOnTheWholeParty) {
    const FieldParty party = PresentParty(*scene);
    GameRandom random(11);
    // Half of power x intellect to each standing member.
    EXPECT_TRUE(CastOnParty(Magic(1, 5), 9, party, random));
    // 5 x 9 = 45, halved to 22 in whole numbers, so 50 becomes 72.
    EXPECT_EQ(character(40).hp, 72);
    EXPECT_EQ(character(41).hp, 0);
    EXPECT_EQ(character(42).hp, 50);

    // Revive: each fallen present member with a draw of its own, 1..9.
    EXPECT_TRUE(CastOnParty(Magic(11), 9, party, random));
    EXPECT_GE(character(41).hp, 1);
    EXPECT_LE(character(41).hp, 9);
    EXPECT_EQ(character(41).status[kDown], 0);
    // This member is also at 0 HP and Down, so only the absence keeps the revive from reaching it.
    EXPECT_EQ(character(43).hp, 0) << "absent";
    EXPECT_FALSE(CastOnParty(Magic(11), 9, party, random)) << "nobody is down";

    // Stone: cured on every member standing above 0 HP.
    EXPECT_TRUE(CastOnParty(Magic(8), 9, party, random));
    // Member 42 kept its 50 HP while Stoned, which is what makes it eligible for the cure.
    EXPECT_EQ(character(42).status[kStone], 0);
}

TEST_F(PartyEffects, PartyFullCureActsOnlyWhenSomeoneIsDown) {
    const FieldParty party = PresentParty(*scene);
    GameRandom random(5);
    // Set before the first cast, so the same poison shows both that the revive leaves it alone and
    // that it can't trigger a second cast.
    character(40).status[kPoison] = 1;
    EXPECT_TRUE(CastOnParty(Magic(12), 9, party, random));
    // Unlike kind 12 on a single member, which fills HP to 100, the party form gives only 1 to 9.
    EXPECT_GE(character(41).hp, 1);
    EXPECT_LE(character(41).hp, 9);
    EXPECT_EQ(character(41).status[kDown], 0);
    EXPECT_EQ(character(40).status[kPoison], 1) << "the party form only revives";
    // Now nobody is down: a poisoned member alone does not make the cast take effect, so
    // its cost is not paid for nothing.
    EXPECT_FALSE(CastOnParty(Magic(12), 9, party, random));
    EXPECT_EQ(character(40).status[kPoison], 1);
}

}  // namespace
