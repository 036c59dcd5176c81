/*
 * Works out what the current battler is doing this frame and hands its magic or item to the
 * matching block. Resolve picks the side, ResolveMember or ResolveEnemy checks that the actor may
 * act and fills an Action, and RunBlock is then tried for two rows in two forms each, where the
 * slot's targetSide and allTargets decide which one goes ahead. The effect itself belongs to step
 * 0, frame 1 of the action; a later frame only ends the members' struck pose. The two target
 * pointers must be set before a block runs, because blocks and bounces write through them.
 */
#include "battle/action/MagicResolution.h"

#include <algorithm>
#include <type_traits>

#include "battle/BattleSceneEntity.h"
#include "battle/BattlerConditions.h"
#include "state/DataTables.h"
#include "state/PlayState.h"

MagicResolution::MagicResolution(BattleSceneEntity& battle, DataTables& tables,
                                 const PlayState& play, CXa2* audio)
    : battle_(battle), tables_(tables), play_(play), effects_(battle, tables, audio) {}

// Both counts are clamped because they bound loops over fixed battler arrays: a stored size below
// 0 gives no battlers, one above kPartySlots stops at the last slot.
int32_t MagicResolution::PartyCount() const { return std::clamp(play_.partySize, 0, kPartySlots); }

int32_t MagicResolution::EnemyCount() const {
    return std::clamp(play_.enemySlotCount, 0, kEnemySlots);
}

void MagicResolution::Resolve(GameRandom& random, int32_t& memberTarget, int32_t& enemyTarget) {
    if (play_.turnInProgress != 1 || battle_.outcomeFrame != 0) return;
    memberTarget_ = &memberTarget;
    enemyTarget_ = &enemyTarget;
    // With a partySize of 3, currentBattler 0 to 2 is a member; from 3 on an enemy acts, and its
    // index then comes from currentEnemy, not from currentBattler.
    if (battle_.currentBattler < play_.partySize) {
        ResolveMember(random);
    } else {
        ResolveEnemy(random);
    }
}

void MagicResolution::ResolveMember(GameRandom& random) {
    const int32_t m = battle_.currentBattler;
    if (m < 0 || m >= kPartySlots) return;
    if (battle_.turnCursor >= play_.partySize + play_.enemySlotCount) return;
    const PartyBattler& a = battle_.party[m];
    const int32_t k = battle_.partyActionSlot;
    if (a.knockedOut != 0 || k < 0 || k >= kActionSlots) return;
    const int32_t command = play_.battleCommands[m];
    // A silenced member's Magic command leaves magic false and is not Item either, so the next
    // check drops the whole action.
    const bool magic = command == static_cast<int32_t>(PartyCommand::Magic) &&
                       a.status[static_cast<int>(BattleStatus::Silence)] == 0;
    if (!magic && command != static_cast<int32_t>(PartyCommand::Item)) return;
    Action action{};
    action.self = m;
    action.slot = k;
    action.isMagic = magic;
    // The opposing row must come before the own-side row. When a single-target magic bounces,
    // BounceSingle turns the slot's targetSide to OwnSide and aims the target at the caster, so
    // the own-side single block below matches within the same call and plays the magic on the
    // caster.
    RunBlock<PartyBattler>(action, Row::MemberOnEnemies, false, random);
    RunBlock<PartyBattler>(action, Row::MemberOnEnemies, true, random);
    RunBlock<PartyBattler>(action, Row::MemberOnMembers, false, random);
    RunBlock<PartyBattler>(action, Row::MemberOnMembers, true, random);
}

void MagicResolution::ResolveEnemy(GameRandom& random) {
    const int32_t e = battle_.currentEnemy;
    const int32_t k = battle_.enemyActionSlot;
    if (e < 0 || e >= kEnemySlots || k < 0 || k >= kActionSlots) return;
    const EnemyBattler& a = battle_.enemies[e];
    if (battle_.turnFinished != 0 || a.dead != 0) return;
    // An enemy has separate magic and item flags per action slot. Magic wins when both are set;
    // under silence the item, if flagged, is used instead.
    const bool magic =
        a.magicFlag[k] != 0 && a.status[static_cast<int>(BattleStatus::Silence)] == 0;
    if (!magic && a.itemFlag[k] == 0) return;
    Action action{};
    action.self = e;
    action.slot = k;
    action.isMagic = magic;
    RunBlock<EnemyBattler>(action, Row::EnemyOnMembers, false, random);
    RunBlock<EnemyBattler>(action, Row::EnemyOnMembers, true, random);
    RunBlock<EnemyBattler>(action, Row::EnemyOnEnemies, false, random);
    RunBlock<EnemyBattler>(action, Row::EnemyOnEnemies, true, random);
}

template <class Actor>
void MagicResolution::RunBlock(Action& action, Row row, bool all, GameRandom& random) {
    Actor* a;
    if constexpr (std::is_same_v<Actor, PartyBattler>) {
        a = &battle_.party[action.self];
    } else {
        a = &battle_.enemies[action.self];
    }
    const int32_t k = action.slot;
    const bool opposing = row == Row::MemberOnEnemies || row == Row::EnemyOnMembers;
    const int32_t side =
        static_cast<int32_t>(opposing ? TargetSide::Opponents : TargetSide::OwnSide);
    // Side and form must both match the slot, so without a bounce at most one of the actor's four
    // calls gets past this line.
    if (a->targetSide[k] != side || (a->allTargets[k] != 0) != all) return;
    const bool onMembers = row == Row::MemberOnMembers || row == Row::EnemyOnMembers;
    // Only the blocks that work on members have a done marker; on enemies it stays null and the
    // pose reset below is skipped.
    int32_t* done = nullptr;
    if (row == Row::MemberOnMembers) {
        done = all ? &battle_.partyOwnAllDone : &battle_.partyOwnSingleDone;
    }
    if (row == Row::EnemyOnMembers) {
        done = all ? &battle_.enemyOpposingAllDone : &battle_.enemyOpposingSingleDone;
    }

    // The struck pose of the members ends late in the action.
    if (battle_.actionStep == 7 && battle_.stepFrame == 7 && done != nullptr && *done != 0) {
        if (!all) {
            const int32_t t = *memberTarget_;
            if (t >= 0 && t < kPartySlots) battle_.party[t].hitAnimation = 0;
        } else {
            for (int i = 0; i < PartyCount(); ++i) {
                PartyBattler& t = battle_.party[i];
                if (t.knockedOut == 0 && !IsStone(t)) t.hitAnimation = 0;
            }
        }
    }
    // On any other frame the block ends here, which keeps draws, costs and item counts from being
    // repeated while the action plays on.
    if (battle_.actionStep != 0 || battle_.stepFrame != 1) return;

    action.row = row;
    action.all = all;
    action.id = action.isMagic ? a->magicId[k] : a->itemId[k];
    const int32_t tableSize = action.isMagic ? kMagicCount : kItemCount;
    if (action.id < 0 || action.id >= tableSize) return;
    action.kind = action.isMagic ? tables_.magic[action.id].kind : tables_.items[action.id].kind;
    // These pointers reach into the actor's own record, so the blocks can change a member or an
    // enemy without knowing which it is. targetSide points at the slot in use, which lets a bounce
    // redirect it.
    action.hitResult = &a->hitResult;
    action.mp = &a->mp;
    action.en = &a->en;
    action.wasHit = &a->wasHit;
    action.targetSide = &a->targetSide[k];
    action.magicEvasion = a->magicEvasion;
    action.magicHitRate = a->magicHitRate;
    action.done = done;
    // One Action serves all four calls, so a result left by an earlier block has to be cleared.
    action.took = false;

    if (onMembers) {
        if (action.isMagic) {
            all ? AllMagic(action, battle_.party, PartyCount(), random)
                : SingleMagic(action, battle_.party, PartyCount(), *memberTarget_, random);
        } else {
            all ? AllItem(action, battle_.party, PartyCount(), random)
                : SingleItem(action, battle_.party, PartyCount(), *memberTarget_, random);
        }
    } else {
        if (action.isMagic) {
            all ? AllMagic(action, battle_.enemies, EnemyCount(), random)
                : SingleMagic(action, battle_.enemies, EnemyCount(), *enemyTarget_, random);
        } else {
            all ? AllItem(action, battle_.enemies, EnemyCount(), random)
                : SingleItem(action, battle_.enemies, EnemyCount(), *enemyTarget_, random);
        }
    }
}

// Items have one operation per row whatever the form; only magic has separate operations for one
// target and for all.
int32_t MagicResolution::CallEffect(const Action& action, int32_t target) {
    ItemMagicEffects& f = effects_;
    switch (action.row) {
        case Row::MemberOnEnemies:
            if (!action.isMagic) return f.ApplyMemberItemToEnemy(target);
            return action.all ? f.ApplyMemberMagicToAllEnemies(target)
                              : f.ApplyMemberMagicToEnemy(target);
        case Row::MemberOnMembers:
            if (!action.isMagic) return f.ApplyMemberItemToMember(target);
            return action.all ? f.ApplyMemberMagicToAllMembers(target)
                              : f.ApplyMemberMagicToMember(target);
        case Row::EnemyOnMembers:
            if (!action.isMagic) return f.ApplyEnemyItemToMember(target);
            return action.all ? f.ApplyEnemyMagicToAllMembers(target)
                              : f.ApplyEnemyMagicToMember(target);
        case Row::EnemyOnEnemies:
            if (!action.isMagic) return f.ApplyEnemyItemToEnemy(target);
            return action.all ? f.ApplyEnemyMagicToAllEnemies(target)
                              : f.ApplyEnemyMagicToEnemy(target);
    }
    return 0;
}
