// Small pieces shared by the field menu's input and frame: the commands, the party slots'
// presence and the Confirm press latch.
#pragma once
#include <cstdint>

#include "engine/System.h"
#include "engine/input/CXi.h"
#include "field/windows/Menu.h"
#include "state/MapSceneEntity.h"

// The commands of the command window, in its order.
enum class FieldMenuCommand : int32_t {
    Items = 0,
    Magic = 1,
    Equip = 2,
    Status = 3,
    Order = 4,
    RowToggle = 5,
    Settings = 6,
    QuitToTitle = 7,
    Save = 8,
};

namespace fieldmenu {

using window::Phase;

inline bool IsCommand(const MenuState& menu, FieldMenuCommand command) {
    return menu.commandCursor == static_cast<int32_t>(command);
}

// The character at a party slot, or -1 when the slot or its id is out of range (save files
// are outside input).
inline int MemberAt(const PlayState& play, int slot) {
    if (slot < 0 || slot >= kPartySlots) return -1;
    const int id = play.partyMembers[slot];
    return id >= 0 && id < kCharacterCount ? id : -1;
}

inline bool SlotPresent(const PlayState& play, int slot) {
    const int id = MemberAt(play, slot);
    return id >= 0 && play.absentFlags[id] == 0;
}

// The earliest present slot; 0 when none is.
int EarliestPresentSlot(const PlayState& play);
// A member cursor moved one step (-1 or +1) over present slots only.
int32_t StepOverPresentSlots(const PlayState& play, int32_t cursor, int step);

// The Confirm bit of InputState.buttonLatch: a press acts once.
inline constexpr int32_t kConfirmLatch = 1;
inline bool ConfirmHeld(const InputState& input) { return (input.buttonBits & ButtonBit::Z) != 0; }
inline bool ConfirmPress(const InputState& input) {
    return ConfirmHeld(input) && (input.buttonLatch & kConfirmLatch) == 0;
}
inline void ConsumeConfirm(InputState& input) { input.buttonLatch |= kConfirmLatch; }

}  // namespace fieldmenu
