// Who is still in the fight: the battlers an action may act on or pick as a replacement,
// and the random pick among them that the flow and resolution passes share.
#pragma once
#include <cstdint>

#include "battle/BattleSceneEntity.h"

class GameRandom;

inline bool HasStatus(const int32_t (&status)[kBattleStatusCount], BattleStatus s) {
    return status[static_cast<int>(s)] != 0;
}

// A member who can act or be targeted: standing, not stone, not run away, present.
inline bool IsAbleMember(const PartyBattler& b) {
    return b.knockedOut == 0 && !HasStatus(b.status, BattleStatus::Stone) && b.escaped == 0 &&
           b.absent == 0;
}

// An enemy who can act or be targeted: alive, not stone, not run away, a real monster.
inline bool IsAbleEnemy(const EnemyBattler& b) {
    return b.dead == 0 && !HasStatus(b.status, BattleStatus::Stone) && b.escaped == 0 &&
           b.emptySlot == 0;
}

// A random able member among the first `count` party slots (slot order, one draw of
// 0..n-1); with none able no draw is made and `current` is returned.
int32_t RandomAbleMember(const BattleSceneEntity& battle, int count, int32_t current,
                         GameRandom& random);
// The same among the first `count` enemy slots.
int32_t RandomAbleEnemy(const BattleSceneEntity& battle, int count, int32_t current,
                        GameRandom& random);
