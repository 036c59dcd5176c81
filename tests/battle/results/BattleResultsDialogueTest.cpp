#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "battle/results/BattleResultsDialogue.h"
#include "battle/results/ResultsFixture.h"
#include "engine/System.h"
#include "engine/input/CXi.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"

namespace {

constexpr int kViewHeight = 720;

class ResultsDialogue : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        PlaceMonster(0, 1, 40, 12, 9, 0);
        battle().enemies[0].dead = 1;
        scene().menuState.targetPhase = 1;
        battle().outcomeFrame = 1;
        // Confirm may still be latched from the previous test.
        Frame(false);
        battle().resultsTimer = 0;
        game().graphics->ClearSprites();
    }
    // One frame of the battle menu's share: paging, then the page drawn.
    bool Frame(bool confirm) {
        InputState input{};
        input.buttonBits = confirm ? ButtonBit::Z : 0;
        game().graphics->ClearSprites();
        PageBattleResults(scene(), battle(), input);
        return DrawBattleResultsPage(scene(), battle(), kViewHeight);
    }
    void Press() {
        Frame(true);
        Frame(false);
    }
    int32_t Page() { return scene().menuState.targetPhase; }
    int32_t SubPage() { return scene().menuState.confirmPhase; }
    // Member `slot` rose a level and learned `count` magic (ids 20, 21, ...) at level 5.
    void LevelUp(int slot, int count) {
        play().levelUpFlags[slot] = 1;
        const int id = play().partyMembers[slot];
        CharacterRecord& c = Member(slot);
        c.level = 5;
        for (int k = 0; k < count; ++k) {
            c.learnLevel[k] = 5;
            c.learnMagic[k] = 20 + k;
            play().learnedList[id][k] = 20 + k;
        }
        c.learnMagic[count] = 0;  // the table ends there
        play().learnedCount[id] = count;
        play().learnStartIndex[id] = 0;
    }
    void AllPresent() {
        for (int s = 0; s < kPartySlots; ++s) {
            battle().party[s].absent = 0;
            play().absentFlags[play().partyMembers[s]] = 0;
        }
    }
    void SetWord(int word, std::u16string_view text) {
        DataTables& d = scene().dataTables;
        std::copy(text.begin(), text.end(), d.systemWords[word]);
        d.systemWordLengths[word] = static_cast<int32_t>(text.size());
    }
    // Glyphs drawn this frame where the escape and defeat words begin (the victory page
    // prints its number there in the ASCII font).
    int GlyphsAtTheWordsPlace() {
        int glyphs = 0;
        for (const DrawnSprite& s : Drawn()) {
            const bool place = s.y == kViewHeight - 136 && s.x >= 466 && s.x < 546;
            glyphs += place && s.width == 25 ? 1 : 0;
        }
        return glyphs;
    }
    // Magic rows drawn this frame (their icons lie in the magic row of the UI cells).
    int MagicRows() {
        int rows = 0;
        for (const DrawnSprite& s : Drawn()) {
            rows += s.slot == TextureSlot::UiCells && s.srcY == 64 ? 1 : 0;
        }
        return rows;
    }
};

TEST_F(ResultsDialogue, APageTurnsAfter180FramesOrOnePressAtATime) {
    play().dropFlags[0] = 1;
    for (int frame = 1; frame < kResultsPageFrames; ++frame) Frame(false);
    EXPECT_EQ(Page(), 1);
    Frame(false);
    EXPECT_EQ(Page(), 2);  // the drops
    EXPECT_EQ(battle().resultsTimer, 0);

    // Held confirm turns one page; the next needs a new press.
    SetUp();
    play().dropFlags[0] = 1;
    for (int frame = 0; frame < 30; ++frame) Frame(true);
    EXPECT_EQ(Page(), 2);
    Frame(false);
    Frame(true);
    EXPECT_EQ(Page(), kResultsDone);
}

TEST_F(ResultsDialogue, EachMemberWhoseLevelRoseGetsAPageWithTheMagicItLearned) {
    LevelUp(0, 0);
    LevelUp(1, 2);
    LevelUp(2, 1);
    const int32_t* ids = play().partyMembers;
    EXPECT_TRUE(Frame(false));  // the victory page
    const int32_t shown[] = {ids[0], ids[1], ids[2]};
    const int rows[] = {0, 2, 1};
    for (int k = 0; k < 3; ++k) {
        Press();
        EXPECT_EQ(Page(), 2 + k);
        EXPECT_EQ(play().resultsCharacter, shown[k]);
        EXPECT_EQ(MagicRows(), rows[k]) << k;
    }
    EXPECT_EQ(play().resultsLastPage, 2);
    EXPECT_EQ(play().levelUpCount, 3);
    EXPECT_EQ(play().levelUpMembers[4], ids[2]);  // padded with the last
    Press();
    EXPECT_EQ(Page(), kResultsDone);
    EXPECT_EQ(play().resultsCharacter, kNoResultsCharacter);
    EXPECT_EQ(play().levelUpCount, 0);
}

TEST_F(ResultsDialogue, ALongListOfMagicContinuesBeforeTheNextMember) {
    play().dropFlags[0] = 1;
    LevelUp(0, 8);
    LevelUp(2, 1);
    Press();
    EXPECT_EQ(Page(), 2);  // the drops
    Press();
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(MagicRows(), 5);
    Press();
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(SubPage(), 1);
    EXPECT_EQ(MagicRows(), 3);  // entries 5..7
    EXPECT_EQ(play().resultsCharacter, play().partyMembers[0]);
    Press();
    EXPECT_EQ(SubPage(), 0);
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(play().resultsCharacter, play().partyMembers[2]);
    Press();
    EXPECT_EQ(Page(), kResultsDone);
}

TEST_F(ResultsDialogue, EscapeAndDefeatShowOnePage) {
    struct Case {
        int escaped, knockedOut;
        bool allPresent;
        int enemiesEscaping;  // enemy slots 0.. hold monsters that all fled; the rest are empty
        int32_t battleEscaped, defeated;
    };
    const Case cases[] = {
        // Three who ran beside two absent slots are not the whole party: the victory page.
        {3, 0, false, 0, 0, 0},
        {2, 1, false, 0, 0, 0},
        {5, 0, true, 0, 1, 0},
        {2, 3, true, 0, 1, 0},
        {0, 3, false, 0, 0, 1},  // every slot knocked out or absent
        {0, 0, false, 1, 0, 0},  // the other enemy slots are empty: a victory
        // Enemies who all fled turn a defeat into an escape, but an empty enemy slot is
        // neither escaped nor down: no enemy escape beside one.
        {0, 3, false, kEnemySlots, 1, 0},
        {0, 3, false, kEnemySlots - 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped * 100 + c.knockedOut * 10 + c.enemiesEscaping);
        SetUp();
        SetWord(40, u"逃げた");  // the escape word
        SetWord(43, u"敗");      // the defeat word
        if (c.allPresent) AllPresent();
        for (int s = 0; s < c.escaped; ++s) battle().party[s].escaped = 1;
        for (int s = c.escaped; s < c.escaped + c.knockedOut; ++s) battle().party[s].knockedOut = 1;
        for (int e = 0; e < c.enemiesEscaping; ++e) {
            PlaceMonster(e, 1, 40, 12);
            battle().enemies[e].dead = 0;
            battle().enemies[e].escaped = 1;
        }
        EXPECT_TRUE(Frame(false));
        EXPECT_EQ(GlyphsAtTheWordsPlace(), 3 * c.battleEscaped + c.defeated);
        EXPECT_EQ(play().battleEscaped, c.battleEscaped);
        EXPECT_EQ(battle().defeated, c.defeated);
        Press();
        EXPECT_EQ(Page(), kResultsDone);
        TearDown();
    }
    SetUp();
}

}  // namespace
