/*
 * Works out what one target loses when an action lands on it, and writes the result through the
 * references in DamageTarget. LandOnTarget checks both hit flags, scales the amount by element,
 * lets InflictStatuses roll the carried statuses and then takes the HP.
 */
#include "battle/action/DamageRules.h"

#include "engine/Random.h"

namespace {

constexpr int32_t kDownBit = 0x800000;
constexpr int kDown = static_cast<int>(BattleStatus::Down);
constexpr int kSilence = static_cast<int>(BattleStatus::Silence);

int32_t StatusBit(int status) { return status == kDown ? kDownBit : 0x10000 << status; }

// Rolls for each status of the attack that can take hold, in status order.
void InflictStatuses(const Landing& landing, const DamageTarget& t, int32_t& silenceInflicted,
                     GameRandom& random) {
    const int32_t carried = landing.attackMask & kStatusBits;
    // One immune status among those carried blocks them all.
    if (carried == 0 || (carried & t.masks.immune) != 0) return;
    int32_t statuses = carried;
    int chance = landing.allTargets ? 20 : 40;
    // Resist is tested before weak, and either narrows the roll to the matching statuses: 0x30000
    // carried against a resist of 0x10000 rolls only 0x10000.
    if ((carried & t.masks.resist) != 0) {
        statuses = carried & t.masks.resist;
        chance = landing.allTargets ? 10 : 20;
    } else if ((carried & t.masks.weak) != 0) {
        statuses = carried & t.masks.weak;
        chance = landing.allTargets ? 33 : 66;
    }
    for (int s = 0; s < kBattleStatusCount; ++s) {
        if ((statuses & StatusBit(s)) == 0) continue;
        if (s == kDown && !landing.instantDeath) continue;  // cannot take hold here
        if (!random.Percent(chance)) continue;
        if (s == kDown) {
            if (t.noDownFlag != 1) t.status[kDown] = 1;
            t.hp = 0;
            continue;
        }
        t.status[s] = 1;
        if (s == kSilence) silenceInflicted = 1;
    }
}

}  // namespace

int32_t ScaleAmount(int32_t amount, int halvings, bool doubled) {
    // Doubling cancels one halving before the division, so no remainder is lost: 7 halved once and
    // doubled stays 7, where 7 / 2 * 2 would give 6.
    const int shift = halvings - (doubled ? 1 : 0);
    if (shift < 0) return static_cast<int32_t>(static_cast<uint32_t>(amount) * 2u);
    return amount / (int32_t{1} << shift);
}

bool LandOnTarget(const Landing& landing, DamageTarget t, int32_t& silenceInflicted,
                  GameRandom& random) {
    const bool through = landing.actorHit == 1 && t.wasHit == 1;
    if (through) {
        int32_t d = t.amount;
        if (landing.physical || landing.attackMagic) {
            const int32_t elements = landing.attackMask & kElementBits;
            bool scaled = true;
            if ((elements & t.masks.immune) != 0) {
                d = 0;
            } else if ((elements & t.masks.resist) != 0) {
                d = ScaleAmount(d, t.halvings + 1, false);
            } else if ((elements & t.masks.weak) != 0) {
                d = ScaleAmount(d, t.halvings, true);
            } else {
                scaled = false;
            }
            InflictStatuses(landing, t, silenceInflicted, random);
            if (!scaled) d = ScaleAmount(d, t.halvings, false);
            // An immune element gave 0, so it still costs 1.
            if (d < 1) d = 1;
        }
        t.amount = d;
        const bool reflected = landing.allTargets && t.reflectFlag == 1;
        if (landing.physical || !(landing.keepsHp || reflected)) {
            t.hp = static_cast<int32_t>(static_cast<uint32_t>(t.hp) - static_cast<uint32_t>(d));
        }
    }
    // Runs on a miss too. It also lifts the negative HP left when Down set 0 and d was then
    // subtracted.
    if (t.hp < 1) t.hp = 0;
    return through;
}
