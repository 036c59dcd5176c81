// The route's preparations as a player makes them: chests opened, goods bought at a counter,
// and equipment worn through the field menu's equipment screen.
#include "playthrough/Route.h"

namespace {

// Steers the game's windows with key taps and reads the menu and play state back to learn whether
// they took effect. The field menu's steps build on each other: Wear goes through
// OpenMemberScreen, which goes through OpenFieldMenu, and CloseFieldMenu backs out of them
// together. A step waits for its window's phase before going on; if the phase does not come, the
// method returns false and leaves the open windows as they are.
constexpr int kVkZ = 'Z', kVkX = 'X', kVkA = 'A';
constexpr int kVkDown = 0x28, kVkRight = 0x27;
constexpr int kActive = 4;
constexpr int kEquipCommand = 2;
constexpr int kFirstEquipmentKind = 14;

}  // namespace

void Route::Tap(int key) { Tap(key, 1); }

// The phase comes by reference so that the condition reads the live field on each try; a copy
// would keep its first value until the limit ran out.
bool Route::WaitPhase(const int32_t& phase, int value) {
    if (!driver_.RunUntil([&] { return phase == value; }, 60)) return false;
    driver_.RunFrames(2);
    return true;
}

bool Route::OpenChest(int object) {
    if (!TalkTo(object)) return false;
    return ReadMessage();
}

// The quantity window is answered once, before the loop, and not for each item; an item listed
// twice is bought twice.
bool Route::Buy(int counter, const std::vector<int>& items) {
    if (!TalkTo(counter) || !ReadMessage()) return false;
    if (!WaitPhase(menu().shopPhase, kActive)) return Fail("the shop did not open");
    Tap(kVkZ);
    if (!WaitPhase(menu().shopQuantityPhase, kActive)) return Fail("no quantity window");
    Tap(kVkZ);
    if (!WaitPhase(menu().shopListPhase, kActive)) return Fail("no goods list");
    for (int item : items) {
        int entry = -1;
        for (int k = 0; k < play().shopGoodsCount; ++k) {
            if (play().shopGoods[k] == item) entry = k;
        }
        if (entry < 0) return Fail("item " + std::to_string(item) + " is not sold here");
        for (int k = 0; k < 20 && menu().targetCursor != entry; ++k) Tap(kVkDown);
        const int gold = play().gold;
        Tap(kVkZ);
        if (!WaitPhase(menu().shopConfirmPhase, kActive)) return Fail("no confirm window");
        Tap(kVkRight);
        Tap(kVkZ);
        // The window closing is not taken as proof: the gold must also have dropped below what it
        // was before Confirm.
        if (!WaitPhase(menu().shopConfirmPhase, 0) || play().gold >= gold) {
            return Fail("item " + std::to_string(item) + " was not bought");
        }
    }
    for (int k = 0; k < 4 && play().shopOpen != 0; ++k) {
        driver_.Press(kVkX, 1);
        driver_.RunFrames(20);
    }
    if (!RunUntil([&] { return menu().messagePhase == kActive; }, 200)) return Fail("no farewell");
    return ReadMessage();
}

bool Route::OpenFieldMenu(int command) {
    Tap(kVkA);
    if (!WaitPhase(menu().menuPhase, kActive)) return Fail("the field menu did not open");
    for (int k = 0; k < 9 && menu().commandCursor != command; ++k) Tap(kVkDown);
    Tap(kVkZ);
    return true;
}

bool Route::OpenMemberScreen(int command, int slot) {
    if (!OpenFieldMenu(command)) return false;
    if (!WaitPhase(menu().subPhase, kActive)) return Fail("no member window");
    for (int k = 0; k < kPartySlots && menu().memberCursor != slot; ++k) Tap(kVkDown);
    Tap(kVkZ);
    return true;
}

bool Route::CloseFieldMenu() {
    for (int k = 0; k < 8 && menu().menuPhase != 0; ++k) {
        driver_.Press(kVkX, 1);
        driver_.RunFrames(14);
    }
    return menu().menuPhase == 0 || Fail("the field menu did not close");
}

bool Route::Wear(int slot, int item) {
    const int member = play().partyMembers[slot];
    // Kinds 14 to 18 become rows 0 to 4, so kind 16 is row 2; the same number then aims the cursor
    // and indexes the member's equipment.
    const int r = scene().dataTables.items[item].kind - kFirstEquipmentKind;
    if (r < 0 || r > 4) return Fail("item " + std::to_string(item) + " is not equipment");
    if (!OpenMemberScreen(kEquipCommand, slot)) return false;
    if (!WaitPhase(menu().listPhase, kActive)) return Fail("no equipment slots");
    for (int k = 0; k < 5 && menu().rowCursor != r; ++k) Tap(kVkDown);
    Tap(kVkZ);
    if (!WaitPhase(menu().targetPhase, kActive)) return Fail("no equipment list");
    const int entry = EntryOf(item);
    if (entry < 0) return Fail("item " + std::to_string(item) + " is not held");
    // The list is three wide: entry 7 is row 7 / 3 = 2 and column 7 % 3 = 1. Here targetCursor is
    // the row and targetAll the column.
    for (int k = 0; k < 30 && menu().targetCursor != entry / 3; ++k) Tap(kVkDown);
    for (int k = 0; k < 3 && menu().targetAll != entry % 3; ++k) Tap(kVkRight);
    Tap(kVkZ);
    // Read before the menu closes but judged after, so a refused item still leaves the menu
    // closed.
    const bool worn = scene().characters[member].equipment[r] == item;
    if (!CloseFieldMenu()) return false;
    return worn || Fail("item " + std::to_string(item) + " was not worn by " + std::to_string(member));
}

int Route::EntryOf(int item) {
    const DataTables& d = scene().dataTables;
    for (int k = 0; k < d.inventoryCount; ++k) {
        if (d.inventory[k].itemId == item && d.inventoryQuantity[k] > 0) return k;
    }
    return -1;
}
