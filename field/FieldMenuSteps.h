// Steps shared by the field menu's windows: one frame of a sub-window's phase cycle, and the
// row and page movement of its long three-column lists.
#pragma once
#include <cstdint>

#include "state/MenuState.h"

class CXa2;

namespace fieldmenu {

inline constexpr int32_t kClosedPhase = static_cast<int32_t>(WindowPhase::Closed);
inline constexpr int32_t kActivePhase = static_cast<int32_t>(WindowPhase::Active);
inline constexpr int32_t kClosingPhase = static_cast<int32_t>(WindowPhase::Closing);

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
    bool up, down, left, right, confirm;
};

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

// A long list of three columns: `rows` visible rows over `length` entries, scrolled by rows
// of three; a page jump moves by `page` entries and to the right stops at `rightStop`.
struct ScrolledList {
    int rows;
    int length;
    int page;
    int rightStop;
};

// Up (-1) or Down (+1) on the row cursor: past the top or bottom the list scrolls, and
// wraps from one end of the whole list to the other.
void StepListRow(int32_t& row, int32_t& scroll, int step, const ScrolledList& list);
// Page held with Left (-1) or Right (+1).
void JumpListPage(int32_t& scroll, int step, const ScrolledList& list);

}  // namespace fieldmenu
