// Route::FightBattle: each member's command entered with the command window's keys (the
// row, the magic or item list's entry, the ally aimed at), the turns and the results pages
// paged with Confirm.
#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/BattlerConditions.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "playthrough/Route.h"

using namespace route;

namespace {

constexpr int kVkZ = 'Z', kVkUp = 0x26, kVkDown = 0x28, kVkRight = 0x27;
constexpr int kWindowActive = 4;
// An ordinary battle takes a few hundred to a few thousand frames, the dark lord's a few
// tens of turns.
constexpr int kBattleFrameLimit = 60000;
// Foes that lose nothing over this many turns are not being beaten.
constexpr int kProgressTurns = 10;

constexpr int32_t Phase(BattleMenuPhase phase) { return static_cast<int32_t>(phase); }

}  // namespace

BattleSceneEntity& Route::battle() { return *driver_.game().battleScene; }

bool Route::WaitBattle(const std::function<bool()>& done) {
    return driver_.RunUntil(done, 120) || Fail("the command window did not move on");
}

// The list's cursor moved onto `entry`: rows up or down (scrolling past the first or the
// last row), then the column.
bool Route::PointAt(int entry, int32_t& top) {
    for (int k = 0; k < 120; ++k) {
        const int first = top + 3 * menu().rowCursor;
        if (entry >= first && entry < first + 3) break;
        Tap(entry < first ? kVkUp : kVkDown);
    }
    for (int k = 0; k < 3 && top + 3 * menu().rowCursor + menu().columnCursor != entry; ++k) Tap(kVkRight);
    return top + 3 * menu().rowCursor + menu().columnCursor == entry ||
           Fail("the list's cursor never reached entry " + std::to_string(entry));
}

bool Route::EnterChoice(const Choice& choice) {
    const int m = battle().commandMember;
    const int row = static_cast<int>(choice.command);
    for (int k = 0; k < 6 && menu().memberCursor != row; ++k) Tap(kVkDown);
    Tap(kVkZ);
    if (choice.command == PartyCommand::Magic || choice.command == PartyCommand::Item) {
        if (!WaitBattle([&] {
                return menu().menuPhase == Phase(BattleMenuPhase::ListActive) && menu().listPhase == kWindowActive;
            })) {
            return false;
        }
        int32_t& top = choice.command == PartyCommand::Item ? play().itemListTop
                                                            : play().magicListTop[play().partyMembers[m]];
        if (!PointAt(choice.entry, top)) return false;
        Tap(kVkZ);
    }
    if (!WaitBattle([&] { return menu().menuPhase == Phase(BattleMenuPhase::TargetActive); })) return false;
    // The foes' cursor stays on the first foe standing: the party strikes one foe at a time.
    PartyBattler& me = battle().party[m];
    for (int k = 0; k < kPartySlots && choice.ally >= 0 && me.allyTarget[0] != choice.ally; ++k) Tap(kVkDown);
    if (choice.ally >= 0 && me.allyTarget[0] != choice.ally) {
        return Fail("member " + std::to_string(choice.ally) + " could not be aimed at");
    }
    Tap(kVkZ);
    return true;
}

bool Route::FightBattle() {
    ++battles_;
    const auto foesHp = [&] {
        int64_t sum = 0;
        for (const EnemyBattler& e : battle().enemies) sum += e.emptySlot == 0 && e.hp > 0 ? e.hp : 0;
        return sum;
    };
    // A battle that the party's question started (the dark lord's) is a long one.
    const bool longFight = play().randomEncounterBattle == 0;
    int frames = 0, turns = 0;
    int64_t seen = -1;
    bool turnSeen = true, standing = true;
    while (play().currentScene == SceneId::Battle && frames < kBattleFrameLimit) {
        standing = std::any_of(std::begin(battle().party), std::end(battle().party),
                               [](const PartyBattler& b) { return IsAbleBattler(b); });
        const bool choosing = play().turnInProgress == 0 && battle().outcomeFrame == 0;
        if (choosing && turnSeen) {
            turnSeen = false;
            tactics_.NewTurn();
            if (++turns % kProgressTurns == 0) {
                const int64_t now = foesHp();
                if (seen >= 0 && now >= seen && now > 0) break;
                seen = now;
            }
        }
        if (!choosing) turnSeen = turnSeen || play().turnInProgress != 0;
        if (choosing && menu().menuPhase == Phase(BattleMenuPhase::CommandActive)) {
            const Choice choice = tactics_.For(scene(), battle(), battle().commandMember, longFight);
            if (!EnterChoice(choice)) return false;
            frames += 30;
        } else if (choosing) {
            driver_.RunFrames(1);  // the window opens for the next member
            frames += 1;
        } else {
            Tap(kVkZ);  // the turn plays; the results' pages
            frames += 2;
        }
    }
    longestBattle_ = std::max(longestBattle_, frames);
    longestTurns_ = std::max(longestTurns_, turns);
    if (play().currentScene == SceneId::Battle) {
        stalemate_ = true;
        return Fail("formation " + std::to_string(play().formationId) + " not beaten in " + std::to_string(turns) +
                    " turns (foes' HP " + std::to_string(foesHp()) + ")");
    }
    // A lost battle ends the game, or, for a battle of the story, goes on with the field:
    // either way the route is broken.
    if (!standing || play().currentScene == SceneId::Title) {
        return Fail("formation " + std::to_string(play().formationId) + " won the battle in " +
                    std::to_string(turns) + " turns");
    }
    WaitForField();
    return true;
}
