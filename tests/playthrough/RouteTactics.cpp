// Route::Tactics: ordinary battles with blows, herbs and revivals; what the member sees.
#include "playthrough/RouteTactics.h"

#include <algorithm>

#include "battle/AttributeCode.h"
#include "playthrough/RouteTacticsTurn.h"

namespace route {

namespace {

constexpr int kHerbPercent = 35;

}  // namespace

int64_t Tactics::Turn::Threat(int s) const {
    const PartyBattler& ally = battle.party[s];
    int64_t worst = 0;
    for (const EnemyBattler& e : battle.enemies) {
        if (!IsAbleBattler(e)) continue;
        worst = std::max({worst, int64_t{e.attack} - ally.defence, int64_t{e.magicAttack} - ally.magicDefence});
    }
    return worst;
}

int64_t Tactics::Turn::Blow() const {
    if (foe < 0) return 0;
    const int64_t blow = std::max<int64_t>(1, int64_t{me.attack} - battle.enemies[foe].defence);
    return blow * std::min<int>(me.hitRate, 100) / 100 / (me.backRow != 0 ? 2 : 1);
}

// The spell's damage to each foe it reaches, as the foe's element masks scale it; a spell on
// every foe halves on each.
int64_t Tactics::Turn::Damage(const MagicRecord& m) const {
    int64_t sum = 0;
    const int32_t element = AttributeMask(m.element);
    for (int e = 0; e < kEnemySlots; ++e) {
        const EnemyBattler& foeHit = battle.enemies[e];
        if (!IsAbleBattler(foeHit) || (m.targetClass != kAllFoes && e != foe)) continue;
        int64_t d = std::max<int64_t>(1, int64_t{m.power} * me.magicAttack - foeHit.magicDefence);
        if (m.targetClass == kAllFoes) d /= 2;
        if ((element & AttributeMask(foeHit.attributeCodes[4])) != 0) {
            d = 0;
        } else if ((element & AttributeMask(foeHit.attributeCodes[3])) != 0) {
            d /= 2;
        } else if ((element & AttributeMask(foeHit.attributeCodes[2])) != 0) {
            d *= 2;
        }
        sum += std::max<int64_t>(1, d);
    }
    return sum;
}

void Tactics::NewTurn() {
    pendingRaise_.fill(0);
    pendingHeal_.fill(0);
    pendingRevive_.fill(false);
    pendingLower_ = 0;
}

Choice Tactics::For(const MapSceneEntity& scene, const BattleSceneEntity& battle, int slot, bool longFight) {
    const Turn t(scene, battle, slot);
    return longFight ? Boss(t) : Ordinary(t);
}

// The way's battles: a fallen ally revived, a herb on an ally near falling, else a blow. MP
// comes back only at the inn: the healing magic is kept for the long fights.
Choice Tactics::Ordinary(const Turn& t) {
    int weakest = -1, weakestPercent = 101;
    for (int s = 0; s < kPartySlots; ++s) {
        if (!t.Standing(s)) continue;
        const PartyBattler& b = t.battle.party[s];
        const int64_t percent = 100 * (b.hp + pendingHeal_[s]) / std::max(1, b.maxHp);
        if (percent < weakestPercent) weakestPercent = static_cast<int>(percent), weakest = s;
    }
    for (int s = 0; s < kPartySlots; ++s) {
        if (!t.Fallen(s) || pendingRevive_[s]) continue;
        for (int k = 0; k < t.Learned(); ++k) {
            const MagicRecord& m = t.MagicAt(k);
            if (!t.CanCast(k) || !Turn::IsRevive(m)) continue;
            pendingRevive_[s] = true;
            return {PartyCommand::Magic, k, s};
        }
    }
    if (weakestPercent < kHerbPercent) {
        for (int i = 0; i < t.d.inventoryCount; ++i) {
            const ItemRecord* item = t.ItemAt(i);
            if (item == nullptr || (item->kind != kHerbKind && item->kind != kHerbOnAllKind)) continue;
            for (int s = 0; s < kPartySlots; ++s) {
                if (item->kind == kHerbOnAllKind || s == weakest) pendingHeal_[s] += item->power;
            }
            return {PartyCommand::Item, i, item->kind == kHerbOnAllKind ? -1 : weakest};
        }
    }
    return {PartyCommand::Attack, -1, -1};
}

}  // namespace route
