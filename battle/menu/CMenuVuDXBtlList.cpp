// CMenuVuDXBtl: the magic and item lists of the command window: their window cycle, the
// cursor with its scrolling and S page jump, and taking an entry with its starting target.
#include "battle/BattleSceneEntity.h"
#include "battle/MagicKind.h"
#include "battle/menu/BattleKeyRepeat.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/windows/Menu.h"
#include "state/MapSceneEntity.h"

namespace {

using window::Phase;
constexpr int32_t Mode(TargetMode mode) { return static_cast<int32_t>(mode); }

constexpr int32_t kItemRevive = static_cast<int32_t>(ItemKind::Revive);

// Gives the mode the target choice opens in; StepTargetMode may move it afterwards. Classes
// without a case, such as 7 or 12, start on a single enemy: class 7 can then be switched to
// OneAlly, while class 1 matches no branch there and stays put.
TargetMode MagicStartMode(int32_t targetClass) {
    switch (targetClass) {
        case 2:
        case 4:
        case 6:
        case 10:
            return TargetMode::OneAlly;
        case 3:
        case 5:
        case 8:
        case 11:
            return TargetMode::AllAllies;
        case 9:
        case 13:
            return TargetMode::AllEnemies;
        case 14:
            return TargetMode::Everyone;
        default:
            return TargetMode::OneEnemy;
    }
}

// Only kinds 1 and 2 start on the party; any other value, negative ones included, starts on a
// single enemy.
TargetMode ItemStartMode(int32_t targetKind) {
    if (targetKind == 1) return TargetMode::OneAlly;
    if (targetKind == 2) return TargetMode::AllAllies;
    return TargetMode::OneEnemy;
}

}  // namespace

// Returns a reference, so StepListCursor scrolls the stored position directly and each character
// keeps its own. An id outside the character table falls back to entry 0 and then shares that
// character's position.
int32_t& CMenuVuDXBtl::MagicListTop() {
    PlayState& play = Play();
    const int32_t id = play.partyMembers[battleScene_->commandMember];
    return play.magicListTop[id >= 0 && id < kCharacterCount ? id : 0];
}

// Compares the alive counts with the side sizes and looks at no single fighter. Both flags are
// written on every call, so a caller may ignore the return value and use them alone.
bool CMenuVuDXBtl::SomeoneDown(bool& membersDown, bool& enemiesDown) const {
    const PlayState& play = Play();
    membersDown = play.aliveMembers < play.partySize;
    enemiesDown = play.aliveEnemies < play.enemySlotCount;
    return membersDown || enemiesDown;
}

// Runs two linked state machines: listPhase for the window itself, then menuPhase for what the
// buttons mean. The window goes first, so the second switch already sees the phase this call has
// set.
void CMenuVuDXBtl::StepListWindow() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    const bool z = Held(ButtonBit::Z);
    const bool x = Held(ButtonBit::X);
    switch (static_cast<WindowPhase>(menu.listPhase)) {
        case WindowPhase::Closed:
            audio_->PlayEffect(SoundEffectId::Cursor);
            StepWindowOpening(menu.listPhase, menu.listOpen);
            break;
        case WindowPhase::Opening:
            StepWindowOpening(menu.listPhase, menu.listOpen);
            break;
        case WindowPhase::Opened:
            // Z must be released before the list becomes Active, otherwise the press that opened
            // the list would also take an entry.
            if (!z) menu.listPhase = Phase(WindowPhase::Active);
            break;
        case WindowPhase::Active:
            // Only once the command window has left the list (cancel below).
            if (x && play.magicListOpen != 1 && play.itemListOpen != 1) {
                // The cancel further down clears the open flag after this switch has run, so the
                // closing it allows begins on a later call, with X still held.
                audio_->PlayEffect(SoundEffectId::Cursor);
                StepWindowClosing(menu.listPhase, menu.listOpen);
            }
            break;
        case WindowPhase::Closing:
            StepWindowClosing(menu.listPhase, menu.listOpen);
            break;
        case WindowPhase::Finished:
            // Waits for X to be released before the window can open again. Row and column go back
            // to the first cell, but the scroll position is kept.
            if (!x) {
                menu.rowCursor = 0;
                menu.columnCursor = 0;
                menu.listPhase = Phase(WindowPhase::Closed);
            }
            break;
        default:
            break;
    }

    // memberCursor is compared with PartyCommand values here, so it holds the chosen command.
    // Whatever is not Magic is handled as the item list.
    const bool magic = menu.memberCursor == static_cast<int32_t>(PartyCommand::Magic);
    const bool listClosing = menu.listPhase == Phase(WindowPhase::Closing);
    switch (static_cast<BattleMenuPhase>(menu.menuPhase)) {
        case BattleMenuPhase::ListOpening:
            // Both buttons must be up before the list takes input. StepTargets also returns to
            // this phase on X, so without the wait one press would cancel the target and then the
            // list.
            if (!z && !x) {
                menu.menuPhase = Phase(BattleMenuPhase::ListActive);
                (magic ? play.magicListOpen : play.itemListOpen) = 1;
            }
            break;
        case BattleMenuPhase::ListActive:
            // Buttons count only once the window is Active. Holding X and Z together does nothing,
            // as each branch requires the other button to be up.
            if (menu.listPhase != Phase(WindowPhase::Active)) break;
            if (x && !z) {
                menu.menuPhase = Phase(BattleMenuPhase::ListLeaving);
                (magic ? play.magicListOpen : play.itemListOpen) = 0;
            } else if (z && !x) {
                TakeListEntry();
            }
            break;
        case BattleMenuPhase::ListLeaving:
            // Control goes back to the command window only with both buttons up and the closing
            // over, so the cancelling X is not read a second time there.
            if (!z && !x && !listClosing) menu.menuPhase = Phase(BattleMenuPhase::CommandActive);
            break;
        default:
            break;
    }
}

// Checks the entry in slot 0 of the member's magicId or itemId, which must be filled beforehand;
// the row and column cursors are not read. Each early return leaves menuPhase at ListActive, so a
// refused entry simply keeps the list open.
void CMenuVuDXBtl::TakeListEntry() {
    MenuState& menu = Menus();
    const DataTables& data = *mapScene_->GetDataTables();
    const PartyBattler& b = Member();
    TargetMode mode = TargetMode::OneEnemy;
    bool revive = false;
    if (menu.memberCursor == static_cast<int32_t>(PartyCommand::Magic)) {
        const int32_t id = b.magicId[0];
        if (id <= 0 || id >= kMagicCount) return;
        const MagicRecord& magic = data.magic[id];
        // Both costs must be covered, and an exact match is enough: 10 MP pays for a cost of 10.
        // Nothing is deducted here.
        if (b.mp < magic.mpCost || b.en < magic.enCost) return;
        if (magic.kind == 0 || magic.kind == 26 || magic.kind == 27) return;
        mode = MagicStartMode(magic.targetClass);
        revive = magic.kind == static_cast<int32_t>(MagicKind::Revive);
    } else {
        const int32_t id = b.itemId[0];
        if (id <= 0 || id >= kItemCount) return;
        const ItemRecord& item = data.items[id];
        if (item.kind < 2 || (item.kind >= 14 && item.kind <= 18)) return;
        mode = ItemStartMode(item.targetKind);
        revive = item.kind == kItemRevive;
    }
    // A revival needs someone down. If only one side has losses, the mode is forced to that side,
    // whatever the target class says; if both have, the mode from the table stands.
    if (revive) {
        bool membersDown = false, enemiesDown = false;
        if (!SomeoneDown(membersDown, enemiesDown)) return;
        if (enemiesDown && !membersDown) mode = TargetMode::OneEnemy;
        if (membersDown && !enemiesDown) mode = TargetMode::OneAlly;
    }
    // From here tabCursor carries a TargetMode, which the target choice reads and changes.
    menu.tabCursor = Mode(mode);
    menu.menuPhase = Phase(BattleMenuPhase::ListChosen);
}

void CMenuVuDXBtl::StepListCursor() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    const bool items = menu.memberCursor == static_cast<int32_t>(PartyCommand::Item);
    // Items share one scroll position, while magic has one per character. The reference lets the
    // code below change either in the same way.
    int32_t& top = items ? play.itemListTop : MagicListTop();
    const int32_t capacity = items ? kBattleItemListCapacity : kBattleMagicListCapacity;
    const int32_t lastTop = capacity - kBattleListPage;

    int32_t& rows = menu.repeatCounters[2];
    const bool up = DirectionHeld(DirectionBit::Up);
    const bool down = DirectionHeld(DirectionBit::Down);
    const int rowStep = BattleRepeatStep(rows, up, down);
    if (rowStep < 0) {
        // The cursor moves inside the six visible rows first, and only at the edge does the list
        // scroll by one row of three entries. Up from the very top wraps to the last page with the
        // cursor on its bottom row.
        if (menu.rowCursor > 0) {
            --menu.rowCursor;
        } else if (top >= 3) {
            top -= 3;
        } else {
            top = lastTop;
            menu.rowCursor = 5;
        }
    } else if (rowStep > 0) {
        if (menu.rowCursor < 5) {
            // True once top has reached lastTop, so Down on the bottom row wraps to the start. The
            // limit is the list's capacity, not the number of filled entries, so empty cells can
            // be visited.
            ++menu.rowCursor;
        } else if (capacity - top <= kBattleListPage) {
            top = 0;
            menu.rowCursor = 0;
        } else {
            top += 3;
        }
    }
    if (rowStep != 0) rows = 0;
    AdvanceBattleRepeat(rows, BattleRepeatGroup::B, up || down);

    // Left and Right have their own counter and repeat group, so holding them does not disturb the
    // Up and Down repeat.
    int32_t& columns = menu.repeatCounters[8];
    const bool left = DirectionHeld(DirectionBit::Left);
    const bool right = DirectionHeld(DirectionBit::Right);
    const int columnStep = BattleRepeatStep(columns, left, right);
    if (columnStep != 0) {
        // With S held the step is a whole page, and it stops at either end instead of wrapping.
        // Without S only the column changes, and the list does not scroll.
        if (Held(ButtonBit::S)) {
            top += columnStep * kBattleListPage;
            if (top < 0) top = 0;
            if (top > lastTop) top = lastTop;
        } else {
            menu.columnCursor = WrapCursor(menu.columnCursor, columnStep, 3);
        }
        columns = 0;
    }
    AdvanceBattleRepeat(columns, BattleRepeatGroup::A, left || right);
}
