// CObjectVuDXBtl::StepBattle: the battle's flow each frame: the turn's planning, the
// acting battler and its preparation, the escape roll, the action's steps and the masks.
#include <algorithm>

#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/BattleTables.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "battle/stage/BattlerPoseCells.h"
#include "engine/Random.h"
#include "state/MapSceneEntity.h"

namespace {

// ConfuseMember treats this target class as always aimed at the whole side too.
constexpr int32_t kAllTargetsFixedClass = 14;  // all-target magic that stays so
constexpr int32_t kEscapePercent = 40;

}  // namespace

void CObjectVuDXBtl::StepBattle() {
    GameRandom random;
    StepBattle(random);
}

// Each stage uses what the one before it left: planning fills the initiative order, the order
// names the actor, preparation settles its action, and only then are the escape rolled and the
// frames counted.
void CObjectVuDXBtl::StepBattle(GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    if (play.turnInProgress == 1 && battle.turnPlanned == 0) PlanTurn(random);

    if (battle.actorCursor >= 0 && battle.actorCursor < kBattlerCount) {
        battle.currentBattler = battle.initiativeOrder[battle.actorCursor].battler;
        // Battlers are numbered members first, then enemies: with a party of 3, battler 4 is enemy
        // 1. While a member acts, currentEnemy keeps its old value, so code must test for a member
        // first.
        if (battle.currentBattler >= play.partySize) {
            battle.currentEnemy = battle.currentBattler - play.partySize;
        }
    }
    SetColours();
    // After a turn's last action the preparation waits for the command input, so that its
    // headcount sees the knock-outs of the turn's end (a member poisoned down can be revived).
    if (battle.turnRecounted == 0 && battle.turnFinished == 0) PrepareActor(random);
    ChooseBattlerPoseCells(battle, play, *mapScene_->GetDataTables(), random);
    // Must come before StepAction, which ends an escape at once if the escaped flag is not set.
    RollEscape(random);
    StepAction();
    RebuildAttributeMasks();
}

void CObjectVuDXBtl::SetColours() {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    // The pulse drives the alpha over white: a pulse of 36 gives 100, or 0x64FFFFFF.
    battle.cursorColour = (static_cast<uint32_t>(play.cursorPulse + 64) << 24) | 0xFFFFFFu;
    // Resetting every member each frame removes the highlight once the command moves on to someone
    // else.
    for (PartyBattler& b : battle.party) b.colour = -1;
    const int m = battle.commandMember;
    if (mapScene_->GetMenuState()->menuOpen >= 8 && m >= 0 && m < kPartySlots &&
        battle.party[m].highlight != 0) {
        // The pulse fills the green byte: 32 + 96 = 128 gives 0xFFFF80FF. A sum above 255 cannot
        // disturb red or alpha, whose bits are already set.
        const uint32_t pulse = static_cast<uint32_t>(play.cursorPulse + 96) << 8;
        battle.party[m].colour = static_cast<int32_t>(0xFFFF00FFu | pulse);
    }
}

// Runs once per action: it sets turnRecounted, and StartNextAction clears it for the next one.
void CObjectVuDXBtl::PrepareActor(GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    battle.turnRecounted = 1;
    // The headcount must be fresh, because the all-target rule depends on ableMembers and
    // ableEnemies.
    Recount();
    ApplyAllTargetRule();
    const int actor = battle.currentBattler;
    if (actor >= 0 && actor < play.partySize && actor < kPartySlots) {
        if (HasStatus(battle.party[actor].status, BattleStatus::Confusion)) {
            ConfuseMember(actor, random);
        }
    } else if (battle.currentEnemy >= 0 && battle.currentEnemy < kEnemySlots) {
        if (HasStatus(battle.enemies[battle.currentEnemy].status, BattleStatus::Confusion)) {
            ConfuseEnemy(battle.currentEnemy, random);
        }
    }
    // Repeated because confusion may have picked another action, side or all-target flag since the
    // first pass.
    ApplyAllTargetRule();
    ClearActionResults();
}

void CObjectVuDXBtl::Recount() {
    PlayState& play = *mapScene_->GetPlayState();
    const BattleSceneEntity& battle = *battleScene_;
    // Counts down from the full size. Able and alive are separate tallies: alive drops only for
    // the knocked out or dead, able for whoever fails the IsAble test.
    play.ableMembers = play.aliveMembers = play.partySize;
    play.ableEnemies = play.aliveEnemies = play.enemySlotCount;
    for (int i = 0; i < std::clamp(play.partySize, 0, kPartySlots); ++i) {
        play.ableMembers -= !IsAbleMember(battle.party[i]);
        play.aliveMembers -= battle.party[i].knockedOut != 0;
    }
    for (int e = 0; e < std::clamp(play.enemySlotCount, 0, kEnemySlots); ++e) {
        play.ableEnemies -= !IsAbleEnemy(battle.enemies[e]);
        play.aliveEnemies -= battle.enemies[e].dead != 0;
    }
}

// All-target magic with only one battler standing on its side narrows to that battler.
void CObjectVuDXBtl::ApplyAllTargetRule() {
    const PlayState& play = *mapScene_->GetPlayState();
    const DataTables& tables = *mapScene_->GetDataTables();
    BattleSceneEntity& battle = *battleScene_;
    // A negative battler number also counts as a member here and is turned away by the next test,
    // before any array is indexed.
    const bool member = battle.currentBattler < play.partySize;
    int32_t *allTargets, side, magic, item = 0;
    if (member) {
        if (battle.currentBattler < 0 || battle.currentBattler >= kPartySlots) return;
        PartyBattler& b = battle.party[battle.currentBattler];
        const int k = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
        allTargets = &b.allTargets[k], side = b.targetSide[k], magic = b.magicId[k];
        const int32_t command = play.battleCommands[battle.currentBattler];
        // The item id counts only when an item is really being used; otherwise item stays 0 and
        // the item test below is passed over.
        if (command == static_cast<int32_t>(PartyCommand::Item)) item = b.itemId[k];
    } else {
        if (battle.currentEnemy < 0 || battle.currentEnemy >= kEnemySlots) return;
        EnemyBattler& b = battle.enemies[battle.currentEnemy];
        const int k = std::clamp(battle.enemyActionSlot, 0, kActionSlots - 1);
        allTargets = &b.allTargets[k], side = b.targetSide[k], magic = b.magicId[k];
        if (b.itemFlag[k] == 1) item = b.itemId[k];
    }
    // The magic id is read whatever the action is, so a slot still holding magic of the fixed
    // class keeps its all-target flag.
    if (*allTargets == 0 || MagicOf(tables, magic).targetClass == kAllTargetsFixedClass) return;
    // A whole-party item narrowed to its one standing member would reach no one.
    if (item > 0 && !ItemWorksInForm(ItemOf(tables, item).kind, false)) return;
    // The enemies' side is the member's opponents and the enemy's own side.
    const bool onEnemies = (side == static_cast<int32_t>(TargetSide::Opponents)) == member;
    // For an enemy acting on its own side, the first comparison is false and so is member, which
    // makes onEnemies true. Only a count of exactly 1 narrows the action; at 0 the flag stays.
    if ((onEnemies ? play.ableEnemies : play.ableMembers) == 1) *allTargets = 0;
}

// Wipes the previous action's results from every battler, not just the actor, so that no old
// damage, hit or reflection carries into the new action.
void CObjectVuDXBtl::ClearActionResults() {
    BattleSceneEntity& b = *battleScene_;
    for (PartyBattler& m : b.party) m.hpChange = m.wasHit = m.hitResult = m.criticalResult = 0;
    for (EnemyBattler& e : b.enemies) e.hpChange = e.criticalResult = e.wasHit = e.hitResult = 0;
    b.hpDrained = b.mpDrained = b.enDrained = 0;
    b.effectPosition = b.itemRanOut = b.notEnoughMpEn = b.silenceInflicted = 0;
    b.reflectingTarget = 0;
    std::fill(std::begin(b.reflected), std::end(b.reflected), 0);
    b.partyOwnSingleDone = b.partyOwnAllDone = 0;
    b.enemyOpposingSingleDone = b.enemyOpposingAllDone = 0;
    b.allEnemiesReflected = b.allMembersReflectedOwn = 0;
    b.allMembersReflected = b.allEnemiesReflectedOwn = 0;
    b.enemyAttackFrameCount = b.partyAttackFrameCount = 0;
    b.enemyAttackCycle = b.partyAttackCycle = 0;
}

// The acting member's escape is rolled once, on the opening frame of its action.
void CObjectVuDXBtl::RollEscape(GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    // The same conditions as in StepAction, so nothing is rolled on a frame when the action does
    // not advance.
    if (play.turnInProgress != 1 || battle.outcomeFrame != 0 || battle.turnFinished != 0) return;
    const int m = battle.currentBattler;
    if (m < 0 || m >= play.partySize || m >= kPartySlots) return;
    PartyBattler& b = battle.party[m];
    if (play.battleCommands[m] != static_cast<int32_t>(PartyCommand::Escape)) return;
    // escapeRolled is cleared by StartNextAction, which allows one roll per action however many
    // frames it lasts.
    if (b.knockedOut != 0 || b.absent != 0 || battle.escapeRolled != 0) return;
    // Rolls of 0 to 39 succeed. A failure leaves the flag as it is, and StepMemberAction then
    // finishes the action without the run.
    if (random.Range(0, 99) < kEscapePercent) b.escaped = 1;
    battle.escapeRolled = 1;
}
