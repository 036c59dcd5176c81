// Steps shared by the field menu's windows: the keys its cursors read, one frame of a
// sub-window's phase cycle, and the row and page movement of its long three-column lists.
#pragma once
#include <cstdint>

#include "engine/System.h"
#include "state/MenuState.h"

class CXa2;

namespace fieldmenu {

// The field menu's entries of MenuState.repeatCounters.
enum RepeatCounter : int {
    kCommandRepeat = 0,
    kMemberRepeat = 1,
    kRowRepeat = 2,
    kTargetRepeat = 3,
    kColumnRepeat = 8,
    kEquipColumnRepeat = 9,
    kUseChoiceRepeat = 10,
    kDiscardChoiceRepeat = 11,
};

// The keys the cursors read this frame.
struct CursorKeys {
    bool up, down, left, right, confirm, cancel, page;
};
CursorKeys ReadCursorKeys(const InputState& input);

// What a sub-window sees in one frame; its owner decides which keys count.
struct WindowKeys {
    bool open = false;           // Closed: the open condition holds (the menu sound plays)
    bool close = false;          // Active: the close condition holds
    bool openKeyHeld = false;    // Opened: the key that opened it is still down
    bool closeKeysHeld = false;  // Finished: a closing key is still down
    bool closeSound = true;      // the menu sound on the frame it leaves Active
};

enum class WindowStep {
    None,
    Opening,  // an Opening frame (the owner places its cursor here)
    Closed,   // Finished gave way to Closed this frame (the owner clears its cursors)
};

WindowStep StepSubWindow(int32_t& phase, int32_t& openCounter, const WindowKeys& keys, CXa2& audio);
// A window opened on Confirm and closed on Cancel.
WindowKeys ConfirmCancelKeys(const InputState& input);
// A window that only closes, on Confirm.
WindowKeys CloseOnConfirmKeys(const InputState& input, bool sound);

inline constexpr int kListColumns = 3;

// A long list of three columns: `rows` visible rows over `length` entries, scrolled by rows
// of three; a page jump moves by `page` entries and to the right stops at `pageEnd`.
struct ScrolledList {
    int rows;
    int length;
    int page;
    int pageEnd;
};

// Up (-1) or Down (+1) on the row cursor: past the top or bottom the list scrolls, and
// wraps from one end of the whole list to the other.
void StepListRow(int32_t& row, int32_t& scroll, int step, const ScrolledList& list);
// Page held with Left (-1) or Right (+1).
void JumpListPage(int32_t& scroll, int step, const ScrolledList& list);

// The cursors of a scrolled list and the repeat counters of their two axes.
struct ListCursors {
    int32_t& row;
    int32_t& column;
    int32_t& scroll;
    int32_t& rowRepeat;
    int32_t& columnRepeat;
};
// One frame of a list's cursors: Up and Down step the row, Left and Right the column, or with
// Page held jump a page.
void MoveListCursors(const ScrolledList& list, const CursorKeys& keys, const ListCursors& cursors);

}  // namespace fieldmenu
