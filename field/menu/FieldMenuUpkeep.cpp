/*
 * Sorts the inventory and learned magic, then corrects the party's records in a fixed order:
 * vitals, level, learning, derived values. Levels rise before magic is learned and values are
 * derived, so those steps see the new level in the same frame.
 */
#include "field/menu/FieldMenuUpkeep.h"

#include <algorithm>

#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"
#include "state/PossessionOrder.h"

namespace {

constexpr int32_t kExpLimit = 999999999;

// A member without HP is skipped whole, leaving Down, MP and EN as they are. For the others Down
// is cleared, unless a maximum of 0 brings HP to 0.
void KeepVitals(CharacterRecord& c) {
    if (c.hp <= 0) return;
    c.hp = std::min(c.hp, c.maxHp);
    c.status[static_cast<int>(BattleStatusFlag::Down)] = c.hp == 0 ? 1 : 0;
    c.mp = std::min(c.mp, c.maxMp);
    c.en = std::min(c.en, c.maxEn);
}

void RaiseLevel(CharacterRecord& c, const DataTables& d) {
    for (int level = 1; level <= kMaxLevel; ++level) {
        // The scan does not stop at the first match, so one call can raise several levels; the max
        // keeps a level from ever falling.
        if (d.expTotal[level] <= c.exp) c.level = std::max(c.level, level);
    }
}

}  // namespace

void KeepPartyInOrder(MapSceneEntity& scene) {
    DataTables& d = scene.dataTables;
    const PlayState& play = scene.playState;
    SortInventoryById(d);
    for (int c = 0; c < kCharacterCount; ++c) SortLearnedMagicById(d, c);
    // Each step runs over the whole party before the next one.
    int members[kPartySlots];
    int memberCount = 0;
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const int id = play.partyMembers[slot];
        if (id >= 0 && id < kCharacterCount) members[memberCount++] = id;
    }
    for (int k = 0; k < memberCount; ++k) KeepVitals(scene.characters[members[k]]);
    for (int k = 0; k < memberCount; ++k) RaiseLevel(scene.characters[members[k]], d);
    for (int k = 0; k < memberCount; ++k) LearnNewMagic(scene, members[k]);
    // Attack and defence stay as the equipment screen last computed them.
    for (int k = 0; k < memberCount; ++k) DeriveLevelStats(scene.characters[members[k]]);
    LimitItemQuantities(d);
    // These limits cover every character, not just the party's members.
    for (CharacterRecord& c : scene.characters) {
        c.exp = std::min(c.exp, kExpLimit);
        c.expToNext = std::max(c.expToNext, 0);
    }
}
