/*
 * Shows the outcome of a battle as numbered pages and moves from one to the next. Drawing and
 * paging are separate calls that meet in MenuState and PlayState: targetPhase is the page and
 * confirmPhase the continuation within a level-up page. Each call counts the fighters again, so
 * page numbers follow the battle: 1 is the outcome, 2 the drops if there are any, and the
 * level-ups come after. A page has to be drawn before it is turned, because drawing records the
 * shown character, the last-page mark and the defeat or escape that paging reads.
 */
#include "battle/results/BattleResultsDialogue.h"

#include <algorithm>
#include <cstdio>

#include "battle/BattleSceneEntity.h"
#include "battle/results/BattleResultsParts.h"
#include "engine/System.h"
#include "engine/input/CXi.h"
#include "engine/render/TextureSlot.h"
#include "field/windows/ListIcons.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

namespace {

// System words of the pages.
constexpr int kWordNoMember = 28;
constexpr int kWordExp = 35;
constexpr int kWordGained = 36;
constexpr int kWordGold = 37;
constexpr int kWordLearned = 39;
constexpr int kWordEscaped = 40;
constexpr int kWordLevelUp = 41;
constexpr int kWordDropped = 42;
constexpr int kWordDefeated = 43;

constexpr int kMagicRowsOnFirstSubPage = 5;  // under the member's name
constexpr int kMagicRowsOnSubPage = 6;
constexpr int kLastLevelUpPage = 2;  // PlayState.resultsLastPage: the last member is shown

// 1 from a page turn until the confirm key is released.
int32_t g_resultsConfirmLatch = 0;

// What the page rules ask of the battle, counted afresh every frame.
struct Standing {
    bool partyDown;     // every party slot knocked out, Stone or absent
    bool partyEscaped;  // some escaped, and every other member of the party size is down
    bool enemiesOut;
    bool enemiesEscaped;
    bool dropped;
    // CountStanding leaves this at 0; the callers fill it in from ListLevelUpMembers.
    int levelUps;
};

Standing CountStanding(const PlayState& play, const BattleSceneEntity& bs) {
    Standing st{};
    // Absent slots are not counted: the members who ran beside them were not the whole
    // party, so they get no escape page and the battle ends as won.
    int membersDown = 0;
    int membersEscaped = 0;
    for (const PartyBattler& b : bs.party) {
        membersDown += MemberDown(b) ? 1 : 0;
        membersEscaped += b.escaped != 0 ? 1 : 0;
    }
    int enemiesDown = 0;
    int enemiesEscaped = 0;
    // Starts true and is cleared by the first enemy still able to fight.
    st.enemiesOut = true;
    for (const EnemyBattler& b : bs.enemies) {
        enemiesDown += EnemyDown(b) ? 1 : 0;
        enemiesEscaped += b.escaped != 0 ? 1 : 0;
        st.enemiesOut = st.enemiesOut && !IsAbleEnemy(b);
    }
    st.partyDown = PartyDefeated(bs);
    // In a party of three, one escaped and two down gives 1 + 2 == 3, an escape. Requiring at
    // least one escaped member keeps a party that is entirely down from counting as one.
    st.partyEscaped = membersEscaped >= 1 && membersEscaped + membersDown == play.partySize;
    st.enemiesEscaped = enemiesEscaped >= 1 && enemiesEscaped + enemiesDown == play.enemySlotCount;
    st.dropped = std::any_of(std::begin(play.dropFlags), std::end(play.dropFlags),
                             [](int32_t f) { return f == 1; });
    return st;
}

// The members whose level rose, in slot order, padded to the party size with the last.
int ListLevelUpMembers(PlayState& play, const BattleSceneEntity& bs) {
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    int count = 0;
    for (int s = 0; s < members; ++s) {
        const int32_t id = play.partyMembers[s];
        if (id < 0 || id >= kCharacterCount) continue;
        // Flags and fighters go by party slot, but the list stores character ids. A member who is
        // not able at the end gets no page even with the flag set.
        if (IsAbleMember(bs.party[s]) && play.levelUpFlags[s] == 1)
            play.levelUpMembers[count++] = id;
    }
    // With three members and only character 2 risen, the list becomes 2, 2, 2 while the count
    // stays 1. The count > 0 test prevents a read at index -1 when nobody rose.
    for (int k = count; k < members && count > 0; ++k) {
        play.levelUpMembers[k] = play.levelUpMembers[count - 1];
    }
    play.levelUpCount = count;
    return count;
}

int FirstLevelUpPage(const Standing& st) { return st.dropped ? 3 : 2; }

// The range spans one page for each party slot, not just for the levels gained: 3 to 7 with drops,
// 2 to 6 without.
bool OnLevelUpPage(const Standing& st, int32_t page) {
    const int first = FirstLevelUpPage(st);
    return st.levelUps > 0 && page >= first && page < first + kPartySlots;
}

void DrawWord(const DataTables& d, int word, int x, int y) {
    // The stored length is limited to the width of the word's row, but the word index itself is
    // not checked.
    const int length = std::clamp(d.systemWordLengths[word], 0, kSystemWordWidth);
    DrawGlyphText(d.systemWords[word], length, x, y);
}

void DrawName(const char16_t* name, int32_t length, int width, int x, int y) {
    DrawGlyphText(name, std::clamp(length, 0, width), x, y);
}

void DrawNumber(int32_t value, int x, int y) {
    char text[16];
    // Nine columns keep the numbers right-aligned. The longest int32_t takes 11 characters, so the
    // buffer of 16 holds any value.
    const int n = std::snprintf(text, sizeof(text), "%9d", value);
    DrawAsciiText(text, n, x, y);
}

void DrawIcon(int srcX, int srcY, int x, int y) {
    DrawQuad(TextureSlot::UiCells, x, y, 16, 16, srcX, srcY, 16, 16);
}

void DrawVictoryPage(const MapSceneEntity& scene, const BattleSceneEntity& bs, int top) {
    const PlayState& play = scene.playState;
    int32_t exp = 0;
    int32_t gold = 0;
    const int32_t f = play.formationId;
    for (int e = 0; e < kEnemySlots; ++e) {
        // The totals are added up afresh on each draw, from beaten enemies only. The formation
        // index is tested here, before it is used below.
        if (!EnemyBeaten(bs.enemies[e]) || f < 0 || f >= kFormationCount) continue;
        const int32_t kind = play.formations[f][e];
        // Monster kinds count from 1, hence the kind - 1 in the lookups; anything outside the
        // range pays nothing.
        if (kind < 1 || kind > kMonsterKinds) continue;
        // Adding in 64 bits avoids signed overflow before the sum is narrowed again.
        exp = static_cast<int32_t>(int64_t{exp} + scene.monsters[kind - 1].expReward);
        gold = static_cast<int32_t>(int64_t{gold} + scene.monsters[kind - 1].goldReward);
    }
    const DataTables& d = scene.dataTables;
    DrawNumber(exp, 466, top);
    DrawWord(d, kWordExp, 566, top);
    DrawWord(d, kWordGained, 746, top);
    DrawNumber(gold, 466, top + 20);
    DrawWord(d, kWordGold, 566, top + 20);
    DrawWord(d, kWordGained, 626, top + 20);
}

void DrawDropsPage(const MapSceneEntity& scene, const BattleSceneEntity& bs, int top) {
    const PlayState& play = scene.playState;
    const DataTables& d = scene.dataTables;
    const int32_t f = play.formationId;
    if (f < 0 || f >= kFormationCount) return;
    int y = top;
    for (int e = 0; e < kEnemySlots; ++e) {
        const EnemyBattler& b = bs.enemies[e];
        if (b.emptySlot != 0 || b.escaped != 0 || play.dropFlags[e] != 1) continue;
        const int32_t kind = play.formations[f][e];
        if (kind < 1 || kind > kMonsterKinds) continue;
        const int32_t item = scene.monsters[kind - 1].dropItem;
        if (item < 0 || item >= kItemCount) continue;
        DrawIcon(ItemIconSourceX(d.items[item]), kItemIconRowY, 466, y + 3);
        DrawName(d.itemNames[item], d.itemNameLengths[item], kObjectNameWidth, 486, y);
        DrawWord(d, kWordDropped, 686, y);
        // Advances only after a row has been drawn, so enemies without a drop leave no gaps.
        y += 20;
    }
}

// Rows of the magic learned at this battle's end, entries `first` on of the learned list,
// while the learn table confirms them.
void DrawLearnedRows(const MapSceneEntity& scene, int character, int first, int rows, int y) {
    const PlayState& play = scene.playState;
    const DataTables& d = scene.dataTables;
    const CharacterRecord& c = scene.characters[character];
    // Because y moves in the loop header, an invalid magic id skipped by continue leaves a blank
    // row, while the returns below end the list.
    for (int k = first; k < first + rows && k < kLearnedListCapacity; ++k, y += 20) {
        // Item k of the learned list belongs to learn-table entry start + k: with a start of 12, k
        // = 5 is checked against entry 17. The sum is 64-bit so that it cannot overflow before the
        // range test.
        const int64_t entry = int64_t{play.learnStartIndex[character]} + k;
        if (entry < 0 || entry >= kLearnEntries) return;
        if (c.learnLevel[entry] > c.level || c.learnMagic[entry] == 0) return;
        const int32_t magic = play.learnedList[character][k];
        if (magic < 0 || magic >= kMagicCount) continue;
        DrawIcon(MagicIconSourceX(d.magic[magic]), kMagicIconRowY, 466, y + 4);
        DrawName(d.magicNames[magic], d.magicNameLengths[magic], kObjectNameWidth, 486, y);
        DrawWord(d, kWordLearned, 686, y);
    }
}

void DrawLevelUpPage(const MapSceneEntity& scene, int32_t subPage, int top) {
    const int32_t character = scene.playState.resultsCharacter;
    if (character < 0 || character >= kCharacterCount) return;
    const DataTables& d = scene.dataTables;
    if (subPage >= 1) {
        // The first page holds entries 0 to 4 under the name, so sub-page 1 starts at 6 * 1 - 1 =
        // 5 and sub-page 2 at 11.
        const int first = kMagicRowsOnSubPage * subPage - 1;
        DrawLearnedRows(scene, character, first, kMagicRowsOnSubPage, top);
        return;
    }
    DrawName(d.characterNames[character], d.characterNameLengths[character], kCharacterNameWidth,
             466, top);
    DrawWord(d, character == kNoResultsCharacter ? kWordNoMember : kWordLevelUp, 626, top);
    DrawLearnedRows(scene, character, 0, kMagicRowsOnFirstSubPage, top + 20);
}

}  // namespace

bool DrawBattleResultsPage(MapSceneEntity& scene, BattleSceneEntity& battle, int viewHeight) {
    PlayState& play = scene.playState;
    const int32_t page = scene.menuState.targetPhase;
    if (page < 1) return false;
    Standing st = CountStanding(play, battle);
    st.levelUps = ListLevelUpMembers(play, battle);
    // Past the last page, the character and the level-up list are cleared instead of anything
    // being drawn.
    if (page >= kResultsDone) {
        play.resultsCharacter = kNoResultsCharacter;
        play.levelUpCount = 0;
        std::fill(std::begin(play.levelUpMembers), std::end(play.levelUpMembers), 0);
        return false;
    }
    const int top = viewHeight - 136;
    const bool standing = !st.partyDown && !st.partyEscaped;
    // Must precede the page 1 checks, which reject any other page number.
    if (page == 2 && st.dropped && standing) {
        DrawDropsPage(scene, battle, top);
        return true;
    }
    if (standing && OnLevelUpPage(st, page)) {
        const int entry = page - FirstLevelUpPage(st);
        const int members = std::clamp(play.partySize, 0, kPartySlots);
        if (entry < members) {
            play.resultsCharacter = play.levelUpMembers[entry];
            // With two level-ups, entry 1 is the last and sets the mark that makes
            // PageBattleResults finish after it. Without the mark the padded list would show the
            // same member again.
            if (entry >= st.levelUps - 1) play.resultsLastPage = kLastLevelUpPage;
        }
        DrawLevelUpPage(scene, scene.menuState.confirmPhase, top);
        return true;
    }
    if (page != 1) return false;
    const DataTables& d = scene.dataTables;
    // The first matching outcome wins: victory needs a party still standing, and an escape by
    // either side is tested before defeat.
    if (standing && st.enemiesOut) {
        DrawVictoryPage(scene, battle, top);
    } else if (st.partyEscaped || st.enemiesEscaped) {
        DrawWord(d, kWordEscaped, 466, top);
        play.battleEscaped = 1;
    } else if (st.partyDown) {
        DrawWord(d, kWordDefeated, 466, top);
        battle.defeated = 1;
    } else {
        return false;
    }
    return true;
}

void PageBattleResults(MapSceneEntity& scene, BattleSceneEntity& battle, const InputState& input) {
    MenuState& menu = scene.menuState;
    PlayState& play = scene.playState;
    if (menu.targetPhase < 1) return;
    battle.resultsTimer += 1;
    const bool confirm = (input.buttonBits & ButtonBit::Z) != 0;
    // A page turns on a fresh press or when its time is up.
    const bool turn =
        (confirm && g_resultsConfirmLatch == 0) || battle.resultsTimer >= kResultsPageFrames;
    if (turn) {
        // Set before the release test below, so a timed turn with the key up leaves the latch
        // open, while one with the key held blocks that press from turning the next page too.
        g_resultsConfirmLatch = 1;
        battle.resultsTimer = 0;
    }
    if (!confirm) g_resultsConfirmLatch = 0;

    Standing st = CountStanding(play, battle);
    st.levelUps = ListLevelUpMembers(play, battle);
    const int32_t character = play.resultsCharacter;
    // An out-of-range character counts as having learned nothing, so no continuation is opened for
    // it.
    const int32_t learned =
        character >= 0 && character < kCharacterCount ? play.learnedCount[character] : 0;
    // Goes straight to the end once the last member has been shown, and otherwise one page on,
    // never beyond kResultsDone.
    const auto nextPage = [&] {
        menu.targetPhase = play.resultsLastPage == kLastLevelUpPage
                               ? kResultsDone
                               : std::min(menu.targetPhase + 1, kResultsDone);
    };
    if (menu.confirmPhase >= 1) {
        // A continuation of a member's magic; left at once when nothing more is listed.
        if (learned > kMagicRowsOnSubPage * menu.confirmPhase - 1 && turn) menu.confirmPhase += 1;
        // Tested after the increment, so an exhausted list moves on within the same frame. With 12
        // learned, sub-page 2 starts at entry 11 and is shown; the next turn makes it 3, and 12 <=
        // 17 leads to the next page.
        if (learned <= kMagicRowsOnSubPage * menu.confirmPhase - 1) {
            menu.confirmPhase = 0;
            nextPage();
            battle.resultsTimer = 0;
        }
        return;
    }
    if (!turn) return;
    // Both flags were set when page 1 was drawn; an escape or defeat has no further pages.
    if (menu.targetPhase == 1 && (battle.defeated == 1 || play.battleEscaped == 1)) {
        menu.targetPhase = kResultsDone;
    } else if (st.levelUps == 0) {
        // Without level-ups the only page that can follow is the drops page, and only from page 1.
        menu.targetPhase = st.dropped && menu.targetPhase == 1 ? 2 : kResultsDone;
    } else if (OnLevelUpPage(st, menu.targetPhase) && learned > kMagicRowsOnFirstSubPage) {
        // More magic than the page holds: its continuation comes before the next member.
        menu.confirmPhase = 1;
    } else {
        nextPage();
    }
}
