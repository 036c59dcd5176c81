// The magic and item records a battle action names, looked up safely: an id out of the
// tables (a damaged data file or save) reads as an empty record.
#pragma once
#include <cstdint>

#include "state/DataTables.h"

inline const MagicRecord& MagicOf(const DataTables& tables, int32_t id) {
    static constexpr MagicRecord kNone{};
    return id >= 0 && id < kMagicCount ? tables.magic[id] : kNone;
}

inline const ItemRecord& ItemOf(const DataTables& tables, int32_t id) {
    static constexpr ItemRecord kNone{};
    return id >= 0 && id < kItemCount ? tables.items[id] : kNone;
}

// Whether an item of this kind does anything in battle used on one battler (`allTargets`
// false) or on a whole side: the whole-party kinds reach no one alone, and HP heals and full
// recovery reach no one as a side.
inline bool ItemWorksInForm(int32_t kind, bool allTargets) {
    const auto is = [kind](ItemKind k) { return kind == static_cast<int32_t>(k); };
    const bool both = kind >= static_cast<int32_t>(ItemKind::RestoreMp) &&
                      kind <= static_cast<int32_t>(ItemKind::Revive);
    if (allTargets) return both || is(ItemKind::FullRecoveryParty) || is(ItemKind::HealPartyHp);
    return both || is(ItemKind::HealHp) || is(ItemKind::FullRecovery);
}
