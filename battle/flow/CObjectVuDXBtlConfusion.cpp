// CObjectVuDXBtl: a confused battler's action and target, chosen at random when its turn
// comes instead of what was commanded or planned.
#include <algorithm>

#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/BattleTables.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "engine/Random.h"
#include "state/MapSceneEntity.h"

namespace {

// Any side other than Opponents becomes Opponents, so a value outside the enumeration cannot
// survive a flip.
int32_t Flipped(int32_t side) {
    return side == static_cast<int32_t>(TargetSide::Opponents)
               ? static_cast<int32_t>(TargetSide::OwnSide)
               : static_cast<int32_t>(TargetSide::Opponents);
}

// Magic a confused member never casts.
bool Uncastable(int32_t id) {
    // The range tests come with the barred ids, so PickConfusedMagic looks up only ids from 1 to
    // kMagicCount - 1.
    return id <= 0 || id >= kMagicCount || id == 8 || id == 9 || id == 10 || id == 26 || id == 74;
}

}  // namespace

// Overwrites the member's command in the play state and the targets of its current action slot.
// PrepareActor calls it once per action, between its two passes of the all-target rule.
void CObjectVuDXBtl::ConfuseMember(int member, GameRandom& random) {
    PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    PartyBattler& b = battle.party[member];
    const int k = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
    int32_t& command = play.battleCommands[member];
    // Each test draws afresh, so the chances multiply: attack 20%, magic 95% of the remaining 80%,
    // which is 76%, and the last 4% is split about evenly between doing nothing, guarding and
    // escaping.
    if (random.Range(0, 9999) < 2000) {
        command = static_cast<int32_t>(PartyCommand::Attack);
        b.allTargets[k] = 0;
        b.targetSide[k] = static_cast<int32_t>(TargetSide::Opponents);
    } else if (random.Range(0, 9999) < 9500) {
        PickConfusedMagic(member, random);
    } else if (random.Range(0, 9999) < 3333) {
        command = static_cast<int32_t>(PartyCommand::CannotAct);
    } else if (random.Range(0, 9999) < 5000) {
        command = static_cast<int32_t>(PartyCommand::Guard);
    } else {
        // A member whose escaped flag is already set does nothing instead of escaping again.
        command =
            static_cast<int32_t>(b.escaped != 0 ? PartyCommand::CannotAct : PartyCommand::Escape);
    }
    // A third of the time the side stays as set above and only the enemy target is redrawn.
    // Otherwise the side is flipped, so an attack or magic just aimed at Opponents falls on the
    // member's own side.
    if (random.Range(0, 99) < 33) {
        b.enemyTarget[k] = RandomAbleEnemy(battle, play.enemySlotCount, b.enemyTarget[k], random);
    } else {
        b.targetSide[k] = Flipped(b.targetSide[k]);
        b.allyTarget[k] = RandomAbleMember(battle, play.partySize, b.allyTarget[k], random);
    }
}

// A random magic of the member's learned list; none learned, or one a confused member
// cannot cast, and the member does nothing.
void CObjectVuDXBtl::PickConfusedMagic(int member, GameRandom& random) {
    PlayState& play = *mapScene_->GetPlayState();
    const DataTables& tables = *mapScene_->GetDataTables();
    BattleSceneEntity& battle = *battleScene_;
    PartyBattler& b = battle.party[member];
    const int k = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
    int32_t& command = play.battleCommands[member];
    const int32_t character = play.partyMembers[member];
    const int count =
        character >= 0 && character < kCharacterCount
            ? std::clamp(tables.learnedMagicCount[character], 0, kLearnedMagicCapacity)
            : 0;
    // This return also covers a character id out of range, for which count is 0, so learnedMagic
    // is never indexed with it.
    if (count == 0) {
        command = static_cast<int32_t>(PartyCommand::CannotAct);
        return;
    }
    // The id is stored before it is checked, so a refused one stays in the slot while the command
    // becomes CannotAct.
    b.magicId[k] = tables.learnedMagic[character][random.Range(0, count - 1)].magicId;
    if (Uncastable(b.magicId[k])) {
        command = static_cast<int32_t>(PartyCommand::CannotAct);
        return;
    }
    command = static_cast<int32_t>(PartyCommand::Magic);
    // The first group always hits the whole side, the second does so half the time, and the rest
    // take one target. ApplyAllTargetRule runs again afterwards and may still narrow the result.
    switch (MagicOf(tables, b.magicId[k]).targetClass) {
        case 3:
        case 8:
        case 9:
        case 14:
            b.allTargets[k] = 1;
            break;
        case 4:
        case 5:
        case 10:
        case 11:
        case 12:
        case 13:
            b.allTargets[k] = random.Range(0, 99) >= 50 ? 1 : 0;
            break;
        default:
            b.allTargets[k] = 0;
    }
    b.targetSide[k] = static_cast<int32_t>(TargetSide::Opponents);
}

// Draws new actions for all the enemy's planned slots, then re-aims only the slot now being acted.
void CObjectVuDXBtl::ConfuseEnemy(int enemy, GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    PlanEnemyActions(enemy, random);
    EnemyBattler& b = battle.enemies[enemy];
    const int k = std::clamp(battle.enemyActionSlot, 0, kActionSlots - 1);
    if (random.Range(0, 99) < 33) {
        b.partyTarget[k] = RandomAbleMember(battle, play.partySize, b.partyTarget[k], random);
    } else {
        b.targetSide[k] = Flipped(b.targetSide[k]);
        b.enemyTarget[k] = RandomAbleEnemy(battle, play.enemySlotCount, b.enemyTarget[k], random);
    }
}
