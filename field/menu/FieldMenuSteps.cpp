/*
 * Turns the frame's input bits into named keys, then uses them to step a sub-window's phase and
 * move a cursor through a scrolled list. The owner builds a WindowKeys, passes it to
 * StepSubWindow, and learns from the result when to place or clear its cursors. All state belongs
 * to the caller and is changed through references.
 */
#include "field/menu/FieldMenuSteps.h"

#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/menu/FieldMenuParts.h"
#include "field/windows/Menu.h"

namespace fieldmenu {

CursorKeys ReadCursorKeys(const InputState& input) {
    const auto direction = [&](int32_t bit) { return (input.directionBits & bit) != 0; };
    const auto button = [&](int32_t bit) { return (input.buttonBits & bit) != 0; };
    return {direction(DirectionBit::Up),   direction(DirectionBit::Down),
            direction(DirectionBit::Left), direction(DirectionBit::Right),
            button(ButtonBit::Z),          button(ButtonBit::X),
            button(ButtonBit::S)};
}

WindowStep StepSubWindow(int32_t& phase, int32_t& openCounter, const WindowKeys& keys,
                         CXa2& audio) {
    if ((phase == Phase(WindowPhase::Closed) && keys.open) ||
        phase == Phase(WindowPhase::Opening)) {
        if (phase == Phase(WindowPhase::Closed)) audio.PlayEffect(SoundEffectId::Cursor);
        StepWindowOpening(phase, openCounter);
        return WindowStep::Opening;
    }
    if (phase == Phase(WindowPhase::Opened)) {
        // The opening key must come up first; otherwise the same press of Confirm would go on to
        // close a window that uses CloseOnConfirmKeys.
        if (!keys.openKeyHeld) phase = Phase(WindowPhase::Active);
    } else if ((phase == Phase(WindowPhase::Active) && keys.close) ||
               phase == Phase(WindowPhase::Closing)) {
        if (phase == Phase(WindowPhase::Active) && keys.closeSound) {
            audio.PlayEffect(SoundEffectId::Cursor);
        }
        StepWindowClosing(phase, openCounter);
    } else if (phase == Phase(WindowPhase::Finished) && !keys.closeKeysHeld) {
        // Finished lasts until the closing keys are up, so a Confirm still held cannot reopen the
        // window on the next frame.
        phase = Phase(WindowPhase::Closed);
        return WindowStep::Closed;
    }
    return WindowStep::None;
}

WindowKeys ConfirmCancelKeys(const InputState& input) {
    const CursorKeys held = ReadCursorKeys(input);
    WindowKeys keys;
    keys.open = held.confirm;
    keys.close = held.cancel;
    keys.openKeyHeld = held.confirm;
    keys.closeKeysHeld = held.confirm || held.cancel;
    return keys;
}

WindowKeys CloseOnConfirmKeys(const InputState& input, bool sound) {
    WindowKeys keys = ConfirmCancelKeys(input);
    // With open off, StepSubWindow never leaves Closed, so the owner has to start such a window by
    // setting its phase.
    keys.open = false;
    keys.close = ReadCursorKeys(input).confirm;
    keys.closeSound = sound;
    return keys;
}

// With 10 rows over 300 entries, 30 are shown: Up from the very top gives scroll 270 and row 9,
// and Down from there finds 300 - 270 = 30, less than 31, and returns to 0. The list must fill all
// its rows, or the wrap upwards makes scroll negative.
void StepListRow(int32_t& row, int32_t& scroll, int step, const ScrolledList& list) {
    const int shown = kListColumns * list.rows;
    if (step < 0) {
        if (row > 0) {
            --row;
        } else if (scroll == 0) {
            scroll = list.length - shown;
            row = list.rows - 1;
        } else if (scroll > 2) {
            scroll -= kListColumns;
        }
    } else if (step > 0) {
        if (row < list.rows - 1) {
            ++row;
        } else if (list.length - scroll < shown + 1) {
            scroll = 0;
            row = 0;
        } else {
            scroll += kListColumns;
        }
    }
}

void JumpListPage(int32_t& scroll, int step, const ScrolledList& list) {
    if (step < 0) {
        scroll = scroll < list.page ? 0 : scroll - list.page;
    } else if (step > 0) {
        // With page 30 and pageEnd 270, scroll 230 goes to 260, while 250 stops at 270.
        scroll = scroll < list.pageEnd - list.page ? scroll + list.page : list.pageEnd;
    }
}

void MoveListCursors(const ScrolledList& list, const CursorKeys& keys, const ListCursors& cursors) {
    const int row = StepKeyRepeat(cursors.rowRepeat, KeyRepeatFlag(KeyRepeatGroup::B), keys.up,
                                  keys.down, keys.confirm);
    StepListRow(cursors.row, cursors.scroll, row, list);
    const int column = StepKeyRepeat(cursors.columnRepeat, KeyRepeatFlag(KeyRepeatGroup::A),
                                     keys.left, keys.right, keys.confirm);
    // The row step has already been applied, so both may change scroll in one frame; the column
    // stays put during a jump.
    if (keys.page) {
        JumpListPage(cursors.scroll, column, list);
    } else {
        cursors.column = WrapCursor(cursors.column, column, kListColumns);
    }
}

}  // namespace fieldmenu
