// What the results pass and the results dialogue ask of a fighter: able to act, or out of
// the battle.
#pragma once
#include "battle/BattleSceneEntity.h"

inline bool StatusSet(const int32_t* status, BattleStatus s) {
    return status[static_cast<int>(s)] != 0;
}

// Not knocked out, not Stone, not escaped, not absent.
inline bool MemberAble(const PartyBattler& b) {
    return b.knockedOut == 0 && !StatusSet(b.status, BattleStatus::Stone) && b.escaped == 0 &&
           b.absent == 0;
}

// Not dead, not Stone, not escaped, not an empty slot.
inline bool EnemyAble(const EnemyBattler& b) {
    return b.dead == 0 && !StatusSet(b.status, BattleStatus::Stone) && b.escaped == 0 &&
           b.emptySlot == 0;
}

// Knocked out or Stone; dead or Stone: the fighters that count as beaten.
inline bool MemberDown(const PartyBattler& b) {
    return b.knockedOut != 0 || StatusSet(b.status, BattleStatus::Stone);
}
inline bool EnemyDown(const EnemyBattler& b) {
    return b.dead != 0 || StatusSet(b.status, BattleStatus::Stone);
}

// Every one of the five party slots knocked out, Stone or absent: the party has lost.
inline bool PartyDefeated(const BattleSceneEntity& battle) {
    for (const PartyBattler& b : battle.party) {
        if (!MemberDown(b) && b.absent == 0) return false;
    }
    return true;
}

// A defeated enemy that was in the formation: it pays its rewards.
inline bool EnemyBeaten(const EnemyBattler& b) {
    return EnemyDown(b) && b.escaped == 0 && b.emptySlot == 0;
}
