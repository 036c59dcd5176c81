/*
 * Picks the source cell of each battler in layers, where a later write replaces an earlier one.
 * Every member first gets a resting or status pose, then the battler whose turn it is gets its
 * acting pose, and foes get the same treatment only in a formation of human foes. Members use
 * their own index and foes kPartySlots plus theirs, in the same three cell arrays. Where no rule
 * applies, the cell keeps its value from the frame before. The pass also changes battle state: it
 * advances idle counters, clears the unused spell or item id of the acting slot, sets the
 * attribute code and rolls the escape, so it must run once a frame.
 */
#include "battle/stage/BattlerPoseCells.h"

#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/stage/BattleStageKinds.h"
#include "engine/Random.h"
#include "state/DataTables.h"
#include "state/PlayState.h"

namespace {

// Bounds idleFrame so that the counter cannot overflow, however long the victory pose is held.
constexpr int32_t kIdleWrap = 16000000;
constexpr int32_t kEscapePercent = 40;
constexpr int32_t kLastWalkFrame = 9;

struct Cell {
    int32_t width, u, v;
};

class Poses {
public:
    Poses(BattleSceneEntity& b, const PlayState& p, const DataTables& d)
        : b_(b), play_(p), data_(d) {}

    // The index is the combined one: a member's own index, or kPartySlots plus the foe's.
    void Set(int i, Cell c) { b_.cellWidth[i] = c.width, b_.cellU[i] = c.u, b_.cellV[i] = c.v; }

    // The acting pose of an armed attack by weapon category w (bare hands: weapon id 0).
    void Attack(int i, int32_t w, bool bareHands, int32_t s) {
        if (s < 0 || s > 7) return;  // from step 8 on the resting pose shows
        // The same step grouping as CObjectVuDXBtl30::UpdateSwingPhase, which keeps body and
        // weapon in time. Steps 0 to 3 give column 0 and u 448, step 4 gives 384, step 5 gives
        // 320, steps 6 and 7 give 256. Change both together.
        const int col = s <= 3 ? 0 : s == 4 ? 1 : s == 5 ? 2 : 3;
        const WeaponPoseCategory kind = WeaponPoseCategoryOf(w);
        if (kind == WeaponPoseCategory::FixedAngle) {
            Set(i, {64, 448 - 64 * col, 80});
        } else if (kind == WeaponPoseCategory::Animated) {
            // The weapon category is tested before bare hands, so weapon id 0 matters only when
            // its category is neither of these two.
            Set(i, {64, 448 - 64 * col, 160});
        } else if (bareHands) {
            Set(i, {64, col == 0 ? 384 : 448, 336});
        } else {
            Set(i, {64, 448 - 64 * col, 0});
        }
    }

    // Two cells alternate over steps 0 to 3, then one cell serves step 4 and another steps 5 to 7.
    // From step 8 nothing is written and the resting pose stays.
    void Magic(int i, int32_t s) {
        if (s == 0 || s == 2) Set(i, {64, 0, 160});
        if (s == 1 || s == 3) Set(i, {64, 64, 160});
        if (s == 4) Set(i, {64, 448, 416});
        if (s >= 5 && s <= 7) Set(i, {64, 384, 416});
    }

    void Item(int i, int32_t s) {
        if (s >= 0 && s <= 3) Set(i, {64, 0, 0});
        if (s >= 4 && s <= 7) Set(i, {64, 448, 416});
    }

    int32_t ElementOf(int32_t magicId) const {
        // An id outside the table yields element 0 instead of reading past the array.
        return magicId >= 0 && magicId < kMagicCount ? data_.magic[magicId].element : 0;
    }
    int32_t CategoryOf(int32_t weapon) const { return WeaponCategoryOf(data_.items, weapon); }

    void Member(int i);
    void ActingMember(int c, GameRandom& random);
    void ActingMonster(int e);
    void HumanFoe(int e);
    void ActingHumanFoe(int e);

    BattleSceneEntity& b_;
    const PlayState& play_;
    const DataTables& data_;
};

bool Has(const int32_t* status, BattleStatus s) { return status[static_cast<int>(s)] != 0; }

Cell ActionFlagCell(int32_t flag) {
    if (flag == 1) return {64, 192, 80};
    if (flag == 2) return {64, 0, 160};
    return {64, 0, 0};
}

Cell VictoryCell(int32_t f) {
    static constexpr Cell kCells[8] = {{32, 320, 256}, {32, 416, 256}, {32, 448, 256},
                                       {32, 480, 256}, {32, 256, 336}, {32, 288, 336},
                                       {32, 320, 336}, {32, 352, 336}};
    // Needs f from 1 to 24, which the caller checks. Each cell lasts three frames: 1 to 3 give
    // index 0, and 22 to 24 give index 7.
    return kCells[(f - 1) / 3];
}

// The order of the tests is the priority, lowest first. A poisoned member who is also asleep gets
// the weak cell and then the sleep cell, which stays. Being knocked out blocks every other pose.
void Poses::Member(int i) {
    PartyBattler& m = b_.party[i];
    const bool down = m.knockedOut != 0;
    const int32_t flag = play_.memberActionFlags[i];
    if (m.hitAnimation && !down) {
        Set(i, {64, 128, 80});
    } else if (!down && flag >= 0 && flag <= 2) {
        Set(i, ActionFlagCell(flag));
    }
    if (!down && (m.lowHp || Has(m.status, BattleStatus::Poison))) Set(i, {64, 64, 80});
    const int32_t f = b_.outcomeFrame;
    if (!down && f >= 1 && f <= 24) Set(i, VictoryCell(f));
    if (!down && f >= 25) {
        m.idleFrame = (m.idleFrame + 1) % kIdleWrap;
        // Switches pose every 24 calls: idleFrame 0 to 23 takes this branch, 24 to 47 the other.
        if ((m.idleFrame / 24) % 2 == 0) {
            Set(i, {64, 448, 416});
        } else {
            b_.cellU[i] = 0, b_.cellV[i] = 0;
        }
    }
    if (!down && Has(m.status, BattleStatus::Sleep)) Set(i, {64, 0, 80});
    if (!down && Has(m.status, BattleStatus::Paralysis)) Set(i, {64, 64, 80});
    if (!down && Has(m.status, BattleStatus::Stone)) Set(i, {64, 128, 160});
    if (down) Set(i, {64, 128, 0});
}

void Poses::ActingMember(int c, GameRandom& random) {
    PartyBattler& m = b_.party[c];
    // The slot is clamped because it indexes the member's per-action arrays below.
    const int k = std::clamp<int32_t>(b_.partyActionSlot, 0, kActionSlots - 1);
    const int32_t s = b_.actionStep, command = play_.battleCommands[c];
    const bool able =
        !m.knockedOut && !m.escaped && !m.absent && !Has(m.status, BattleStatus::Stone) &&
        !Has(m.status, BattleStatus::Paralysis) && !Has(m.status, BattleStatus::Sleep);
    const int32_t weapon = m.equipment[0];
    if (able && command == static_cast<int32_t>(PartyCommand::Attack)) {
        Attack(c, CategoryOf(weapon), weapon == 0, s);
    } else if (able && command == static_cast<int32_t>(PartyCommand::Magic)) {
        // Leaves a single id in the action slot. EffectAnimation later reads both magicId and
        // itemId from this slot, and a leftover item would reach its preset choice next to the
        // spell. The item branch clears the spell for the same reason.
        m.itemId[k] = 0;
        m.attributeCodes[0] = ElementOf(m.magicId[k]);
        // Spells above 86 are shown with the weapon swing; 86 itself still uses the casting pose.
        if (m.magicId[k] > 86) {
            Attack(c, CategoryOf(weapon), weapon == 0, s);
        } else {
            Magic(c, s);
        }
    } else if (able && command == static_cast<int32_t>(PartyCommand::Item)) {
        m.magicId[k] = 0;
        Item(c, s);
    }
    const bool present = !m.knockedOut && !m.absent;
    if (command == static_cast<int32_t>(PartyCommand::ChangeRow) && present && !m.escaped) {
        const int32_t f = std::clamp(b_.rowChangeFrame, 0, kLastWalkFrame);
        // The stride plays forward and back: frames 0 and 1 show u 320, 2 and 3 show 288, 4 and 5
        // show 256, 6 and 7 show 288 again, 8 and 9 show 320.
        Set(c, {32, f <= 1 || f >= 8 ? 320 : f <= 3 || f >= 6 ? 288 : 256, 256});
        if (f <= 8) {
            // backRow is read as the row being left. From the back row the offset runs from 16
            // down to 0 at frame 8, from the front row from 0 up to 16. Frame 9 holds the end
            // value.
            m.rowOffsetX = m.backRow ? 16 - 2 * f : 2 * f;
        } else {
            m.rowOffsetX = m.backRow ? 0 : 16;
        }
    }
    if (command == static_cast<int32_t>(PartyCommand::Escape) && present) {
        // escapeRolled limits this to one roll, since the function is called every frame. Rolls of
        // 0 to 39 succeed.
        if (b_.escapeRolled == 0) {
            if (random.Range(0, 99) < kEscapePercent) m.escaped = 1;
            b_.escapeRolled = 1;
        }
        if (m.escaped) {
            static constexpr int32_t kRunU[8] = {320, 288, 256, 288, 320, 352, 384, 352};
            const int32_t f = b_.actionFrame;
            // Adding 16 after the first remainder keeps the index positive for a negative frame:
            // -1 becomes 15, entry 7. Each entry lasts two frames.
            Set(c, {32, kRunU[((f % 16 + 16) % 16) / 2], 256});
            // Four pixels a frame from the row's resting offset: frame 10 gives 40 from the front
            // row and 56 from the back row.
            m.rowOffsetX = 4 * f + (m.backRow ? 16 : 0);
            if (f == 0) m.flip = 1;
        }
    }
}

void Poses::ActingMonster(int e) {
    const EnemyBattler& foe = b_.enemies[e];
    const int k = std::clamp<int32_t>(b_.enemyActionSlot, 0, kActionSlots - 1);
    const bool acts = foe.attackFlag[k] || foe.magicFlag[k] || foe.itemFlag[k];
    if (foe.dead || !acts || Has(foe.status, BattleStatus::Sleep) ||
        Has(foe.status, BattleStatus::Paralysis) || Has(foe.status, BattleStatus::Stone) ||
        foe.escaped || foe.emptySlot || play_.formationId == 2)
        return;
    const int f =
        play_.formationId >= 0 && play_.formationId < kFormationCount ? play_.formationId : 0;
    const int32_t size = play_.formationSizeClass[f][e];
    const int32_t u = size == 1 || size == 3 ? 128 : 64;
    const int i = kPartySlots + e, s = b_.actionStep;
    // Only u and v change; the width stays as it was. The body alternates between the cell at u
    // and the one at 0 through step 3, and later steps write nothing.
    if (s == 0 || s == 2) b_.cellU[i] = u;
    if (s == 1 || s == 3) b_.cellU[i] = 0;
    if (s >= 0 && s <= 3) b_.cellV[i] = 0;
}

void Poses::HumanFoe(int e) {
    const EnemyBattler& foe = b_.enemies[e];
    const int i = kPartySlots + e;
    const int32_t flag = play_.enemyActionFlags[e];
    if (foe.hitAnimation && !foe.dead) {
        Set(i, {64, 128, 80});
    } else if (!foe.dead && flag >= 0 && flag <= 2) {
        Set(i, ActionFlagCell(flag));
    }
}

void Poses::ActingHumanFoe(int e) {
    EnemyBattler& foe = b_.enemies[e];
    if (foe.dead || foe.escaped || foe.emptySlot) return;
    const bool held = Has(foe.status, BattleStatus::Sleep) ||
                      Has(foe.status, BattleStatus::Paralysis) ||
                      Has(foe.status, BattleStatus::Stone);
    const int k = std::clamp<int32_t>(b_.enemyActionSlot, 0, kActionSlots - 1);
    const int i = kPartySlots + e, s = b_.actionStep;
    const int32_t weapon = foe.weaponItem;
    // These are separate tests, so if several flags are set the last pose written wins: attack,
    // then magic, then item.
    if (foe.attackFlag[k] && !held) Attack(i, CategoryOf(weapon), weapon == 0, s);
    if (foe.magicFlag[k] && !held) {
        foe.itemId[k] = 0;
        foe.attributeCodes[0] = ElementOf(foe.magicId[k]);
        if (foe.magicId[k] > 86) {
            Attack(i, CategoryOf(weapon), weapon == 0, s);
        } else {
            Magic(i, s);
        }
    }
    if (foe.itemFlag[k]) {
        foe.magicId[k] = 0;
        Item(i, s);
    }
}

}  // namespace

void ChooseBattlerPoseCells(BattleSceneEntity& battle, const PlayState& play,
                            const DataTables& data, GameRandom& random) {
    Poses poses(battle, play, data);
    const int members = std::clamp<int32_t>(play.partySize, 0, kPartySlots);
    const int enemies = std::clamp<int32_t>(play.enemySlotCount, 0, kEnemySlots);
    // Resting poses come first, so that the acting pose can replace them.
    for (int i = 0; i < members; ++i) poses.Member(i);
    const bool turn = play.turnInProgress == 1 && battle.outcomeFrame == 0 && !battle.turnFinished;
    const int c = battle.currentBattler, e = battle.currentEnemy;
    if (turn && c >= 0 && c < members) poses.ActingMember(c, random);
    // A currentBattler at or past partySize means that the enemy side is acting, and currentEnemy
    // then names the foe.
    const bool actingFoe = turn && c >= play.partySize && e >= 0 && e < enemies;
    if (actingFoe) poses.ActingMonster(e);
    const int f =
        play.formationId >= 0 && play.formationId < kFormationCount ? play.formationId : 0;
    // Foes of other formation classes get only the monster cells written above. For human foes the
    // calls below come later and so override those cells.
    if (play.formationClass[f] != static_cast<int32_t>(FormationClass::HumanFoes)) return;
    for (int j = 0; j < enemies; ++j) poses.HumanFoe(j);
    if (actingFoe) poses.ActingHumanFoe(e);
}
