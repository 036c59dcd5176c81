// Who is still in the fight: the battlers an action may act on or pick as a replacement,
// and the random pick among them that the flow and resolution passes share.
#pragma once
#include <cstdint>

#include "battle/BattleSceneEntity.h"
#include "battle/BattlerConditions.h"

class GameRandom;

inline bool HasStatus(const int32_t (&status)[kBattleStatusCount], BattleStatus s) {
    return status[static_cast<int>(s)] != 0;
}

// A member who can act or be targeted: standing, not stone, not run away, present.
inline bool IsAbleMember(const PartyBattler& b) { return IsAbleBattler(b); }

// An enemy who can act or be targeted: alive, not stone, not run away, a real monster.
inline bool IsAbleEnemy(const EnemyBattler& b) { return IsAbleBattler(b); }

// A random able member among the first `count` party slots (slot order, one draw of
// 0..n-1); with none able no draw is made and `current` is returned.
int32_t RandomAbleMember(const BattleSceneEntity& battle, int count, int32_t current,
                         GameRandom& random);
// The same among the first `count` enemy slots.
int32_t RandomAbleEnemy(const BattleSceneEntity& battle, int count, int32_t current,
                        GameRandom& random);
