// Game: the characters' set-up for a new game and after a loaded save.
#include <memory>

#include "engine/Game.h"
#include "engine/System.h"
#include "state/CLoadFile.h"
#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"
#include "state/ParameterFiles.h"

namespace {

constexpr size_t kStatsRecordBytes = 256;
constexpr size_t kStatsFileBytes = kCharacterCount * kStatsRecordBytes;

int32_t ClampLevel(int32_t level) {
    return level < 0 ? 0 : (level > kMaxLevel ? kMaxLevel : level);
}

// An id outside the item table becomes 0, which keeps equipment ids within the items array.
int32_t ItemIdOrEmpty(int32_t id) { return id >= 0 && id < kItemCount ? id : 0; }

// Reads the first 64 bytes of a record as sixteen 32-bit integers: level, experience, four growth
// values, five equipment ids and five rates. The other 192 bytes are not used. Values are kept as
// found; ApplyStartingStats limits the level and the item ids.
StartingStatsRecord ParseStartingStats(const uint8_t* r) {
    StartingStatsRecord s{};
    int32_t v[16];
    for (int i = 0; i < 16; ++i) v[i] = ReadInt32(r + 4 * i);
    s.level = v[0];
    s.exp = v[1];
    for (int g = 0; g < 4; ++g) s.growth[g] = v[2 + g];
    for (int e = 0; e < 5; ++e) s.equipment[e] = v[6 + e];
    s.evasion = v[11];
    s.hitRate = v[12];
    s.magicEvasion = v[13];
    s.magicHitRate = v[14];
    s.criticalRate = v[15];
    return s;
}

// The order matters: level, growth and equipment are set before DeriveCharacterStats runs, and the
// current hp, en and mp are copied from the maximums only after it.
void ApplyStartingStats(const StartingStatsRecord& s, const ItemRecord items[kItemCount],
                        CharacterRecord& c) {
    c.level = ClampLevel(s.level);  // the level indexes the experience table
    c.exp = s.exp;
    for (int g = 0; g < 4; ++g) c.growth[g] = s.growth[g];
    for (int e = 0; e < 5; ++e) c.equipment[e] = ItemIdOrEmpty(s.equipment[e]);
    c.evasion = s.evasion;
    c.hitRate = s.hitRate;
    c.magicEvasion = s.magicEvasion;
    c.magicHitRate = s.magicHitRate;
    c.criticalRate = s.criticalRate;
    DeriveCharacterStats(c, items);
    c.hp = c.maxHp;
    c.en = c.maxEn;
    c.mp = c.maxMp;
    for (int32_t& flag : c.status) flag = 0;
}

}  // namespace

bool Game::SetUpNewGameCharacters() {
    MapSceneEntity& scene = *mapScene;
    // 1. The starting statistics, 48 records of 256 bytes.
    auto bytes = std::make_unique<uint8_t[]>(kStatsFileBytes);
    std::u16string path(system->runtime.dataRoot);
    path += u"sys\\stat0002.dat";
    // A failed read returns before a starting record or character is changed.
    if (!CLoadFile(system, mapScene).ReadFileBytes(path, bytes.get(), kStatsFileBytes)) {
        return false;
    }
    // 2. Every character from its record, at full health.
    PlayState& p = scene.playState;
    for (int c = 0; c < kCharacterCount; ++c) {
        p.startingStats[c] = ParseStartingStats(bytes.get() + kStatsRecordBytes * c);
        // startingStats keeps the record as read; only the character gets the limited values.
        ApplyStartingStats(p.startingStats[c], scene.dataTables.items, scene.characters[c]);
    }
    // 3. The party's experience to the next level and what its levels teach.
    for (int i = 0; i < p.partySize && i < kPartySlots; ++i) {
        const int c = p.partyMembers[i];
        // The id indexes the characters array, so one outside it is skipped.
        if (c < 0 || c >= kCharacterCount) continue;
        scene.characters[c].expToNext = ExpToNextLevel(scene.dataTables, scene.characters[c]);
        LearnNewMagic(scene, c);
    }
    return true;
}

// Derives every character before the party learns its magic, the same order as for a new game.
// Unlike ApplyStartingStats, it does not refill hp, en or mp from the maximums.
bool Game::RecomputeCharacters() {
    MapSceneEntity& scene = *mapScene;
    for (CharacterRecord& c : scene.characters) DeriveCharacterStats(c, scene.dataTables.items);
    const PlayState& p = scene.playState;
    for (int i = 0; i < p.partySize && i < kPartySlots; ++i)
        LearnNewMagic(scene, p.partyMembers[i]);
    return true;
}

// Adds the first n entries of expPerLevel: n = 3 sums entries 0, 1 and 2. Zero or a negative n
// gives 0, and an n past the table's end sums the whole table.
int Game::CumulativeExp(int n) {
    const DataTables& d = mapScene->dataTables;
    int sum = 0;
    for (int i = 0; i < n && i < kLevelTableSize; ++i) sum += d.expPerLevel[i];
    return sum;
}
