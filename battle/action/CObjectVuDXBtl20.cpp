/*
 * Resolves one frame of the action whose battler stands at turnCursor. The actor's target pair is
 * copied out of its record, passed through the physical attack and then the magic resolution, and
 * stored back, so both work on the same pair.
 */
#include "battle/action/CObjectVuDXBtl20.h"

#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/action/MagicResolution.h"
#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/audio/CXa2.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kHitSound = 4;
constexpr int kEffectSound = 15;

}  // namespace

CObjectVuDXBtl20::CObjectVuDXBtl20()
    : audio_(g_game->audio),
      system_(g_game->system),
      mapScene_(g_game->mapScene),
      battleScene_(g_game->battleScene) {}

void CObjectVuDXBtl20::PlayHitSound() { PlaySoundEffect(kHitSound); }
void CObjectVuDXBtl20::PlayEffectSound() { PlaySoundEffect(kEffectSound); }

void CObjectVuDXBtl20::PlaySoundEffect(int32_t n) {
    if (audio_ != nullptr) audio_->PlayEffect(n);
}

int32_t CObjectVuDXBtl20::ResolveAction() {
    GameRandom random;
    return ResolveAction(random);
}

int32_t CObjectVuDXBtl20::ResolveAction(GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    // Cleared before the early returns, so a shake lasts one frame even when no action follows; a
    // blow landing later in this call adds its own.
    for (int i = 0; i < members; ++i) battle.party[i].hitShake = 0;
    for (int e = 0; e < enemies; ++e) battle.enemies[e].hitShake = 0;
    if (battle.turnCursor < 0 || battle.turnCursor >= kBattlerCount) return 0;

    battle.currentBattler = battle.initiativeOrder[battle.turnCursor].battler;
    const int actor = battle.currentBattler;
    const bool member = actor >= 0 && actor < members;
    // Enemies follow the party in the combined index: with a party of 3, battler 4 is enemy 1.
    if (!member) battle.currentEnemy = actor - play.partySize;
    if (!member && (battle.currentEnemy < 0 || battle.currentEnemy >= enemies)) return 0;
    // Both references must bind to something; the side that is not acting gets slot 0, which is
    // then neither read nor written through them.
    PartyBattler& m = battle.party[member ? actor : 0];
    EnemyBattler& e = battle.enemies[member ? 0 : battle.currentEnemy];
    const int pk = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
    const int ek = std::clamp(battle.enemyActionSlot, 0, kActionSlots - 1);
    LocalTargets targets = member ? LocalTargets{m.allyTarget[pk], m.enemyTarget[pk]}
                                  : LocalTargets{e.partyTarget[ek], e.enemyTarget[ek]};
    if (member) {
        // Called whatever the action is: the attack methods return at once unless it is a
        // single-target attack.
        ResolveMemberAttack(actor, targets, random);
    } else {
        ResolveEnemyAttack(battle.currentEnemy, targets, random);
    }
    MagicResolution magic(battle, *mapScene_->GetDataTables(), play, audio_);
    magic.Resolve(random, targets.member, targets.enemy);
    if (member) {
        // A replacement picked this frame is thereby the target the next frame starts from.
        m.allyTarget[pk] = targets.member;
        m.enemyTarget[pk] = targets.enemy;
        return targets.member;
    }
    e.partyTarget[ek] = targets.member;
    e.enemyTarget[ek] = targets.enemy;
    return targets.enemy;
}
