/*
 * Gathers the slot numbers that pass an able test, in slot order, and draws one of them; the two
 * public functions only supply their side's array, slot limit and test.
 */
#include "battle/BattleAble.h"

#include <algorithm>

#include "engine/Random.h"

namespace {

template <typename Battler, typename Able>
int32_t RandomAble(const Battler* battlers, int slots, int count, int32_t current, Able able,
                   GameRandom& random) {
    int32_t candidates[kBattlerCount];
    int n = 0;
    // The clamp keeps a bad count inside the side's array. With slots 0 and 2 able, n is 2 and a
    // draw of 1 gives slot 2.
    for (int i = 0; i < std::clamp(count, 0, slots); ++i) {
        if (able(battlers[i])) candidates[n++] = i;
    }
    if (n == 0) return current;
    return candidates[random.Range(0, n - 1)];
}

}  // namespace

int32_t RandomAbleMember(const BattleSceneEntity& battle, int count, int32_t current,
                         GameRandom& random) {
    return RandomAble(battle.party, kPartySlots, count, current, IsAbleMember, random);
}

int32_t RandomAbleEnemy(const BattleSceneEntity& battle, int count, int32_t current,
                        GameRandom& random) {
    return RandomAble(battle.enemies, kEnemySlots, count, current, IsAbleEnemy, random);
}
