// Rules the field menu's list screens share: the keys a cursor reads, the entries of
// MenuState.repeatCounters, a window that opens on Confirm and closes on Cancel, and a
// three-column list that scrolls over a fixed length with its page jumps.
#pragma once
#include <cstdint>

#include "engine/System.h"

class CXa2;

namespace fieldmenu {

// The field menu's entries of MenuState.repeatCounters.
inline constexpr int kCommandRepeat = 0;
inline constexpr int kMemberRepeat = 1;
inline constexpr int kRowRepeat = 2;
inline constexpr int kTargetRepeat = 3;
inline constexpr int kColumnRepeat = 8;
inline constexpr int kEquipColumnRepeat = 9;

inline constexpr int kListColumns = 3;

// This frame's held levels of the keys the menu's cursors read.
struct MenuKeys {
    bool up, down, left, right, confirm, cancel, page;
};
MenuKeys ReadMenuKeys(const InputState& input);

// One frame of a window that opens on Confirm and closes on `closeNow` while Active, with
// the menu sound on opening and on leaving Active. True on the frame it goes from Finished
// back to Closed (neither Confirm nor Cancel held): the owner clears its cursors then.
bool StepConfirmCancelWindow(int32_t& phase, int32_t& openCounter, const MenuKeys& keys,
                             bool closeNow, CXa2& audio);

// A list of `rows` rows of three entries over `length` entries, from a scroll that stays a
// multiple of three. A page jump moves the scroll by `page`; rightwards it stops at
// `pageEnd`.
struct ScrolledList {
    int rows;
    int length;
    int page;
    int pageEnd;
};
// The row cursor moved one step (-1 Up, +1 Down): past the top or bottom row the list
// scrolls by a row, and past either end of the list it wraps to the other.
void StepListRow(const ScrolledList& list, int32_t& row, int32_t& scroll, int step);
// The scroll moved by a page (-1 Left, +1 Right).
void JumpListPage(const ScrolledList& list, int32_t& scroll, int step);

}  // namespace fieldmenu
