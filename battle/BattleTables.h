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
