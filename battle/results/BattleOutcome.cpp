// CObjectVuDXBtl40, the outcome: the battle is decided once one side is out, and on that
// frame the party gets its experience, gold, dropped items, levels and new magic, once.
#include <algorithm>

#include "battle/BattleSceneEntity.h"
#include "battle/results/BattleResultsParts.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "engine/Random.h"
#include "field/events/EventMachinery.h"
#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int32_t kLastOutcomeFrame = 501;
constexpr int32_t kDecidingStep = 11;
constexpr int32_t kEscapeNearlyRun = 44;
constexpr int kNoCharacter = -1;

// Sums that wrap as the stored 32-bit values do, never overflow.
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }

bool PartyOut(const BattleSceneEntity& bs) {
    return std::none_of(std::begin(bs.party), std::end(bs.party), IsAbleMember);
}

bool EnemiesOut(const BattleSceneEntity& bs) {
    return std::none_of(std::begin(bs.enemies), std::end(bs.enemies), IsAbleEnemy);
}

bool Decided(const BattleSceneEntity& bs) {
    const bool stepDone = bs.actionStep >= kDecidingStep || bs.endStep >= kDecidingStep;
    if (PartyOut(bs) && (stepDone || bs.actionFrame >= kEscapeNearlyRun)) return true;
    return EnemiesOut(bs) && stepDone;
}

// The character of a party slot, or kNoCharacter.
int CharacterOf(const PlayState& play, int slot) {
    const int32_t id = play.partyMembers[slot];
    return id >= 0 && id < kCharacterCount ? id : kNoCharacter;
}

// The highest level whose experience total the character has reached (at least 1), and
// whether it is above the level it had.
void RaiseLevel(const DataTables& d, CharacterRecord& c, int32_t& levelUpFlag) {
    for (int level = 1; level <= kMaxLevel; ++level) {
        if (d.expTotal[level] > c.exp) continue;
        levelUpFlag = c.level < level ? 1 : 0;
        c.level = std::max(c.level, level);
        if (c.level < 2) {
            c.level = 1;
            levelUpFlag = 0;
        }
    }
    // At the top level nothing more is needed (the table ends there).
    c.expToNext = ExpToNextLevel(d, c);
}

}  // namespace

void CObjectVuDXBtl40::StepOutcome(GameRandom& random) {
    BattleSceneEntity& bs = *battleScene_;
    if (bs.outcomeFrame == 0 && !Decided(bs)) return;
    // Nothing undoes the decision; no action resolves from now on.
    bs.outcomeFrame = std::min(bs.outcomeFrame + 1, kLastOutcomeFrame);
    bs.actionStep = kDecidingStep;
    if (bs.outcomeFrame != 1) return;

    MapSceneEntity& scene = *mapScene_;
    PlayState& play = scene.playState;
    DataTables& d = scene.dataTables;
    scene.menuState.targetPhase = 1;  // the results dialogue opens
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    for (int s = 0; s < members; ++s) {
        const int id = CharacterOf(play, s);
        if (id != kNoCharacter) play.absentFlags[id] = bs.party[s].absent;
    }

    // What the beaten enemies leave. The battle menu keeps the inventory sorted by item id.
    int32_t exp = 0;
    int32_t gold = 0;
    const int enemies = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    const int32_t formation = play.formationId;
    for (int e = 0; e < enemies; ++e) {
        if (!EnemyBeaten(bs.enemies[e])) continue;
        const int32_t kind =
            formation >= 0 && formation < kFormationCount ? play.formations[formation][e] : 0;
        if (kind < 1 || kind > kMonsterKinds) continue;
        const MonsterRecord& m = scene.monsters[kind - 1];
        exp = Add(exp, m.expReward);
        gold = Add(gold, m.goldReward);
        const bool known = m.dropItem >= 0 && m.dropItem < kItemCount;
        const bool dropped = random.Percent(m.dropPercent) && known;
        play.dropFlags[e] = dropped ? 1 : 0;
        if (dropped) events::AddItem(scene, m.dropItem);
    }
    play.gold = Add(play.gold, gold);

    // Every able member gets the whole sum, and its levels and magic once.
    for (int s = 0; s < members; ++s) {
        const int id = CharacterOf(play, s);
        if (id == kNoCharacter || !IsAbleMember(bs.party[s])) continue;
        CharacterRecord& c = scene.characters[id];
        c.exp = Add(c.exp, exp);
        RaiseLevel(d, c, play.levelUpFlags[s]);
        LearnNewMagic(scene, id);
        // Current HP, EN and MP stay as they are, and so do the equipment's attack and defence.
        DeriveLevelStats(c);
    }
}
