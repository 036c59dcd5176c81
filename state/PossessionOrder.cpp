#include "state/PossessionOrder.h"

namespace {

// The largest gap of the 1, 4, 13, 40 .. sequence below a third of the count.
int FirstGap(int count) {
    int h = 1;
    while (h < count / 3) h = 3 * h + 1;
    return h;
}

int CheckedCount(int32_t count, int capacity) {
    return count < 0 ? 0 : count > capacity ? capacity : count;
}

}  // namespace

void SortInventoryById(DataTables& data) {
    const int n = CheckedCount(data.inventoryCount, kInventoryCapacity);
    InventorySlot* slots = data.inventory;
    int32_t* quantity = data.inventoryQuantity;
    for (int i = 0; i < n; ++i) slots[i].order = i;
    for (int h = FirstGap(n); h > 0; h /= 3) {
        for (int i = h; i < n; ++i) {
            const InventorySlot slot = slots[i];
            const int32_t q = quantity[i];
            int j = i;
            for (; j >= h && slots[j - h].itemId > slot.itemId; j -= h) {
                slots[j] = slots[j - h];
                quantity[j] = quantity[j - h];
            }
            slots[j] = slot;
            quantity[j] = q;
        }
    }
}

void SortLearnedMagicById(DataTables& data, int character) {
    if (character < 0 || character >= kCharacterCount) return;
    int32_t& count = data.learnedMagicCount[character];
    count = CheckedCount(count, kLearnedMagicCapacity);
    LearnedMagicSlot* slots = data.learnedMagic[character];
    for (int i = 0; i < count; ++i) slots[i].order = i;
    for (int h = FirstGap(count); h > 0; h /= 3) {
        for (int i = h; i < count;) {
            int j = i;
            bool removed = false;
            while (j >= h && slots[j - h].magicId >= slots[j].magicId) {
                if (slots[j - h].magicId == slots[j].magicId) {
                    // The later of the two goes; the entries above it close up.
                    for (int k = j; k < count - 1; ++k) slots[k] = slots[k + 1];
                    slots[count - 1] = {};
                    --count;
                    removed = true;
                    break;
                }
                const LearnedMagicSlot swap = slots[j];
                slots[j] = slots[j - h];
                slots[j - h] = swap;
                j -= h;
            }
            if (!removed) ++i;
        }
    }
}

void LimitItemQuantities(DataTables& data) {
    for (int i = 0; i < kItemCount; ++i) {
        if (data.inventoryQuantity[i] > 98) data.inventoryQuantity[i] = 99;
    }
}
