/*
 * Writes the built-in constants into records that the caller owns. Weapon poses are kept compactly
 * as distinct value rows, each with a bit mask of the rows that hold it, and FillPoseTable expands
 * them into full row-by-step arrays. Learn tables, walk frames and the speed curve are copied or
 * repeated from short literal lists. The learn and pose writers touch just the entries they name,
 * so MapSceneEntity::Initialize zeroes those records before it calls them.
 */
#include "state/ConstantTables.h"

#include <initializer_list>

namespace {

// The 64-bit one matters: rows above 31 would not fit a shifted int. Row numbers must stay below
// 64; Rows({1, 3}) gives binary 1010.
constexpr uint64_t Rows(std::initializer_list<int> rows) {
    uint64_t mask = 0;
    for (int r : rows) mask |= uint64_t{1} << r;
    return mask;
}

constexpr uint64_t Span(int first, int last) {
    uint64_t mask = 0;
    for (int r = first; r <= last; ++r) mask |= uint64_t{1} << r;
    return mask;
}

constexpr uint64_t kEveryRow = Span(0, kWeaponPoseRows - 1);

// Here and in the party tables below, the masks of one table name rows 0 to 47 exactly once, so
// group order does not matter. A row moved between groups must leave its old mask, or the later
// group wins.
const PoseRowGroup kPartyOtherX[] = {
    {{54, 54, 54, 54, 6, -42, -34, -34},
     Rows({0, 2, 4, 5, 6, 12, 16, 18, 24, 28, 32, 36, 40, 42}) | Span(44, 47)},
    {{56, 56, 56, 56, 10, -32, -32, -32},
     Rows({1, 7, 10, 13, 15, 17, 19, 22, 23, 26, 29, 31, 34, 37, 39, 41, 43})},
    {{52, 52, 52, 52, 14, -35, -30, -30}, Rows({3, 25, 33})},
    {{54, 54, 54, 54, 6, -44, -34, -34}, Rows({8, 9, 14, 20, 21, 30, 38})},
    {{54, 54, 54, 54, 6, -34, -33, -33}, Rows({11, 27, 35})},
};

const PoseRowGroup kPartyOtherY[] = {
    {{-42, -42, -42, -42, -70, -8, 44, 44},
     Rows({0, 2, 4, 5, 6, 12, 14, 16, 19, 22, 23, 24, 28, 30, 32, 36, 38, 40, 42}) | Span(44, 47)},
    {{-32, -32, -32, -32, -62, -4, 34, 34},
     Rows({1, 7, 10, 13, 15, 17, 18, 20, 21, 26, 29, 31, 34, 37, 39, 41, 43})},
    {{-18, -18, -18, -18, -60, 7, 48, 48}, Rows({3, 25, 33})},
    {{-45, -45, -45, -45, -73, -12, 48, 48}, Rows({8, 9})},
    {{-39, -39, -39, -39, -67, -2, 47, 47}, Rows({11, 27, 35})},
};

const PoseRowGroup kPartyFixedX[] = {
    {{-8, -8, -8, -8, -14, -26, -36, -36}, kEveryRow},
};

const PoseRowGroup kPartyFixedY[] = {
    {{-8, -8, -8, -8, -11, 4, 4, 4},
     Rows({0, 12, 15, 17, 19, 22, 23, 24, 28, 31, 32, 36, 39, 40, 42}) | Span(2, 6) | Span(44, 47)},
    {{-2, -2, -2, -2, -5, 8, 8, 8},
     Rows({1, 7, 10, 13, 14, 16, 18, 20, 21, 26, 29, 30, 34, 37, 38, 41, 43})},
    {{-11, -11, -11, -11, -14, 1, 1, 1}, Rows({8, 9, 25, 33})},
    {{-5, -5, -5, -5, -8, 9, 9, 9}, Rows({11, 27, 35})},
};

const PoseRowGroup kPartyAnimX[] = {
    {{10, 10, 10, 10, 10, 6, 6, 6},
     Rows({0, 8, 9, 11, 12, 14, 16, 20, 21, 24, 25, 27, 28, 30, 32, 33, 35, 36, 38, 40, 42}) |
         Span(2, 6) | Span(44, 47)},
    {{8, 8, 8, 8, 8, 8, 8, 8},
     Rows({1, 7, 10, 13, 15, 17, 18, 19, 22, 23, 26, 29, 31, 34, 37, 39, 41, 43})},
};

const PoseRowGroup kPartyAnimY[] = {
    {{-2, -2, -2, -2, -2, -2, -2, -2},
     Rows({0, 12, 14, 16, 19, 24, 25, 28, 30, 32, 33, 36, 38, 40, 42}) | Span(2, 6) | Span(44, 47)},
    {{-5, -5, -5, -5, -5, -5, -5, -5}, Rows({8, 9})},
    {{0, 0, 0, 0, 0, 0, 0, 0},
     Rows({1, 7, 10, 11, 13, 15, 17, 18, 20, 21, 22, 23, 26, 27, 29, 31, 34, 35, 37, 39, 41, 43})},
};

// Mirrors the first row group of kPartyOtherX about 16: 32 - 54 = -22 and 32 + 42 = 74.
const PoseRowGroup kEnemyOtherX[] = {
    {{-22, -22, -22, -22, 26, 74, 66, 66}, kEveryRow},
};

const int32_t kPartyRotation[kWeaponPoseSteps] = {32, 32, 32, 32, 0, 208, 176, 176};
// Each nonzero entry is 256 minus the party's: 256 - 32 = 224, 256 - 208 = 48.
const int32_t kEnemyRotation[kWeaponPoseSteps] = {224, 224, 224, 224, 0, 48, 80, 80};

// N is deduced from the array, so the count follows when a group is added. Just a pointer is kept,
// which needs groups of static lifetime.
template <int N>
constexpr PoseTable Table(const PoseRowGroup (&groups)[N]) {
    return {groups, N};
}

// A row that no group names keeps whatever out held before.
void FillPoseTable(const PoseTable& table, int32_t (&out)[kWeaponPoseRows][kWeaponPoseSteps]) {
    for (int g = 0; g < table.count; ++g) {
        const PoseRowGroup& group = table.groups[g];
        for (int row = 0; row < kWeaponPoseRows; ++row) {
            if ((group.rows >> row & 1) == 0) continue;
            for (int step = 0; step < kWeaponPoseSteps; ++step) out[row][step] = group.values[step];
        }
    }
}

// The indices follow the order of kPartyPoseTables and kEnemyPoseTables; change all three
// together.
void FillPoseSet(const PoseTable (&tables)[kPoseTablesPerSet], const int32_t (&rotation)[8],
                 WeaponPoseSet& set) {
    FillPoseTable(tables[0], set.otherX);
    FillPoseTable(tables[1], set.otherY);
    FillPoseTable(tables[2], set.fixedX);
    FillPoseTable(tables[3], set.fixedY);
    FillPoseTable(tables[4], set.animX);
    FillPoseTable(tables[5], set.animY);
    for (int step = 0; step < kWeaponPoseSteps; ++step) set.rotation[step] = rotation[step];
}

// The lists refer to arrays that live as long as the table they initialise, so a copy must not
// outlast it.
struct LearnTable {
    int character;
    std::initializer_list<int> levels;
    std::initializer_list<int> magic;
};

}  // namespace

const PoseTable kPartyPoseTables[kPoseTablesPerSet] = {
    Table(kPartyOtherX), Table(kPartyOtherY), Table(kPartyFixedX),
    Table(kPartyFixedY), Table(kPartyAnimX),  Table(kPartyAnimY),
};

// Foes drawn in fighter form hold the weapon mirrored: only the other-hand x differs.
const PoseTable kEnemyPoseTables[kPoseTablesPerSet] = {
    Table(kEnemyOtherX), Table(kPartyOtherY), Table(kPartyFixedX),
    Table(kPartyFixedY), Table(kPartyAnimX),  Table(kPartyAnimY),
};

// Levels and magic pair up by position, so both lists need equal length. Levels must not fall,
// because LearnNewMagic stops at the first one not reached. The zeroed entry after the last pair
// ends the table.
void WriteHeroLearnTables(CharacterRecord characters[kCharacterCount]) {
    const LearnTable tables[] = {
        {40, {1, 2, 4, 7, 9, 10}, {1, 11, 2, 7, 3, 17}},
        {41,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
         {47, 43, 59, 11, 35, 12, 48, 44, 60, 13, 34, 14,
          33, 15, 16, 24, 17, 31, 49, 61, 45, 39, 32, 40}},
        {42,
         {3, 4, 5, 8, 9, 10, 11, 12, 13, 16, 17, 18, 19, 20, 21},
         {19, 27, 20, 21, 28, 22, 36, 37, 38, 29, 23, 41, 42, 25, 18}},
        {43, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {1, 51, 89, 2, 35, 52, 34, 33, 3, 80, 53}},
        {44, {1, 1}, {17, 30}},
    };
    for (const LearnTable& table : tables) {
        CharacterRecord& c = characters[table.character];
        int k = 0;
        for (int level : table.levels) c.learnLevel[k++] = level;
        k = 0;
        for (int magic : table.magic) c.learnMagic[k++] = magic;
    }
}

// Each frame lasts three counts and the cycle runs twice: counter 33 reads cycle[9], frame 6.
void WriteWalkFrameTable(int32_t table[48]) {
    const int32_t cycle[24] = {4, 4, 4, 6, 6, 6, 8, 8, 8, 6, 6, 6,
                               4, 4, 4, 2, 2, 2, 0, 0, 0, 2, 2, 2};
    for (int i = 0; i < 48; ++i) table[i] = cycle[i % 24];
}

// Each run of eleven entries adds 8 pixels. Five runs give 40 and the next ten entries the other
// 8, so 65 entries cover one 48-pixel tile.
void WriteSpeedCurve(int32_t curve[kSpeedCurveLength]) {
    const int32_t run[11] = {1, 1, 1, 0, 1, 1, 1, 0, 1, 1, 0};
    for (int i = 0; i < kSpeedCurveLength; ++i) curve[i] = run[i % 11];
}

void WriteWeaponPoses(WeaponPoseSet& party, WeaponPoseSet& enemy) {
    FillPoseSet(kPartyPoseTables, kPartyRotation, party);
    FillPoseSet(kEnemyPoseTables, kEnemyRotation, enemy);
}
