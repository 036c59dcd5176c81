/*
 * Closes the gap a removed entry leaves in two parallel arrays, so that an item and its quantity
 * keep the same index.
 */
#include "state/InventoryEntries.h"

#include <algorithm>

void RemoveInventoryEntry(DataTables& d, int entry) {
    // Keeps both copies inside the arrays whatever count is stored.
    const int n = std::clamp(d.inventoryCount, 0, kInventoryCapacity);
    if (entry < 0 || entry >= n) return;
    std::copy(d.inventory + entry + 1, d.inventory + n, d.inventory + entry);
    std::copy(d.inventoryQuantity + entry + 1, d.inventoryQuantity + n,
              d.inventoryQuantity + entry);
    d.inventory[n - 1] = InventorySlot{};
    d.inventoryQuantity[n - 1] = 0;
    d.inventoryCount = n - 1;
}
