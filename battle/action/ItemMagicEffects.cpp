/*
 * Carries out one magic or item on one target and leaves the amounts that the damage pass later
 * takes from HP. The Apply...To... methods choose the actor, action slot, target and amount
 * register, then call ApplyMagic or ApplyItem, which check the indices and act on the kind found
 * in the tables. Stat changes, cures and drains take effect at once, while magic damage and
 * healing only go into the register, positive for a loss and negative for a gain. Hits are
 * reported through the actor's hitResult and the target's wasHit, not through the return value.
 */
#include "battle/action/ItemMagicEffects.h"

#include <algorithm>

#include "battle/BattleArithmetic.h"
#include "battle/BattleSceneEntity.h"
#include "battle/BattlerConditions.h"
#include "battle/MagicKind.h"
#include "engine/Random.h"
#include "engine/audio/CXa2.h"
#include "state/DataTables.h"

namespace {

// The five stats a magic raises or lowers, in the order of the raised and lowered flags.
enum Stat { kAttack = 0, kDefence, kSpeed, kMagicAttack, kMagicDefence };
constexpr int kLoweredFlags = 5;  // buffFlags[5..9] are the lowered flags

// Returns a reference so that Raise and Lower can write the stat in place. Any value outside the
// first four means magic defence, so the -1 of RaisedStat and LoweredStat must be screened out
// first.
template <class B>
int32_t& StatOf(B& b, int stat) {
    switch (stat) {
        case kAttack:
            return b.attack;
        case kDefence:
            return b.defence;
        case kSpeed:
            return b.speed;
        case kMagicAttack:
            return b.magicAttack;
        default:
            return b.magicDefence;
    }
}

template <class B>
int32_t BaseOf(const B& b, int stat) {
    switch (stat) {
        case kAttack:
            return b.baseAttack;
        case kDefence:
            return b.baseDefence;
        case kSpeed:
            return b.baseSpeed;
        case kMagicAttack:
            return b.baseMagicAttack;
        default:
            return b.baseMagicDefence;
    }
}

// 32-bit battle values wrap as the game's integers do.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(v); }

// The -1 for other kinds lets ApplyMagic go on to LoweredStat and then to its own switch.
int RaisedStat(MagicKind kind) {
    switch (kind) {
        case MagicKind::AttackUp:
            return kAttack;
        case MagicKind::DefenceUp:
            return kDefence;
        case MagicKind::SpeedUp:
            return kSpeed;
        case MagicKind::MagicAttackUp:
            return kMagicAttack;
        case MagicKind::MagicDefenceUp:
            return kMagicDefence;
        default:
            return -1;
    }
}

int LoweredStat(MagicKind kind) {
    switch (kind) {
        case MagicKind::AttackDown:
            return kAttack;
        case MagicKind::DefenceDown:
            return kDefence;
        case MagicKind::SpeedDown:
            return kSpeed;
        case MagicKind::MagicAttackDown:
            return kMagicAttack;
        case MagicKind::MagicDefenceDown:
            return kMagicDefence;
        default:
            return -1;
    }
}

// The sound of damage magic by its element code; -1 none.
int32_t ElementSound(int32_t element) {
    // A code without a case, such as 1 or 7, gives -1 and the caller plays nothing.
    switch (element) {
        case 4:
            return static_cast<int32_t>(SoundEffectId::MagicElement4);
        case 2:
            return static_cast<int32_t>(SoundEffectId::MagicElement2);
        case 3:
            return static_cast<int32_t>(SoundEffectId::MagicElement3);
        case 6:
            return static_cast<int32_t>(SoundEffectId::MagicElement6);
        case 5:
            return static_cast<int32_t>(SoundEffectId::MagicElement5);
        case 10:
            return static_cast<int32_t>(SoundEffectId::MagicElement10);
        case 9:
            return static_cast<int32_t>(SoundEffectId::MagicElement9);
        default:
            return -1;
    }
}

// Magic and items number their cures differently.
BattleStatus MagicCuredStatus(MagicKind kind) {
    switch (kind) {
        case MagicKind::CurePoison:
            return BattleStatus::Poison;
        case MagicKind::CureParalysis:
            return BattleStatus::Paralysis;
        case MagicKind::CureSleep:
            return BattleStatus::Sleep;
        case MagicKind::CureConfusion:
            return BattleStatus::Confusion;
        // ApplyMagic calls this only for the five single cures, so the default stands for
        // CureSilence.
        default:
            return BattleStatus::Silence;
    }
}

template <class B>
void ClearStatus(B& b, BattleStatus s) {
    b.status[static_cast<int>(s)] = 0;
}

// Steps 2..5 of a raise on one stat: a lowering is cancelled, a stat is raised only once.
template <class B>
void Raise(B& t, int stat, int32_t power, GameRandom& random) {
    int32_t& s = StatOf(t, stat);
    int32_t& raised = t.buffFlags[stat];
    // Each stat has a pair of flags five apart: speed is 2, so its raised flag is buffFlags[2] and
    // its lowered flag buffFlags[7].
    int32_t& lowered = t.buffFlags[kLoweredFlags + stat];
    // Cancelling uses neither the power nor a random draw. The stat returns to its base with both
    // flags clear, so it takes a second raise to go above the base.
    if (lowered == 1) {
        s = BaseOf(t, stat);
        raised = 0;
        lowered = 0;
        return;
    }
    // The product is formed in 64 bits and then cut to 32, so a huge one can turn negative: 50000
    // * 50000 becomes -1794967296 and counts as no effect below.
    const int32_t x = Wrap(static_cast<int64_t>(power) * s);
    if (x <= 0 || raised == 1) {
        // The caller has already set wasHit to 1; clearing it is how a raise without effect is
        // reported.
        t.wasHit = 0;
        return;
    }
    // The power is a multiplier: attack 20 with power 2 passes 40 to SpreadAmount.
    s = SpreadAmount(x, random);
    raised = 1;
}

// Steps 2..5 of a lowering; a power of 0 or less has no quotient and does nothing.
template <class B>
void Lower(B& t, int stat, int32_t power, GameRandom& random) {
    int32_t& s = StatOf(t, stat);
    int32_t& raised = t.buffFlags[stat];
    int32_t& lowered = t.buffFlags[kLoweredFlags + stat];
    // The mirror of Raise: a raised stat only falls back to its base, and it takes another
    // lowering to go below that.
    if (raised == 1) {
        s = BaseOf(t, stat);
        raised = 0;
        lowered = 0;
        return;
    }
    // Here the power is a divisor: 50 with power 4 gives 12, but 3 with power 4 truncates to 0 and
    // the lowering fails.
    const int32_t x = power > 0 ? s / power : 0;
    if (x <= 0 || lowered == 1) {
        t.wasHit = 0;
        return;
    }
    s = SpreadAmount(x, random);
    lowered = 1;
}

// The caster's hit flag and the target's magic evasion, one roll: true when it lands.
template <class Actor, class Target>
bool Lands(const Actor& a, Target& t, GameRandom& random) {
    const int32_t u = random.Range(0, 99);
    // With an evasion of 25, rolls 0 to 24 miss and 25 to 99 hit. wasHit is set from the roll even
    // when the actor's own hit flag is 0, so it alone does not prove a landing.
    t.wasHit = u >= t.magicEvasion ? 1 : 0;
    return a.hitResult == 1 && t.wasHit == 1;
}

template <class B>
int32_t& DrainedStat(B& b, MagicKind kind) {
    if (kind == MagicKind::DrainHp) return b.hp;
    if (kind == MagicKind::DrainEn) return b.en;
    return b.mp;
}

}  // namespace

ItemMagicEffects::ItemMagicEffects(BattleSceneEntity& battle, const DataTables& tables, CXa2* audio)
    : battle_(battle), tables_(tables), audio_(audio) {}

PartyBattler* ItemMagicEffects::Member(int32_t slot) {
    return slot >= 0 && slot < kPartySlots ? &battle_.party[slot] : nullptr;
}

EnemyBattler* ItemMagicEffects::Enemy(int32_t index) {
    return index >= 0 && index < kEnemySlots ? &battle_.enemies[index] : nullptr;
}

PartyBattler* ItemMagicEffects::MemberActor() { return Member(battle_.currentBattler); }

EnemyBattler* ItemMagicEffects::EnemyActor() { return Enemy(battle_.currentEnemy); }

void ItemMagicEffects::PlaySound(int32_t n) {
    // Recorded even when there is no audio object, so the chosen sound can still be read.
    lastSound = n;
    if (audio_ != nullptr) audio_->PlayEffect(n);
}

template <class Actor, class Target>
void ItemMagicEffects::Drain(int32_t kind, Actor& a, Target& t, int32_t& hpRegister,
                             bool allTargets, GameRandom& random) {
    const MagicKind k = static_cast<MagicKind>(kind);
    // On a miss no stat moves and no drain flag is set.
    if (!Lands(a, t, random)) return;
    // A caster with no magic attack has no range to draw from: it drains the least, 1.
    const int32_t n = (k == MagicKind::DrainHp ? random.Range(0, std::max(a.magicAttack, 1) - 1)
                                               : random.Range(0, 29)) +
                      1;
    // Actor and target may be of different types, so the addresses are compared as void pointers.
    // A battler draining itself moves nothing, yet the flag below is still set.
    if (static_cast<const void*>(&a) != static_cast<const void*>(&t)) {
        int32_t& v = DrainedStat(t, k);
        // The target gives no more than it has: a draw of 8 against 3 moves 3 and leaves 0, and
        // the actor gains the same 3.
        const bool leavesSome = static_cast<int64_t>(v) - n > 0;
        const int32_t moved = leavesSome ? n : v;  // else the target is emptied
        v = leavesSome ? v - n : 0;
        DrainedStat(a, k) += moved;
        hpRegister = moved;
        if (allTargets) {
            // Subtracting adds up over the calls of one action: drains of 5 and 7 lower the field
            // by 12. It must not be overwritten between targets.
            a.hpChange -= moved;  // the caster's number sums the whole action
        } else {
            a.hpChange = moved;
            a.hpChange = -a.hpChange;  // shown as a gain
        }
    }
    int32_t& flag = k == MagicKind::DrainHp   ? battle_.hpDrained
                    : k == MagicKind::DrainEn ? battle_.enDrained
                                              : battle_.mpDrained;
    // The damage pass in CObjectVuDXBtl21 reads these flags and then leaves HP alone. Without them
    // it would subtract the register from HP although the drain has already moved the amount.
    flag = 1;
}

template <class Actor, class Target>
int32_t ItemMagicEffects::ApplyMagic(Actor* a, int32_t slot, Target* t, int32_t* hpRegister,
                                     bool allTargets) {
    // Member and Enemy give null for an index out of range, so a bad actor or target ends here
    // with 0 and nothing changed.
    if (a == nullptr || t == nullptr || slot < 0 || slot >= kActionSlots) return 0;
    const int32_t id = a->magicId[slot];
    if (id < 0 || id >= kMagicCount) return 0;
    const MagicRecord& m = tables_.magic[id];
    const MagicKind kind = static_cast<MagicKind>(m.kind);
    // A new generator is made on each call. With a fixed seed every call therefore repeats the
    // same draws, also for each target of an all-target action.
    GameRandom random = fixedSeed_ ? GameRandom(*fixedSeed_) : GameRandom();
    // Must come after the null check on the target: the all-target methods pass a null register
    // exactly when the target is null.
    int32_t& r = *hpRegister;

    if (const int stat = RaisedStat(kind); stat >= 0) {
        // Raises take no evasion roll; both hit flags are set outright, and Raise may then clear
        // wasHit.
        a->hitResult = 1;
        t->wasHit = 1;
        Raise(*t, stat, m.power, random);
        return 1;
    }
    if (const int stat = LoweredStat(kind); stat >= 0) {
        // Lower runs only after a landed roll, and the return is 1 either way: it says the kind
        // was handled, not that it worked.
        if (Lands(*a, *t, random)) Lower(*t, stat, m.power, random);
        return 1;
    }
    switch (kind) {
        case MagicKind::Attack:
            if (Lands(*a, *t, random)) {
                // Power 3, magic attack 20 and magic defence 15 give 45. Element, guard and
                // all-target scaling are left to LandOnTarget, so they must not be applied here.
                const int32_t d = Wrap(static_cast<int64_t>(m.power) * a->magicAttack -
                                       static_cast<int64_t>(t->magicDefence));
                if (d > 0) r = SpreadAmount(d, random);
                if (r < 1) r = 1;  // a hit always deals at least 1
                if (const int32_t sound = ElementSound(m.element); sound >= 0) PlaySound(sound);
            }
            return 1;
        case MagicKind::Heal: {
            a->hitResult = 1;
            t->wasHit = 1;
            const int32_t h = Wrap(static_cast<int64_t>(m.power) * a->magicAttack);
            // Negative because the damage pass subtracts the register: taking away -60 adds 60 HP.
            r = -SpreadAmount(h, random);  // a base of 0 or less heals 0
            PlaySound(static_cast<int32_t>(SoundEffectId::Restore));
            return 1;
        }
        case MagicKind::CurePoison:
        case MagicKind::CureParalysis:
        case MagicKind::CureSleep:
        case MagicKind::CureConfusion:
        case MagicKind::CureSilence:
            a->hitResult = 1;
            t->wasHit = 1;
            // Cures cannot miss, and they count as a hit even when the status was not there.
            ClearStatus(*t, MagicCuredStatus(kind));
            return 1;
        case MagicKind::CureAll:
            a->hitResult = 1;
            t->wasHit = 1;
            ClearSixStatuses(*t);
            return 1;
        case MagicKind::Release:
            a->hitResult = 1;
            ReleaseBattler(*t);
            return 1;
        case MagicKind::Invalid:
        case MagicKind::Reflect:
            a->hitResult = 1;
            t->wasHit = 1;
            (kind == MagicKind::Invalid ? t->invalidFlag : t->reflectFlag) = 1;
            return 1;
        case MagicKind::Barrier:
            a->hitResult = 1;
            t->wasHit = 1;
            t->invalidFlag = 1;  // stays even when the defence part does nothing
            // wasHit has to be set before this call, since Raise clears it when defence cannot go
            // up. A lowered defence is only brought back to its base.
            Raise(*t, kDefence, m.power, random);
            return 1;
        case MagicKind::DrainHp:
        case MagicKind::DrainEn:
        case MagicKind::DrainMp:
            Drain(m.kind, *a, *t, r, allTargets, random);
            return 1;
        default:
            return 0;
    }
}

template <class Actor, class Target>
int32_t ItemMagicEffects::ApplyItem(Actor* a, int32_t slot, Target* t, int32_t* hpRegister) {
    if (a == nullptr || t == nullptr || slot < 0 || slot >= kActionSlots) return 0;
    const int32_t id = a->itemId[slot];
    if (id < 0 || id >= kItemCount) return 0;
    const ItemRecord& item = tables_.items[id];
    const ItemKind kind = static_cast<ItemKind>(item.kind);
    // Other kinds are applied by the resolution pass, or have no battle effect.
    if (ApplyItemKind(*t, kind, ItemKind::HealHp, item.power, *hpRegister)) {
        a->hitResult = 1;
        t->wasHit = 1;
    }
    return 1;
}

int32_t ItemMagicEffects::ApplyMemberMagicToEnemy(int32_t t) {
    // A single target always uses slot 0 of its side as the register, even when t is 3, because
    // the damage pass looks for the amount there.
    return ApplyMagic(MemberActor(), battle_.partyActionSlot, Enemy(t),
                      &battle_.enemies[0].hpChange, false);
}

int32_t ItemMagicEffects::ApplyMemberMagicToAllEnemies(int32_t t) {
    EnemyBattler* target = Enemy(t);
    // For an all-target action the caller makes one call per target, and each amount stays in that
    // target's own field, where LandOnAll reads it.
    return ApplyMagic(MemberActor(), battle_.partyActionSlot, target,
                      target ? &target->hpChange : nullptr, true);
}

int32_t ItemMagicEffects::ApplyMemberMagicToMember(int32_t t) {
    return ApplyMagic(MemberActor(), battle_.partyActionSlot, Member(t), &battle_.party[0].hpChange,
                      false);
}

int32_t ItemMagicEffects::ApplyMemberMagicToAllMembers(int32_t t) {
    PartyBattler* target = Member(t);
    return ApplyMagic(MemberActor(), battle_.partyActionSlot, target,
                      target ? &target->hpChange : nullptr, true);
}

int32_t ItemMagicEffects::ApplyEnemyMagicToMember(int32_t t) {
    return ApplyMagic(EnemyActor(), battle_.enemyActionSlot, Member(t), &battle_.party[0].hpChange,
                      false);
}

int32_t ItemMagicEffects::ApplyEnemyMagicToAllMembers(int32_t t) {
    PartyBattler* target = Member(t);
    return ApplyMagic(EnemyActor(), battle_.enemyActionSlot, target,
                      target ? &target->hpChange : nullptr, true);
}

int32_t ItemMagicEffects::ApplyEnemyMagicToEnemy(int32_t t) {
    // If the acting enemy is in slot 0, this register is also its own hpChange. Drain writes the
    // register first, so the actor's negative number is the one that stays.
    return ApplyMagic(EnemyActor(), battle_.enemyActionSlot, Enemy(t), &battle_.enemies[0].hpChange,
                      false);
}

int32_t ItemMagicEffects::ApplyEnemyMagicToAllEnemies(int32_t t) {
    EnemyBattler* target = Enemy(t);
    return ApplyMagic(EnemyActor(), battle_.enemyActionSlot, target,
                      target ? &target->hpChange : nullptr, true);
}

int32_t ItemMagicEffects::ApplyMemberItemToMember(int32_t t) {
    // Items take no random draw here and no all-target form: the amount goes to slot 0 of the
    // target's side, as with single-target magic.
    return ApplyItem(MemberActor(), battle_.partyActionSlot, Member(t), &battle_.party[0].hpChange);
}

int32_t ItemMagicEffects::ApplyMemberItemToEnemy(int32_t t) {
    return ApplyItem(MemberActor(), battle_.partyActionSlot, Enemy(t),
                     &battle_.enemies[0].hpChange);
}

int32_t ItemMagicEffects::ApplyEnemyItemToMember(int32_t t) {
    return ApplyItem(EnemyActor(), battle_.enemyActionSlot, Member(t), &battle_.party[0].hpChange);
}

int32_t ItemMagicEffects::ApplyEnemyItemToEnemy(int32_t t) {
    return ApplyItem(EnemyActor(), battle_.enemyActionSlot, Enemy(t), &battle_.enemies[0].hpChange);
}
