/*
 * Brings the battle record to its resting state, at construction and on later resets: zeroing
 * comes first, because it would wipe the non-zero colours.
 */
#include "battle/BattleSceneEntity.h"

BattleSceneEntity::BattleSceneEntity() { Reset(); }

void BattleSceneEntity::Reset() {
    ZeroRecord(*GetWorkArea());
    cursorColour = kResetCursorColour;
    for (PartyBattler& b : party) {
        ZeroRecord(b);
        b.colour = -1;
    }
    for (EnemyBattler& b : enemies) {
        ZeroRecord(b);
        b.colour = -1;
    }
    for (AttributeMaskSet& m : partyMasks) m = {};
    for (AttributeMaskSet& m : enemyMasks) m = {};
}
