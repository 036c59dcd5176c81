/*
 * Brings the party's stored data back into a consistent state: sorted inventory and magic lists,
 * vitals within their maxima, and levels and derived stats that follow from experience.
 * KeepPartyInOrder is the entry point and works directly on the scene's tables and character
 * records. It sorts first, then takes the party members through vitals, level, new magic and
 * derived stats, and finally caps quantities and experience. The order matters, since later steps
 * read what earlier ones wrote.
 */
#include "field/FieldMenuUpkeep.h"

#include <algorithm>

#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int32_t kExpLimit = 999999999;
constexpr int kLimitedQuantities = 304;

// 32-bit products that wrap as the stored values expect, never overflow.
int32_t Times(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} * b); }

// The largest Shell-sort gap for n entries: 1, 4, 13, .. below n / 3.
int FirstGap(int n) {
    // Fewer than 6 entries keep gap 1, a plain insertion sort. For n = 300 the loop runs 1, 4, 13,
    // 40, 121 and stops at the first value not below 100.
    int h = 1;
    if (n / 3 >= 2) {
        while (h < n / 3) h = 3 * h + 1;
    }
    return h;
}

void SortInventory(DataTables& d) {
    const int n = std::clamp(d.inventoryCount, 0, kInventoryCapacity);
    // Written before the sort and carried along with the entry, so afterwards `order` tells where
    // the entry stood before.
    for (int i = 0; i < n; ++i) d.inventory[i].order = i;
    for (int h = FirstGap(n); h >= 1; h /= 3) {
        for (int i = h; i < n; ++i) {
            for (int j = i; j >= h && d.inventory[j - h].itemId > d.inventory[j].itemId; j -= h) {
                std::swap(d.inventory[j - h], d.inventory[j]);
                // Quantities live in a parallel array and must make every move their item makes,
                // or counts would end up with other items.
                std::swap(d.inventoryQuantity[j - h], d.inventoryQuantity[j]);
            }
        }
    }
}

// The same sort; of two equal ids the earlier entry is removed.
void SortLearnedMagic(LearnedMagicSlot* list, int32_t& count) {
    int n = std::clamp(count, 0, kLearnedMagicCapacity);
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
                // Closes the gap over the earlier duplicate by shifting the rest down one place;
                // the freed last slot is blanked and n shrinks, so `count` at the end excludes
                // removed entries.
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
    count = n;
}

void KeepVitals(CharacterRecord& c) {
    // A member at 0 hp or below is left entirely alone, including the Down flag, mp and en.
    if (c.hp <= 0) return;
    c.hp = std::min(c.hp, c.maxHp);
    c.status[static_cast<int>(BattleStatusFlag::Down)] = c.hp == 0 ? 1 : 0;
    c.mp = std::min(c.mp, c.maxMp);
    c.en = std::min(c.en, c.maxEn);
}

void RaiseLevel(CharacterRecord& c, const DataTables& d) {
    for (int level = 1; level <= kMaxLevel; ++level) {
        // The level can only rise. The whole table is scanned, so a large gain in experience can
        // pass several levels in one call.
        if (d.expTotal[level] <= c.exp) c.level = std::max(c.level, level);
    }
}

// Attack and defence stay as the equipment screen last computed them.
void DeriveFromLevel(CharacterRecord& c) {
    c.strength = Times(c.growth[0], c.level);
    c.speed = Times(c.growth[1], c.level);
    c.vitality = Times(c.growth[2], c.level);
    c.intellect = Times(c.growth[3], c.level);
    c.maxHp = Times(c.vitality, 4);
    // Integer division drops the remainder: growth 5 at level 10 gives vitality 50, maxHp 200 and
    // maxEn 12.
    c.maxEn = c.vitality / 4;
    c.maxMp = c.intellect / 4;
}

}  // namespace

void KeepPartyInOrder(MapSceneEntity& scene) {
    DataTables& d = scene.dataTables;
    const PlayState& play = scene.playState;
    SortInventory(d);
    for (int c = 0; c < kCharacterCount; ++c) {
        SortLearnedMagic(d.learnedMagic[c], d.learnedMagicCount[c]);
    }
    // Each step runs over the whole party before the next one.
    int members[kPartySlots];
    int memberCount = 0;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const int id = play.partyMembers[slot];
        // Ids outside the character table mark places to skip; the valid ones are packed together
        // in party order.
        if (id >= 0 && id < kCharacterCount) members[memberCount++] = id;
    }
    for (int k = 0; k < memberCount; ++k) KeepVitals(scene.characters[members[k]]);
    // Levels are raised before LearnNewMagic and DeriveFromLevel, so both work with the level just
    // reached. KeepVitals has already run by then and used the maxima from before this call's
    // derivation.
    for (int k = 0; k < memberCount; ++k) RaiseLevel(scene.characters[members[k]], d);
    for (int k = 0; k < memberCount; ++k) LearnNewMagic(scene, members[k]);
    for (int k = 0; k < memberCount; ++k) DeriveFromLevel(scene.characters[members[k]]);
    for (int i = 0; i < kLimitedQuantities; ++i) {
        if (d.inventoryQuantity[i] > 98) d.inventoryQuantity[i] = 99;
    }
    // This covers every character, not only those in the party.
    for (CharacterRecord& c : scene.characters) {
        c.exp = std::min(c.exp, kExpLimit);
        c.expToNext = std::max(c.expToNext, 0);
    }
}
