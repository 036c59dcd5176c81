// The party's possessions kept in order: the inventory and every learned-magic list sorted
// by id, duplicated magic dropped, and item quantities held at 99.
#pragma once
#include "state/DataTables.h"

// Numbers the used entries by their place, then sorts them by item id (quantities move
// with their entries).
void SortInventoryById(DataTables& data);
// The same for one character's learned magic by magic id; of two entries with the same id
// the earlier is removed and the list closes up.
void SortLearnedMagicById(DataTables& data, int character);
// Quantities above 98 of the inventory's leading entries (one per item id) become 99.
void LimitItemQuantities(DataTables& data);
// A used-up entry (quantity 0 with an item id) leaves the inventory: the later entries and
// their quantities move down one place. False when the entry is not a used-up one.
bool RemoveEmptiedEntry(DataTables& data, int entry);
