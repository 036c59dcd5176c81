// CObjectVuDXBtl20: the four physical attacks (a member or an enemy on the other side, or,
// confused, on its own), counted out during the swing and resolved once per action.
#include <algorithm>

#include "battle/BattleAble.h"
#include "battle/BattleSceneEntity.h"
#include "battle/action/CObjectVuDXBtl20.h"
#include "battle/action/PhysicalBlow.h"
#include "engine/Random.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int32_t kCountOutFrames = 4;
constexpr int32_t kAttackCycle = 8;
constexpr int32_t kNormalShake = 6;
constexpr int32_t kCriticalShake = 9;

bool IsStanding(const PartyBattler& b) { return b.knockedOut == 0; }
bool IsStanding(const EnemyBattler& b) { return b.dead == 0; }
bool IsAble(const PartyBattler& b) { return IsAbleMember(b); }
bool IsAble(const EnemyBattler& b) { return IsAbleEnemy(b); }
int32_t RandomAble(const BattleSceneEntity& battle, const PartyBattler*, int count, int32_t t,
                   GameRandom& random) {
    return RandomAbleMember(battle, count, t, random);
}
int32_t RandomAble(const BattleSceneEntity& battle, const EnemyBattler*, int count, int32_t t,
                   GameRandom& random) {
    return RandomAbleEnemy(battle, count, t, random);
}

// One attack block: the actor's side counters, the target's side and its register.
template <class Target>
struct AttackSide {
    Target* targets;  // the target side's battlers
    int count;        // of that side in the battle
    int32_t& frameCount;
    int32_t& cycle;
    bool ownSide;  // a confused battler strikes its own side: the cycle advances
};

// Rolls the blow of `a` on `t` into their flags and the register; true when it landed.
template <class Actor, class Target>
bool Strike(Actor& a, Target& t, int32_t& reg, GameRandom& random) {
    const PhysicalBlow blow =
        RollPhysicalBlow(a.attack, a.criticalRate, a.hitRate, t.evasion, t.defence, random);
    if (blow.critical != 0) a.criticalResult = 1;
    a.hitResult = blow.hit;
    t.wasHit = blow.reached;
    if (blow.hit == 0 || blow.reached == 0) return false;
    reg = blow.damage;
    t.status[static_cast<int>(BattleStatus::Sleep)] = 0;  // the blow wakes it
    t.hitShake += blow.critical != 0 ? kCriticalShake : kNormalShake;
    return true;
}

// The frame logic shared by the four blocks; returns the target struck when a blow landed
// this frame (and whether it was a replacement), null otherwise.
template <class Actor, class Target>
Target* CountOut(BattleSceneEntity& battle, Actor& actor, AttackSide<Target> side, int32_t& target,
                 int32_t& reg, bool& replacement, GameRandom& random) {
    if (battle.actionStep < 4 || battle.actionStep > 7) return nullptr;
    if (++side.frameCount < kCountOutFrames) return nullptr;
    side.frameCount = 0;
    if (!IsStanding(actor)) return nullptr;
    Target* struck = nullptr;
    const bool valid = target >= 0 && target < side.count;
    if (valid && IsAble(side.targets[target]) && side.cycle == 0 && battle.attackResolved == 0) {
        if (Strike(actor, side.targets[target], reg, random)) struck = &side.targets[target];
        battle.attackResolved = 1;
    } else if (!(valid && IsAble(side.targets[target])) && side.cycle == 0 &&
               battle.attackRetargeted == 0) {
        target = RandomAble(battle, side.targets, side.count, target, random);
        if (target >= 0 && target < side.count) {  // a bad index with nobody to replace it
            actor.criticalResult = actor.hitResult = 0;
            side.targets[target].wasHit = 0;
            if (Strike(actor, side.targets[target], reg, random)) struck = &side.targets[target];
            replacement = true;
        }
        battle.attackResolved = battle.attackRetargeted = 1;
    }
    if (side.ownSide) side.cycle = (side.cycle + 1) % kAttackCycle;
    return struck;
}

// A blow on a party member, from either side: the member's struck pose ends with the swing
// and is set on the member a blow lands on. True when a blow landed this frame.
template <class Actor>
bool StrikeMember(BattleSceneEntity& battle, Actor& actor, AttackSide<PartyBattler> side,
                  int32_t& target, bool& replacement, GameRandom& random) {
    PartyBattler* struck =
        CountOut(battle, actor, side, target, battle.party[0].hpChange, replacement, random);
    if (battle.actionStep == 7 && battle.stepFrame == 7 && target >= 0 && target < side.count) {
        battle.party[target].hitAnimation = 0;
    }
    if (struck == nullptr) return false;
    struck->hitAnimation = 1;
    return true;
}

}  // namespace

void CObjectVuDXBtl20::ResolveMemberAttack(int member, LocalTargets& targets, GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    PartyBattler& a = battle.party[member];
    const int k = std::clamp(battle.partyActionSlot, 0, kActionSlots - 1);
    if (play.turnInProgress != 1 || battle.outcomeFrame != 0) return;
    if (battle.turnCursor >= play.partySize + play.enemySlotCount || a.knockedOut != 0) return;
    if (play.battleCommands[member] != static_cast<int32_t>(PartyCommand::Attack)) return;
    if (a.allTargets[k] != 0) return;
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    bool replacement = false;
    if (a.targetSide[k] == static_cast<int32_t>(TargetSide::Opponents)) {
        AttackSide<EnemyBattler> side{battle.enemies, enemies, battle.partyAttackFrameCount,
                                      battle.partyAttackCycle, false};
        EnemyBattler* t = CountOut(battle, a, side, targets.enemy, battle.enemies[0].hpChange,
                                   replacement, random);
        if (t == nullptr) return;
        PlayHitSound();
        if (replacement) t->hitAnimation = 1;
    } else if (a.targetSide[k] == static_cast<int32_t>(TargetSide::OwnSide)) {
        AttackSide<PartyBattler> side{battle.party, members, battle.partyAttackFrameCount,
                                      battle.partyAttackCycle, true};
        if (StrikeMember(battle, a, side, targets.member, replacement, random)) PlayHitSound();
    }
}

void CObjectVuDXBtl20::ResolveEnemyAttack(int enemy, LocalTargets& targets, GameRandom& random) {
    const PlayState& play = *mapScene_->GetPlayState();
    BattleSceneEntity& battle = *battleScene_;
    EnemyBattler& a = battle.enemies[enemy];
    const int k = std::clamp(battle.enemyActionSlot, 0, kActionSlots - 1);
    if (play.turnInProgress != 1 || battle.outcomeFrame != 0 || battle.turnFinished != 0) return;
    if (a.dead != 0 || a.attackFlag[k] == 0 || a.allTargets[k] != 0) return;
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    bool replacement = false;
    if (a.targetSide[k] == static_cast<int32_t>(TargetSide::Opponents)) {
        AttackSide<PartyBattler> side{battle.party, members, battle.enemyAttackFrameCount,
                                      battle.enemyAttackCycle, false};
        if (StrikeMember(battle, a, side, targets.member, replacement, random)) PlayHitSound();
    } else if (a.targetSide[k] == static_cast<int32_t>(TargetSide::OwnSide)) {
        AttackSide<EnemyBattler> side{battle.enemies, enemies, battle.enemyAttackFrameCount,
                                      battle.enemyAttackCycle, true};
        if (CountOut(battle, a, side, targets.enemy, battle.enemies[0].hpChange, replacement,
                     random) != nullptr) {
            PlayHitSound();
        }
    }
}
