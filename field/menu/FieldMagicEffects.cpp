// The magic kinds the field menu acts on. Out of battle kind 7 cures Silence and kind 9
// Confusion, the other way round from the battle.
#include "field/menu/FieldEffectRules.h"
#include "field/menu/FieldEffects.h"

using namespace fieldeffects;

namespace {

// The values are compared directly with MagicRecord.kind. A kind not listed, such as 2, reaches
// the default cases and has no effect in the field.
enum FieldMagicKind : int32_t {
    HealHp = 1,
    RestoreMp = 3,
    CurePoison = 4,
    CureParalysis = 5,
    CureSleep = 6,
    CureSilence = 7,
    CureStone = 8,
    CureConfusion = 9,
    CureAll = 10,
    Revive = 11,
    FullCure = 12,
};

// Gives the status index for kinds that cure exactly one status, else -1. Callers test for a
// result of 0 or more before their own switch, so these kinds need no case there.
int CuredStatus(int32_t kind) {
    switch (kind) {
        case CurePoison:
            return static_cast<int>(BattleStatusFlag::Poison);
        case CureParalysis:
            return static_cast<int>(BattleStatusFlag::Paralysis);
        case CureSleep:
            return static_cast<int>(BattleStatusFlag::Sleep);
        case CureSilence:
            return static_cast<int>(BattleStatusFlag::Silence);
        case CureConfusion:
            return static_cast<int>(BattleStatusFlag::Confusion);
        default:
            return -1;
    }
}

// Looks at the status alone; the Revive cases test HP as well.
bool Fallen(const CharacterRecord& c) { return Has(c, BattleStatusFlag::Down); }

// Whether a member meets the party form's condition for the kind.
bool PartyNeeds(int32_t kind, const CharacterRecord& c) {
    const int cured = CuredStatus(kind);
    if (cured >= 0) return Standing(c) && c.status[cured] != 0;
    switch (kind) {
        case HealHp:
            return Standing(c) && c.hp < c.maxHp;
        case RestoreMp:
            return Standing(c) && c.mp < c.maxMp;
        case CureStone:
            return c.hp > 0 && Has(c, BattleStatusFlag::Stone);
        case CureAll:
            // Stone counts as an ailment here, so a member with Stone and HP left can be helped.
            return c.hp > 0 && HasAilment(c);
        case Revive:
            return c.hp == 0 && Fallen(c);
        case FullCure:
            // Only the fallen are helped by the party form: a party with nobody down does
            // not pay for a cast that would change nothing.
            return Fallen(c);
        default:
            return false;
    }
}

// Tests each member again, because one member in need lets the cast go ahead for the whole party
// and the others must stay as they are. The conditions have to agree with PartyNeeds, or a cast
// could be paid for without changing anything.
void ApplyToPartyMember(int32_t kind, int64_t amount, CharacterRecord& c, GameRandom& random) {
    const int cured = CuredStatus(kind);
    if (cured >= 0) {
        if (Standing(c)) c.status[cured] = 0;
        return;
    }
    switch (kind) {
        case HealHp:
            if (Standing(c)) AddUpTo(c.hp, amount, c.maxHp);
            break;
        case RestoreMp:
            if (Standing(c)) AddUpTo(c.mp, amount, c.maxMp);
            break;
        case CureStone:
            if (c.hp > 0) Status(c, BattleStatusFlag::Stone) = 0;
            break;
        case CureAll:
            if (c.hp > 0) ClearAilments(c);
            break;
        case Revive:
            if (c.hp == 0 && Fallen(c)) ReviveWithDraw(c, random);
            break;
        case FullCure:
            // The party form revives with 1 to 9 HP, while the form for one member fills HP to the
            // maximum.
            if (Fallen(c)) ReviveWithDraw(c, random);
            break;
        default:
            break;
    }
}

}  // namespace

bool CastOnMember(const MagicRecord& magic, int32_t intellect, CharacterRecord& t,
                  GameRandom& random) {
    // Widened before multiplying, so a large intellect and power cannot overflow 32 bits.
    // Intellect 30 and power 4 give 120.
    const int64_t amount = int64_t{intellect} * magic.power;
    const int cured = CuredStatus(magic.kind);
    if (cured >= 0) return RemoveStatus(t, cured);
    switch (magic.kind) {
        case HealHp:
            return RaiseVital(t, t.hp, amount, t.maxHp);
        case RestoreMp:
            return RaiseVital(t, t.mp, amount, t.maxMp);
        case CureStone:
            return RemoveStone(t);
        case CureAll:
            // Unlike the CureAll item, this accepts a member with Stone, as long as HP is above 0.
            if (!HasAilment(t) || t.hp <= 0) return false;
            ClearAilments(t);
            return true;
        case Revive:
            // Both signs of a fallen member are required: the Down status and HP of exactly 0.
            if (!Fallen(t) || t.hp != 0) return false;
            ReviveWithDraw(t, random);
            return true;
        case FullCure:
            // MP plays no part. Any status is reason enough, Down included, so this also brings
            // back a fallen member, with full HP.
            if (!HasAnyStatus(t) && t.hp >= t.maxHp) return false;
            ClearAllStatus(t);
            t.hp = t.maxHp;
            return true;
        default:
            return false;
    }
}

bool CastOnParty(const MagicRecord& magic, int32_t intellect, const FieldParty& party,
                 GameRandom& random) {
    bool needed = false;
    // The check comes before any change, so a refused cast leaves the records alone and takes no
    // random draw.
    for (int k = 0; k < party.count; ++k)
        needed = needed || PartyNeeds(magic.kind, *party.members[k]);
    if (!needed) return false;
    // Each member gets half of what the single form gives, and the division comes last and drops
    // the fraction: power 5 and intellect 7 make 35, then 17.
    const int64_t amount = int64_t{magic.power} * intellect / 2;
    for (int k = 0; k < party.count; ++k) {
        ApplyToPartyMember(magic.kind, amount, *party.members[k], random);
    }
    return true;
}
