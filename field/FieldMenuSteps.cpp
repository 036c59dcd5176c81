/*
 * Moves a sub-window through its phases and moves the position in a three-column list. The owner
 * keeps the phase, counter, row and scroll and passes them by reference, so nothing is remembered
 * here between calls. Scroll counts entries, not rows, and therefore moves by three when the list
 * moves one row.
 */
#include "field/FieldMenuSteps.h"

#include "engine/audio/CXa2.h"
#include "field/Menu.h"

namespace fieldmenu {

namespace {

constexpr int32_t Value(WindowPhase phase) { return static_cast<int32_t>(phase); }

constexpr int kColumns = 3;

}  // namespace

WindowStep StepSubWindow(int32_t& phase, int32_t& openCounter, const WindowKeys& keys,
                         CXa2& audio) {
    if ((phase == Value(WindowPhase::Closed) && keys.open) ||
        phase == Value(WindowPhase::Opening)) {
        if (phase == Value(WindowPhase::Closed)) audio.PlayEffect(SoundEffectId::Cursor);
        StepWindowOpening(phase, openCounter);
        return WindowStep::Opening;
    }
    if (phase == Value(WindowPhase::Opened)) {
        // Waiting for the key's release keeps the press that opened the window from also acting
        // inside it.
        if (!keys.openKeyHeld) phase = Value(WindowPhase::Active);
    } else if ((phase == Value(WindowPhase::Active) && keys.close) ||
               phase == Value(WindowPhase::Closing)) {
        if (phase == Value(WindowPhase::Active) && keys.closeSound) {
            audio.PlayEffect(SoundEffectId::Cursor);
        }
        StepWindowClosing(phase, openCounter);
    } else if (phase == Value(WindowPhase::Finished) && !keys.closeKeysHeld) {
        // A closing key still held keeps the window in Finished, so that it cannot count again
        // once Closed.
        phase = Value(WindowPhase::Closed);
        return WindowStep::Closed;
    }
    return WindowStep::None;
}

void StepListRow(int32_t& row, int32_t& scroll, int step, const ScrolledList& list) {
    const int shown = kColumns * list.rows;
    if (step < 0) {
        if (row > 0) {
            --row;
        } else if (scroll == 0) {
            // With 10 rows over 99 entries, Up from the very top gives scroll 69 and row 9, the
            // end of the list.
            scroll = list.length - shown;
            row = list.rows - 1;
        } else if (scroll > 2) {
            scroll -= kColumns;
        }
    } else if (step > 0) {
        if (row < list.rows - 1) {
            // True once the visible entries reach the end: at scroll 69, 30 entries remain, which
            // is less than 31, so Down wraps to the top.
            ++row;
        } else if (list.length - scroll < shown + 1) {
            scroll = 0;
            row = 0;
        } else {
            scroll += kColumns;
        }
    }
}

void JumpListPage(int32_t& scroll, int step, const ScrolledList& list) {
    if (step < 0) {
        scroll = scroll < list.page ? 0 : scroll - list.page;
    } else if (step > 0) {
        // With page 30 and stop 69, scroll 20 goes to 50, and 50 goes to 69 instead of 80.
        scroll = scroll < list.rightStop - list.page ? scroll + list.page : list.rightStop;
    }
}

}  // namespace fieldmenu
