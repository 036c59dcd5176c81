/*
 * Both rolls take their numbers from the caller's GameRandom, so the count and order of draws
 * decide the results. RollInitiative reads speeds from the battle record and writes the sorted
 * order back into it.
 */
#include "battle/flow/TurnOrder.h"

#include <utility>

#include "engine/Random.h"

int ChooseEnemyAction(const EnemyActionChoice (&choices)[kEnemyActionChoices], GameRandom& random) {
    if (random.Range(0, 99) < choices[0].percent) return 0;
    int32_t taken = choices[0].percent;
    for (int i = 1; i < kEnemyActionChoices - 1; ++i) {
        // Percentages beyond 100 leave no range: the draw gives 0, as a range of one.
        if (random.Range(0, 100 - taken - 1) < choices[i].percent) return i;
        // With 50 and 30 as the first percentages, entry 1 is tested by a draw of 0..49 against
        // 30, so overall it comes up 30 times in 100.
        taken += choices[i].percent;
    }
    return kEnemyActionChoices - 1;
}

int32_t InitiativeKey(int32_t speed, GameRandom& random) {
    // Speed 100 gives 100 + 0..3 - 1, a key of 99 to 102; below 32 both quotients are 0 and the
    // key is the speed.
    return speed + random.Range(0, speed / 32) - speed / 64;
}

void RollInitiative(BattleSceneEntity& battle, GameRandom& random) {
    InitiativeEntry* order = battle.initiativeOrder;
    for (int i = 0; i < kBattlerCount; ++i) {
        const int32_t speed =
            i < kPartySlots ? battle.party[i].speed : battle.enemies[i - kPartySlots].speed;
        order[i].battler = i;
        order[i].key = InitiativeKey(speed, random);
    }
    for (int gap : {4, 1}) {
        for (int i = gap; i < kBattlerCount; ++i) {
            for (int j = i - gap; j >= 0 && order[j].key < order[j + gap].key; j -= gap) {
                std::swap(order[j], order[j + gap]);
            }
        }
    }
}
