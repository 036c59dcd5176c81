// What a member of the route's party sees when its command window opens: itself, its allies,
// the foe its blows go to, and what each of its spells and the party's items would do.
#pragma once
#include <cstdint>

#include "battle/BattleSceneEntity.h"
#include "battle/BattlerConditions.h"
#include "battle/MagicKind.h"
#include "playthrough/RouteTactics.h"

namespace route {

inline constexpr int kOneMember = 2, kAllMembers = 3, kOneFoe = 7, kAllFoes = 9;  // magic target classes
inline constexpr int kHerbKind = 2, kReviveItemKind = 12, kHerbOnAllKind = 20;
inline constexpr int kLoweredFlags = 5;  // a battler's buffFlags[5..9]: its stats lowered
inline constexpr int kRaisedAttack = 0, kRaisedDefence = 1, kRaisedMagicAttack = 3;

struct Tactics::Turn {
    const DataTables& d;
    const BattleSceneEntity& battle;
    int slot;
    int character;
    const PartyBattler& me;
    int foe;  // the first foe standing, where the foes' cursor stays; -1 when none

    Turn(const MapSceneEntity& scene, const BattleSceneEntity& b, int s)
        : d(scene.dataTables),
          battle(b),
          slot(s),
          character(scene.playState.partyMembers[s]),
          me(b.party[s]),
          foe(FirstFoe(b)) {}

    static int FirstFoe(const BattleSceneEntity& b) {
        for (int e = 0; e < kEnemySlots; ++e) {
            if (IsAbleBattler(b.enemies[e])) return e;
        }
        return -1;
    }
    bool Standing(int s) const { return IsAbleBattler(battle.party[s]) && battle.party[s].hp > 0; }
    bool Fallen(int s) const {
        const PartyBattler& b = battle.party[s];
        return IsPresent(b) && (IsDown(b) || b.hp <= 0);
    }
    bool Silenced() const { return me.status[static_cast<int>(BattleStatus::Silence)] != 0; }
    int Learned() const { return Silenced() ? 0 : d.learnedMagicCount[character]; }
    int MagicIdAt(int entry) const { return d.learnedMagic[character][entry].magicId; }
    const MagicRecord& MagicAt(int entry) const { return d.magic[MagicIdAt(entry)]; }
    // The entry's magic is known and the member can pay for it now.
    bool CanCast(int entry) const {
        const MagicRecord& m = MagicAt(entry);
        return MagicIdAt(entry) > 0 && me.mp >= m.mpCost && me.en >= m.enCost;
    }
    static bool Is(const MagicRecord& m, MagicKind kind) { return m.kind == static_cast<int32_t>(kind); }
    static bool IsRevive(const MagicRecord& m) { return Is(m, MagicKind::Revive) || Is(m, MagicKind::FullRevive); }
    const ItemRecord* ItemAt(int entry) const {
        if (d.inventoryQuantity[entry] <= 0) return nullptr;
        return &d.items[d.inventory[entry].itemId];
    }
    // The HP a heal of this member's brings one ally.
    int64_t HealOf(const MagicRecord& m) const { return int64_t{m.power} * me.magicAttack; }
    // The damage the foe's blow or spell may do to ally `s` (his spells are of power one).
    int64_t Threat(int s) const;
    // This member's blow on the foe and its spell's damage to every foe it reaches.
    int64_t Blow() const;
    int64_t Damage(const MagicRecord& m) const;
};

}  // namespace route
