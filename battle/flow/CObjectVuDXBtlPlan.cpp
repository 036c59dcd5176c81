// CObjectVuDXBtl: the planning of a battle turn: the enemies' actions and targets and the
// initiative order, made once when the party's commands are in.
#include <algorithm>

#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "battle/flow/TurnOrder.h"
#include "engine/Random.h"
#include "state/MapSceneEntity.h"

namespace {

// The action slots an enemy fills each turn: slot 0 and one per extra action.
int PlannedSlots(const EnemyBattler& b) { return std::clamp(b.extraActions + 1, 1, kActionSlots); }

}  // namespace

void CObjectVuDXBtl::SetEnemyPlannedAction(int32_t enemy, int32_t slot, int32_t kind, int32_t id,
                                           int32_t targetSide) {
    // Bad indices are dropped silently before the slot arrays are touched.
    if (enemy < 0 || enemy >= kEnemySlots || slot < 0 || slot >= kActionSlots) return;
    if (kind < 0 || kind > static_cast<int32_t>(ActionKind::Nothing)) return;
    EnemyBattler& b = battleScene_->enemies[enemy];
    const ActionKind k = static_cast<ActionKind>(kind);
    const bool magic = k == ActionKind::MagicOne || k == ActionKind::MagicAll;
    const bool item = k == ActionKind::ItemOne || k == ActionKind::ItemAll;
    // All six flags are written on every call, so nothing of the slot's former plan remains and at
    // most one flag is set.
    b.attackFlag[slot] = k == ActionKind::Attack;
    b.magicFlag[slot] = magic;
    b.itemFlag[slot] = item;
    b.guardFlag[slot] = k == ActionKind::Guard;
    b.escapeFlag[slot] = k == ActionKind::Escape;
    b.nothingFlag[slot] = k == ActionKind::Nothing;
    // Side and ids that the kind does not use are put to 0, whatever the caller passed.
    b.targetSide[slot] = k == ActionKind::Nothing ? 0 : targetSide;
    b.magicId[slot] = magic ? id : 0;
    b.itemId[slot] = item ? id : 0;
    b.allTargets[slot] = k == ActionKind::MagicAll || k == ActionKind::ItemAll;
}

void CObjectVuDXBtl::PlanEnemyActions(int enemy, GameRandom& random) {
    const EnemyActionChoice(&choices)[kEnemyActionChoices] = battleScene_->enemyActions[enemy];
    // Each slot draws its own choice, so an enemy with one extra action may get two different
    // actions or the same one twice. ConfuseEnemy calls this again in the middle of a turn.
    for (int k = 0; k < PlannedSlots(battleScene_->enemies[enemy]); ++k) {
        const EnemyActionChoice& c = choices[ChooseEnemyAction(choices, random)];
        SetEnemyPlannedAction(enemy, k, c.actionKind, c.id, c.targetSide);
    }
}

// Clears what the last turn left, plans the enemies, rolls the initiative and then draws targets.
// StepBattle calls it while a turn is in progress and turnPlanned is 0; setting that flag here
// keeps the plan from being redrawn each frame.
void CObjectVuDXBtl::PlanTurn(GameRandom& random) {
    PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    // The counts come from the play state and are clamped, so the loops stay inside the record's
    // fixed arrays.
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    for (int i = 0; i < members; ++i) battle.party[i].en += 3;  // the upkeep keeps it in range

    mapScene_->GetMenuState()->memberCursor = 0;
    battle.endStep = battle.endFrame = 0;
    battle.partyActionSlot = battle.enemyActionSlot = 0;
    std::fill(std::begin(battle.cellU), std::end(battle.cellU), 0);
    std::fill(std::begin(battle.cellV), std::end(battle.cellV), 0);
    for (PartyBattler& b : battle.party) b.poisonApplied = 0;
    for (EnemyBattler& b : battle.enemies) b.poisonApplied = 0;

    // Every enemy is first set to do nothing, because the next loop skips those unable to act, and
    // they would otherwise keep last turn's plan.
    for (int e = 0; e < kEnemySlots; ++e) {
        for (int k = 0; k < PlannedSlots(battle.enemies[e]); ++k) {
            SetEnemyPlannedAction(e, k, static_cast<int32_t>(ActionKind::Nothing), 0, 0);
        }
    }
    for (int e = 0; e < enemies; ++e) {
        if (IsAbleEnemy(battle.enemies[e])) PlanEnemyActions(e, random);
    }
    battle.silenceInflicted = 0;
    battle.turnPlanned = 1;
    RollInitiative(battle, random);
    TargetEnemyPlans(random);
}

// Gives each planned slot both a party target and an enemy target, whatever its action or side,
// and also for enemies that cannot act.
void CObjectVuDXBtl::TargetEnemyPlans(GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    for (int e = 0; e < enemies; ++e) {
        EnemyBattler& b = battle.enemies[e];
        for (int k = 0; k < PlannedSlots(b); ++k) {
            b.partyTarget[k] = RandomAbleMember(battle, play.partySize, b.partyTarget[k], random);
        }
    }
    // A separate loop: all party targets are drawn before the first enemy target, so merging the
    // two would change the sequence of random draws.
    for (int e = 0; e < enemies; ++e) {
        EnemyBattler& b = battle.enemies[e];
        for (int k = 0; k < PlannedSlots(b); ++k) {
            b.enemyTarget[k] =
                RandomAbleEnemy(battle, play.enemySlotCount, b.enemyTarget[k], random);
        }
    }
}
