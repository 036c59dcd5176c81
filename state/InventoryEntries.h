// Single inventory entries taken out of the list.
#pragma once
#include "state/DataTables.h"

// Entry `entry` is removed: every later entry and its quantity move down one place and the
// count drops by one. Nothing happens for an entry outside the used part of the list.
void RemoveInventoryEntry(DataTables& data, int entry);
