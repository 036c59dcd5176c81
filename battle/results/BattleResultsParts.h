// What the results pass and the results dialogue ask of a fighter beyond being able: beaten,
// or out of the battle.
#pragma once
#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"

// Knocked out or Stone; dead or Stone: the fighters that count as beaten.
inline bool MemberDown(const PartyBattler& b) {
    return b.knockedOut != 0 || HasStatus(b.status, BattleStatus::Stone);
}
inline bool EnemyDown(const EnemyBattler& b) {
    return b.dead != 0 || HasStatus(b.status, BattleStatus::Stone);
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
