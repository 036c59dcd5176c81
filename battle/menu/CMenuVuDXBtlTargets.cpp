// CMenuVuDXBtl: the target choice: single or group targets switched with Left and Right, a
// single target moved with Up and Down over the valid slots, and the marks over the fighters.
#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/MagicKind.h"
#include "battle/menu/BattleKeyRepeat.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "engine/System.h"
#include "engine/input/CXi.h"
#include "state/MapSceneEntity.h"

namespace {

using window::Phase;
constexpr int32_t Mode(TargetMode mode) { return static_cast<int32_t>(mode); }

// The valid slots of each target list, rebuilt once per command phase; the cursor is a slot.
struct TargetListEntries {
    // Kept in ascending order, which StepCursor relies on. The party lists use the same array, so
    // kPartySlots must not be larger than kEnemySlots.
    int32_t slots[kEnemySlots];
    // Slots at or past count are left over from an earlier build and must not be read.
    int32_t count;
};
// Both arrays are indexed by TargetList and outlive a single menu, so each list remembers its own
// cursor. Whether a list is built or its cursor placed is tracked separately, in the scene's
// targetListState.
TargetListEntries g_targetEntries[kTargetLists];
int32_t g_targetCursor[kTargetLists];

bool Valid(TargetList list, const BattleSceneEntity& battle, int slot) {
    // Relies on the enum order: the three enemy lists come first and end with Enemy, and the three
    // party lists follow. Fighters that escaped, and empty or absent slots, are in no list.
    if (list <= TargetList::Enemy) {
        const EnemyBattler& e = battle.enemies[slot];
        if (e.escaped != 0 || e.emptySlot != 0) return false;
        if (list == TargetList::DeadEnemy) return e.dead != 0;
        return list == TargetList::AnyEnemy || e.dead == 0;
    }
    const PartyBattler& p = battle.party[slot];
    if (p.escaped != 0 || p.absent != 0) return false;
    if (list == TargetList::KnockedOutMember) return p.knockedOut != 0;
    return list == TargetList::AnyMember || p.knockedOut == 0;
}

// The entry before (step -1) or after (+1) the cursor's slot, wrapping at the ends.
int32_t StepCursor(const TargetListEntries& list, int32_t cursor, int step) {
    // Looks for the nearest lower slot by value, so the cursor need not be in the list itself.
    // With slots 0, 2 and 3, Up from 2 gives 0, and Up from 0 wraps to 3. The list must not be
    // empty.
    if (step < 0) {
        for (int i = list.count - 1; i >= 0; --i) {
            if (list.slots[i] < cursor) return list.slots[i];
        }
        return list.slots[list.count - 1];
    }
    for (int i = 0; i < list.count; ++i) {
        if (list.slots[i] > cursor) return list.slots[i];
    }
    return list.slots[0];
}

}  // namespace

// Resets the slots only; the built lists and their targetListState flags stay as they are.
void ResetBattleTargetCursors() {
    for (int32_t& c : g_targetCursor) c = 0;
}

// The kind of the chosen magic (command Magic) or item (command Item); -1 otherwise.
int32_t CMenuVuDXBtl::ChosenKind(bool& magic) const {
    const DataTables& data = *mapScene_->GetDataTables();
    const PartyBattler& b = battleScene_->party[battleScene_->commandMember];
    // Reads the command stored for the member, not the menu cursor. The flag magic tells the
    // caller which of the two kind numberings the result belongs to.
    const int32_t command = Play().battleCommands[battleScene_->commandMember];
    magic = command == static_cast<int32_t>(PartyCommand::Magic);
    if (magic) {
        return b.magicId[0] >= 0 && b.magicId[0] < kMagicCount ? data.magic[b.magicId[0]].kind : -1;
    }
    if (command == static_cast<int32_t>(PartyCommand::Item)) {
        return b.itemId[0] >= 0 && b.itemId[0] < kItemCount ? data.items[b.itemId[0]].kind : -1;
    }
    return -1;
}

// Magic and items number their kinds separately, so the result is compared with the constant of
// its own table. ChosenKind must run first, as it sets the flag that picks the constant.
bool CMenuVuDXBtl::ChosenIsRevive() const {
    bool magic = false;
    const int32_t kind = ChosenKind(magic);
    return kind == (magic ? static_cast<int32_t>(MagicKind::Revive)
                          : static_cast<int32_t>(ItemKind::Revive));
}

bool CMenuVuDXBtl::ChosenIsFullRevive() const {
    bool magic = false;
    const int32_t kind = ChosenKind(magic);
    return kind == (magic ? static_cast<int32_t>(MagicKind::FullRevive)
                          : static_cast<int32_t>(ItemKind::FullRecovery));
}

// A full revival may aim at standing and fallen fighters alike, so it is tested first. A plain
// revival gets the fallen list only if that side has losses: with one enemy down and the party
// whole, OneEnemy gives DeadEnemy but OneAlly gives Member. Every mode other than OneEnemy is
// answered with a party list.
TargetList CMenuVuDXBtl::ListInUse(TargetMode mode) const {
    bool membersDown = false, enemiesDown = false;
    SomeoneDown(membersDown, enemiesDown);
    const bool full = ChosenIsFullRevive();
    const bool revive = ChosenIsRevive();
    if (mode == TargetMode::OneEnemy) {
        if (full) return TargetList::AnyEnemy;
        return revive && enemiesDown ? TargetList::DeadEnemy : TargetList::Enemy;
    }
    if (full) return TargetList::AnyMember;
    return revive && membersDown ? TargetList::KnockedOutMember : TargetList::Member;
}

// The order matters: the mode decides which list the single target moves in, and the marks are
// drawn from both results. These three steps run in whatever phase this is called; only the cancel
// below is limited to TargetActive.
void CMenuVuDXBtl::StepTargets() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    StepTargetMode();
    StepSingleTarget();
    SetTargetMarks();
    if (menu.menuPhase != Phase(BattleMenuPhase::TargetActive)) return;
    if (!Held(ButtonBit::X) || Held(ButtonBit::Z)) return;
    const int32_t command = play.battleCommands[battleScene_->commandMember];
    // Taking an entry leaves the list's open flag at 1, so the flag tells that the target choice
    // was reached through the list and that X should lead back there.
    const bool throughList =
        (command == static_cast<int32_t>(PartyCommand::Magic) && play.magicListOpen == 1) ||
        (command == static_cast<int32_t>(PartyCommand::Item) && play.itemListOpen == 1);
    if (throughList) {
        menu.menuPhase = Phase(BattleMenuPhase::ListOpening);
        play.cursorMarksShown = 0;
    } else if (command == static_cast<int32_t>(PartyCommand::Attack) &&
               play.cursorMarksShown == 1) {
        play.cursorMarksShown = 0;
        menu.menuPhase = Phase(BattleMenuPhase::Opened);
    } else {
        menu.menuPhase = Phase(BattleMenuPhase::CommandActive);
    }
}

// Treats TargetMode as a line to walk along, with AllEnemies and AllAllies at the outer ends and
// the single modes between them. Renumbering the enum would break the steps and clamps below.
void CMenuVuDXBtl::StepTargetMode() {
    MenuState& menu = Menus();
    const PlayState& play = Play();
    int32_t& counter = menu.repeatCounters[6];
    const bool left = DirectionHeld(DirectionBit::Left);
    const bool right = DirectionHeld(DirectionBit::Right);
    const int step = BattleRepeatStep(counter, left, right);
    if (step != 0) {
        const int32_t d = menu.tabCursor;
        const int32_t command = play.battleCommands[battleScene_->commandMember];
        const PartyBattler& b = battleScene_->party[battleScene_->commandMember];
        const DataTables& data = *mapScene_->GetDataTables();
        const bool magic = command == static_cast<int32_t>(PartyCommand::Magic);
        const bool item = command == static_cast<int32_t>(PartyCommand::Item);
        // Stays -1 unless the command is Magic with an id in range, and -1 matches no branch
        // below. The same goes for targetKind with items.
        const int32_t targetClass = magic && b.magicId[0] >= 0 && b.magicId[0] < kMagicCount
                                        ? data.magic[b.magicId[0]].targetClass
                                        : -1;
        const int32_t targetKind = item && b.itemId[0] >= 0 && b.itemId[0] < kItemCount
                                       ? data.items[b.itemId[0]].targetKind
                                       : -1;
        bool membersDown = false, enemiesDown = false;
        SomeoneDown(membersDown, enemiesDown);
        int32_t next = -1;  // -1: no change
        auto clamp = [](int32_t v, int32_t lo, int32_t hi) {
            return v < lo ? lo : v > hi ? hi : v;
        };
        // When only one side has someone down, a revival stays on the side TakeListEntry chose, as
        // the other side has nobody to revive.
        if (ChosenIsRevive() && membersDown != enemiesDown) {
            next = -1;
        } else if (command == static_cast<int32_t>(PartyCommand::Attack) || targetClass == 2 ||
                   targetClass == 6 || targetClass == 7 || targetKind == 1) {
            next = clamp(d + step, Mode(TargetMode::OneEnemy), Mode(TargetMode::OneAlly));
        } else if (targetClass == 4 || targetClass == 5 ||
                   (targetClass >= 10 && targetClass <= 13)) {
            // These classes can walk through single and group modes on both sides, provided each
            // side has an able fighter; otherwise the mode does not change.
            if (play.ableMembers >= 1 && play.ableEnemies >= 1) {
                // A side with one able fighter loses its group mode. With one able enemy and three
                // able members the range runs from OneEnemy to AllAllies, so Left from OneEnemy
                // stays there.
                const int32_t lo = play.ableEnemies == 1 ? Mode(TargetMode::OneEnemy)
                                                         : Mode(TargetMode::AllEnemies);
                const int32_t hi =
                    play.ableMembers == 1 ? Mode(TargetMode::OneAlly) : Mode(TargetMode::AllAllies);
                next = step < 0 ? (d - 1 < lo ? lo : d - 1) : (d + 1 > hi ? hi : d + 1);
            }
        } else if (targetClass == 3 || targetClass == 8 || targetClass == 9 || targetKind == 2) {
            // Group-only choices: a step of 3 passes over the single modes, and the clamp holds
            // the result at the two ends.
            next = clamp(d + 3 * step, Mode(TargetMode::AllEnemies), Mode(TargetMode::AllAllies));
        } else if (targetClass == 14) {
            next = Mode(TargetMode::Everyone);
        }
        // Since -1 stands for no change, every mode must have a number of 0 or more. The repeat
        // counter restarts only when a mode was set.
        if (next >= 0) {
            menu.tabCursor = next;
            counter = 0;
        }
    }
    AdvanceBattleRepeat(counter, BattleRepeatGroup::B, left || right);
}

void CMenuVuDXBtl::StepSingleTarget() {
    MenuState& menu = Menus();
    const PlayState& play = Play();
    int32_t& counter = menu.repeatCounters[0];
    const bool up = DirectionHeld(DirectionBit::Up);
    const bool down = DirectionHeld(DirectionBit::Down);
    const TargetMode mode = static_cast<TargetMode>(menu.tabCursor);
    // Building the list, moving and storing the target all wait for an idle counter. After a step
    // the counter is 0, so the whole block is skipped until it is idle again.
    if (counter == kBattleRepeatIdle &&
        (mode == TargetMode::OneEnemy || mode == TargetMode::OneAlly)) {
        const TargetList list = ListInUse(mode);
        const int index = static_cast<int>(list);
        TargetListEntries& entries = g_targetEntries[index];
        int32_t* state = battleScene_->targetListState[index];
        int32_t& cursor = g_targetCursor[index];
        const bool enemySide = list <= TargetList::Enemy;
        // state[1] marks the list as built, and it is not built while a turn is running. state[0]
        // marks the cursor as placed: if only state[1] has been cleared, the list is rebuilt but
        // the cursor keeps its slot.
        if (state[1] == 0 && play.turnInProgress == 0) {
            const int slots = enemySide ? kEnemySlots : kPartySlots;
            entries.count = 0;
            for (int s = 0; s < slots; ++s) {
                // Filled in slot order: if only slots 0 and 2 are valid, the entries are 0 and 2
                // and count is 2.
                if (Valid(list, *battleScene_, s)) entries.slots[entries.count++] = s;
            }
            if (state[0] == 0 && entries.count > 0) cursor = entries.slots[0];
            state[0] = 1;
            state[1] = 1;
        }
        const int step = BattleRepeatStep(counter, up, down);
        // The count test protects StepCursor, which reads the first or last entry when it wraps.
        if (step != 0 && entries.count > 0) {
            cursor = StepCursor(entries, cursor, step);
            counter = 0;
        }
        // Stored on each pass, even without a step, so the target is set when the player confirms
        // without moving.
        PartyBattler& b = Member();
        if (enemySide) {
            b.enemyTarget[0] = cursor;
            b.targetSide[0] = static_cast<int32_t>(TargetSide::Opponents);
        } else {
            b.allyTarget[0] = cursor;
            b.targetSide[0] = static_cast<int32_t>(TargetSide::OwnSide);
        }
        // The side's other two lists start over when next used.
        const int first = enemySide ? 0 : 3;
        // Lists 0 to 2 belong to the enemies and 3 to 5 to the party. The opposite side is left
        // alone, so switching sides and back finds its cursor where it was.
        for (int other = first; other < first + 3; ++other) {
            if (other == index) continue;
            battleScene_->targetListState[other][0] = 0;
            battleScene_->targetListState[other][1] = 0;
        }
    }
    AdvanceBattleRepeat(counter, BattleRepeatGroup::A, up || down);
}

void CMenuVuDXBtl::SetTargetMarks() {
    const MenuState& menu = Menus();
    BattleSceneEntity& battle = *battleScene_;
    // All marks are cleared and set again on each call, so none stays behind after the target or
    // mode changes.
    for (PartyBattler& p : battle.party) p.cursor = p.targetMark = 0;
    for (EnemyBattler& e : battle.enemies) e.cursor = 0;
    PartyBattler& b = Member();
    const TargetMode mode = static_cast<TargetMode>(menu.tabCursor);
    const bool enemies = mode == TargetMode::AllEnemies || mode == TargetMode::Everyone;
    const bool members = mode == TargetMode::AllAllies || mode == TargetMode::Everyone;
    if (enemies) {
        for (EnemyBattler& e : battle.enemies) {
            if (IsAbleEnemy(e)) e.cursor = 1;
        }
    }
    if (members) {
        for (PartyBattler& p : battle.party) {
            if (IsAbleMember(p)) p.cursor = p.targetMark = 1;
        }
    }
    if (enemies || members) {
        // The group flag makes the single slot irrelevant. Everyone is stored with the Opponents
        // side, as only AllAllies counts as the party's own.
        b.allTargets[0] = 1;
        b.targetSide[0] = static_cast<int32_t>(
            mode == TargetMode::AllAllies ? TargetSide::OwnSide : TargetSide::Opponents);
        return;
    }
    // Must ask for the same list as StepSingleTarget, or the mark would sit on a different fighter
    // from the stored target.
    const int32_t cursor = g_targetCursor[static_cast<int>(ListInUse(mode))];
    // Clears what a group mode may have set earlier, so going back to one target takes effect.
    b.allTargets[0] = 0;
    if (mode == TargetMode::OneEnemy) {
        b.targetSide[0] = static_cast<int32_t>(TargetSide::Opponents);
        if (cursor >= 0 && cursor < kEnemySlots) battle.enemies[cursor].cursor = 1;
    } else if (mode == TargetMode::OneAlly) {
        b.targetSide[0] = static_cast<int32_t>(TargetSide::OwnSide);
        if (cursor >= 0 && cursor < kPartySlots) {
            battle.party[cursor].cursor = battle.party[cursor].targetMark = 1;
        }
    }
}
