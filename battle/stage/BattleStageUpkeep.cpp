// CObjectVuDXBtl30: the vitals upkeep that opens the stage pass: clamping, the low-HP flag,
// knock-out and revival at the end of an action, and enemies fading out as they fall or flee.
#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr uint32_t kAlphaStep = 0x11000000;  // 17 of alpha: 15 frames from opaque to clear
constexpr uint32_t kClearWhite = 0x00FFFFFF;
constexpr int kKnockOutStep = 11;

// Poison to Silence; Down stays.
template <typename Battler>
void ClearStatusesButDown(Battler& b) {
    // Clears by numeric order, so a status whose value lies between these two is wiped as well,
    // and one outside the range is kept.
    for (int s = static_cast<int>(BattleStatus::Poison);
         s <= static_cast<int>(BattleStatus::Silence); ++s)
        b.status[s] = 0;
}

// The upper bound is applied first and zero last, so zero wins even over a negative maximum. With
// a maximum of 100, 130 becomes 100 and -7 becomes 0.
void Clamp(int32_t& value, int32_t maximum) { value = std::max(std::min(value, maximum), 0); }

// A negative count gives 0 and an oversized one gives the array length, which keeps the loops
// below inside their arrays.
int SlotCount(int32_t count, int slots) { return std::clamp<int32_t>(count, 0, slots); }

}  // namespace

void CObjectVuDXBtl30::FadeEscapingEnemy() {
    BattleSceneEntity& b = *battleScene_;
    const PlayState& play = *mapScene_->GetPlayState();
    const int e = b.currentEnemy, k = b.enemyActionSlot;
    if (b.currentBattler < play.partySize || e < 0 || e >= kEnemySlots || k < 0 ||
        k >= kActionSlots)
        return;
    EnemyBattler& foe = b.enemies[e];
    if (foe.escapeFlag[k] != 1 || foe.emptySlot) return;
    uint32_t colour = static_cast<uint32_t>(foe.colour);
    // Unsigned, the colour exceeds 0x00FFFFFF exactly while its alpha is above zero; signed,
    // opaque white would be -1 and fail the test. The escape is recorded on a later call than the
    // last fade step.
    if (colour > kClearWhite) {
        foe.colour = static_cast<int32_t>(colour - kAlphaStep);
    } else if (b.actionStep == kKnockOutStep) {
        foe.escaped = 1;
    }
}

void CObjectVuDXBtl30::KnockOutMembers() {
    BattleSceneEntity& b = *battleScene_;
    const int n = SlotCount(mapScene_->GetPlayState()->partySize, kPartySlots);
    if (b.actionStep != kKnockOutStep) return;
    for (int i = 0; i < n; ++i) {
        PartyBattler& m = b.party[i];
        // A petrified member at zero hp is passed over and keeps its statuses.
        if (m.knockedOut || m.status[static_cast<int>(BattleStatus::Stone)] || m.hp > 0) continue;
        m.knockedOut = 1;
        ClearStatusesButDown(m);
    }
}

void CObjectVuDXBtl30::FadeDefeatedEnemies() {
    BattleSceneEntity& b = *battleScene_;
    const int n = SlotCount(mapScene_->GetPlayState()->enemySlotCount, kEnemySlots);
    for (int j = 0; j < n; ++j) {
        EnemyBattler& foe = b.enemies[j];
        if (foe.dead || foe.hp > 0) continue;
        const uint32_t colour = static_cast<uint32_t>(foe.colour);
        if (colour > kClearWhite && b.actionStep >= 10)
            foe.colour = static_cast<int32_t>(colour - kAlphaStep);
        // Reads the colour again, so the call that takes the last 17 of alpha also marks the foe
        // dead. The match is exact: the colour part has to be white.
        if (static_cast<uint32_t>(foe.colour) == kClearWhite) {
            foe.dead = 1;
            ClearStatusesButDown(foe);
        }
    }
}

void CObjectVuDXBtl30::KeepPartyVitals() {
    BattleSceneEntity& b = *battleScene_;
    const int n = SlotCount(mapScene_->GetPlayState()->partySize, kPartySlots);
    for (int i = 0; i < n; ++i) {
        PartyBattler& m = b.party[i];
        if (!m.knockedOut) {
            // Integer division rounds the quarter down: with maxHp 103 the flag is set at 25 hp
            // and clear at 26.
            m.lowHp = m.hp <= m.maxHp / 4 ? 1 : 0;
            Clamp(m.hp, m.maxHp);
            Clamp(m.mp, m.maxMp);
            Clamp(m.en, m.maxEn);
        }
        // Stands outside the block above because it is meant for members who are down. Hp restored
        // beyond the maximum is therefore clamped one call later.
        if (m.hp > 0 && !m.escaped && !m.absent && b.actionStep == kKnockOutStep) m.knockedOut = 0;
    }
}

void CObjectVuDXBtl30::KeepEnemyVitals() {
    BattleSceneEntity& b = *battleScene_;
    const int n = SlotCount(mapScene_->GetPlayState()->enemySlotCount, kEnemySlots);
    for (int j = 0; j < n; ++j) {
        EnemyBattler& foe = b.enemies[j];
        if (!foe.dead) {
            Clamp(foe.hp, foe.maxHp);
            Clamp(foe.mp, foe.maxMp);
            Clamp(foe.en, foe.maxEn);
        }
        // FadeEscapingEnemy has to run before this. It sets escaped in the same step 11, and
        // without that mark a foe that had faded out would turn opaque again here.
        if (foe.hp > 0 && !foe.escaped && !foe.emptySlot && b.actionStep == kKnockOutStep) {
            foe.dead = 0;
            foe.colour = static_cast<int32_t>(0xFFFFFFFFu);
        }
    }
}
