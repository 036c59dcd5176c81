/*
 * Rolls one blow and returns it by value, leaving the battlers to the caller. The critical roll
 * comes first, and when it passes the hit and evasion rolls are skipped and defence is ignored.
 */
#include "battle/action/PhysicalBlow.h"

#include <algorithm>

#include "battle/BattleArithmetic.h"
#include "engine/Random.h"

namespace {

// Signed 32-bit arithmetic wraps as the battle's values do.
int32_t Wrapped(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

}  // namespace

PhysicalBlow RollPhysicalBlow(int32_t attack, int32_t criticalRate, int32_t hitRate,
                              int32_t evasion, int32_t defence, GameRandom& random) {
    PhysicalBlow blow{};
    if (random.Percent(criticalRate)) {
        blow.critical = blow.hit = blow.reached = 1;
        blow.damage = std::max(SpreadAmount(Wrapped(2 * int64_t{attack}), random), 1);
        return blow;
    }
    // Both rolls are made even if the first fails, because hit and reached are reported
    // separately.
    blow.hit = random.Percent(hitRate) ? 1 : 0;
    blow.reached = random.Percent(evasion) ? 0 : 1;
    if (blow.hit != 0 && blow.reached != 0) {
        const int32_t difference = Wrapped(int64_t{attack} - defence);
        blow.damage = std::max(SpreadAmount(difference, random), 1);
    }
    return blow;
}
