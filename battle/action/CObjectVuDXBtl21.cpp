/*
 * Takes the HP that a battle action costs on the one frame it lands, for party and enemy actors
 * alike. ApplyDamage finds the actor, checks that its action may land now, fills a Landing and
 * passes it to ApplyMemberAction or ApplyEnemyAction. These pick the targets, count the halvings
 * and call LandOnTarget, which works on references into the battle record. A single-target amount
 * is read from hpChange in slot 0 of the target's side, an all-target amount from each target's
 * own hpChange. Nothing here remembers a landing, so a second call on the same frame would take
 * the HP again.
 */
#include "battle/action/CObjectVuDXBtl21.h"

#include <algorithm>

#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/BattleTables.h"
#include "battle/MagicKind.h"
#include "battle/action/DamageRules.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "state/MapSceneEntity.h"

namespace {

bool Guards(const PlayState& play, int member) {
    return play.battleCommands[member] == static_cast<int32_t>(PartyCommand::Guard);
}
// An enemy's guard is kept per action slot, so the answer depends on the slot passed in; a
// member's guard is simply its command.
bool Guards(const EnemyBattler& b, int32_t slot) { return b.guardFlag[slot] == 1; }

// The result holds references into the battler, so LandOnTarget writes straight through to it. The
// amount is passed separately because a single-target amount lives in slot 0, whichever battler is
// hit. The 0 is noDownFlag: a member that takes Down always gets the status.
DamageTarget TargetOf(PartyBattler& b, const AttributeMaskSet& masks, int32_t& amount,
                      int halvings) {
    return {b.wasHit, b.hp, b.status, amount, masks, b.reflectFlag, 0, halvings};
}
DamageTarget TargetOf(EnemyBattler& b, const AttributeMaskSet& masks, int32_t& amount,
                      int halvings) {
    return {b.wasHit, b.hp, b.status, amount, masks, b.reflectFlag, b.noDownFlag, halvings};
}

bool InFight(const PartyBattler& b) { return IsAbleMember(b); }
bool InFight(const EnemyBattler& b) { return IsAbleEnemy(b); }

// An all-target action on every battler of a side still in the fight, each with its own
// amount; the earliest that gets through copies its amount into the actor side's register.
template <class Battler, class Guards>
void LandOnAll(const Landing& landing, Battler* side, const AttributeMaskSet* masks, int count,
               Guards guards, int32_t& reg, int32_t& silence, GameRandom& random) {
    bool first = true;
    for (int t = 0; t < count; ++t) {
        Battler& b = side[t];
        if (!InFight(b)) continue;
        // An all-target action starts with one halving and a guard adds another: a raw 80 becomes
        // 40, or 20 on a guarding target.
        const int halvings = 1 + (guards(t) ? 1 : 0);
        // LandOnTarget must stay on the left of the &&: with `first` tested before it, every
        // target after the first success would be skipped.
        if (LandOnTarget(landing, TargetOf(b, masks[t], b.hpChange, halvings), silence, random) &&
            first) {
            // The register can be slot 0's own hpChange. Slot 0 has been handled by the time this
            // is written, so no amount still to be read is disturbed.
            reg = b.hpChange;
            first = false;
        }
    }
}

// Which action lands this frame: physical on the impact frame, magic and items on the
// opening frame. False when none does.
bool LandsNow(const BattleSceneEntity& battle, bool physical) {
    // Testing for one exact frame of one step is what makes an action land once.
    return physical ? battle.actionStep == 5 && battle.stepFrame == 1
                    : battle.actionStep == 0 && battle.stepFrame == 1;
}

}  // namespace

CObjectVuDXBtl21::CObjectVuDXBtl21()
    : system_(g_game->system), mapScene_(g_game->mapScene), battleScene_(g_game->battleScene) {}

int32_t CObjectVuDXBtl21::ApplyDamage() {
    GameRandom random;
    return ApplyDamage(random);
}

int32_t CObjectVuDXBtl21::ApplyDamage(GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    const DataTables& tables = *mapScene_->GetDataTables();
    BattleSceneEntity& battle = *battleScene_;
    if (battle.outcomeFrame != 0 || battle.turnFinished != 0) return 0;
    const int32_t formation = play.formationId;
    Landing landing{};
    // A formation id outside the table leaves this false, so Down cannot take hold.
    landing.instantDeath =
        formation >= 0 && formation < kFormationCount &&
        play.formationClass[formation] == static_cast<int32_t>(FormationClass::Ordinary);
    landing.keepsHp = battle.hpDrained == 1 || battle.mpDrained == 1 || battle.enDrained == 1;
    const int actor = battle.currentBattler;
    // Enemies are looked at only when currentBattler is no valid member; a valid member ends the
    // call inside this block, whether or not anything landed.
    if (actor >= 0 && actor < play.partySize && actor < kPartySlots) {
        const PartyBattler& a = battle.party[actor];
        const int k = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
        const PartyCommand command = static_cast<PartyCommand>(play.battleCommands[actor]);
        const bool silenced = HasStatus(a.status, BattleStatus::Silence);
        landing.physical = command == PartyCommand::Attack;
        // Silence stops only magic; a silenced actor's attacks and items still land.
        if (!landing.physical && !(command == PartyCommand::Magic && !silenced) &&
            command != PartyCommand::Item) {
            return 0;
        }
        if (a.knockedOut != 0 || !LandsNow(battle, landing.physical)) return 0;
        landing.attackMagic =
            command == PartyCommand::Magic &&
            MagicOf(tables, a.magicId[k]).kind == static_cast<int32_t>(MagicKind::Attack);
        // OR-ed in so that a drain flag found above is not lost. The amount of an MP item must not
        // be subtracted from HP.
        landing.keepsHp |=
            command == PartyCommand::Item &&
            ItemOf(tables, a.itemId[k]).kind == static_cast<int32_t>(ItemKind::RestoreMp);
        landing.allTargets = a.allTargets[k] != 0;
        landing.actorHit = a.hitResult;
        landing.attackMask = battle.partyMasks[actor].attack;
        ApplyMemberAction(actor, landing, random);
        return 0;
    }
    const int e = battle.currentEnemy;
    if (e < 0 || e >= kEnemySlots) return 0;
    const EnemyBattler& a = battle.enemies[e];
    const int k = std::clamp(battle.enemyActionSlot, 0, kActionSlots - 1);
    const bool silenced = HasStatus(a.status, BattleStatus::Silence);
    // The flags are ranked: attack wins over magic, and magic over item, so a slot with several
    // set counts as one kind.
    landing.physical = a.attackFlag[k] != 0;
    const bool magic = !landing.physical && a.magicFlag[k] != 0;
    const bool item = !landing.physical && !magic && a.itemFlag[k] != 0;
    if (!landing.physical && !(magic && !silenced) && !item) return 0;
    if (a.dead != 0 || !LandsNow(battle, landing.physical)) return 0;
    landing.attackMagic =
        magic && MagicOf(tables, a.magicId[k]).kind == static_cast<int32_t>(MagicKind::Attack);
    landing.keepsHp |=
        item && ItemOf(tables, a.itemId[k]).kind == static_cast<int32_t>(ItemKind::RestoreMp);
    landing.allTargets = a.allTargets[k] != 0;
    landing.actorHit = a.hitResult;
    landing.attackMask = battle.enemyMasks[e].attack;
    ApplyEnemyAction(e, landing, random);
    return 0;
}

void CObjectVuDXBtl21::ApplyMemberAction(int member, Landing& landing, GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    PartyBattler& a = battle.party[member];
    const int k = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
    // The guard of an enemy target is looked up by the enemy side's action slot, not by the
    // member's slot k.
    const int32_t slot = std::clamp(battle.enemyActionSlot, 0, kActionSlots - 1);
    // Both counts are clamped to the array sizes, so the target checks and loops below cannot run
    // past them.
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    const bool critical = a.criticalResult != 0;
    const bool onEnemies = a.targetSide[k] == static_cast<int32_t>(TargetSide::Opponents);
    if (!onEnemies && a.targetSide[k] != static_cast<int32_t>(TargetSide::OwnSide)) return;
    int32_t& silence = battle.silenceInflicted;
    // Single targets are range-checked and dropped when out of range. An all-target physical
    // action matches none of the branches and changes nothing.
    if (!landing.allTargets && onEnemies) {  // cases 1 and 2
        const int t = a.enemyTarget[k];
        if (t < 0 || t >= enemies) return;
        EnemyBattler& b = battle.enemies[t];
        // A physical critical ignores the guard but not the back row. With a raw 100 from the back
        // row against a guarding enemy, a normal hit has two halvings and gives 25, a critical one
        // halving and gives 50.
        int halvings = Guards(b, slot) && !(landing.physical && critical);
        if (landing.physical) halvings += a.backRow != 0;
        LandOnTarget(landing,
                     TargetOf(b, battle.enemyMasks[t], battle.enemies[0].hpChange, halvings),
                     silence, random);
    } else if (!landing.allTargets) {  // cases 4 and 5
        const int t = a.allyTarget[k];
        if (t < 0 || t >= members) return;
        PartyBattler& b = battle.party[t];
        // Between members a guard counts even on a critical, and both rows count, so a physical
        // hit can reach three halvings: 80 becomes 10.
        int halvings = Guards(play, t);
        if (landing.physical) halvings += (a.backRow != 0) + (b.backRow != 0);
        LandOnTarget(landing, TargetOf(b, battle.partyMasks[t], battle.party[0].hpChange, halvings),
                     silence, random);
    } else if (!landing.physical) {  // cases 3 and 6
        if (onEnemies) {
            LandOnAll(
                landing, battle.enemies, battle.enemyMasks, enemies,
                [&](int t) { return Guards(battle.enemies[t], slot); }, battle.party[0].hpChange,
                silence, random);
            // LandOnTarget spares the HP of reflecting targets, and the actor pays here instead.
            // It pays the register, which is the amount of the first target that got through and
            // not the sum: 30, 25 and 40 cost it 30, and HP stops at 0.
            if (battle.allEnemiesReflected == 1)
                a.hp = std::max(a.hp - battle.party[0].hpChange, 0);
        } else {
            LandOnAll(
                landing, battle.party, battle.partyMasks, members,
                [&](int t) { return Guards(play, t); }, battle.party[0].hpChange, silence, random);
        }
    }
}

void CObjectVuDXBtl21::ApplyEnemyAction(int enemy, Landing& landing, GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    EnemyBattler& a = battle.enemies[enemy];
    const int k = std::clamp(battle.enemyActionSlot, 0, kActionSlots - 1);
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    const bool critical = a.criticalResult != 0;
    const bool onMembers = a.targetSide[k] == static_cast<int32_t>(TargetSide::Opponents);
    if (!onMembers && a.targetSide[k] != static_cast<int32_t>(TargetSide::OwnSide)) return;
    int32_t& silence = battle.silenceInflicted;
    if (!landing.allTargets && onMembers) {  // cases 7 and 8
        const int t = a.partyTarget[k];
        if (t < 0 || t >= members) return;
        PartyBattler& b = battle.party[t];
        int halvings = Guards(play, t) && !(landing.physical && critical);
        // Only the member's row matters here; an enemy actor has no row in the count.
        if (landing.physical) halvings += b.backRow != 0;
        LandOnTarget(landing, TargetOf(b, battle.partyMasks[t], battle.party[0].hpChange, halvings),
                     silence, random);
    } else if (!landing.allTargets) {  // cases 10 and 11
        const int t = a.enemyTarget[k];
        if (t < 0 || t >= enemies) return;
        EnemyBattler& b = battle.enemies[t];
        // Here k is the same clamped enemy action slot that the guard flag is indexed by. No row
        // applies between enemies.
        const int halvings = Guards(b, k) && !(landing.physical && critical);
        LandOnTarget(landing,
                     TargetOf(b, battle.enemyMasks[t], battle.enemies[0].hpChange, halvings),
                     silence, random);
    } else if (!landing.physical) {  // cases 9 and 12
        if (onMembers) {
            LandOnAll(
                landing, battle.party, battle.partyMasks, members,
                [&](int t) { return Guards(play, t); }, battle.enemies[0].hpChange, silence,
                random);
            // The mirror of the member case: the enemy pays the first amount that landed, held in
            // slot 0 of its own side.
            if (battle.allMembersReflected == 1) {
                a.hp = std::max(a.hp - battle.enemies[0].hpChange, 0);
            }
        } else {
            LandOnAll(
                landing, battle.enemies, battle.enemyMasks, enemies,
                [&](int t) { return Guards(battle.enemies[t], k); }, battle.enemies[0].hpChange,
                silence, random);
        }
    }
}
