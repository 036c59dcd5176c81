// CObjectVuDXBtl: every battler's attribute masks, rebuilt each frame from what its action
// carries and what its armour or its kind is weak to, resists and is immune to.
#include "battle/AttributeCode.h"
#include "battle/BattleSceneEntity.h"
#include "battle/BattleTables.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "state/MapSceneEntity.h"

namespace {

// Equipment entries 1 to 4 are read as armour; entry 0 supplies the attack code.
constexpr int kArmourItems = 4;

// Codes 21..25 name status groups for armour only: as an action's code they change nothing.
void SetAttackMask(int32_t code, AttributeMaskSet& masks) {
    // Returning early leaves the attack mask at its value from the previous rebuild, since nothing
    // else here clears it.
    if (code >= 21 && code <= 25) return;
    masks.attack = AttributeMask(code);
}

}  // namespace

// Runs last in StepBattle, so it sees the commands and plans as confusion has left them.
void CObjectVuDXBtl::RebuildAttributeMasks() {
    const PlayState& play = *mapScene_->GetPlayState();
    const DataTables& tables = *mapScene_->GetDataTables();
    BattleSceneEntity& battle = *battleScene_;
    for (int i = 0; i < kPartySlots; ++i) {
        PartyBattler& b = battle.party[i];
        AttributeMaskSet& masks = battle.partyMasks[i];
        const PartyCommand command = static_cast<PartyCommand>(play.battleCommands[i]);
        if (command == PartyCommand::Attack) {
            b.attributeCodes[0] = ItemOf(tables, b.equipment[0]).attributeCodes[0];
        } else if (command == PartyCommand::Magic) {
            b.attributeCodes[0] = MagicOf(tables, b.magicId[0]).element;
        } else {
            b.attributeCodes[0] = 0;
        }
        // These three are gathered with OR over four pieces of armour and must start from 0, or
        // codes of armour no longer worn would stay set.
        masks.weak = masks.resist = masks.immune = 0;
        for (int j = 1; j <= kArmourItems; ++j) {
            const ItemRecord& armour = ItemOf(tables, b.equipment[j]);
            // Entry 0 is the action's code, and each piece takes the next three: piece 1 fills 1
            // to 3, piece 4 fills 10 to 12, in the order weak, resist, immune.
            int32_t* triple = &b.attributeCodes[3 * j - 2];
            for (int t = 0; t < 3; ++t) triple[t] = armour.attributeCodes[1 + t];
            masks.weak |= AttributeMask(triple[0]);
            masks.resist |= AttributeMask(triple[1]);
            masks.immune |= AttributeMask(triple[2]);
        }
        SetAttackMask(b.attributeCodes[0], masks);
    }
    for (int e = 0; e < kEnemySlots; ++e) {
        EnemyBattler& b = battle.enemies[e];
        AttributeMaskSet& masks = battle.enemyMasks[e];
        // Entry 1 keeps the enemy's own attack code from the set-up, so an attack can restore
        // entry 0 after magic has overwritten it.
        if (b.attackFlag[0] != 0) {
            b.attributeCodes[0] = b.attributeCodes[1];
        } else if (b.magicFlag[0] != 0) {
            b.attributeCodes[0] = MagicOf(tables, b.magicId[0]).element;
        } else {
            b.attributeCodes[0] = 0;
        }
        SetAttackMask(b.attributeCodes[0], masks);
        // An enemy has one code of each sort, so its masks are assigned outright and need no
        // clearing first.
        masks.weak = AttributeMask(b.attributeCodes[2]);
        masks.resist = AttributeMask(b.attributeCodes[3]);
        masks.immune = AttributeMask(b.attributeCodes[4]);
    }
}
