// The arithmetic of one physical blow: critical, hit, evasion and the damage of the spread
// rule, apart from the battlers it is written to.
#pragma once
#include <cstdint>

class GameRandom;

struct PhysicalBlow {
    int32_t critical;  // a critical lands whatever the hit rate, evasion and defence
    int32_t hit;       // the attacker's hit roll passed
    int32_t reached;   // the target did not evade
    int32_t damage;    // at least 1 when the blow lands, 0 when it misses
};

// A critical deals the spread of twice the attack; a plain blow, both rolls made, the spread
// of attack - defence. Either way a blow that lands deals at least 1 (an attack or a
// difference of 0 or less draws nothing and deals 1).
PhysicalBlow RollPhysicalBlow(int32_t attack, int32_t criticalRate, int32_t hitRate,
                              int32_t evasion, int32_t defence, GameRandom& random);
