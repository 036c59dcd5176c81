// Route::Tactics in a long fight: the fallen revived and the wounded healed, each by one
// member only; the foe's strength, armour and magic lowered, the party's strength and the
// frailest one's armour raised; then the strongest blow or spell.
#include <algorithm>

#include "playthrough/RouteTacticsTurn.h"

namespace route {

namespace {

// A wound is dressed while the foe's next hit could come near to felling the ally, and
// always below this share of HP (a hit can do more than his usual one).
constexpr int kThreatMarginPercent = 130;
constexpr int kHealBelowPercent = 40;
// A spell is cast on the foe only where it does more than a blow and takes a real share of
// what he has left; and it leaves the member the MP of its dearest rescue.
constexpr int kShareOfFoe = 20;

}  // namespace

Choice Tactics::Boss(const Turn& t) {
    Choice choice;
    if (Rescue(t, choice) || Heal(t, choice) || Lower(t, choice) || Raise(t, choice)) return choice;
    return Strike(t);
}

// One fallen ally that no one is reviving yet: a full revival before a weak one, a spell
// before an item.
bool Tactics::Rescue(const Turn& t, Choice& choice) {
    for (int s = 0; s < kPartySlots; ++s) {
        if (!t.Fallen(s) || pendingRevive_[s]) continue;
        int best = -1;
        for (int k = 0; k < t.Learned(); ++k) {
            if (!t.CanCast(k) || !Turn::IsRevive(t.MagicAt(k))) continue;
            if (best < 0 || Turn::Is(t.MagicAt(k), MagicKind::FullRevive)) best = k;
        }
        if (best >= 0) {
            choice = {PartyCommand::Magic, best, s};
        } else {
            int item = -1;
            for (int i = 0; i < t.d.inventoryCount && item < 0; ++i) {
                if (t.ItemAt(i) != nullptr && t.ItemAt(i)->kind == kReviveItemKind) item = i;
            }
            if (item < 0) return false;
            choice = {PartyCommand::Item, item, s};
        }
        pendingRevive_[s] = true;
        return true;
    }
    return false;
}

// The ally the foe's next hit threatens most, with the heal whose amount best fits the
// wound: the least that fills it, else the greatest. Two or more threatened: a party heal.
bool Tactics::Heal(const Turn& t, Choice& choice) {
    int worst = -1, threatened = 0;
    int64_t worstMargin = 0;
    for (int s = 0; s < kPartySlots; ++s) {
        if (!t.Standing(s) || t.battle.party[s].hp + pendingHeal_[s] >= t.battle.party[s].maxHp) continue;
        const PartyBattler& b = t.battle.party[s];
        const int64_t margin = b.hp + pendingHeal_[s] - t.Threat(s) * kThreatMarginPercent / 100;
        if (margin > 0 && 100 * (b.hp + pendingHeal_[s]) >= int64_t{kHealBelowPercent} * b.maxHp) continue;
        ++threatened;
        if (worst < 0 || margin < worstMargin) worst = s, worstMargin = margin;
    }
    if (worst < 0) return false;
    const PartyBattler& ally = t.battle.party[worst];
    const int64_t wound = ally.maxHp - ally.hp - pendingHeal_[worst];
    int64_t bestAmount = 0;
    bool onAll = false;
    const auto consider = [&](Choice c, int64_t amount, bool all) {
        const bool fits = amount >= wound, bestFits = bestAmount >= wound;
        const bool better = bestAmount == 0 || (fits && (!bestFits || amount < bestAmount)) ||
                            (!fits && !bestFits && amount > bestAmount);
        if (better) choice = c, bestAmount = amount, onAll = all;
    };
    for (int k = 0; k < t.Learned(); ++k) {
        const MagicRecord& m = t.MagicAt(k);
        if (!t.CanCast(k) || !Turn::Is(m, MagicKind::Heal)) continue;
        if (m.targetClass == kOneMember) consider({PartyCommand::Magic, k, worst}, t.HealOf(m), false);
        if (m.targetClass == kAllMembers && threatened >= 2) consider({PartyCommand::Magic, k, -1}, t.HealOf(m) / 2, true);
    }
    for (int i = 0; i < t.d.inventoryCount; ++i) {
        const ItemRecord* item = t.ItemAt(i);
        if (item == nullptr) continue;
        if (item->kind == kHerbKind) consider({PartyCommand::Item, i, worst}, item->power, false);
        if (item->kind == kHerbOnAllKind && threatened >= 2) consider({PartyCommand::Item, i, -1}, item->power, true);
    }
    if (bestAmount == 0) return false;
    for (int s = 0; s < kPartySlots; ++s) {
        if (onAll || s == worst) pendingHeal_[s] += bestAmount;
    }
    return true;
}

// The foe's strength, his armour and his magic lowered, once each.
bool Tactics::Lower(const Turn& t, Choice& choice) {
    if (t.foe < 0) return false;
    const EnemyBattler& foe = t.battle.enemies[t.foe];
    const MagicKind kinds[] = {MagicKind::AttackDown, MagicKind::DefenceDown, MagicKind::MagicAttackDown};
    const int stats[] = {kRaisedAttack, kRaisedDefence, kRaisedMagicAttack};
    for (int r = 0; r < 3; ++r) {
        if (foe.buffFlags[kLoweredFlags + stats[r]] != 0 || (pendingLower_ & (1 << stats[r])) != 0) continue;
        for (int k = 0; k < t.Learned(); ++k) {
            const MagicRecord& m = t.MagicAt(k);
            if (!t.CanCast(k) || !Turn::Is(m, kinds[r])) continue;
            pendingLower_ |= 1 << stats[r];
            choice = {PartyCommand::Magic, k, -1};
            return true;
        }
    }
    return false;
}

// Strength on the party (on all at once where two or more lack it, else on the strongest
// arm), then armour on the frailest.
bool Tactics::Raise(const Turn& t, Choice& choice) {
    const auto lacks = [&](int s, int flag) {
        return t.Standing(s) && t.battle.party[s].buffFlags[flag] == 0 && (pendingRaise_[s] & (1 << flag)) == 0;
    };
    const MagicKind kinds[] = {MagicKind::AttackUp, MagicKind::DefenceUp};
    const int flags[] = {kRaisedAttack, kRaisedDefence};
    for (int r = 0; r < 2; ++r) {
        int best = -1, lacking = 0;
        for (int s = 0; s < kPartySlots; ++s) {
            if (!lacks(s, flags[r])) continue;
            ++lacking;
            const PartyBattler& b = t.battle.party[s];
            const bool better = best < 0 || (r == 0 ? b.attack > t.battle.party[best].attack
                                                    : b.defence < t.battle.party[best].defence);
            if (better) best = s;
        }
        if (best < 0) continue;
        int one = -1, all = -1;
        for (int k = 0; k < t.Learned(); ++k) {
            const MagicRecord& m = t.MagicAt(k);
            if (!t.CanCast(k) || !Turn::Is(m, kinds[r])) continue;
            (m.targetClass == kAllMembers ? all : one) = k;
        }
        if (all >= 0 && lacking >= 2) {
            for (int s = 0; s < kPartySlots; ++s) pendingRaise_[s] |= 1 << flags[r];
            choice = {PartyCommand::Magic, all, -1};
            return true;
        }
        if (one >= 0) {
            pendingRaise_[best] |= 1 << flags[r];
            choice = {PartyCommand::Magic, one, best};
            return true;
        }
    }
    return false;
}

Choice Tactics::Strike(const Turn& t) {
    if (t.foe < 0) return {PartyCommand::Attack, -1, -1};
    int reserve = 0;
    for (int k = 0; k < t.Learned(); ++k) {
        const MagicRecord& m = t.MagicAt(k);
        if (Turn::IsRevive(m) || Turn::Is(m, MagicKind::Heal)) reserve = std::max<int>(reserve, m.mpCost);
    }
    int64_t foesHp = 0;
    for (const EnemyBattler& e : t.battle.enemies) foesHp += IsAbleBattler(e) ? e.hp : 0;
    int best = -1;
    int64_t bestDamage = std::max(t.Blow(), foesHp / kShareOfFoe);
    for (int k = 0; k < t.Learned(); ++k) {
        const MagicRecord& m = t.MagicAt(k);
        if (!t.CanCast(k) || !Turn::Is(m, MagicKind::Attack) || t.me.mp - m.mpCost < reserve) continue;
        if (const int64_t d = t.Damage(m); d > bestDamage) best = k, bestDamage = d;
    }
    if (best >= 0) return {PartyCommand::Magic, best, -1};
    return {PartyCommand::Attack, -1, -1};
}

}  // namespace route
