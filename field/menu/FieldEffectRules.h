// The status and vital tests, and the one-member effects, that items and magic share.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/Random.h"
#include "state/CharacterRecord.h"

namespace fieldeffects {

inline int32_t& Status(CharacterRecord& c, BattleStatusFlag flag) {
    return c.status[static_cast<int>(flag)];
}
inline bool Has(const CharacterRecord& c, BattleStatusFlag flag) {
    return c.status[static_cast<int>(flag)] != 0;
}
inline bool Standing(const CharacterRecord& c) {
    return c.hp > 0 && !Has(c, BattleStatusFlag::Stone);
}
// Any of the six statuses but Down.
inline bool HasAilment(const CharacterRecord& c) {
    for (int s = 0; s < static_cast<int>(BattleStatusFlag::Down); ++s) {
        if (c.status[s] != 0) return true;
    }
    return false;
}
inline bool HasAnyStatus(const CharacterRecord& c) {
    return HasAilment(c) || Has(c, BattleStatusFlag::Down);
}
inline void ClearAilments(CharacterRecord& c) {
    for (int s = 0; s < static_cast<int>(BattleStatusFlag::Down); ++s) c.status[s] = 0;
}
inline void ClearAllStatus(CharacterRecord& c) {
    for (int32_t& s : c.status) s = 0;
}

// A healing amount added without overflow; the result is cut at the maximum (the party
// upkeep would cut it on the same frame).
inline void AddUpTo(int32_t& value, int64_t amount, int32_t maximum) {
    value = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + amount, INT32_MIN, maximum));
}

inline void ReviveWithDraw(CharacterRecord& c, GameRandom& random) {
    ClearAllStatus(c);
    c.hp = random.Range(0, 8) + 1;
}

// The one-member effects items and magic share; each is false when it would change nothing.
// One status taken from a standing member.
inline bool RemoveStatus(CharacterRecord& t, int status) {
    if (t.status[status] == 0 || !Standing(t)) return false;
    t.status[status] = 0;
    return true;
}
// HP or MP of a standing member raised by `amount`, up to its maximum.
inline bool RaiseVital(const CharacterRecord& t, int32_t& value, int64_t amount, int32_t maximum) {
    if (!Standing(t) || value >= maximum) return false;
    AddUpTo(value, amount, maximum);
    return true;
}
// Stone taken from a member with HP left.
inline bool RemoveStone(CharacterRecord& t) {
    if (!Has(t, BattleStatusFlag::Stone) || t.hp <= 0) return false;
    Status(t, BattleStatusFlag::Stone) = 0;
    return true;
}

}  // namespace fieldeffects
