// What magic and items ask of a battler, for members and enemies alike: down, present,
// able, and the changes that revive, cure and release it.
#pragma once
#include <cstdint>

#include "battle/Battlers.h"
#include "state/ItemRecord.h"

inline bool IsDown(const PartyBattler& b) { return b.knockedOut != 0; }
inline bool IsDown(const EnemyBattler& b) { return b.dead != 0; }
inline void ClearDown(PartyBattler& b) { b.knockedOut = 0; }
inline void ClearDown(EnemyBattler& b) { b.dead = 0; }

// Still on the field: not run away, and a member of the party or a real monster.
inline bool IsPresent(const PartyBattler& b) { return b.escaped == 0 && b.absent == 0; }
inline bool IsPresent(const EnemyBattler& b) { return b.escaped == 0 && b.emptySlot == 0; }

template <class B>
bool IsStone(const B& b) {
    return b.status[static_cast<int>(BattleStatus::Stone)] != 0;
}

// Can act and be targeted: standing, not stone, present.
template <class B>
bool IsAbleBattler(const B& b) {
    return !IsDown(b) && !IsStone(b) && IsPresent(b);
}

// Poison, Paralysis, Sleep, Confusion, Stone and Silence; Down stays.
template <class B>
void ClearSixStatuses(B& b) {
    for (int s = 0; s < static_cast<int>(BattleStatus::Down); ++s) b.status[s] = 0;
}

// Reached, every status cleared, standing again (its HP comes from its HP-change field).
template <class B>
void ReviveBattler(B& b) {
    b.wasHit = 1;
    for (int32_t& s : b.status) s = 0;
    ClearDown(b);
}

// What an item of `kind` does to a standing target, for one target and a whole side alike:
// the HP amount shown (healKind, the heal of that form) into hpAmount, MP, the cures. False
// for a kind with no such effect, nothing then changed.
template <class B>
bool ApplyItemKind(B& t, ItemKind kind, ItemKind healKind, int32_t power, int32_t& hpAmount) {
    const int32_t shown = power >= 1 ? -power : 0;
    if (kind == healKind) {
        hpAmount = shown;
        return true;
    }
    switch (kind) {
        case ItemKind::RestoreMp:
            if (power >= 1) t.mp += power;
            hpAmount = shown;  // the number shown; HP stays
            return true;
        case ItemKind::CurePoison:
        case ItemKind::CureSleep:
        case ItemKind::CureParalysis:
        case ItemKind::CureConfusion:
        case ItemKind::CureSilence:
            t.status[ItemCuredStatus(kind)] = 0;
            return true;
        case ItemKind::CureAll:
            ClearSixStatuses(t);
            return true;
        default:
            return false;
    }
}

// Reached; every raise and lowering undone, the five stats back at their base values, the
// invalid and reflect flags gone.
template <class B>
void ReleaseBattler(B& b) {
    b.attack = b.baseAttack;
    b.defence = b.baseDefence;
    b.magicAttack = b.baseMagicAttack;
    b.magicDefence = b.baseMagicDefence;
    b.speed = b.baseSpeed;
    b.wasHit = 1;
    for (int32_t& flag : b.buffFlags) flag = 0;
    b.invalidFlag = 0;
    b.reflectFlag = 0;
}
