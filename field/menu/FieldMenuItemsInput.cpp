// CMenuVuDX, the input of the items and magic screens: the confirm windows, the target windows and
// the cursors of the list, the targets and the choices.
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuLists.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuSteps.h"

using fieldmenu::CloseOnConfirmKeys;
using fieldmenu::ConfirmCancelKeys;
using fieldmenu::IsCommand;
using fieldmenu::Phase;
using fieldmenu::StepSubWindow;
using fieldmenu::WindowKeys;
using fieldmenu::WindowStep;

namespace {

// The target cursor was already placed on the earliest present slot in this opening.
bool g_targetCursorPlaced = false;

constexpr int kUseChoices = 3;
constexpr int kDiscardChoices = 2;

// The item and magic target window: its cursor starts on the earliest present slot.
void StepTargetWindow(MenuState& menu, const PlayState& play, const WindowKeys& keys, CXa2& audio) {
    const WindowStep step = StepSubWindow(menu.targetPhase, menu.targetOpen, keys, audio);
    if (step == WindowStep::Opening && !g_targetCursorPlaced) {
        menu.targetCursor = fieldmenu::EarliestPresentSlot(play);
        g_targetCursorPlaced = true;
    } else if (step == WindowStep::Closed) {
        menu.targetCursor = 0;
        menu.targetAll = 0;
        g_targetCursorPlaced = false;
    }
}

// Confirm window A (the use and discard choice) or B (the discard question): its choice
// starts again from the first once it has closed.
void StepConfirmWindow(int32_t& phase, int32_t& openCounter, int32_t& reserved, int32_t& choice,
                       const WindowKeys& keys, CXa2& audio) {
    if (StepSubWindow(phase, openCounter, keys, audio) == WindowStep::Closed) {
        reserved = 0;
        choice = 0;
    }
}

}  // namespace

bool CMenuVuDX::ItemOrMagicListStepped(bool memberChosen) const {
    const MenuState& menu = mapScene_->menuState;
    if (IsCommand(menu, FieldMenuCommand::Items)) {
        return menu.targetPhase == Phase(WindowPhase::Closed);
    }
    if (!IsCommand(menu, FieldMenuCommand::Magic) || !memberChosen) return false;
    const PlayState& play = mapScene_->playState;
    if (!fieldmenu::SlotPresent(play, menu.memberCursor)) return false;
    return fieldmenu::AbleToCast(mapScene_->characters[play.partyMembers[menu.memberCursor]]);
}

void CMenuVuDX::StepItemWindows() {
    MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Items) || menu.listPhase != Phase(WindowPhase::Active)) {
        return;
    }
    const InputState& input = system_->input;
    const int32_t kind = fieldmenu::ItemKindUnderCursor(*mapScene_);
    if (menu.targetPhase == Phase(WindowPhase::Closed) && kind != 0) {
        WindowKeys keys = ConfirmCancelKeys(input);
        keys.close = keys.close && menu.confirm2Phase == Phase(WindowPhase::Closed);
        StepConfirmWindow(menu.confirmPhase, menu.confirmOpen, menu.confirmReserved,
                          menu.confirmChoice, keys, *audio_);
    }
    // An open target window also goes on stepping when a used-up entry let an item of
    // another kind slide under the cursor, so that Cancel still closes it.
    const bool targets =
        fieldmenu::ItemTakesTarget(kind) || (WindowPresent(menu.targetPhase) && kind != 0);
    if (menu.confirmPhase == Phase(WindowPhase::Active) && menu.confirmChoice == 0 && targets) {
        StepTargetWindow(menu, mapScene_->playState, ConfirmCancelKeys(input), *audio_);
    }
    if (menu.targetPhase == Phase(WindowPhase::Closed) &&
        menu.confirmPhase == Phase(WindowPhase::Active) && menu.confirmChoice > 0 && kind != 0) {
        StepConfirmWindow(menu.confirm2Phase, menu.confirm2Open, menu.confirm2Reserved,
                          menu.confirm2Choice, ConfirmCancelKeys(input), *audio_);
    }
    if (kind == 0) StepEmptiedEntryWindows();
}

// The cursor stands on an empty entry after the last one was used or thrown away: the next
// Confirm closes what is still open.
void CMenuVuDX::StepEmptiedEntryWindows() {
    MenuState& menu = mapScene_->menuState;
    const InputState& input = system_->input;
    if (menu.confirm2Phase == Phase(WindowPhase::Closed) && WindowPresent(menu.targetPhase) &&
        WindowPresent(menu.confirmPhase)) {
        const WindowKeys keys = CloseOnConfirmKeys(input, false);
        if (StepSubWindow(menu.targetPhase, menu.targetOpen, keys, *audio_) == WindowStep::Closed) {
            menu.targetCursor = 0;
            menu.targetAll = 0;
        }
        StepConfirmWindow(menu.confirmPhase, menu.confirmOpen, menu.confirmReserved,
                          menu.confirmChoice, keys, *audio_);
        return;
    }
    // Confirm window A closes here also when B has already finished closing after the
    // discard, else nothing could close it and the menu would be stuck.
    if (menu.targetPhase != Phase(WindowPhase::Closed) || !WindowPresent(menu.confirmPhase)) return;
    const WindowKeys keys = CloseOnConfirmKeys(input, true);
    if (WindowPresent(menu.confirm2Phase)) {
        StepConfirmWindow(menu.confirm2Phase, menu.confirm2Open, menu.confirm2Reserved,
                          menu.confirm2Choice, keys, *audio_);
    }
    StepConfirmWindow(menu.confirmPhase, menu.confirmOpen, menu.confirmReserved, menu.confirmChoice,
                      keys, *audio_);
}

void CMenuVuDX::StepMagicTargetWindow() {
    MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Magic) || menu.listPhase != Phase(WindowPhase::Active)) {
        return;
    }
    const MagicRecord* magic = fieldmenu::MagicUnderCursor(*mapScene_);
    const int caster = fieldmenu::CasterId(*mapScene_);
    if (magic == nullptr || caster < 0 || !fieldmenu::MagicTakesTarget(magic->kind)) return;
    const InputState& input = system_->input;
    // Once the caster cannot pay any more, Confirm only closes the window.
    const bool canPay = fieldmenu::CanPay(mapScene_->characters[caster], *magic);
    if (!canPay && menu.targetPhase == Phase(WindowPhase::Closed)) return;
    const WindowKeys keys = canPay ? ConfirmCancelKeys(input) : CloseOnConfirmKeys(input, true);
    StepTargetWindow(menu, mapScene_->playState, keys, *audio_);
}

void CMenuVuDX::MoveItemAndMagicCursors(const fieldmenu::CursorKeys& keys) {
    MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    const auto [up, down, left, right, confirm, cancel, page] = keys;
    bool& repeatA = KeyRepeatFlag(KeyRepeatGroup::A);
    bool& repeatB = KeyRepeatFlag(KeyRepeatGroup::B);
    int32_t* counters = menu.repeatCounters;
    const bool items = IsCommand(menu, FieldMenuCommand::Items);
    const bool listActive = menu.listPhase == Phase(WindowPhase::Active);
    const bool targetPresent = WindowPresent(menu.targetPhase);

    const bool aimingItem =
        menu.confirmPhase == Phase(WindowPhase::Active) && menu.confirmChoice == 0;
    if (listActive && targetPresent && (!items || aimingItem)) {
        const int step =
            StepKeyRepeat(counters[fieldmenu::kTargetRepeat], repeatB, up, down, confirm);
        if (step != 0)
            menu.targetCursor = fieldmenu::StepOverPresentSlots(play, menu.targetCursor, step);
    }
    if (items && listActive && !targetPresent) {
        if (menu.confirm2Phase == Phase(WindowPhase::Closed) && WindowPresent(menu.confirmPhase)) {
            const int step =
                StepKeyRepeat(counters[fieldmenu::kUseChoiceRepeat], repeatA, left, right, confirm);
            menu.confirmChoice = WrapCursor(menu.confirmChoice, step, kUseChoices);
        }
        if (menu.confirmPhase == Phase(WindowPhase::Active) && menu.confirmChoice > 0 &&
            WindowPresent(menu.confirm2Phase)) {
            const int step = StepKeyRepeat(counters[fieldmenu::kDiscardChoiceRepeat], repeatA, left,
                                           right, confirm);
            menu.confirm2Choice = WrapCursor(menu.confirm2Choice, step, kDiscardChoices);
        }
    }

    const int caster = fieldmenu::CasterId(*mapScene_);
    const bool listOwned = items || fieldmenu::SlotPresent(play, menu.memberCursor);
    if (!listOwned || menu.targetPhase != Phase(WindowPhase::Closed) ||
        menu.confirmPhase != Phase(WindowPhase::Closed)) {
        return;
    }
    int32_t& scroll = items ? play.itemListScroll : play.magicListScroll[caster];
    fieldmenu::MoveListCursors(
        items ? fieldmenu::kItemList : fieldmenu::kMagicList, keys,
        {menu.rowCursor, menu.columnCursor, scroll, counters[fieldmenu::kRowRepeat],
         counters[fieldmenu::kColumnRepeat]});
}
