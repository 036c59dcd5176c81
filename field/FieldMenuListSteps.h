// Rules the field menu's list screens share: the keys a cursor reads and a window that opens
// on Confirm and closes on Cancel.
#pragma once
#include <cstdint>

#include "engine/System.h"
#include "field/FieldMenuSteps.h"

class CXa2;

namespace fieldmenu {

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

}  // namespace fieldmenu
