// Route::HealInField and Route::LookAtEquipment: a player's care at the door of a boss, the
// wounds dressed with herbs through the items screen or with healing magic through the
// magic screen, and every member's equipment screen looked at.
#include "field/menu/FieldMenuLists.h"
#include "field/menu/FieldMenuParts.h"
#include "playthrough/Route.h"
#include "playthrough/RouteTacticsTurn.h"

namespace {

constexpr int kVkZ = 'Z', kVkX = 'X';
constexpr int kVkUp = 0x26, kVkDown = 0x28, kVkRight = 0x27;
constexpr int kActive = 4;
constexpr int kItemsCommand = 0, kMagicCommand = 1, kEquipCommand = 2;

}  // namespace

// The held herb of least power: the strong ones heal more in a battle's single turn.
int Route::WeakestHerb() {
    const DataTables& d = scene().dataTables;
    int best = -1;
    for (int k = 0; k < d.inventoryCount; ++k) {
        const ItemRecord& item = d.items[d.inventory[k].itemId];
        if (d.inventoryQuantity[k] <= 0 || item.kind != route::kHerbKind) continue;
        if (best < 0 || item.power < d.items[d.inventory[best].itemId].power) best = k;
    }
    return best;
}

bool Route::PointInList(int entry, const std::function<int()>& under) {
    for (int k = 0; k < 120; ++k) {
        const int at = under();
        if (at == entry) return true;
        Tap(entry / 3 > at / 3 ? kVkDown : entry / 3 < at / 3 ? kVkUp : kVkRight);
    }
    return Fail("the list's cursor never reached entry " + std::to_string(entry));
}

bool Route::ConfirmOnMember(int slot, bool& healed) {
    if (!WaitPhase(menu().targetPhase, kActive)) return Fail("no target window");
    for (int k = 0; k < kPartySlots && menu().targetCursor != slot; ++k) Tap(kVkDown);
    if (menu().targetCursor != slot) return Fail("slot " + std::to_string(slot) + " could not be aimed at");
    const CharacterRecord& c = scene().characters[play().partyMembers[slot]];
    const int hp = c.hp;
    Tap(kVkZ);
    healed = c.hp > hp;
    return true;
}

bool Route::UseItemOn(int entry, int slot) {
    if (!OpenFieldMenu(kItemsCommand)) return false;
    if (!WaitPhase(menu().listPhase, kActive)) return Fail("no items list");
    if (!PointInList(entry, [&] { return fieldmenu::ItemEntryUnderCursor(scene()); })) return false;
    Tap(kVkZ);
    if (!WaitPhase(menu().confirmPhase, kActive)) return Fail("no use window");
    Tap(kVkZ);
    bool healed = false;
    if (!ConfirmOnMember(slot, healed)) return false;
    // Cancel closes the windows one at a time; over an entry used up, Confirm does.
    for (int k = 0; k < 8 && (menu().targetPhase != 0 || menu().confirmPhase != 0); ++k) {
        Tap(fieldmenu::ItemKindUnderCursor(scene()) == 0 ? kVkZ : kVkX);
        driver_.RunFrames(10);
    }
    if (menu().targetPhase != 0 || menu().confirmPhase != 0) return Fail("the use windows did not close");
    if (!CloseFieldMenu()) return false;
    return healed || Fail("the herb healed nothing");
}

bool Route::CastOn(int caster, int entry, int slot) {
    if (!OpenMemberScreen(kMagicCommand, caster)) return false;
    if (!WaitPhase(menu().listPhase, kActive)) return Fail("no magic list");
    if (!PointInList(entry, [&] { return fieldmenu::MagicEntryUnderCursor(scene()); })) return false;
    Tap(kVkZ);
    bool healed = false;
    if (!ConfirmOnMember(slot, healed) || !CloseFieldMenu()) return false;
    return healed || Fail("the healing magic healed nothing");
}

bool Route::LookAtEquipment() {
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (!fieldmenu::SlotPresent(play(), slot)) continue;
        if (!OpenMemberScreen(kEquipCommand, slot)) return false;
        if (!WaitPhase(menu().listPhase, kActive)) return Fail("no equipment slots");
        if (!CloseFieldMenu()) return false;
    }
    return true;
}

// The single healing spell and caster that fill the wound at the least MP, else the one
// that heals most; the field's heal is the spell's power times the caster's intellect.
bool Route::HealingSpell(int64_t wound, int& caster, int& entry, bool revive) {
    const DataTables& d = scene().dataTables;
    int64_t bestAmount = 0;
    int bestCost = 0;
    for (int s = 0; s < kPartySlots; ++s) {
        if (!fieldmenu::SlotPresent(play(), s)) continue;
        const int id = play().partyMembers[s];
        const CharacterRecord& c = scene().characters[id];
        if (!fieldmenu::AbleToCast(c)) continue;
        for (int k = 0; k < d.learnedMagicCount[id]; ++k) {
            const MagicRecord& m = d.magic[d.learnedMagic[id][k].magicId];
            const bool wanted = revive ? route::Tactics::Turn::IsRevive(m) : m.kind == static_cast<int32_t>(MagicKind::Heal);
            if (d.learnedMagic[id][k].magicId <= 0 || !wanted || m.targetClass != route::kOneMember ||
                c.mp < m.mpCost) {
                continue;
            }
            // A revival brings back the more HP the stronger it is.
            const int64_t amount = revive ? m.kind : int64_t{m.power} * c.intellect;
            const bool fits = amount >= wound, bestFits = bestAmount >= wound;
            const bool better = bestAmount == 0 || (fits && (!bestFits || m.mpCost < bestCost)) ||
                                (!fits && !bestFits && amount > bestAmount);
            if (better) caster = s, entry = k, bestAmount = amount, bestCost = m.mpCost;
        }
    }
    return bestAmount > 0;
}

bool Route::HealInField() {
    for (int uses = 0; uses < 200; ++uses) {
        // A fallen member first, then the most hurt one.
        int slot = -1, missing = 0, caster = -1, entry = -1;
        bool fallen = false;
        for (int s = 0; s < kPartySlots; ++s) {
            if (!fieldmenu::SlotPresent(play(), s)) continue;
            const CharacterRecord& c = scene().characters[play().partyMembers[s]];
            if (c.hp <= 0 && HealingSpell(1, caster, entry, true)) {
                slot = s, fallen = true;
                break;
            }
            if (c.hp > 0 && c.maxHp - c.hp > missing) slot = s, missing = c.maxHp - c.hp;
        }
        if (slot < 0) return true;
        if (fallen) {
            if (!CastOn(caster, entry, slot)) return false;
            continue;
        }
        entry = WeakestHerb();
        if (entry >= 0) {
            if (!UseItemOn(entry, slot)) return false;
        } else if (HealingSpell(missing, caster, entry, false)) {
            if (!CastOn(caster, entry, slot)) return false;
        } else {
            return true;  // nothing left to heal with
        }
    }
    return true;
}
