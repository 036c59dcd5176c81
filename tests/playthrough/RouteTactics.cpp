// Route::Tactics: heal or revive when someone is low or down, raise the party's strength in
// a long fight, strike every foe with magic where that beats a blow, else attack.
#include "playthrough/RouteTactics.h"

#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/BattlerConditions.h"
#include "battle/MagicKind.h"

namespace route {

namespace {

constexpr int kRaisedAttack = 0, kRaisedDefence = 1, kRaisedMagicAttack = 3;
constexpr int kOneMember = 2, kAllMembers = 3, kAllFoes = 9;  // magic target classes
constexpr int kHerbKind = 2, kHerbOnAllKind = 20;
constexpr int kDangerPercent = 50, kBossDangerPercent = 70, kHerbPercent = 35;

bool Is(const MagicRecord& m, MagicKind kind) { return m.kind == static_cast<int32_t>(kind); }

}  // namespace

bool Tactics::Raise(const BattleSceneEntity& battle, int flag, int (*worth)(const PartyBattler&),
                    int& ally) {
    int best = -1;
    for (int s = 0; s < kPartySlots; ++s) {
        const PartyBattler& b = battle.party[s];
        if (!IsAbleBattler(b) || b.buffFlags[flag] != 0 || (pendingRaise_[s] & (1 << flag)) != 0) continue;
        if (best < 0 || worth(b) > worth(battle.party[best])) best = s;
    }
    if (best < 0) return false;
    pendingRaise_[best] |= 1 << flag;
    ally = best;
    return true;
}

Choice Tactics::For(const MapSceneEntity& scene, const BattleSceneEntity& battle, int slot, bool longFight) {
    const DataTables& d = scene.dataTables;
    const PartyBattler& me = battle.party[slot];
    const int c = scene.playState.partyMembers[slot];
    // The ally in most danger, one fallen ally, and how many foes stand. A boss's blow takes
    // a third of a member's HP or more: in a long fight a member is in danger earlier.
    const int danger = longFight ? kBossDangerPercent : kDangerPercent;
    int weakest = -1, weakestPercent = 101, fallen = -1, inDanger = 0, foes = 0;
    for (int s = 0; s < kPartySlots; ++s) {
        const PartyBattler& b = battle.party[s];
        if (!IsPresent(b)) continue;
        if (IsDown(b) || b.hp <= 0) {
            fallen = s;
            continue;
        }
        const int percent = 100 * b.hp / std::max(1, b.maxHp);
        if (percent < danger) ++inDanger;
        if (percent < weakestPercent) weakestPercent = percent, weakest = s;
    }
    for (const EnemyBattler& e : battle.enemies) foes += IsAbleBattler(e) ? 1 : 0;
    // What the member can cast now: the best of each use (list entries).
    int revive = -1, heal = -1, healAll = -1, strike = -1, raise[3] = {-1, -1, -1};
    const bool silenced = me.status[static_cast<int>(BattleStatus::Silence)] != 0;
    for (int k = 0; k < d.learnedMagicCount[c] && !silenced; ++k) {
        const MagicRecord& m = d.magic[d.learnedMagic[c][k].magicId];
        if (d.learnedMagic[c][k].magicId <= 0 || me.mp < m.mpCost || me.en < m.enCost) continue;
        const auto better = [&](int current) {
            return current < 0 || m.power > d.magic[d.learnedMagic[c][current].magicId].power;
        };
        if (Is(m, MagicKind::Revive) || Is(m, MagicKind::FullRevive)) revive = k;
        if (Is(m, MagicKind::Heal) && m.targetClass == kOneMember && better(heal)) heal = k;
        if (Is(m, MagicKind::Heal) && m.targetClass == kAllMembers && better(healAll)) healAll = k;
        if (Is(m, MagicKind::DefenceUp) && m.targetClass == kOneMember) raise[0] = k;
        if (Is(m, MagicKind::AttackUp) && m.targetClass == kOneMember) raise[1] = k;
        if (Is(m, MagicKind::MagicAttackUp) && m.targetClass == kOneMember) raise[2] = k;
        if (Is(m, MagicKind::Attack) && m.targetClass == kAllFoes && better(strike)) strike = k;
    }
    if (fallen >= 0 && revive >= 0) return {PartyCommand::Magic, revive, fallen};
    // MP comes back only at the inn: the way's battles are fought with blows and herbs, and
    // the healing magic is kept for the long fight.
    if (longFight && inDanger >= 2 && healAll >= 0) return {PartyCommand::Magic, healAll, -1};
    if (longFight && weakestPercent < danger && heal >= 0) return {PartyCommand::Magic, heal, weakest};
    if (weakestPercent < kHerbPercent) {
        for (int i = 0; i < d.inventoryCount; ++i) {
            const ItemRecord& item = d.items[d.inventory[i].itemId];
            if (d.inventoryQuantity[i] <= 0 || (item.kind != kHerbKind && item.kind != kHerbOnAllKind)) continue;
            return {PartyCommand::Item, i, item.kind == kHerbOnAllKind ? -1 : weakest};
        }
    }
    if (longFight) {
        // Defence on the frailest, strength on the strongest arm, magic on the best caster.
        static int (*const worth[3])(const PartyBattler&) = {
            [](const PartyBattler& b) { return -b.defence; }, [](const PartyBattler& b) { return b.attack; },
            [](const PartyBattler& b) { return b.magicAttack; }};
        const int flags[3] = {kRaisedDefence, kRaisedAttack, kRaisedMagicAttack};
        for (int r = 0; r < 3; ++r) {
            int ally = -1;
            if (raise[r] >= 0 && Raise(battle, flags[r], worth[r], ally)) return {PartyCommand::Magic, raise[r], ally};
        }
    }
    // Magic on every foe where two or more stand and it outweighs the member's blow.
    if (longFight && strike >= 0 && foes >= 2) {
        const MagicRecord& m = d.magic[d.learnedMagic[c][strike].magicId];
        if (int64_t{m.power} * me.magicAttack * foes > int64_t{me.attack} * std::min<int>(me.hitRate, 100) / 100) {
            return {PartyCommand::Magic, strike, -1};
        }
    }
    return {PartyCommand::Attack, -1, -1};
}

}  // namespace route
