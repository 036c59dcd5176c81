// The rules that turn a raw battle amount into what a target loses: the element relation,
// the halvings of row, guard and all-target actions applied as one division, the statuses
// an attack carries, and instant death.
#pragma once
#include <cstdint>

#include "battle/Battlers.h"

class GameRandom;

inline constexpr int32_t kElementBits = 0xFF;
inline constexpr int32_t kStatusBits = 0xBF0000;  // Poison..Silence and Down

// The amount times 2 when `doubled`, over 2 to the power `halvings`, in one truncating step.
int32_t ScaleAmount(int32_t amount, int halvings, bool doubled);

// What the action landing this frame is.
struct Landing {
    bool physical;       // a physical attack
    bool attackMagic;    // a magic of the damage kind
    bool keepsHp;        // the amount was MP or was already moved by a drain
    bool allTargets;     // chances and the reflect rule of all-target actions
    bool instantDeath;   // the formation allows Down
    int32_t actorHit;    // the actor's hit flag
    int32_t attackMask;  // what the actor's action carries
};

// One target as the damage pass sees it.
struct DamageTarget {
    int32_t& wasHit;
    int32_t& hp;
    int32_t (&status)[kBattleStatusCount];
    int32_t& amount;  // the HP-change field: the raw amount in, the final amount out
    const AttributeMaskSet& masks;
    int32_t reflectFlag;
    int32_t noDownFlag;
    int halvings;  // of row, guard and all-targets for this case
};

// Applies the landing to one target; true when it got through the gate (the actor hit and
// the target was reached). Sets `silenceInflicted` when Silence took hold.
bool LandOnTarget(const Landing& landing, DamageTarget target, int32_t& silenceInflicted,
                  GameRandom& random);
