/*
 * Keeps the inventory and the learned magic sorted by id and closed up, with counts and parallel
 * arrays in step. Both sorts are Shell sorts sharing FirstGap, and both clamp the stored count
 * before using it as a bound.
 */
#include "state/PossessionOrder.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kLimitedQuantities = 304;

// The largest Shell-sort gap for n entries: 1, 4, 13, .. below n / 3.
int FirstGap(int n) {
    // Grows until it reaches n / 3: for 20 entries it goes 1, 4, 13 and stops. Dividing by 3 then
    // walks back through 13, 4, 1, and ends at 0.
    int h = 1;
    if (n / 3 >= 2) {
        while (h < n / 3) h = 3 * h + 1;
    }
    return h;
}

}  // namespace

void SortInventoryById(DataTables& d) {
    const int n = std::clamp(d.inventoryCount, 0, kInventoryCapacity);
    // Taken before sorting, so each entry carries its former place along.
    for (int i = 0; i < n; ++i) d.inventory[i].order = i;
    for (int h = FirstGap(n); h >= 1; h /= 3) {
        for (int i = h; i < n; ++i) {
            for (int j = i; j >= h && d.inventory[j - h].itemId > d.inventory[j].itemId; j -= h) {
                std::swap(d.inventory[j - h], d.inventory[j]);
                // Quantities live in a separate array and must follow every swap.
                std::swap(d.inventoryQuantity[j - h], d.inventoryQuantity[j]);
            }
        }
    }
}

void SortLearnedMagicById(DataTables& d, int character) {
    if (character < 0 || character >= kCharacterCount) return;
    LearnedMagicSlot* list = d.learnedMagic[character];
    int n = std::clamp(d.learnedMagicCount[character], 0, kLearnedMagicCapacity);
    for (int i = 0; i < n; ++i) list[i].order = i;
    for (int h = FirstGap(n); h >= 1; h /= 3) {
        for (int i = h; i < n;) {
            bool removed = false;
            for (int j = i; j >= h; j -= h) {
                if (list[j - h].magicId < list[j].magicId) break;
                if (list[j - h].magicId > list[j].magicId) {
                    std::swap(list[j - h], list[j]);
                    continue;
                }
                // Equal ids: the entry at j - h is dropped by moving the rest down, and the freed
                // last slot is cleared. The final pass with gap 1 meets any remaining duplicates,
                // leaving ids strictly rising.
                std::copy(list + j - h + 1, list + n, list + j - h);
                list[n - 1] = LearnedMagicSlot{};
                --n;
                removed = true;
                break;
            }
            // After a removal the next entry has moved into place i.
            if (!removed) ++i;
        }
    }
    d.learnedMagicCount[character] = n;
}

void LimitItemQuantities(DataTables& d) {
    // Runs over a fixed number of slots, whatever inventoryCount says.
    for (int i = 0; i < kLimitedQuantities; ++i) {
        if (d.inventoryQuantity[i] > 98) d.inventoryQuantity[i] = 99;
    }
}

bool RemoveEmptiedEntry(DataTables& d, int entry) {
    const int n = std::clamp(d.inventoryCount, 0, kInventoryCapacity);
    if (entry < 0 || entry >= n) return false;
    if (d.inventoryQuantity[entry] != 0 || d.inventory[entry].itemId == 0) return false;
    std::copy(d.inventory + entry + 1, d.inventory + n, d.inventory + entry);
    std::copy(d.inventoryQuantity + entry + 1, d.inventoryQuantity + n,
              d.inventoryQuantity + entry);
    // After the move the last entry still stands in its old slot too, so that copy is cleared.
    d.inventory[n - 1] = InventorySlot{};
    d.inventoryQuantity[n - 1] = 0;
    d.inventoryCount = n - 1;
    return true;
}
