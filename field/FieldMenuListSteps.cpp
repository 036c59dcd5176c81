/*
 * Gathers the held keys into a MenuKeys, steps a window through its phases with them, and moves
 * the row and scroll of a three-column list. Nothing is kept here: phases, counters, row and
 * scroll belong to the caller and are changed through references. The window moves on only when
 * its step is called, so an owner has to go on calling it each frame until it returns true.
 */
#include "field/FieldMenuListSteps.h"

#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/FieldMenuParts.h"
#include "field/Menu.h"

namespace fieldmenu {

MenuKeys ReadMenuKeys(const InputState& input) {
    const auto direction = [&](int32_t bit) { return (input.directionBits & bit) != 0; };
    const auto button = [&](int32_t bit) { return (input.buttonBits & bit) != 0; };
    return {direction(DirectionBit::Up),   direction(DirectionBit::Down),
            direction(DirectionBit::Left), direction(DirectionBit::Right),
            button(ButtonBit::Z),          button(ButtonBit::X),
            button(ButtonBit::S)};
}

bool StepConfirmCancelWindow(int32_t& phase, int32_t& openCounter, const MenuKeys& keys,
                             bool closeNow, CXa2& audio) {
    if ((phase == Phase(WindowPhase::Closed) && keys.confirm) ||
        phase == Phase(WindowPhase::Opening)) {
        if (phase == Phase(WindowPhase::Closed)) audio.PlayEffect(SoundEffectId::Cursor);
        StepWindowOpening(phase, openCounter);
    } else if (phase == Phase(WindowPhase::Opened)) {
        // Waiting for Confirm to be let go keeps the press that opened the window from also acting
        // inside it.
        if (!keys.confirm) phase = Phase(WindowPhase::Active);
    } else if ((phase == Phase(WindowPhase::Active) && closeNow) ||
               phase == Phase(WindowPhase::Closing)) {
        if (phase == Phase(WindowPhase::Active)) audio.PlayEffect(SoundEffectId::Cursor);
        StepWindowClosing(phase, openCounter);
    } else if (phase == Phase(WindowPhase::Finished) && !keys.confirm && !keys.cancel) {
        // Both keys must be up by now, else a Confirm still held would reopen the window on the
        // next frame.
        phase = Phase(WindowPhase::Closed);
        return true;
    }
    return false;
}

void StepListRow(const ScrolledList& list, int32_t& row, int32_t& scroll, int step) {
    const int shown = list.rows * kListColumns;
    if (step < 0) {
        if (row > 0) {
            --row;
        } else if (scroll == 0) {
            // With 29 rows and 303 entries the last page starts at 303 - 87 = 216, and the cursor
            // goes to row 28.
            scroll = list.length - shown;
            row = list.rows - 1;
        } else if (scroll > 2) {
            scroll -= kListColumns;
        }
    } else if (step > 0) {
        if (row < list.rows - 1) {
            ++row;
        } else if (list.length - scroll < shown + 1) {
            // At scroll 216 of 303 entries 87 remain, fewer than 88, so the list wraps; at 213
            // there are 90 and it scrolls on to 216.
            scroll = 0;
            row = 0;
        } else {
            scroll += kListColumns;
        }
    }
}

void JumpListPage(const ScrolledList& list, int32_t& scroll, int step) {
    if (step < 0) {
        scroll = scroll < list.page ? 0 : scroll - list.page;
    } else if (step > 0) {
        // With page 87 and pageEnd 216, scroll 126 goes to 213, while 129 or more lands on 216.
        scroll = scroll < list.pageEnd - list.page ? scroll + list.page : list.pageEnd;
    }
}

}  // namespace fieldmenu
