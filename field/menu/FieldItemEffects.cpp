// The items' effects in the field menu, by ItemKind.
#include "field/menu/FieldEffectRules.h"
#include "field/menu/FieldEffects.h"
#include "field/menu/FieldMenuParts.h"

using namespace fieldeffects;

namespace {

// Decides whether a full recovery is worth an item: any status counts, Down included, or HP, MP or
// EN below its maximum.
bool NeedsFullRecovery(const CharacterRecord& c) {
    return HasAnyStatus(c) || c.hp < c.maxHp || c.mp < c.maxMp || c.en < c.maxEn;
}

// Knocked-out members too: the statuses go and HP, MP and EN are filled.
void RecoverFully(CharacterRecord& c) {
    ClearAllStatus(c);
    c.hp = c.maxHp;
    c.mp = c.maxMp;
    c.en = c.maxEn;
}

}  // namespace

FieldParty PresentParty(MapSceneEntity& scene) {
    FieldParty party;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        if (fieldmenu::SlotPresent(scene.playState, slot)) {
            // Present slots are packed together: with slots 0 and 2 present, members[0] and
            // members[1] are set and count is 2. The pointers lead into the scene's own records,
            // so effects change them directly.
            party.members[party.count++] = &scene.characters[scene.playState.partyMembers[slot]];
        }
    }
    return party;
}

bool UseItemOnMember(const ItemRecord& item, CharacterRecord& t, GameRandom& random) {
    const int cured = ItemCuredStatus(static_cast<ItemKind>(item.kind));
    // Items that cure a single status end here; a negative result means the kind is left to the
    // switch.
    if (cured >= 0) return RemoveStatus(t, cured);
    switch (static_cast<ItemKind>(item.kind)) {
        case ItemKind::HealHp:
            // t.hp goes in by reference and is raised in place: 80 HP, power 50 and a maximum of
            // 100 give 100.
            return RaiseVital(t, t.hp, item.power, t.maxHp);
        case ItemKind::RestoreMp:
            return RaiseVital(t, t.mp, item.power, t.maxMp);
        case ItemKind::CureStone:
            return RemoveStone(t);
        case ItemKind::CureAll:
            // A Stoned member is refused, though Stone is among what it clears.
            if (!HasAilment(t) || !Standing(t)) return false;
            // Down is not among the ailments and stays untouched.
            ClearAilments(t);
            return true;
        case ItemKind::Revive:
            // HP alone decides here, without a look at the Down status; the revival then clears
            // every status, Stone included.
            if (t.hp != 0) return false;
            ReviveWithDraw(t, random);
            return true;
        case ItemKind::FullRecovery:
            if (!NeedsFullRecovery(t)) return false;
            RecoverFully(t);
            return true;
        default:
            return false;
    }
}

bool UseItemOnParty(const ItemRecord& item, const FieldParty& party) {
    bool needed = false;
    if (item.kind == static_cast<int32_t>(ItemKind::FullRecoveryParty)) {
        // Need is settled for the whole party before any record changes. One member in need is
        // enough, and then all are recovered.
        for (int k = 0; k < party.count; ++k)
            needed = needed || NeedsFullRecovery(*party.members[k]);
        if (!needed) return false;
        for (int k = 0; k < party.count; ++k) RecoverFully(*party.members[k]);
        return true;
    }
    if (item.kind != static_cast<int32_t>(ItemKind::HealPartyHp)) return false;
    for (int k = 0; k < party.count; ++k) {
        const CharacterRecord& c = *party.members[k];
        needed = needed || (Standing(c) && c.hp < c.maxHp);
    }
    if (!needed) return false;
    for (int k = 0; k < party.count; ++k) {
        CharacterRecord& c = *party.members[k];
        // Members who are down or have Stone are passed over, even when another member's need lets
        // the item work.
        if (Standing(c)) AddUpTo(c.hp, item.power, c.maxHp);
    }
    return true;
}
