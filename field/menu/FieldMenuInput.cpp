// CMenuVuDX::HandleFieldMenuInput: the field menu's window phases and cursors, once per
// field frame at rest. What the player confirms inside a screen is done by UpdateFieldMenu.
#include "engine/audio/CXa2.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuSteps.h"

using fieldmenu::ConfirmHeld;
using fieldmenu::IsCommand;
using fieldmenu::kColumnRepeat;
using fieldmenu::kCommandRepeat;
using fieldmenu::kMemberRepeat;
using fieldmenu::kRowRepeat;
using fieldmenu::Phase;
using fieldmenu::StepSubWindow;
using fieldmenu::WindowStep;

namespace {

// The member cursor was placed on the earliest present slot in this opening.
bool g_subCursorPlaced = false;

// Must agree with the nine command words that DrawFieldMenuText draws, or the cursor could stand
// beside no word.
constexpr int kCommandCount = 9;
constexpr int kSaveRows = 8;
constexpr int kSaveColumns = 2;

// Tells whether the key is down now, not whether it was just pressed, so it stays true on every
// frame of a long press. Callers have to wait for the release themselves.
bool Held(const InputState& input, int32_t bit) { return (input.buttonBits & bit) != 0; }

// Both ends are included. The test relies on the numeric order of the WindowPhase values.
bool PhaseIn(int32_t phase, WindowPhase low, WindowPhase high) {
    return phase >= Phase(low) && phase <= Phase(high);
}

}  // namespace

namespace fieldmenu {

// With nobody present it returns 0, so callers get a valid index but must still check that the
// slot is filled.
int EarliestPresentSlot(const PlayState& play) {
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (SlotPresent(play, slot)) return slot;
    }
    return 0;
}

// Finds the outermost present slots, then walks from the cursor and wraps between them. With slots
// 0 and 2 present, +1 from 0 passes the empty slot 1 and gives 2; +1 again reaches 3, beyond hi,
// and gives 0. With no slot present both ends are 0.
int32_t StepOverPresentSlots(const PlayState& play, int32_t cursor, int step) {
    int lo = 0, hi = 0;
    bool any = false;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (!SlotPresent(play, slot)) continue;
        if (!any) lo = slot;
        hi = slot;
        any = true;
    }
    int32_t c = cursor;
    // The walk is bounded, so it ends even when it meets no present slot. A step of 0 would just
    // return the cursor.
    for (int n = 0; n < 4; ++n) {
        c += step;
        // The ends are tested before SlotPresent, so the walk does not ask about a slot beyond the
        // last present one in its direction.
        if (step < 0 && c < lo) return hi;
        if (step > 0 && c > hi) return lo;
        if (SlotPresent(play, c)) return c;
    }
    return c;
}

}  // namespace fieldmenu

// The command window steps first because the inner windows may step only while it is Active. Its
// phase is read again afterwards for the cursors, which may already move in Opened, while the
// opening key is still down.
void CMenuVuDX::HandleFieldMenuInput() {
    StepFieldCommandWindow();
    if (mapScene_->menuState.menuPhase == Phase(WindowPhase::Active)) {
        StepFieldListWindow();
        StepFieldMemberWindow();
        StepEquipmentListWindow();
        StepItemWindows();
        StepMagicTargetWindow();
    }
    const int32_t phase = mapScene_->menuState.menuPhase;
    if (phase == Phase(WindowPhase::Opened) || phase == Phase(WindowPhase::Active)) {
        MoveFieldMenuCursors();
    }
}

// Opened waits for the menu key to be released before it becomes Active, and Finished waits for
// Cancel to be released before it becomes Closed. One long press therefore cannot run on into the
// next phase.
void CMenuVuDX::StepFieldCommandWindow() {
    MenuState& menu = mapScene_->menuState;
    const InputState& input = system_->input;
    int32_t& phase = menu.menuPhase;
    const bool menuHeld = Held(input, ButtonBit::A);
    const bool cancelHeld = Held(input, ButtonBit::X);
    if ((phase == Phase(WindowPhase::Closed) && menuHeld) || phase == Phase(WindowPhase::Opening)) {
        // The phase is still Closed only on the first frame of an opening, so the sound plays once
        // and not on each Opening frame.
        if (phase == Phase(WindowPhase::Closed)) audio_->PlayEffect(0);
        // The message and shop windows stay Blocked for as long as the menu is up; the end of the
        // closing below sets them back to 0.
        menu.messagePhase = Phase(WindowPhase::Blocked);
        menu.shopPhase = Phase(WindowPhase::Blocked);
        StepWindowOpening(phase, menu.menuOpen);
        return;
    }
    if (phase == Phase(WindowPhase::Opened) && !menuHeld) phase = Phase(WindowPhase::Active);
    // With a member or list window open, Cancel belongs to that window. Once closing has begun it
    // goes on without the key.
    const bool mayClose = phase == Phase(WindowPhase::Active) && cancelHeld && menu.subPhase == 0 &&
                          menu.listPhase == 0;
    if (mayClose || phase == Phase(WindowPhase::Closing)) {
        // Until the closing is complete nothing is reset, so the cursors keep their places while
        // the window shrinks.
        if (!StepWindowClosing(phase, menu.menuOpen)) return;
        menu.messagePhase = 0;
        menu.shopPhase = 0;
        menu.commandCursor = 0;
        menu.memberCursor = 0;
        menu.tabCursor = 0;
        menu.quantityMode = 0;
        ClearDescriptionText();
    } else if (phase == Phase(WindowPhase::Finished) && !cancelHeld) {
        phase = Phase(WindowPhase::Closed);
    }
}

// Shared by the closing of the whole menu and of the list window, so both leave the description in
// the same starting state.
void CMenuVuDX::ClearDescriptionText() {
    MessageTextState& text = mapScene_->dataTables.messageTextState;
    text.descriptionTextNumber = 1;
    text.shownDescriptionNumber = 0;
    ResetMessageText();
}

// The list window of every command that has one.
void CMenuVuDX::StepFieldListWindow() {
    MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    const InputState& input = system_->input;
    // The range runs up to Finished, so a list that depends on a member is not cut off when the
    // member window has moved past Active.
    const bool memberChosen = PhaseIn(menu.subPhase, WindowPhase::Active, WindowPhase::Finished);
    // Status, Save and Settings open their list straight from the command. Order and Equip first
    // need a chosen member, and Items and Magic have their own test in ItemOrMagicListStepped.
    const bool stepped = IsCommand(menu, FieldMenuCommand::Status) ||
                         IsCommand(menu, FieldMenuCommand::Save) ||
                         IsCommand(menu, FieldMenuCommand::Settings) ||
                         (memberChosen && IsCommand(menu, FieldMenuCommand::Order)) ||
                         (memberChosen && IsCommand(menu, FieldMenuCommand::Equip) &&
                          EquipMemberReady()) ||
                         ItemOrMagicListStepped(memberChosen);
    if (!stepped) return;
    fieldmenu::WindowKeys keys = fieldmenu::ConfirmCancelKeys(input);
    // Cancel goes to the innermost window: an open target or confirm window takes it before the
    // list may close.
    keys.close =
        keys.close && menu.targetPhase == 0 && menu.confirmPhase == 0 && !SettingsListHeldOpen();
    if (StepSubWindow(menu.listPhase, menu.listOpen, keys, *audio_) == WindowStep::Closed) {
        play.itemListScroll = 0;
        const int member = fieldmenu::MemberAt(play, menu.memberCursor);
        // The scroll is kept per character, so the slot is first turned into its member. An empty
        // slot gives a negative number and must not be used as an index.
        if (member >= 0) play.magicListScroll[member] = 0;
        menu.rowCursor = 0;
        menu.targetCursor = 0;
        menu.columnCursor = 0;
        menu.targetAll = 0;
        menu.confirmChoice = 0;
        ClearDescriptionText();
    }
}

// The member window of Magic, Equip, Order and RowToggle, and the quit window.
void CMenuVuDX::StepFieldMemberWindow() {
    MenuState& menu = mapScene_->menuState;
    const PlayState& play = mapScene_->playState;
    const InputState& input = system_->input;
    const bool quit = IsCommand(menu, FieldMenuCommand::QuitToTitle);
    const bool owns = IsCommand(menu, FieldMenuCommand::Magic) ||
                      IsCommand(menu, FieldMenuCommand::Equip) ||
                      IsCommand(menu, FieldMenuCommand::Order) ||
                      IsCommand(menu, FieldMenuCommand::RowToggle) || quit;
    if (!owns) return;
    fieldmenu::WindowKeys keys = fieldmenu::ConfirmCancelKeys(input);
    // A list opened from a member has to close first. In the quit window Confirm closes as well as
    // Cancel, because either one ends the question.
    keys.close = (keys.close && menu.listPhase == 0) || (ConfirmHeld(input) && quit);
    const WindowStep step = StepSubWindow(menu.subPhase, menu.subOpen, keys, *audio_);
    if (step == WindowStep::Opening) {
        // The flag lets the cursor be placed once per opening, so a further Opening step does not
        // undo a move the player has made. It is cleared when the window has closed.
        if (!g_subCursorPlaced) {
            menu.memberCursor = fieldmenu::EarliestPresentSlot(play);
            g_subCursorPlaced = true;
        }
        // The quit window borrows memberCursor for its two choices, so it starts at 0 instead of
        // on a party slot.
        if (quit) menu.memberCursor = 0;
    } else if (step == WindowStep::Closed) {
        menu.memberCursor = 0;
        menu.quantityMode = 0;
        g_subCursorPlaced = false;
    }
}

// Moves the cursor of the innermost field window. Each cursor has its own repeat counter, but the
// repeat flags A and B are shared among them.
void CMenuVuDX::MoveFieldMenuCursors() {
    MenuState& menu = mapScene_->menuState;
    const PlayState& play = mapScene_->playState;
    const fieldmenu::CursorKeys keys = fieldmenu::ReadCursorKeys(system_->input);
    const auto [up, down, left, right, confirm, cancel, page] = keys;
    bool& repeatA = KeyRepeatFlag(KeyRepeatGroup::A);
    bool& repeatB = KeyRepeatFlag(KeyRepeatGroup::B);
    int32_t* counters = menu.repeatCounters;
    const bool subPresent = WindowPresent(menu.subPhase);
    const bool listPresent = WindowPresent(menu.listPhase);

    // The command cursor moves only while no inner window is present, so the command cannot change
    // under an open screen.
    if (!subPresent && !listPresent) {
        const int step = StepKeyRepeat(counters[kCommandRepeat], repeatA, up, down, confirm);
        menu.commandCursor = WrapCursor(menu.commandCursor, step, kCommandCount);
        return;
    }
    if (IsCommand(menu, FieldMenuCommand::QuitToTitle) && subPresent) {
        const int step = StepKeyRepeat(counters[kMemberRepeat], repeatA, up, down, confirm);
        menu.memberCursor = WrapCursor(menu.memberCursor, step, 2);
    } else if (IsCommand(menu, FieldMenuCommand::Order) && subPresent && !listPresent) {
        const int step = StepKeyRepeat(counters[kMemberRepeat], repeatA, up, down, confirm);
        menu.memberCursor = WrapCursor(menu.memberCursor, step, kPartySlots);
    } else if (subPresent && !listPresent) {
        // Magic, Equip and RowToggle choose among present members only.
        const int step = StepKeyRepeat(counters[kMemberRepeat], repeatA, up, down, confirm);
        if (step != 0) {
            menu.memberCursor = fieldmenu::StepOverPresentSlots(play, menu.memberCursor, step);
        }
    }
    // From here on memberCursor stays where it is and only the cursors inside the list move.
    if (!listPresent) return;
    if (IsCommand(menu, FieldMenuCommand::Order)) {
        // The second pick of Order moves rowCursor, leaving the first pick in memberCursor for the
        // swap.
        const int step = StepKeyRepeat(counters[kRowRepeat], repeatB, up, down, confirm);
        menu.rowCursor = WrapCursor(menu.rowCursor, step, kPartySlots);
    } else if (IsCommand(menu, FieldMenuCommand::Save)) {
        // Rows use flag B and columns flag A, so vertical and horizontal repeats do not disturb
        // each other. Eight rows by two columns give 16 places.
        const int row = StepKeyRepeat(counters[kRowRepeat], repeatB, up, down, confirm);
        menu.rowCursor = WrapCursor(menu.rowCursor, row, kSaveRows);
        const int column = StepKeyRepeat(counters[kColumnRepeat], repeatA, left, right, confirm);
        menu.columnCursor = WrapCursor(menu.columnCursor, column, kSaveColumns);
    } else if (IsCommand(menu, FieldMenuCommand::Equip)) {
        MoveEquipmentCursors();
    } else if (IsCommand(menu, FieldMenuCommand::Settings)) {
        MoveSettingsCursors();
    }
    if (IsCommand(menu, FieldMenuCommand::Items) || IsCommand(menu, FieldMenuCommand::Magic)) {
        MoveItemAndMagicCursors(keys);
    }
}
