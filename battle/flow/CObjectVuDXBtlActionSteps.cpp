// CObjectVuDXBtl: the steps 0..12 of the current action counted in frames, the row-change
// walk, the escape run and the move of the turn cursor to the next battler.
#include <algorithm>

#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int32_t kFinished = 12;
constexpr int32_t kStepFrames = 8;
constexpr int32_t kSwingFrames = 4;  // steps 4 and 5 of a swing
constexpr int32_t kWalkCounts = 48;  // the row-change walk and the escape run
constexpr int32_t kSwingMagic = 87;  // magic from this id on is swung like a weapon
constexpr int32_t kScriptedFormation = 80;

int32_t SwingStepLength(int32_t step) {
    return step == 4 || step == 5 ? kSwingFrames : kStepFrames;
}

bool CanAct(const int32_t (&status)[kBattleStatusCount]) {
    return !HasStatus(status, BattleStatus::Paralysis) && !HasStatus(status, BattleStatus::Sleep);
}

}  // namespace

void CObjectVuDXBtl::StepAction() {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    if (play.turnInProgress != 1 || battle.outcomeFrame != 0 || battle.turnFinished != 0) return;
    if (battle.actionStep < kFinished) ++battle.stepFrame;
    const int actor = battle.currentBattler;
    if (actor >= 0 && actor < play.partySize && actor < kPartySlots) {
        StepMemberAction(actor);
    } else if (battle.currentEnemy >= 0 && battle.currentEnemy < kEnemySlots) {
        StepEnemyAction(battle.currentEnemy);
    } else {
        MoveCursorOn();  // no battler at this entry
    }
}

// Ends the current step when its frames are counted; true when it did.
bool CObjectVuDXBtl::EndStepOfLength(int32_t length) {
    BattleSceneEntity& battle = *battleScene_;
    if (battle.actionStep >= kFinished || battle.stepFrame < length) return false;
    ++battle.actionStep;
    battle.stepFrame = 0;
    return true;
}

void CObjectVuDXBtl::StepMemberAction(int member) {
    PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    PartyBattler& b = battle.party[member];
    const PartyCommand command = static_cast<PartyCommand>(play.battleCommands[member]);
    const bool able = IsAbleMember(b) && CanAct(b.status);
    const int k = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
    bool walking = false;
    if (able && (command == PartyCommand::Attack ||
                 (command == PartyCommand::Magic && b.magicId[k] >= kSwingMagic))) {
        EndStepOfLength(SwingStepLength(battle.actionStep));
    } else if (able && (command == PartyCommand::Magic || command == PartyCommand::Item)) {
        EndStepOfLength(kStepFrames);
    } else if (able && command == PartyCommand::ChangeRow) {
        walking = true;
        if (battle.stepFrame >= 2) {
            battle.stepFrame = 0;
            if (++battle.rowChangeFrame >= kWalkCounts) {
                b.backRow = b.backRow == 0;
                play.memberActionFlags[member] = 0;
                MoveCursorOn();
                battle.rowChangeFrame = 0;
            }
        }
    } else if (command == PartyCommand::Escape && b.knockedOut == 0 && b.absent == 0 &&
               CanAct(b.status) && !HasStatus(b.status, BattleStatus::Stone) && b.escaped != 0) {
        walking = true;
        if (battle.stepFrame >= 2) {
            battle.stepFrame = 0;
            if (++battle.actionFrame >= kWalkCounts) {
                play.memberActionFlags[member] = 0;
                MoveCursorOn();
                battle.rowChangeFrame = battle.actionFrame = 0;
            }
        }
    } else {
        battle.actionStep = kFinished;  // guard, a failed escape, or nothing to do
    }
    if (walking || battle.actionStep != kFinished) return;
    if (command == PartyCommand::Attack || command == PartyCommand::Magic ||
        command == PartyCommand::Item) {
        play.memberActionFlags[member] = 0;
    }
    MoveCursorOn();
}

void CObjectVuDXBtl::StepEnemyAction(int enemy) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    const EnemyBattler& b = battle.enemies[enemy];
    if (IsAbleEnemy(b) && CanAct(b.status)) {
        EndStepOfLength(kStepFrames);
    } else {
        battle.actionStep = kFinished;
    }
    if (battle.actionStep != kFinished) return;
    const bool lastEntry = battle.turnCursor >= play.partySize + play.enemySlotCount - 1;
    if (play.formationId == kScriptedFormation && !lastEntry &&
        battle.enemyActionSlot < b.extraActions && battle.enemyActionSlot < kActionSlots - 1) {
        ++battle.enemyActionSlot;  // the same enemy acts again, as a new action
        StartNextAction();
    } else {
        MoveCursorOn();
    }
    battle.actionStep = 0;
}

void CObjectVuDXBtl::MoveCursorOn() {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    if (battle.turnCursor < play.partySize + play.enemySlotCount - 1) {
        ++battle.turnCursor;
        ++battle.actorCursor;
        if (battle.currentBattler >= play.partySize) battle.enemyActionSlot = 0;
    } else {
        battle.turnFinished = 1;
    }
    StartNextAction();
}

// The next action starts from its first frame, and is prepared and resolved afresh.
void CObjectVuDXBtl::StartNextAction() {
    BattleSceneEntity& battle = *battleScene_;
    battle.actionStep = battle.stepFrame = 0;
    battle.attackResolved = battle.attackRetargeted = 0;
    battle.escapeRolled = battle.turnRecounted = 0;
    battle.popupRise = 0;
}
