/*
 * Fills the built-in monster base records and action lists, and derives live records from base
 * records. WriteMonsterTables zeroes both tables, writes the filler kinds, lays the hand-made
 * kinds over their own places, then gives kinds 1 to 85 one of five action lists. Kinds are
 * numbered from 1 and stored at index kind - 1. DeriveMonsterRecord works on one base record alone
 * and touches no shared state, so it gives useful values only once the tables are built.
 */
#include <initializer_list>

#include "state/ConstantTables.h"
#include "state/MapSceneEntity.h"

namespace {

// Action kinds and target sides as the battle planner reads them.
constexpr int32_t kAttack = 0;
constexpr int32_t kMagicOne = 1;
constexpr int32_t kMagicAll = 2;
constexpr int32_t kItemOne = 3;
constexpr int32_t kGuard = 5;
constexpr int32_t kEscape = 6;
constexpr int32_t kNothing = 7;
constexpr int32_t kOpponents = 0;
constexpr int32_t kOwnSide = 1;

struct RealMonster {
    int kind;
    int level;
    int attack, speed, defence, magic;
    int exp, gold, dropItem, dropPercent, hp;
};

// Columns follow the struct's field order. Kinds come four to a block of sixteen (1 to 4, 17 to 20
// and so on), and ListOfKind relies on that spacing.
const RealMonster kRealMonsters[] = {
    {1, 1, 18, 20, 15, 20, 1, 1, 1, 5, 15},
    {2, 1, 20, 20, 38, 22, 2, 2, 2, 3, 38},
    {3, 1, 24, 20, 30, 20, 4, 5, 2, 3, 30},
    {4, 1, 22, 20, 37, 25, 5, 5, 2, 3, 37},
    {17, 3, 18, 38, 15, 20, 4, 6, 1, 5, 45},
    {18, 3, 20, 20, 38, 22, 8, 12, 2, 3, 114},
    {19, 4, 24, 25, 30, 20, 16, 30, 2, 3, 120},
    {20, 5, 22, 26, 37, 25, 20, 30, 24, 1, 185},
    {33, 8, 18, 26, 15, 20, 8, 16, 1, 5, 120},
    {34, 8, 20, 24, 38, 22, 16, 32, 2, 3, 304},
    {35, 9, 24, 25, 30, 20, 32, 80, 2, 3, 270},
    {36, 10, 22, 30, 37, 25, 40, 80, 2, 3, 370},
    {49, 13, 18, 28, 15, 20, 16, 24, 1, 5, 195},
    {50, 13, 20, 29, 38, 22, 32, 48, 2, 2, 494},
    {51, 14, 24, 25, 30, 20, 64, 120, 2, 2, 420},
    {52, 15, 22, 30, 37, 25, 80, 120, 68, 1, 555},
    {65, 18, 18, 25, 38, 20, 32, 48, 1, 5, 608},
    {66, 19, 20, 26, 38, 22, 64, 96, 2, 2, 722},
    {67, 20, 24, 25, 30, 20, 128, 240, 78, 1, 600},
    {68, 20, 22, 25, 37, 25, 160, 240, 28, 1, 740},
    {81, 30, 60, 20, 33, 20, 3200, 480, 1, 5, 40000},
    {82, 1, 20, 39, 38, 22, 32, 32, 2, 20, 0},
    {83, 1, 24, 25, 30, 20, 64, 80, 2, 20, 0},
    {84, 1, 22, 30, 37, 25, 80, 32, 2, 20, 0},
};

// Fillers' experience and gold by group: kinds 5..16, 21..32, 37..48, 53..64, 69..80 (and 85).
struct FillerReward {
    int exp, gold;
};
// Indexed by group, (kind - 1) / 16: kind 40 is in group 2 and gives 40 experience and 8 gold.
const FillerReward kFillerRewards[5] = {{10, 2}, {20, 12}, {40, 8}, {80, 16}, {160, 32}};

using Choices = EnemyActionChoice[8];

// The shares add up to 93 in lists 1, 3 and 4, to 53 in list 2 and to 100 in list 5.
const Choices kList1 = {{kAttack, 0, 0, 51},
                        {kMagicOne, 43, kOpponents, 7},
                        {kMagicAll, 43, kOpponents, 7},
                        {kMagicOne, 47, kOpponents, 7},
                        {kMagicAll, 47, kOpponents, 7},
                        {kGuard, 0, 0, 7},
                        {kEscape, 0, 0, 7},
                        {kNothing, 0, 0, 0}};
const Choices kList3 = {{kAttack, 0, 0, 51},
                        {kMagicOne, 51, kOpponents, 7},
                        {kMagicAll, 51, kOpponents, 7},
                        {kMagicOne, 55, kOpponents, 7},
                        {kMagicAll, 55, kOpponents, 7},
                        {kItemOne, 1, kOwnSide, 7},
                        {kGuard, 0, 0, 7},
                        {kEscape, 0, 0, 0}};
const Choices kList4 = {{kAttack, 0, 0, 51}, {kAttack, 0, 0, 7}, {kAttack, 0, 0, 7},
                        {kAttack, 0, 0, 7},  {kAttack, 0, 0, 7}, {kItemOne, 1, kOwnSide, 7},
                        {kGuard, 0, 0, 7},   {kEscape, 0, 0, 0}};
// Same magic choices as list 1, but attack takes the places of escape and of the empty choice, so
// this kind never picks escape.
const Choices kList5 = {{kAttack, 0, 0, 51},
                        {kMagicOne, 43, kOpponents, 7},
                        {kMagicAll, 43, kOpponents, 7},
                        {kMagicOne, 47, kOpponents, 7},
                        {kMagicAll, 47, kOpponents, 7},
                        {kGuard, 0, 0, 7},
                        {kAttack, 0, 0, 7},
                        {kAttack, 0, 0, 7}};

// The list number (1..5) of each defined kind; kinds not named in lists 2..5 use list 1.
int ListOfKind(int kind) {
    // Must come before the group test: (81 - 1) % 16 is 0, which would give list 1.
    if (kind == 81) return 5;
    if (kind <= 84) {
        // Kind 35 gives 34 % 16 = 2 and so list 4; kind 17 gives 0 and, like the fillers at 4 to
        // 15, falls through to list 1.
        const int inGroup = (kind - 1) % 16;  // 0..3 are the group's real monsters
        if (inGroup == 1) return 3;
        if (inGroup == 2) return 4;
        if (inGroup == 3) return 2;
    }
    return 1;
}

void WriteActionList(int list, MonsterActionList& out) {
    // Indexed by list - 1, so list must be 1 to 5. List 2 has no array of its own and shares
    // kList1.
    const Choices* lists[] = {&kList1, &kList1, &kList3, &kList4, &kList5};
    for (int c = 0; c < 8; ++c) out.choices[c] = (*lists[list - 1])[c];
    if (list == 2) out.choices[0].percent = 11;  // list 1 with a rarer attack
}

// Sets the level, the four factors and the rates and attribute codes that all kinds share.
// Rewards, drops and hp are left to the caller.
void WriteBase(MonsterBaseRecord& b, int level, int attack, int speed, int defence, int magic) {
    b.level = level;
    b.attackFactor = attack;
    b.speedFactor = speed;
    b.defenceFactor = defence;
    b.magicFactor = magic;
    b.evasion = 2;
    b.hitRate = 99;
    b.magicEvasion = 1;
    b.magicHitRate = 99;
    b.criticalRate = 3;
    const int32_t codes[4] = {1, 2, 1, 1};
    for (int i = 0; i < 4; ++i) b.attributeCodes[i] = codes[i];
}

}  // namespace

void WriteMonsterTables(MonsterBaseRecord bases[kMonsterKinds],
                        MonsterActionList actions[kMonsterKinds]) {
    // WriteBase and WriteActionList fill only part of each record, so the reserved ints, choices 8
    // to 15 and any kinds past 85 get their zeros here.
    for (int i = 0; i < kMonsterKinds; ++i) {
        ZeroRecord(bases[i]);
        ZeroRecord(actions[i]);
    }
    // Fillers first: kinds 5..16 of each group of sixteen, and kind 85.
    for (int group = 0; group < 5; ++group) {
        for (int k = 5; k <= 16; ++k) {
            MonsterBaseRecord& b = bases[group * 16 + k - 1];
            // Fillers share one set of stats and differ only in rewards. Their hp is not set and
            // stays 0.
            WriteBase(b, 1, 6, 30, 32, 22);
            b.expReward = kFillerRewards[group].exp;
            b.goldReward = kFillerRewards[group].gold;
            b.dropItem = 4;
            b.dropPercent = 20;
        }
    }
    // Index 79 is kind 80, so this line has to follow the filler loop that writes it.
    bases[84] = bases[79];  // kind 85 is a filler of the last group's rewards
    // These kinds are 1 to 4 of each group and 81 to 84, which the filler loop skips, so neither
    // pass overwrites the other.
    for (const RealMonster& m : kRealMonsters) {
        MonsterBaseRecord& b = bases[m.kind - 1];
        WriteBase(b, m.level, m.attack, m.speed, m.defence, m.magic);
        b.expReward = m.exp;
        b.goldReward = m.gold;
        b.dropItem = m.dropItem;
        b.dropPercent = m.dropPercent;
        b.hp = m.hp;
    }
    // Runs to 85 so that the copied filler gets a list too; ListOfKind returns 1 for it.
    for (int kind = 1; kind <= 85; ++kind) WriteActionList(ListOfKind(kind), actions[kind - 1]);
}

void MapSceneEntity::BuildMonsterTables() {
    WriteMonsterTables(playState.monsterBaseTable, playState.monsterActionTable);
}

// Example, kind 17 at level 3 with factors 18, 38, 15, 20: attack 54, battle speed 114, defence
// 45, magic attack and defence 60, maxMp 60.
MonsterRecord DeriveMonsterRecord(const MonsterBaseRecord& b) {
    MonsterRecord m{};
    const int32_t level = b.level;
    m.level = level;
    // Hp is taken as given, not scaled by level, and a fresh record starts with hp, en and mp
    // full.
    m.maxHp = m.hp = b.hp;
    // Multiplies before halving, so only the last half is lost: 3 * 15 / 2 is 22, where halving
    // first would give 21.
    m.maxEn = m.en = level * b.defenceFactor / 2;
    m.maxMp = m.mp = level * b.magicFactor;
    const int32_t factors[4] = {b.attackFactor, b.speedFactor, b.defenceFactor, b.magicFactor};
    for (int i = 0; i < 4; ++i) {
        m.factors[i] = factors[i];
        m.scaledFactors[i] = level * factors[i];
    }
    m.attack = level * b.attackFactor;
    m.defence = level * b.defenceFactor;
    m.evasion = b.evasion;
    m.hitRate = b.hitRate;
    m.magicAttack = m.magicDefence = level * b.magicFactor;
    m.magicEvasion = b.magicEvasion;
    m.magicHitRate = b.magicHitRate;
    m.criticalRate = b.criticalRate;
    for (int i = 0; i < 4; ++i) m.attributeCodes[i] = b.attributeCodes[i];
    m.expReward = b.expReward;
    m.goldReward = b.goldReward;
    m.dropItem = b.dropItem;
    m.dropPercent = b.dropPercent;
    return m;
}
