// CObjectVuDXBtl40, the end of a turn: the party's vitals copied back into the characters
// every frame, and once every fighter has acted paralysis recovery, poison, knock-outs, the
// fading of beaten enemies and the start of the next command phase.
#include <algorithm>
#include <iterator>

#include "battle/BattleSceneEntity.h"
#include "battle/results/BattlePopupDraw.h"
#include "battle/results/BattleResultsParts.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "engine/Random.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kParalysisCurePercent = 15;
constexpr int kFramesPerEndStep = 8;
constexpr int kKnockOutStep = 11;
constexpr int kLastEndStep = 12;
constexpr int kAlphaStep = 0x11;
constexpr uint32_t kWhite = 0xFFFFFFFF;

// The statuses a knock-out or a defeat clears (Down stays as it was).
constexpr BattleStatus kClearedByDefeat[] = {
    BattleStatus::Poison,    BattleStatus::Paralysis, BattleStatus::Sleep,
    BattleStatus::Confusion, BattleStatus::Stone,     BattleStatus::Silence,
};
// The statuses that outlast a battle.
constexpr BattleStatus kLasting[] = {
    BattleStatus::Poison,
    BattleStatus::Stone,
    BattleStatus::Silence,
    BattleStatus::Down,
};

void ClearDefeatStatuses(int32_t* status) {
    for (BattleStatus s : kClearedByDefeat) status[static_cast<int>(s)] = 0;
}

// Entries used up this turn leave the inventory; the others keep their order.
void RemoveEmptyInventoryEntries(DataTables& d) {
    const int count = std::clamp(d.inventoryCount, 0, kInventoryCapacity);
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (d.inventoryQuantity[i] == 0) continue;
        d.inventory[kept] = d.inventory[i];
        d.inventoryQuantity[kept] = d.inventoryQuantity[i];
        ++kept;
    }
    for (int i = kept; i < count; ++i) {
        d.inventory[i] = InventorySlot{};
        d.inventoryQuantity[i] = 0;
    }
    d.inventoryCount = kept;
}

// Paralysis may wear off; poison bites once a turn.
template <typename Battler>
void TakeTurnEndEffects(Battler& b, int32_t actionSlot, GameRandom& random) {
    if (HasStatus(b.status, BattleStatus::Paralysis) && random.Percent(kParalysisCurePercent)) {
        b.status[static_cast<int>(BattleStatus::Paralysis)] = 0;
    }
    if (!HasStatus(b.status, BattleStatus::Poison) || b.poisonApplied != 0) return;
    if (actionSlot >= 0 && actionSlot < kActionSlots) b.allTargets[actionSlot] = 1;
    b.poisonDamage = b.maxHp / 16;
    b.hp = std::max(b.hp - b.poisonDamage, 0);
    b.poisonApplied = 1;
}

bool SomePoisonApplied(const BattleSceneEntity& bs) {
    const auto applied = [](const auto& b) { return b.poisonApplied == 1; };
    return std::any_of(std::begin(bs.party), std::end(bs.party), applied) ||
           std::any_of(std::begin(bs.enemies), std::end(bs.enemies), applied);
}

}  // namespace

void CObjectVuDXBtl40::WriteBackVitals() {
    const PlayState& play = *mapScene_->GetPlayState();
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    for (int s = 0; s < members; ++s) {
        PartyBattler& b = battleScene_->party[s];
        const int32_t id = play.partyMembers[s];
        if (id < 0 || id >= kCharacterCount) continue;
        CharacterRecord& c = mapScene_->characters[id];
        b.status[static_cast<int>(BattleStatus::Down)] = b.knockedOut;
        c.hp = b.hp;
        c.en = b.en;
        c.mp = b.mp;
        // Paralysis, Sleep and Confusion stay in the battle.
        for (BattleStatus st : kLasting)
            c.status[static_cast<int>(st)] = b.status[static_cast<int>(st)];
        c.backRow = b.backRow;
    }
}

void CObjectVuDXBtl40::StepTurnEnd(GameRandom& random) {
    BattleSceneEntity& bs = *battleScene_;
    PlayState& play = *mapScene_->GetPlayState();
    if (bs.turnFinished != 1) return;
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);

    RemoveEmptyInventoryEntries(mapScene_->dataTables);
    for (int s = 0; s < members; ++s) {
        if (IsAbleMember(bs.party[s])) TakeTurnEndEffects(bs.party[s], bs.partyActionSlot, random);
    }
    for (int e = 0; e < enemies; ++e) {
        EnemyBattler& b = bs.enemies[e];
        if (IsAbleEnemy(b)) TakeTurnEndEffects(b, bs.enemyActionSlot, random);
    }

    if (++bs.endFrame >= kFramesPerEndStep) {
        bs.endFrame = 0;
        ++bs.endStep;
    }
    // Knock-outs wait until the poison numbers have been shown.
    if (bs.endStep == kKnockOutStep) {
        for (int s = 0; s < members; ++s) {
            PartyBattler& b = bs.party[s];
            if (!IsAbleMember(b) || b.hp >= 1) continue;
            b.knockedOut = 1;
            ClearDefeatStatuses(b.status);
        }
    }
    // A beaten enemy fades out over 15 frames and is dead once it is invisible.
    for (int e = 0; e < enemies; ++e) {
        EnemyBattler& b = bs.enemies[e];
        if (!IsAbleEnemy(b) || b.hp >= 1) continue;
        const auto colour = static_cast<uint32_t>(b.colour);
        int alpha = static_cast<int>(colour >> 24);
        if (alpha > 0 && bs.endStep > 9) alpha = std::max(alpha - kAlphaStep, 0);
        b.colour =
            static_cast<int32_t>((colour & 0x00FFFFFFu) | static_cast<uint32_t>(alpha) << 24);
        if (alpha == 0) {
            b.dead = 1;
            ClearDefeatStatuses(b.status);
        }
    }

    if (bs.endStep >= 6 && bs.endStep <= 11) {
        RisePopup(bs.popupRise, bs.endStep);
        for (int s = 0; s < members; ++s) {
            const PartyBattler& b = bs.party[s];
            if (!IsAbleMember(b) || !HasStatus(b.status, BattleStatus::Poison)) continue;
            DrawPopupNumber(bs, play, false, s, b.poisonDamage, kWhite);
        }
        for (int e = 0; e < enemies; ++e) {
            const EnemyBattler& b = bs.enemies[e];
            if (!IsAbleEnemy(b) || !HasStatus(b.status, BattleStatus::Poison)) continue;
            DrawPopupNumber(bs, play, true, e, b.poisonDamage, kWhite);
        }
    }

    const bool poisoned = SomePoisonApplied(bs);
    if (poisoned && bs.endStep < kLastEndStep) return;
    bs.turnCursor = 0;
    bs.actorCursor = 0;
    std::fill(std::begin(play.memberActionFlags), std::end(play.memberActionFlags), 0);
    std::fill(std::begin(play.enemyActionFlags), std::end(play.enemyActionFlags), 0);
    if (bs.outcomeFrame != 0) return;  // the battle is over: no next turn
    bs.turnPlanned = 0;
    play.turnInProgress = 0;
    bs.turnFinished = 0;
}
