// MagicResolution's blocks: one target or all, magic or item, and what the pass applies
// itself (cures of stone, revivals, release) and the bounces of reflected magic.
#include <algorithm>
#include <type_traits>

#include "battle/BattleSceneEntity.h"
#include "battle/BattleTables.h"
#include "battle/BattlerConditions.h"
#include "battle/MagicKind.h"
#include "battle/action/MagicResolution.h"
#include "engine/Random.h"
#include "engine/audio/CXa2.h"
#include "state/DataTables.h"
#include "state/PlayState.h"

namespace {

// Magic above this id ignores the invalid and reflect flags.
constexpr int32_t kLastGuardedMagic = 87;

// The tables hold kinds as plain numbers. The two overloads let the caller's enumerator say
// whether the number is read as a magic kind or as an item kind.
bool Is(int32_t kind, MagicKind k) { return kind == static_cast<int32_t>(k); }
bool Is(int32_t kind, ItemKind k) { return kind == static_cast<int32_t>(k); }

// Null for an index outside the side, so callers test the result instead of the index. This still
// matters after RandomPick, which can hand back an unusable index unchanged.
template <class B>
B* At(B* side, int count, int32_t index) {
    return index >= 0 && index < count ? &side[index] : nullptr;
}

template <class B>
bool Able(const B* b) {
    return b != nullptr && IsAbleBattler(*b);
}

// A random battler of a side that meets `pick`, slot order, one draw; with none `current`
// stays and nothing is drawn.
template <class B, class Pick>
int32_t RandomPick(const B* side, int count, int32_t current, Pick pick, GameRandom& random) {
    // One array serves both sides, so count must not exceed kEnemySlots. If slots 1, 3 and 4
    // qualify, n is 3 and a draw of 2 from Range(0, 2) picks slot 4.
    int32_t candidates[kEnemySlots];
    int n = 0;
    for (int i = 0; i < count; ++i) {
        if (pick(side[i])) candidates[n++] = i;
    }
    return n == 0 ? current : candidates[random.Range(0, n - 1)];
}

template <class B>
bool StoneStanding(const B& b) {
    return !IsDown(b) && IsStone(b) && IsPresent(b);
}

template <class B>
bool DownPresent(const B& b) {
    return IsDown(b) && IsPresent(b);
}

// 1 to 9 HP: what a revival gives, as an HP change.
int32_t ReviveAmount(GameRandom& random) { return -(random.Range(0, 8) + 1); }

// Ids not listed keep the position already set, so 72 changes nothing although 71 and 73 move the
// effect to the centre of the screen.
int32_t EffectPositionOf(int32_t magicId, int32_t current) {
    switch (magicId) {
        case 67:
        case 68:
        case 69:
        case 71:
        case 73:
        case 84:
        case 85:
        case 86:
        case 88:
            return static_cast<int32_t>(EffectPositionClass::ScreenCentre);
        case 70:
        case 80:
            return static_cast<int32_t>(EffectPositionClass::BottomBand);
        default:
            return current;
    }
}

// What the pass applies itself to one target, by the magic's or the item's kind.
enum class PassEffect { None, CureStone, CureSix, Revive, FullRevive, FullRecovery };

// None means the pass has nothing of its own to add. FullRevive comes only from magic and
// FullRecovery only from items; FullRecoveryParty is not mapped here, because AllItem tests for it
// directly.
PassEffect PassEffectOf(bool isMagic, int32_t kind) {
    if (isMagic) {
        if (Is(kind, MagicKind::CureStone)) return PassEffect::CureStone;
        if (Is(kind, MagicKind::CureAll)) return PassEffect::CureSix;
        if (Is(kind, MagicKind::Revive)) return PassEffect::Revive;
        if (Is(kind, MagicKind::FullRevive)) return PassEffect::FullRevive;
        return PassEffect::None;
    }
    if (Is(kind, ItemKind::CureStone)) return PassEffect::CureStone;
    if (Is(kind, ItemKind::CureAll)) return PassEffect::CureSix;
    if (Is(kind, ItemKind::Revive)) return PassEffect::Revive;
    if (Is(kind, ItemKind::FullRecovery)) return PassEffect::FullRecovery;
    return PassEffect::None;
}

// actorHit is the caster's hitResult. Setting it to 1 overrides a failed hit roll, so these cures
// do not miss.
template <class B>
void CureStoneOrSix(B& t, PassEffect effect, int32_t& actorHit) {
    actorHit = 1;
    t.wasHit = 1;
    if (effect == PassEffect::CureSix) {
        ClearSixStatuses(t);
    } else {
        t.status[static_cast<int>(BattleStatus::Stone)] = 0;
    }
}

}  // namespace

// An item used in a form where it does nothing (a whole-party item on one ally) stays.
bool MagicResolution::UseItem(const Action& action) {
    if (!ByMember(action.row)) return true;  // enemies' items are not counted
    const ItemRecord& item = tables_.items[action.id];
    const int32_t slot = battle_.party[action.self].itemSlot;
    // An inventory slot out of range counts as an empty one: left becomes 0 and the pointer is not
    // followed.
    int32_t* quantity =
        slot >= 0 && slot < kInventoryCapacity ? &tables_.inventoryQuantity[slot] : nullptr;
    const int32_t left = quantity != nullptr ? *quantity : 0;
    // Only a consumable item is stopped by an empty slot. Any other goes ahead with left at 0, and
    // its count is not touched.
    if (item.consumable == 1 && left == 0) {
        battle_.itemRanOut = 1;
        return false;
    }
    // With 3 left, an item that works in this form leaves 2; one that does not leaves 3, yet the
    // action still goes on.
    if (left > 0 && ItemWorksInForm(action.kind, action.all)) --*quantity;
    return true;
}

// A member's and an enemy's bounce mirror each other: back onto the caster from the other
// side (mark 1), or, cast on its own side, onto the caster with its own evasion (mark 2).
void MagicResolution::BounceSingle(Action& action, int32_t target, GameRandom& random) {
    const bool member = ByMember(action.row);
    const bool otherSide = OnOtherSide(action.row);
    // Turning the slot to the caster's own side is what makes the own-side single block, run later
    // in the same Resolve, take up the bounced magic.
    if (otherSide) *action.targetSide = static_cast<int32_t>(TargetSide::OwnSide);
    *(member ? memberTarget_ : enemyTarget_) = action.self;
    // Evasion 30 turns draws 0 to 29 into a miss and 30 to 99 into a hit. Across sides nothing is
    // drawn here.
    if (!otherSide) *action.wasHit = random.Range(0, 99) >= action.magicEvasion ? 1 : 0;
    // A single bounce uses entry 0 whichever battler reflected; reflectingTarget keeps the real
    // index. BounceAll marks the entry of each reflecting battler instead.
    battle_.reflected[0] = otherSide ? 1 : 2;
    battle_.reflectingTarget = target;
}

void MagicResolution::BounceAll(Action& action, int32_t target) {
    const bool member = ByMember(action.row);
    battle_.reflected[target] = OnOtherSide(action.row) ? 1 : 2;
    if (OnOtherSide(action.row)) {
        (member ? battle_.allEnemiesReflected : battle_.allMembersReflected) = 1;
        *(member ? memberTarget_ : enemyTarget_) = action.self;
    } else if (member) {
        battle_.allMembersReflectedOwn = 1;
        // On its own side the caster's index goes into the reflecting battler's record, at the
        // caster's action slot. The pass's local target is left alone, and several reflecting
        // battlers each keep their own entry.
        battle_.party[target].allyTarget[action.slot] = action.self;
    } else {
        battle_.allEnemiesReflectedOwn = 1;
        battle_.enemies[target].enemyTarget[action.slot] = action.self;
    }
}

// Stone cures, revivals and full revivals of one target, which the effect family leaves
// to the pass. A target that cannot take them is replaced by one of its side that can;
// with none the old target stays.
template <class Target>
void MagicResolution::ApplyPassCure(Action& action, Target* side, int count, int32_t& target,
                                    int32_t& hpRegister, GameRandom& random) {
    // target is a reference, so a replacement is seen by the caller. hpRegister receives the HP
    // amount, negative for a gain.
    const PassEffect effect = PassEffectOf(action.isMagic, action.kind);
    Target* t = At(side, count, target);
    switch (effect) {
        case PassEffect::None:
            return;
        case PassEffect::CureStone:
        case PassEffect::CureSix:
            // This also holds for CureSix: aimed at a battler that is not stone, it moves to a
            // random stone one of the side. With none, the original target gets the cure.
            if (t == nullptr || !StoneStanding(*t)) {
                target = RandomPick(side, count, target, StoneStanding<Target>, random);
                t = At(side, count, target);
            }
            if (t != nullptr) CureStoneOrSix(*t, effect, *action.hitResult);
            break;
        case PassEffect::Revive:
            if (t == nullptr || !DownPresent(*t)) {
                target = RandomPick(side, count, target, DownPresent<Target>, random);
                t = At(side, count, target);
            }
            // When nobody is down the old target may be a standing battler, so this is tested
            // again before reviving.
            if (t != nullptr && IsDown(*t)) {
                ReviveBattler(*t);
                // A draw of 4 gives -(4 + 1) = -5, a gain of 5 HP.
                hpRegister = ReviveAmount(random);
                *action.hitResult = 1;
            } else if (t != nullptr) {
                t->wasHit = 0;  // nobody to revive
            }
            break;
        case PassEffect::FullRevive:
        case PassEffect::FullRecovery:
            // Being present is enough here. A standing battler is accepted as well as a fallen
            // one, unlike for Revive.
            if (t == nullptr || !IsPresent(*t)) {
                target = RandomPick(
                    side, count, target, [](const Target& b) { return IsPresent(b); }, random);
                t = At(side, count, target);
            }
            if (t == nullptr) break;
            ReviveBattler(*t);
            if (effect == PassEffect::FullRecovery) {
                t->mp = t->maxMp;
                t->en = t->maxEn;
            }
            hpRegister = -t->maxHp;
            *action.hitResult = 1;
            break;
    }
    // Every kind except None gets here, even when nobody could be revived, so a single-target
    // magic of these kinds is paid for either way.
    action.took = true;
}

template <class Target>
void MagicResolution::SingleMagic(Action& action, Target* side, int count, int32_t& target,
                                  GameRandom& random) {
    const MagicRecord& m = tables_.magic[action.id];
    // Both costs are checked before the hit roll. A cast that cannot be paid draws nothing and
    // leaves the done marker as it was.
    if (*action.mp < m.mpCost || *action.en < m.enCost) {
        battle_.notEnoughMpEn = 1;
        return;
    }
    *action.hitResult = random.Percent(action.magicHitRate) ? 1 : 0;
    // CureAll is left out because it also works on able targets, so it takes the ordinary path
    // through the effect family first and ApplyPassCure afterwards.
    const bool passKind =
        PassEffectOf(true, action.kind) != PassEffect::None && !Is(action.kind, MagicKind::CureAll);
    // Taken before any replacement, since the call decision below needs the state of the original
    // target. Stone cures and revivals keep a target that is not able: that may be the very one
    // they are for.
    const bool wasAble = Able(At(side, count, target));
    if (!wasAble && !passKind) {
        target = RandomPick(side, count, target, IsAbleBattler<Target>, random);
    }
    int32_t chosen = target;  // the cures below work on this one, whatever a bounce writes
    if (Target* t = At(side, count, chosen)) {
        const bool guarded = action.id <= kLastGuardedMagic;
        // Id 90 always calls the effect. Id 40 on a target with invalidFlag calls it only for
        // Release; without the flag it calls unless a stone cure or revival was aimed at an able
        // battler.
        const bool call = !guarded              ? true
                          : t->invalidFlag != 0 ? Is(action.kind, MagicKind::Release)
                                                : !(wasAble && passKind);
        if (call && CallEffect(action, chosen) == 1) action.took = true;
        // The bounce does not depend on the call above, so a target with both flags set still
        // reflects. Reflect itself does not bounce.
        if (guarded && t->reflectFlag != 0 && !Is(action.kind, MagicKind::Reflect)) {
            BounceSingle(action, chosen, random);
        }
    }
    battle_.effectPosition = EffectPositionOf(action.id, battle_.effectPosition);
    const int32_t before = chosen;
    // The amount of a single-target cast goes to slot 0 of the side, even when the target is slot
    // 3.
    ApplyPassCure(action, side, count, chosen, side[0].hpChange, random);
    // On the caster's own side, target is the same variable BounceSingle has just aimed at the
    // caster. Writing back only a real replacement keeps that bounce in place.
    if (chosen != before) target = chosen;
    if constexpr (std::is_same_v<Target, PartyBattler>) {
        Target* t = At(side, count, chosen);
        // Only members have this pose, and it needs both the caster's hit and the target's wasHit.
        // RunBlock clears it later, relying on the done marker set below.
        if (Is(action.kind, MagicKind::Attack) && t != nullptr && *action.hitResult == 1 &&
            t->wasHit == 1) {
            t->hitAnimation = 1;
        }
    }
    // The effect family reports 1 for a miss too, so a missed magic is paid for, while one that
    // nothing applied is free.
    if (action.took) {
        *action.mp -= m.mpCost;
        *action.en -= m.enCost;
    }
    if (action.done != nullptr) *action.done = 1;
}

// Whoever is able, on both sides, is released by an all-target Release; any able battler
// at all makes an all-target magic paid for once cast.
void MagicResolution::ReleaseEveryone(Action& action) {
    // The lambda is generic because the two sides have different battler types. It covers both
    // sides, whichever one the block was working on.
    const auto release = [&](auto& b) {
        if (!IsAbleBattler(b)) return;
        if (Is(action.kind, MagicKind::Release)) {
            *action.hitResult = 1;
            ReleaseBattler(b);
        }
        action.took = true;
    };
    for (int i = 0; i < PartyCount(); ++i) release(battle_.party[i]);
    for (int i = 0; i < EnemyCount(); ++i) release(battle_.enemies[i]);
}

template <class Target>
void MagicResolution::AllMagic(Action& action, Target* side, int count, GameRandom& random) {
    const MagicRecord& m = tables_.magic[action.id];
    if (*action.mp < m.mpCost || *action.en < m.enCost) {
        battle_.notEnoughMpEn = 1;
        return;
    }
    *action.hitResult = random.Percent(action.magicHitRate) ? 1 : 0;
    const bool guarded = action.id <= kLastGuardedMagic;
    const int32_t kind = action.kind;
    // hitResult is rolled once for the whole cast, not per target. Battlers that cannot take the
    // effect are passed over, not replaced as in the single form.
    for (int i = 0; i < count; ++i) {
        Target& t = side[i];
        if (IsAbleBattler(t)) {
            if (!guarded || t.invalidFlag == 0 || Is(kind, MagicKind::Release)) {
                if (CallEffect(action, i) == 1) action.took = true;
            }
            if (guarded && t.reflectFlag != 0 && !Is(kind, MagicKind::Reflect)) {
                BounceAll(action, i);
            }
            battle_.effectPosition = EffectPositionOf(action.id, battle_.effectPosition);
        } else if (StoneStanding(t)) {
            const PassEffect effect = PassEffectOf(true, kind);
            if (effect == PassEffect::CureStone || effect == PassEffect::CureSix) {
                CureStoneOrSix(t, effect, *action.hitResult);
                action.took = true;
            }
        } else if (IsDown(t)) {
            // Skipping here also keeps an escaped battler from the FullRevive test after the
            // chain.
            if (t.escaped != 0) continue;
            if (IsPresent(t) && Is(kind, MagicKind::Revive)) {
                ReviveBattler(t);
                t.hpChange = ReviveAmount(random);
                *action.hitResult = 1;
                action.took = true;
            }
        }
        // Outside the chain on purpose: FullRevive reaches present battlers whether able, stone or
        // down, and each amount goes into the target's own hpChange.
        if (IsPresent(t) && Is(kind, MagicKind::FullRevive)) {
            ReviveBattler(t);
            t.hpChange = -t.maxHp;
            *action.hitResult = 1;
            action.took = true;
        }
    }
    // Must come before the cost is taken, since it can set took even when no target of the block
    // accepted the magic.
    ReleaseEveryone(action);
    if constexpr (std::is_same_v<Target, PartyBattler>) {
        for (int i = 0; i < count; ++i) {
            Target& t = side[i];
            if (Is(kind, MagicKind::Attack) && IsAbleBattler(t) && *action.hitResult == 1 &&
                t.wasHit == 1) {
                t.hitAnimation = 1;
            }
        }
    }
    if (action.took) {
        *action.mp -= m.mpCost;
        *action.en -= m.enCost;
    }
    if (action.done != nullptr) *action.done = 1;
}

template <class Target>
void MagicResolution::SingleItem(Action& action, Target* side, int count, int32_t& target,
                                 GameRandom& random) {
    // The item is counted before a target is looked for, so it is used up even if nobody can take
    // it. If it has run out, the done marker stays unset.
    if (!UseItem(action)) return;
    const PassEffect effect = PassEffectOf(false, action.kind);
    const bool passKind = effect != PassEffect::None && effect != PassEffect::CureSix;
    // Stone cures, revivals and full recovery skip the effect family and the able-target
    // replacement; ApplyPassCure finds their targets itself.
    if (!passKind) {
        if (!Able(At(side, count, target))) {
            target = RandomPick(side, count, target, IsAbleBattler<Target>, random);
        }
        CallEffect(action, target);
    }
    // Items do not bounce, so target can be passed directly, without the local copy SingleMagic
    // needs.
    ApplyPassCure(action, side, count, target, side[0].hpChange, random);
    // Looked up again because the cure may have moved the target. A revival that found nobody
    // cleared wasHit and stays silent.
    const Target* t = At(side, count, target);
    if (*action.hitResult == 1 && t != nullptr && t->wasHit == 1) {
        PlayTookHoldSound();
    }
    if (action.done != nullptr) *action.done = 1;
}

// The whole-side item kinds, applied to one standing target.
template <class Target>
void MagicResolution::ApplyItemToStanding(Action& action, Target& t) {
    // All-target items do not go through CallEffect. The kind is applied here, with the HP amount
    // in the target's own hpChange.
    const ItemRecord& item = tables_.items[action.id];
    const ItemKind kind = static_cast<ItemKind>(action.kind);
    // No effect on a standing target: no hit either.
    if (!ApplyItemKind(t, kind, ItemKind::HealPartyHp, item.power, t.hpChange)) return;
    *action.hitResult = 1;
    t.wasHit = 1;
}

template <class Target>
void MagicResolution::AllItem(Action& action, Target* side, int count, GameRandom& random) {
    if (!UseItem(action)) return;
    const int32_t kind = action.kind;
    for (int i = 0; i < count; ++i) {
        Target& t = side[i];
        if (IsAbleBattler(t)) {
            ApplyItemToStanding(action, t);
        } else if (StoneStanding(t)) {
            const PassEffect effect = PassEffectOf(false, kind);
            if (effect == PassEffect::CureStone || effect == PassEffect::CureSix) {
                CureStoneOrSix(t, effect, *action.hitResult);
            }
        } else if (IsDown(t)) {
            if (t.escaped != 0) continue;
            if (IsPresent(t) && Is(kind, ItemKind::Revive)) {
                ReviveBattler(t);
                t.hpChange = ReviveAmount(random);
                *action.hitResult = 1;
            }
        }
        // Reaches standing battlers as well as fallen ones. MP and EN are set straight to their
        // maximum, while HP is given as a change: a maxHp of 300 gives -300.
        if (IsPresent(t) && Is(kind, ItemKind::FullRecoveryParty)) {
            ReviveBattler(t);
            t.mp = t.maxMp;
            t.en = t.maxEn;
            t.hpChange = -t.maxHp;
            *action.hitResult = 1;
        }
    }
    // One battler reached is enough for a single sound. An empty side gives false, so it stays
    // silent.
    const bool anyReached =
        std::any_of(side, side + count, [](const Target& t) { return t.wasHit != 0; });
    if (*action.hitResult == 1 && anyReached) PlayTookHoldSound();
    if (action.done != nullptr) *action.done = 1;
}

// Goes through the effect family, so the sound is also remembered in its lastSound.
void MagicResolution::PlayTookHoldSound() {
    effects_.PlaySound(static_cast<int32_t>(SoundEffectId::TookHold));
}

// RunBlock calls these templates from another source file that sees only their declarations, so
// each form must be instantiated here for both battler types or linking fails. The helpers called
// only in this file need no such line.
template void MagicResolution::SingleMagic(Action&, PartyBattler*, int, int32_t&, GameRandom&);
template void MagicResolution::SingleMagic(Action&, EnemyBattler*, int, int32_t&, GameRandom&);
template void MagicResolution::AllMagic(Action&, PartyBattler*, int, GameRandom&);
template void MagicResolution::AllMagic(Action&, EnemyBattler*, int, GameRandom&);
template void MagicResolution::SingleItem(Action&, PartyBattler*, int, int32_t&, GameRandom&);
template void MagicResolution::SingleItem(Action&, EnemyBattler*, int, int32_t&, GameRandom&);
template void MagicResolution::AllItem(Action&, PartyBattler*, int, GameRandom&);
template void MagicResolution::AllItem(Action&, EnemyBattler*, int, GameRandom&);
