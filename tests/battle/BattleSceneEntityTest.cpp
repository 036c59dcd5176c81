/*
 * Checks that the battle record is blank after construction, after Reset and after a scene request
 * to the title, and that attribute codes turn into the right bit masks. Dirty fills the record's
 * parts with a pattern and ExpectCleared looks at every byte of them, so a field added to these
 * structures is covered without being named here. The play state is separate, and Reset must leave
 * it alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "battle/AttributeCode.h"
#include "battle/BattleFixture.h"
#include "field/FieldFrameSteps.h"

namespace {

// Whether every byte of a record reads 0.
template <typename T>
bool AllZero(const T& record) {
    // Reading through unsigned char is allowed for any object. Padding bytes are compared too, so
    // a reset has to leave those at 0 as well.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (size_t i = 0; i < sizeof(T); ++i) {
        if (bytes[i] != 0) return false;
    }
    return true;
}

// Every field of the record set to a non-zero pattern.
void Dirty(BattleSceneEntity& b) {
    // A field of four such bytes reads 0x5A5A5A5A, which is neither 0 nor one of the resting
    // colours, so a field that Reset skips is caught.
    std::memset(static_cast<void*>(b.GetWorkArea()), 0x5A, sizeof(BattleWorkArea));
    std::memset(static_cast<void*>(b.party), 0x5A, sizeof b.party);
    std::memset(static_cast<void*>(b.enemies), 0x5A, sizeof b.enemies);
    std::memset(static_cast<void*>(b.partyMasks), 0x5A, sizeof b.partyMasks);
    std::memset(static_cast<void*>(b.enemyMasks), 0x5A, sizeof b.enemyMasks);
}

// After a reset: the colours at their resting values and every other field 0.
void ExpectCleared(BattleSceneEntity& b) {
    EXPECT_EQ(b.cursorColour, 0x7FFFFFFFu);
    // Works on a copy, so the record under test stays as it was. The one field that rests at a
    // non-zero value is blanked there, which lets AllZero cover the rest; the battlers' colours
    // below are treated the same way.
    BattleWorkArea work = *b.GetWorkArea();
    work.cursorColour = 0;
    EXPECT_TRUE(AllZero(work));
    for (int k = 0; k < kPartySlots; ++k) {
        PartyBattler p = b.party[k];
        EXPECT_EQ(p.colour, -1) << k;
        p.colour = 0;
        EXPECT_TRUE(AllZero(p)) << k;
        EXPECT_TRUE(AllZero(b.partyMasks[k])) << k;
    }
    for (int e = 0; e < kEnemySlots; ++e) {
        EnemyBattler x = b.enemies[e];
        EXPECT_EQ(x.colour, -1) << e;
        x.colour = 0;
        EXPECT_TRUE(AllZero(x)) << e;
        EXPECT_TRUE(AllZero(b.enemyMasks[e])) << e;
    }
}

TEST(BattleSceneEntity, ANewRecordIsCleared) {
    auto record = std::make_unique<BattleSceneEntity>();
    ExpectCleared(*record);
}

TEST(BattleSceneEntity, ResetClearsADirtiedRecord) {
    auto record = std::make_unique<BattleSceneEntity>();
    Dirty(*record);
    record->Reset();
    ExpectCleared(*record);
    // The accessors name the same entries the passes index.
    EXPECT_EQ(record->GetPartyBattlers() + 4, &record->party[4]);
    EXPECT_EQ(record->GetEnemyBattlers() + 5, &record->enemies[5]);
    EXPECT_EQ(record->GetEnemyAttributeMasks(), &record->enemyMasks[0]);
    EXPECT_EQ(&record->GetWorkArea()->mainEffect, &record->mainEffect);
}

using BattleReset = BattleTest;

TEST_F(BattleReset, ASceneRequestToTheTitleClearsTheBattleRecord) {
    Dirty(battle());
    play().battleSetUpDone = 1;
    play().sceneRequest = SceneRequest::Title;
    play().fadeLevel = 255;
    field::ActOnSceneRequest(game());
    ExpectCleared(battle());
    EXPECT_EQ(play().currentScene, SceneId::Title);
}

TEST_F(BattleReset, TheRecordsResetLeavesThePlayStateAlone) {
    play().battleSetUpDone = 1;
    play().formationId = 17;
    play().turnInProgress = 1;
    // Reset does not touch battleSetUpDone, so code that wants the battle set up afresh has to
    // clear that flag itself.
    battle().Reset();
    EXPECT_EQ(play().battleSetUpDone, 1);
    EXPECT_EQ(play().formationId, 17);
    EXPECT_EQ(play().turnInProgress, 1);
}

TEST(AttributeCode, Masks) {
    struct Case {
        int32_t code, mask;
    };
    // Codes 0 and 1 and those outside the table, such as -1 and 26, give an empty mask. Code 13 is
    // 0xFF without 0x04. Code 25 joins the status bits of 14 to 20, which leave 0x400000 unused,
    // hence 0xBF0000 and not 0xFF0000.
    const Case cases[] = {
        {0, 0},         {1, 0},        {2, 0x01},      {9, 0x21},      {10, 0x04},
        {13, 0xFB},     {14, 0x10000}, {19, 0x200000}, {20, 0x800000}, {21, 0x30000},
        {25, 0xBF0000}, {-1, 0},       {26, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(AttributeMask(c.code), c.mask) << c.code;
    // Every status (Down included) is in code 25; code 20 covers Down alone.
    for (int s = 14; s <= 20; ++s)
        EXPECT_EQ(AttributeMask(25) & AttributeMask(s), AttributeMask(s));
    // Element 0x04 belongs to code 10 alone among the element groups.
    for (int code : {11, 12, 13}) EXPECT_EQ(AttributeMask(code) & 0x04, 0) << code;
}

}  // namespace
