// CMenuVuDX, the items screen's actions in the field menu's frame: throwing away through confirm
// window B, using an item on a member or the party, and closing up a used-up entry.
#include "engine/Random.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldEffects.h"
#include "field/menu/FieldMenuLists.h"
#include "field/menu/FieldMenuParts.h"
#include "state/PossessionOrder.h"

using fieldmenu::IsCommand;
using fieldmenu::Phase;

namespace {

// The item last aimed works on the whole party: how the markers are drawn while a used-up
// entry keeps the windows open.
bool g_itemTargetsAll = false;

// The values are also screen positions: the bar in DrawConfirmWindowA moves 150 per choice, so
// DiscardAll puts it at 347 + 300 = 647.
enum ItemUseChoice : int32_t { Use = 0, DiscardOne = 1, DiscardAll = 2 };
constexpr int32_t kCannotDiscard = 2;

void DrawConfirmWindowA(Menu& view, const MenuState& menu) {
    view.OpenStyledWindowFromCorner(304, 680, 527, 40, &menu.confirmOpen);
    view.OpenCursorBar(347 + 150 * menu.confirmChoice, 690, 120, 20, &menu.confirmOpen);
}

}  // namespace

// Acts only when the list and window A are Active, no target window is open and B is present. It
// changes the inventory and starts the closing of B; the closing itself is carried on by
// StepItemWindows.
void CMenuVuDX::DiscardOnConfirm() {
    MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Items) || menu.listPhase != Phase(WindowPhase::Active) ||
        menu.confirmPhase != Phase(WindowPhase::Active) ||
        menu.targetPhase != Phase(WindowPhase::Closed) || !WindowPresent(menu.confirm2Phase)) {
        return;
    }
    DataTables& d = mapScene_->dataTables;
    InputState& input = system_->input;
    const int entry = fieldmenu::ItemEntryUnderCursor(*mapScene_);
    const ItemRecord* item = fieldmenu::ItemOfEntry(d, entry);
    // Done on every frame and before the press is read, so for such an item the answer is back at
    // 0 whatever the player selected, and Confirm merely closes B.
    if (item != nullptr && item->discardFlag == kCannotDiscard) menu.confirm2Choice = 0;
    if (!fieldmenu::ConfirmPress(input)) return;
    const bool active = menu.confirm2Phase == Phase(WindowPhase::Active);
    if (menu.confirm2Choice == 1) {
        // A reference into the table, so the count changes in place. Discarding one of 3 leaves 2
        // and the entry stays; discarding the last leaves 0, and RemoveEmptiedEntry deals with the
        // entry.
        int32_t& quantity = d.inventoryQuantity[entry];
        if (menu.confirmChoice == DiscardOne && quantity >= 1) --quantity;
        if (menu.confirmChoice == DiscardAll) quantity = 0;
        RemoveEmptiedEntry(d, entry);
    } else if (!active) {
        return;
    }
    if (active) audio_->PlayEffect(SoundEffectId::Cursor);
    // Uses up the press, so that UseItemOnConfirm later in the same frame does not act on it too.
    fieldmenu::ConsumeConfirm(input);
    menu.confirm2Phase = Phase(WindowPhase::Closing);
}

void CMenuVuDX::DrawItemConfirmWindows() {
    const MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Items) || menu.listPhase != Phase(WindowPhase::Active)) {
        return;
    }
    // Over an empty entry window A is not drawn here; UseItemOnConfirm draws it after its own
    // removal step.
    if (fieldmenu::ItemKindUnderCursor(*mapScene_) != 0 && WindowPresent(menu.confirmPhase)) {
        DrawConfirmWindowA(*this, menu);
    }
    if (menu.confirmPhase == Phase(WindowPhase::Active) &&
        menu.targetPhase == Phase(WindowPhase::Closed) && WindowPresent(menu.confirm2Phase)) {
        OpenStyledWindowFromCorner(831, 680, 351, 40, &menu.confirm2Open);
        OpenCursorBar(881 + 150 * menu.confirm2Choice, 690, 80, 20, &menu.confirm2Open);
    }
}

// Uses the item under the cursor, removes the entry if it ran out, then redraws windows left
// without a usable item. The kind is read before and again after the removal, because another item
// may then lie under the cursor.
void CMenuVuDX::UseItemOnConfirm(GameRandom& random) {
    MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Items) || !WindowPresent(menu.listPhase)) return;
    DataTables& d = mapScene_->dataTables;
    const PlayState& play = mapScene_->playState;
    InputState& input = system_->input;
    const int entry = fieldmenu::ItemEntryUnderCursor(*mapScene_);
    const int32_t kindBefore = fieldmenu::ItemKindUnderCursor(*mapScene_);
    const bool listActive = menu.listPhase == Phase(WindowPhase::Active);
    const bool aiming = listActive && menu.confirmPhase == Phase(WindowPhase::Active) &&
                        menu.confirmChoice == Use && WindowPresent(menu.targetPhase) &&
                        fieldmenu::ItemTakesTarget(kindBefore);
    if (aiming) {
        // Kept beyond this call because, once the entry is used up, the kind under the cursor no
        // longer tells how the markers were drawn.
        g_itemTargetsAll = fieldmenu::ItemTargetsParty(kindBefore);
        DrawTargetMarkers(g_itemTargetsAll);
        int32_t& quantity = d.inventoryQuantity[entry];
        if (fieldmenu::ConfirmPress(input) && menu.targetPhase == Phase(WindowPhase::Active) &&
            quantity != 0) {
            const ItemRecord& item = *fieldmenu::ItemOfEntry(d, entry);
            bool took = false;
            if (g_itemTargetsAll) {
                took = UseItemOnParty(item, PresentParty(*mapScene_));
            } else if (fieldmenu::SlotPresent(play, menu.targetCursor)) {
                CharacterRecord& target =
                    mapScene_->characters[play.partyMembers[menu.targetCursor]];
                took = UseItemOnMember(item, target, random);
            }
            // An item is spent only if it had an effect and is consumable. From 1 the count drops
            // to 0 and the entry is removed below.
            if (took && item.consumable == 1 && quantity > 0) {
                --quantity;
                audio_->PlayEffect(SoundEffectId::TookHold);
            }
            fieldmenu::ConsumeConfirm(input);
        }
    }
    // Runs on every frame the item list is present, not just after a use. The quantity reference
    // above must not be used past this point, as the entry may have changed.
    RemoveEmptiedEntry(d, entry);

    // The windows left open over an entry that cannot be aimed any more stay drawn until
    // the input closes them.
    const int32_t kind = fieldmenu::ItemKindUnderCursor(*mapScene_);
    const bool targetPresent = WindowPresent(menu.targetPhase);
    const bool confirmPresent = WindowPresent(menu.confirmPhase);
    // Without the test of aiming, the markers would be drawn twice on the frame that uses up the
    // last item.
    if (!aiming && targetPresent && confirmPresent &&
        menu.confirm2Phase == Phase(WindowPhase::Closed) && !fieldmenu::ItemTakesTarget(kind)) {
        DrawTargetMarkers(g_itemTargetsAll);
    }
    // Repeats the conditions under which DrawItemConfirmWindows drew window A earlier in this
    // frame. When the last item goes, kindBefore is still nonzero and A is not drawn again; on the
    // next frame it is 0 and A is drawn here.
    const bool confirmDrawn = listActive && kindBefore != 0 && confirmPresent;
    if (kind == 0 && confirmPresent && !confirmDrawn) DrawConfirmWindowA(*this, menu);
}

// For the whole party the target cursor is ignored and each present slot gets a marker, all
// sharing one open counter. Slot 2 is marked at y 218 + 192 = 410.
void CMenuVuDX::DrawTargetMarkers(bool wholeParty) {
    MenuState& menu = mapScene_->menuState;
    if (!wholeParty) {
        OpenNarrowWindow(28, 218 + 96 * menu.targetCursor, 158, 88, &menu.targetOpen);
        return;
    }
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (fieldmenu::SlotPresent(mapScene_->playState, slot)) {
            OpenNarrowWindow(28, 218 + 96 * slot, 158, 88, &menu.targetOpen);
        }
    }
}
