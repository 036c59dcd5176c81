// CObjectVuDXBtl40, the popups: the current action's numbers made ready for showing, and
// the damage, healing and status words that rise over the fighters it reached.
#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/BattleTables.h"
#include "battle/MagicKind.h"
#include "battle/results/BattlePopupDraw.h"
#include "battle/results/BattlePopupText.h"
#include "battle/results/BattleResultsParts.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "state/ItemRecord.h"
#include "state/MapSceneEntity.h"

namespace {

// All four values carry full alpha in the top byte, followed by red, green and blue.
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kGreen = 0xFF00FF9F;
constexpr uint32_t kCyan = 0xFF00FFFF;
constexpr uint32_t kYellow = 0xFFFFFF00;

// The colour of the current action's numbers and words, and of a drain's gain.
uint32_t g_popupColour = kWhite;
// Both colours outlive the frame that sets them: PrepareActionNumbers picks them during step 5,
// and the drawing in steps 6 to 11 reads them back.
uint32_t g_drainColour = kGreen;

// The magic kinds the popups tell apart, as the ints the records hold.
namespace magic_kind {
constexpr int32_t Heal = static_cast<int32_t>(MagicKind::Heal);
constexpr int32_t Revive = static_cast<int32_t>(MagicKind::Revive);
constexpr int32_t FullRevive = static_cast<int32_t>(MagicKind::FullRevive);
constexpr int32_t Attack = static_cast<int32_t>(MagicKind::Attack);
constexpr int32_t AttackUp = static_cast<int32_t>(MagicKind::AttackUp);
constexpr int32_t DefenceUp = static_cast<int32_t>(MagicKind::DefenceUp);
constexpr int32_t SpeedUp = static_cast<int32_t>(MagicKind::SpeedUp);
constexpr int32_t AttackDown = static_cast<int32_t>(MagicKind::AttackDown);
constexpr int32_t DefenceDown = static_cast<int32_t>(MagicKind::DefenceDown);
constexpr int32_t SpeedDown = static_cast<int32_t>(MagicKind::SpeedDown);
constexpr int32_t Release = static_cast<int32_t>(MagicKind::Release);
constexpr int32_t Invalid = static_cast<int32_t>(MagicKind::Invalid);
constexpr int32_t Reflect = static_cast<int32_t>(MagicKind::Reflect);
constexpr int32_t DrainHp = static_cast<int32_t>(MagicKind::DrainHp);
constexpr int32_t DrainEn = static_cast<int32_t>(MagicKind::DrainEn);
constexpr int32_t DrainMp = static_cast<int32_t>(MagicKind::DrainMp);
constexpr int32_t MagicAttackUp = static_cast<int32_t>(MagicKind::MagicAttackUp);
constexpr int32_t MagicDefenceUp = static_cast<int32_t>(MagicKind::MagicDefenceUp);
constexpr int32_t MagicAttackDown = static_cast<int32_t>(MagicKind::MagicAttackDown);
constexpr int32_t MagicDefenceDown = static_cast<int32_t>(MagicKind::MagicDefenceDown);
}  // namespace magic_kind

// Subtracting 14 from an element in this range gives the index into a fighter's status array, 0 to
// 6.
constexpr int kFirstStatusElement = 14;  // Poison; 20 is Down
constexpr int kLastStatusElement = 20;

// What a popup shows: nothing, one of the fixed words, or a number.
struct Popup {
    // The kind decides which other field counts: text is read only for Text and value only for
    // Number. A default-built Popup is None, so returning {} means that nothing is drawn.
    enum class Kind { None, Text, Number } kind = Kind::None;
    BattlePopupText text = BattlePopupText::Miss;
    int32_t value = 0;
};

Popup TextPopup(BattlePopupText t) { return {Popup::Kind::Text, t, 0}; }
Popup NumberPopup(int32_t v) { return {Popup::Kind::Number, BattlePopupText::Miss, v}; }

// The magic or item an action used, as far as its popups care.
struct UsedAction {
    bool magic = false;
    int32_t kind = 0;
    int32_t element = 0;
};

UsedAction MagicUsed(const DataTables& d, int32_t id) {
    const MagicRecord& m = MagicOf(d, id);
    return {true, m.kind, m.element};
}

// The element stays 0 because ActionPopup looks at it only for magic.
UsedAction ItemUsed(const DataTables& d, int32_t id) { return {false, ItemOf(d, id).kind, 0}; }

// Decides whether an action that hit goes on towards a number or is left to ChangeWord. A status
// magic has to pass here too, since ActionPopup tests the element only after this check.
bool IsNumberAction(const UsedAction& a, bool wholeSide) {
    using namespace magic_kind;
    if (a.magic) {
        return a.kind == Heal || a.kind == Revive || a.kind == FullRevive || a.kind == Attack ||
               a.kind == DrainHp || a.kind == DrainEn || a.kind == DrainMp;
    }
    // Item kinds and magic kinds are separate enumerations held in the same int field, so the
    // value may be read as an ItemKind only once the magic case has returned.
    const auto kind = static_cast<ItemKind>(a.kind);
    if (kind == ItemKind::HealHp || kind == ItemKind::RestoreMp) return true;
    // The two party-wide items give numbers only when the action reached the whole side; aimed at
    // a single target they end up with no popup at all.
    return wholeSide && (kind == ItemKind::FullRecoveryParty || kind == ItemKind::HealPartyHp);
}

// The word of a stat change, release, invalid or reflect magic; None for anything else.
Popup ChangeWord(const UsedAction& a) {
    using namespace magic_kind;
    // Without this exit, an item whose kind happened to equal one of the magic kinds below would
    // be given that magic's word.
    if (!a.magic) return {};
    struct Word {
        int32_t kind;
        BattlePopupText text;
    };
    static constexpr Word kWords[] = {
        {AttackUp, BattlePopupText::PowUp},
        {DefenceUp, BattlePopupText::DefUp},
        {SpeedUp, BattlePopupText::SpdUp},
        {MagicAttackUp, BattlePopupText::MgcPowUp},
        {MagicDefenceUp, BattlePopupText::MgcDefUp},
        {AttackDown, BattlePopupText::PowDwn},
        {DefenceDown, BattlePopupText::DefDwn},
        {SpeedDown, BattlePopupText::SpdDwn},
        {MagicAttackDown, BattlePopupText::MgcPwDwn},
        {MagicDefenceDown, BattlePopupText::MgcDfDwn},
        {Release, BattlePopupText::Release},
        {Invalid, BattlePopupText::Invalid},
        {Reflect, BattlePopupText::Reflect},
    };
    // A kind that is not in the table falls through to an empty popup, so a new word-showing magic
    // needs a row here.
    for (const Word& w : kWords) {
        if (w.kind == a.kind) return TextPopup(w.text);
    }
    return {};
}

// A physical attack: the number when it hit, else the miss word.
Popup AttackPopup(bool hit, int32_t value) {
    return hit ? NumberPopup(value) : TextPopup(BattlePopupText::Miss);
}

// A magic or item on one target.
Popup ActionPopup(const UsedAction& a, bool hit, const int32_t* targetStatus, int32_t value,
                  bool wholeSide, bool itemRanOut) {
    // The order of the tests matters. A miss overrides everything, actions without a number leave
    // next with their word or nothing, and only then can an exhausted item turn into a miss. A
    // stat-change magic is therefore unaffected by itemRanOut.
    if (!hit) return TextPopup(BattlePopupText::Miss);
    if (!IsNumberAction(a, wholeSide)) return ChangeWord(a);
    if (itemRanOut) return TextPopup(BattlePopupText::Miss);
    // Element 16 gives status 2, so targetStatus[2] is checked and the word is 2 + 1 = 3, Sleep.
    // The extra 1 is there because word 0 is Miss; the cast relies on BattlePopupText keeping the
    // statuses in BattleStatus order.
    if (a.magic && a.element >= kFirstStatusElement && a.element <= kLastStatusElement) {
        // A status magic tells whether the status took, never a number.
        const int status = a.element - kFirstStatusElement;
        if (targetStatus[status] == 0) return TextPopup(BattlePopupText::Miss);
        return TextPopup(static_cast<BattlePopupText>(status + 1));
    }
    return NumberPopup(value);
}

// Two overloads under one name let the templates below run the same loop over members and enemies.
bool StandsAsTarget(const PartyBattler& b) { return IsAbleMember(b); }
bool StandsAsTarget(const EnemyBattler& b) { return IsAbleEnemy(b); }

// Healing is stored as a negative hpChange until PrepareActionNumbers flips it, so one value below
// zero marks the action as a healing one.
template <typename Battler>
bool AnyNegativeChange(const Battler* battlers, int count) {
    return std::any_of(battlers, battlers + count, [](const Battler& b) { return b.hpChange < 0; });
}

}  // namespace

// Acts on just two moments of an action: the first frame of step 0 resets the colour, and the
// first frame of step 5 turns the stored changes into displayable ones. The second part must run
// once per action: on another pass the healing would already be positive, and the colour would
// fall back to white.
void CObjectVuDXBtl40::PrepareActionNumbers() {
    BattleSceneEntity& bs = *battleScene_;
    const PlayState& play = *mapScene_->GetPlayState();
    if (bs.actionStep == 0 && bs.stepFrame == 1) g_popupColour = kWhite;
    if (bs.actionStep != 5 || bs.stepFrame != 1) return;

    // This has to come before the general healing test below. With a drain of 30 the target holds
    // 30 and the caster -30; flipping the caster alone leaves both at 30, so no negative value
    // remains and the target's damage keeps its sign and is drawn in white.
    if (bs.hpDrained == 1 || bs.mpDrained == 1 || bs.enDrained == 1) {
        // The caster's gain was applied as healing; it is shown as a positive number.
        const bool partyGains = AnyNegativeChange(bs.party, kPartySlots);
        const bool enemyGains = AnyNegativeChange(bs.enemies, kEnemySlots);
        const int32_t member = bs.currentBattler;
        const int32_t enemy = bs.currentEnemy;
        // The flip is made only when exactly one side holds a negative change and the acting
        // fighter's index lies within that side's array.
        if (partyGains && !enemyGains && member >= 0 && member < kPartySlots) {
            bs.party[member].hpChange = -bs.party[member].hpChange;
        } else if (!partyGains && enemyGains && enemy >= 0 && enemy < kEnemySlots) {
            bs.enemies[enemy].hpChange = -bs.enemies[enemy].hpChange;
        }
        // If several drain flags are set, MP takes precedence over EN, and EN over HP.
        g_drainColour = bs.mpDrained == 1 ? kCyan : bs.enDrained == 1 ? kYellow : kGreen;
    }

    // With no healing on either side the changes are plain damage, already positive, and are left
    // as they are.
    if (!AnyNegativeChange(bs.party, kPartySlots) && !AnyNegativeChange(bs.enemies, kEnemySlots)) {
        g_popupColour = kWhite;
        return;
    }
    // Healing, already applied, is shown as a positive green (or cyan for MP) number.
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    // A heal stored as -50 becomes 50, and zeros stay zero. Both sides are flipped, whichever one
    // the action reached.
    for (int i = 0; i < members; ++i) bs.party[i].hpChange = -bs.party[i].hpChange;
    for (int e = 0; e < enemies; ++e) bs.enemies[e].hpChange = -bs.enemies[e].hpChange;

    const DataTables& d = mapScene_->dataTables;
    // The item matters only for the colour, to tell an MP item from other healing.
    int32_t itemId = -1;  // not an item action
    const int32_t actor = bs.currentBattler;
    const int32_t memberSlot = bs.partyActionSlot;
    const int32_t enemySlot = bs.enemyActionSlot;
    // A currentBattler below the party size is a member's own slot; a value from the party size
    // upwards means an enemy is acting, and its index is then in currentEnemy. Members name their
    // action through battleCommands, enemies through a flag for each action slot.
    if (actor >= 0 && actor < members && memberSlot >= 0 && memberSlot < kActionSlots) {
        if (play.battleCommands[actor] == static_cast<int32_t>(PartyCommand::Item)) {
            itemId = bs.party[actor].itemId[memberSlot];
        }
    } else if (actor >= members && bs.currentEnemy >= 0 && bs.currentEnemy < kEnemySlots &&
               enemySlot >= 0 && enemySlot < kActionSlots) {
        const EnemyBattler& e = bs.enemies[bs.currentEnemy];
        if (e.itemFlag[enemySlot] != 0) itemId = e.itemId[enemySlot];
    }
    // For healing that used no item the id is still -1 here, so ItemOf has to accept that value.
    const bool restoresMp = ItemOf(d, itemId).kind == static_cast<int32_t>(ItemKind::RestoreMp);
    g_popupColour = restoresMp ? kCyan : kGreen;
}

// Shows popups only while a turn is running, in steps 6 to 11 and up to outcome frame 17. It
// relies on PrepareActionNumbers having fixed the signs and colours in step 5, because nothing is
// converted here.
void CObjectVuDXBtl40::DrawActionPopups() {
    BattleSceneEntity& bs = *battleScene_;
    const PlayState& play = *mapScene_->GetPlayState();
    if (play.turnInProgress != 1 || bs.turnFinished != 0) return;
    if (bs.actionStep < 6 || bs.actionStep > 11 || bs.outcomeFrame > 17) return;
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int32_t actor = bs.currentBattler;
    const bool memberActs = actor >= 0 && actor < members;
    const int32_t enemy = bs.currentEnemy;
    if (memberActs && bs.party[actor].knockedOut != 0) return;
    // The index tests come first so that the dead flag is never read outside the enemy array.
    if (!memberActs && (enemy < 0 || enemy >= kEnemySlots || bs.enemies[enemy].dead != 0)) return;

    // Called once, after all the early exits, so a frame that shows no popups does not call it.
    RisePopup(bs.popupRise, bs.actionStep);
    if (memberActs) {
        DrawMemberActionPopups(actor);
    } else {
        DrawEnemyActionPopups(enemy);
    }
}

namespace {

// Kind None matches neither branch, so callers can pass on any popup without testing it first.
void DrawPopup(const BattleSceneEntity& bs, const PlayState& play, bool enemySide, int index,
               const Popup& popup, uint32_t colour) {
    if (popup.kind == Popup::Kind::Text) {
        DrawPopupWord(bs, play, enemySide, index, popup.text, colour);
    } else if (popup.kind == Popup::Kind::Number) {
        DrawPopupNumber(bs, play, enemySide, index, popup.value, colour);
    }
}

// A member's or an enemy's attack, magic or item, seen from the side it reached.
struct ActionOnTargets {
    // Describes the action by the side it reached rather than by who acted, so members and enemies
    // share the same drawing code. For a physical attack `used` keeps its defaults and is not
    // read.
    bool enemySide;  // the side the action reached
    int32_t single;  // the target within that side, for a single-target action
    bool wholeSide;
    bool physical;
    UsedAction used;
    bool actorHit;
    bool casterStands;
    bool casterOnEnemySide;
    int32_t caster;  // within its own side
};

template <typename Battler>
void DrawSidePopups(const BattleSceneEntity& bs, const PlayState& play, const Battler* side,
                    int count, const ActionOnTargets& a) {
    // A single-target action has its amount in slot 0 of the side, whoever the target is. When
    // enemy 3 is struck for 120, the 120 is read from side[0] but drawn over index 3. Whole-side
    // actions read each fighter's own hpChange instead.
    const int32_t registerValue = side[0].hpChange;  // the side's single-target register
    const bool itemRanOut = bs.itemRanOut == 1;
    if (!a.wholeSide) {
        // This also covers an empty side and a target index of -1.
        if (a.single < 0 || a.single >= count) return;
        const Battler& t = side[a.single];
        // A hit needs both the actor's own result and the target's mark; if either is missing, the
        // miss word is shown.
        const bool hit = a.actorHit && t.wasHit == 1;
        const Popup p = a.physical
                            ? AttackPopup(hit, registerValue)
                            : ActionPopup(a.used, hit, t.status, registerValue, false, itemRanOut);
        DrawPopup(bs, play, a.enemySide, a.single, p, g_popupColour);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Battler& t = side[i];
        // The single-target branch has no such test, so its popup appears whatever state the
        // target is in.
        if (!StandsAsTarget(t)) continue;
        // Nothing over a target that bounced the magic; an item is never bounced, yet the row
        // skips a reflecting target all the same. Only the Reflect magic shows over one.
        const bool reflectMagic = a.used.magic && a.used.kind == magic_kind::Reflect;
        if (t.reflectFlag != 0 && !reflectMagic) continue;
        const Popup p = ActionPopup(a.used, a.actorHit && t.wasHit == 1, t.status, t.hpChange, true,
                                    itemRanOut);
        DrawPopup(bs, play, a.enemySide, i, p, g_popupColour);
    }
}

template <typename Battler>
void DrawReleaseWords(const BattleSceneEntity& bs, const PlayState& play, const Battler* side,
                      int count, bool enemySide) {
    // Tests neither hits nor reflection: each fighter still standing on this side gets the word.
    for (int i = 0; i < count; ++i) {
        if (!StandsAsTarget(side[i])) continue;
        DrawPopup(bs, play, enemySide, i, TextPopup(BattlePopupText::Release), g_popupColour);
    }
}

void DrawTargetPopups(const BattleSceneEntity& bs, const PlayState& play,
                      const ActionOnTargets& a) {
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    if (a.enemySide) {
        DrawSidePopups(bs, play, bs.enemies, enemies, a);
    } else {
        DrawSidePopups(bs, play, bs.party, members, a);
    }
    // An attack has neither release words nor a drain gain, so the rest concerns magic and items.
    if (a.physical) return;
    // DrawSidePopups has dealt with the side the magic was aimed at; this adds the other side, so
    // a whole-side Release shows its word on both.
    if (a.wholeSide && a.used.magic && a.used.kind == magic_kind::Release) {
        if (a.enemySide) {
            DrawReleaseWords(bs, play, bs.party, members, false);
        } else {
            DrawReleaseWords(bs, play, bs.enemies, enemies, true);
        }
    }
    // The caster's gain is a second popup beside the target's number. It is read from the caster's
    // own slot, where PrepareActionNumbers has made it positive, and is left out if the caster no
    // longer stands.
    const bool drained = bs.hpDrained == 1 || bs.mpDrained == 1 || bs.enDrained == 1;
    if (!a.wholeSide && a.used.magic && drained && a.casterStands) {
        const int32_t gain =
            a.casterOnEnemySide ? bs.enemies[a.caster].hpChange : bs.party[a.caster].hpChange;
        DrawPopup(bs, play, a.casterOnEnemySide, a.caster, NumberPopup(gain), g_drainColour);
    }
}

}  // namespace

// Translates the member's chosen command into an ActionOnTargets. The member index is used
// unchecked, since DrawActionPopups has already tested it against the party size.
void CObjectVuDXBtl40::DrawMemberActionPopups(int member) {
    const BattleSceneEntity& bs = *battleScene_;
    const PlayState& play = *mapScene_->GetPlayState();
    const DataTables& d = mapScene_->dataTables;
    const PartyBattler& m = bs.party[member];
    const int32_t slot = bs.partyActionSlot;
    if (slot < 0 || slot >= kActionSlots) return;
    const auto command = static_cast<PartyCommand>(play.battleCommands[member]);
    ActionOnTargets a{};
    a.enemySide = m.targetSide[slot] == static_cast<int32_t>(TargetSide::Opponents);
    // Each side has its own target field, so the side must be settled before the index is picked.
    a.single = a.enemySide ? m.enemyTarget[slot] : m.allyTarget[slot];
    a.wholeSide = m.allTargets[slot] != 0;
    a.actorHit = m.hitResult == 1;
    a.casterStands = IsAbleMember(m);
    a.casterOnEnemySide = false;
    a.caster = member;
    switch (command) {
        case PartyCommand::Attack:
            a.physical = true;
            // An attack strikes one target, so the slot's allTargets value is overridden.
            a.wholeSide = false;
            break;
        case PartyCommand::Magic:
            // A silenced caster's magic did nothing to show.
            if (HasStatus(m.status, BattleStatus::Silence) && bs.silenceInflicted == 0) return;
            a.used = MagicUsed(d, m.magicId[slot]);
            break;
        case PartyCommand::Item:
            a.used = ItemUsed(d, m.itemId[slot]);
            break;
        // Commands other than these three draw nothing over the targets.
        default:
            return;
    }
    DrawTargetPopups(bs, play, a);
}

// Handles an enemy's turn in two stages: actions that concern only the enemy itself put a word
// over it and end there, and the rest go through the same target drawing as a member's action.
void CObjectVuDXBtl40::DrawEnemyActionPopups(int enemy) {
    const BattleSceneEntity& bs = *battleScene_;
    const PlayState& play = *mapScene_->GetPlayState();
    const DataTables& d = mapScene_->dataTables;
    const EnemyBattler& e = bs.enemies[enemy];
    const int32_t slot = bs.enemyActionSlot;
    if (slot < 0 || slot >= kActionSlots) return;
    // The enemy's own words, in white.
    const bool silenced = HasStatus(e.status, BattleStatus::Silence) && bs.silenceInflicted == 0;
    // Miss is only a starting value; it is not drawn, because ownWord becomes false when no branch
    // picks a word.
    BattlePopupText own = BattlePopupText::Miss;
    bool ownWord = true;
    // The first flag set wins, so guarding hides an escape, and so on down the chain. A silenced
    // enemy shows the Silence word, whereas a silenced member shows nothing.
    if (e.guardFlag[slot] != 0) {
        own = BattlePopupText::Guard;
    } else if (e.escapeFlag[slot] != 0) {
        own = BattlePopupText::Escape;
    } else if (e.nothingFlag[slot] != 0) {
        own = BattlePopupText::NoAction;
    } else if (e.magicFlag[slot] != 0 && silenced) {
        own = BattlePopupText::Silence;
    } else {
        ownWord = false;
    }
    if (ownWord) {
        DrawPopup(bs, play, true, enemy, TextPopup(own), kWhite);
        return;
    }
    ActionOnTargets a{};
    // Sides are stored relative to the actor. For an enemy OwnSide means the enemies, while for a
    // member it is Opponents that does.
    a.enemySide = e.targetSide[slot] == static_cast<int32_t>(TargetSide::OwnSide);
    a.single = a.enemySide ? e.enemyTarget[slot] : e.partyTarget[slot];
    a.wholeSide = e.allTargets[slot] != 0;
    a.actorHit = e.hitResult == 1;
    a.casterStands = IsAbleEnemy(e);
    a.casterOnEnemySide = true;
    a.caster = enemy;
    // Attack is tested before magic, and magic before item, so a slot with several flags set is
    // shown as the first of them.
    if (e.attackFlag[slot] != 0) {
        a.physical = true;
        a.wholeSide = false;
    } else if (e.magicFlag[slot] != 0) {
        a.used = MagicUsed(d, e.magicId[slot]);
    } else if (e.itemFlag[slot] != 0) {
        a.used = ItemUsed(d, e.itemId[slot]);
    } else {
        return;
    }
    DrawTargetPopups(bs, play, a);
}
