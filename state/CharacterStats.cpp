#include "state/CharacterStats.h"

#include "state/MapSceneEntity.h"

namespace {

// 32-bit arithmetic that wraps as the values stored in files expect, never overflows.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }

int32_t PowerOf(const ItemRecord items[kItemCount], int32_t id) {
    return id >= 0 && id < kItemCount ? items[id].power : items[0].power;
}

}  // namespace

void FillExpTables(DataTables& d) {
    for (int i = 0; i < kLevelTableSize; ++i) d.expPerLevel[i] = 2 * i * i;
    int32_t total = 0;
    for (int level = 0; level < kLevelTableSize; ++level) {
        d.expTotal[level] = total;
        total += d.expPerLevel[level];
    }
}

void DeriveLevelStats(CharacterRecord& c) {
    c.strength = Wrap(int64_t{c.level} * c.growth[0]);
    c.speed = Wrap(int64_t{c.level} * c.growth[1]);
    c.vitality = Wrap(int64_t{c.level} * c.growth[2]);
    c.intellect = Wrap(int64_t{c.level} * c.growth[3]);
    c.maxHp = Wrap(int64_t{4} * c.vitality);
    c.maxEn = c.vitality / 4;
    c.maxMp = c.intellect / 4;
}

void DeriveCharacterStats(CharacterRecord& c, const ItemRecord items[kItemCount]) {
    DeriveLevelStats(c);
    RecomputeAttackAndDefence(c, items);
    c.magicAttack = c.intellect;
    c.magicDefence = c.intellect;
}

void RecomputeAttackAndDefence(CharacterRecord& c, const ItemRecord items[kItemCount]) {
    c.attack = Wrap(int64_t{c.strength} + PowerOf(items, c.equipment[0]));
    int64_t defence = c.vitality;
    for (int slot = 1; slot < 5; ++slot) defence += PowerOf(items, c.equipment[slot]);
    c.defence = Wrap(defence);
}

int32_t ExpToNextLevel(const DataTables& tables, const CharacterRecord& c) {
    if (c.level >= kMaxLevel) return 0;
    const int next = c.level < 0 ? 1 : c.level + 1;
    return Wrap(int64_t{tables.expTotal[next]} - c.exp);
}

void LearnNewMagic(MapSceneEntity& scene, int character) {
    if (character < 0 || character >= kCharacterCount) return;
    CharacterRecord& c = scene.characters[character];
    DataTables& d = scene.dataTables;
    PlayState& p = scene.playState;
    const int32_t k = c.learnIndex;
    const int32_t base = c.learnedBase;
    if (k < 0 || base < 0 || k + base >= kLearnEntries) return;
    p.learnStartIndex[character] = k;
    int32_t j = 0;
    // Entries end at the table's end, at a level not yet reached or at magic id 0.
    for (int32_t e = k; e < kLearnEntries; e = k + j) {
        if (c.level < c.learnLevel[e] || c.learnMagic[e] == 0) break;
        // At the list's end: the menus' sorting drops repeated magic and lowers the count,
        // so learn entry + base can point at a kept entry or past the end.
        int32_t& count = d.learnedMagicCount[character];
        if (count >= 0 && count < kLearnedMagicCapacity) {
            d.learnedMagic[character][count].magicId = c.learnMagic[e];
            count += 1;
        }
        p.learnedList[character][j] = c.learnMagic[e];
        p.learnedFlag[character] = 1;
        p.learnedCount[character] += 1;
        ++j;
    }
    c.learnIndex = k + j;
}
