// The effect presets: the Default, the item and failure presets, and one row per magic id,
// typed once as data. A row's angle rules read as written: "b+11" adds 11 to the particles'
// orbitAngleY every frame, "c=20" stores 20 in orbitAngleX.
#include <array>

#include "battle/stage/EffectPreset.h"

namespace {

// FromRow unfolds this into the orbit, drift, sweep and wave flags. Projectile sets none of them,
// and the absence of drift and sweep is what makes DrawSingle start it at the caster.
enum class Motion : int8_t { Orbit, Drift, Projectile, Wave, Sweep };

// Bits that a row may combine. The two flips end up in one field: 2 from kFlip2 when the table is
// built, 1 from kEnemyFlip when the preset is chosen, so an enemy's mirroring would replace kFlip2
// in a row that had both.
enum Other : int8_t {
    kPlain = 0,
    kFlip2 = 1,      // mirrored top to bottom
    kKeepTilt = 2,   // no turn about the horizontal axis
    kEnemyFlip = 4,  // mirrored left to right when an enemy casts it
    kShrink = 8,     // scale 12 - n
    kGrow = 16,      // scale 6 + n
};

// Sized by the longest row, the one that starts with id 8. Shorter rows are padded with zeros by
// aggregate initialisation, and BuildByMagicId skips those.
constexpr int kMaxIdsPerRow = 7;

// Values a row's motion does not use carry the Default's (radius 144, drift y 48, steps 0).
struct PresetRow {
    int16_t ids[kMaxIdsPerRow];
    int8_t count, trail, column, row, scaleX, scaleY, blend;
    Motion motion;
    int16_t radius, driftY, stepX, stepY;
    // Parsed by ParseRules during compilation, so a letter outside a..f stops the build and never
    // reaches a battle.
    const char* rules;
    int8_t other;
};

constexpr Motion O = Motion::Orbit, D = Motion::Drift, P = Motion::Projectile, W = Motion::Wave,
                 S = Motion::Sweep;

// clang-format off
constexpr PresetRow kRows[] = {
    // ids                      n  L   cell    scale  bl m  radius dy  sx   sy   rules
    {{1},                       4, 5,  0, 1,   3, 3,  0, O, 36,  48, 0, 0,   "b+11 c=20 e+4 f=212", kPlain},
    {{2},                       4, 5,  0, 1,   5, 5,  0, O, 36,  48, 0, 0,   "b+11 c=20 e+4 f=212", kPlain},
    {{3},                       4, 5,  0, 1,   8, 8,  0, O, 72,  48, 0, 0,   "b+11 c=20 e+4 f=212", kPlain},
    {{4},                       4, 96, 0, 2,   3, 3,  0, O, 36,  48, 0, 0,   "b+11 c=0 d+4 f=20", kPlain},
    {{5},                       4, 96, 0, 2,   5, 5,  0, O, 36,  48, 0, 0,   "b+11 c=0 d+4 f=20", kPlain},
    {{6},                       4, 96, 0, 2,   8, 8,  0, O, 36,  48, 0, 0,   "b+11 c=0 d+4 f=20", kPlain},
    {{7},                       4, 96, 5, 2,   4, 4,  0, O, 18,  48, 0, 0,   "b+13 c=0 e+4 f=20", kPlain},
    {{8, 9, 10, 26, 74, 87, 103}, 4, 96, 0, 0, 4, 4,  0, D, 144, 48, 0, 0,   "", kPlain},
    {{11},                      4, 1,  7, 2,   6, 6,  0, D, 72,  24, 0, 1,   "b+11 c=0 e+4 f=20", kPlain},
    {{12},                      4, 1,  0, 3,   6, 6,  0, D, 72,  24, 0, 1,   "b+11 c=0 e+4 f=20", kPlain},
    {{13},                      4, 1,  1, 3,   6, 6,  0, D, 72,  24, 0, 1,   "b+11 c=0 e+4 f=20", kPlain},
    {{14},                      4, 1,  2, 3,   6, 6,  0, D, 72,  24, 0, 1,   "b+11 c=0 e+4 f=20", kPlain},
    {{15},                      4, 1,  3, 3,   6, 6,  0, D, 72,  24, 0, 1,   "b+11 c=0 e+4 f=20", kPlain},
    {{16},                      4, 1,  4, 3,   6, 6,  0, D, 72,  24, 0, 1,   "b+11 c=0 e+4 f=20", kPlain},
    {{17},                      4, 1,  6, 2,   6, 6,  0, D, 72,  24, 0, 1,   "b+11 c=0 e+4 f=20", kPlain},
    {{18},                      4, 10, 5, 2,   6, 6,  0, D, 18,  6,  0, 1,   "b+13 c=0 e+4 f=20", kPlain},
    {{19, 99},                  4, 10, 5, 3,   4, 4,  0, D, 18,  6,  0, 2,   "b+13 c=0 e+4 f=20", kPlain},
    {{20},                      4, 10, 6, 3,   6, 6,  0, D, 36,  12, -1, 0,  "b+13 c=0 e+4 f=20", kPlain},
    {{21},                      4, 10, 7, 3,   4, 4,  0, D, 18,  6,  0, 1,   "b+13 c=0 f=20", kPlain},
    {{22},                      4, 10, 0, 4,   4, 4,  0, D, 18,  6,  0, 1,   "b+13 c=0 e+8 f=20", kPlain},
    {{23},                      4, 10, 1, 4,   6, 6,  0, D, 18,  6,  0, 0,   "b+13 c=0 d+9 f=20", kPlain},
    {{24},                      4, 10, 2, 4,   6, 4,  0, D, 18,  6,  0, 0,   "b+13 c=0 f=20", kPlain},
    {{25},                      4, 10, 3, 4,   6, 6,  0, D, 18,  18, 0, 0,   "b+13 c=0 d+8 f=20", kPlain},
    {{27},                      4, 10, 3, 9,   2, 2,  0, O, 72,  48, 0, 0,   "b+11 c=20 e+4 f=212", kPlain},
    {{28, 29},                  4, 10, 4, 2,   2, 2,  0, O, 72,  48, 0, 0,   "b+11 c=20 e+4 f=212", kPlain},
    {{30},                      4, 3,  4, 5,   4, 6,  0, D, 72,  24, 0, 1,   "b+13 c=0 e+4 f=20", kPlain},
    {{31, 76},                  1, 1,  1, 5,   4, 4,  0, D, 0,   0,  0, 0,   "b+13 c=0 d+16 f=20", kPlain},
    {{32, 81},                  4, 1,  2, 5,   4, 10, 0, D, 0,   0,  0, 0,   "c=0 e+16 f=20", kPlain},
    {{33, 82, 98},              4, 10, 4, 4,   4, 4,  0, D, 0,   0,  0, 1,   "b+13 c=0 e+13 f=20", kPlain},
    {{34},                      4, 10, 5, 4,   4, 4,  0, D, 0,   0,  0, 1,   "b+13 c=0 e+13 f=20", kPlain},
    {{35, 83},                  4, 10, 6, 4,   4, 4,  0, D, 0,   0,  0, 1,   "b+13 c=0 e+13 f=20", kPlain},
    {{36},                      4, 10, 4, 4,   4, 4,  0, D, 0,   0,  0, -1,  "b+13 c=0 e+13 f=20", kFlip2},
    {{37},                      4, 10, 5, 4,   4, 4,  0, D, 0,   0,  0, -1,  "b+13 c=0 e+13 f=20", kFlip2},
    {{38},                      4, 10, 6, 4,   4, 4,  0, D, 0,   0,  0, -1,  "b+13 c=0 e+13 f=20", kFlip2},
    {{39},                      4, 10, 7, 4,   4, 4,  0, D, 0,   0,  0, 1,   "b+13 c=0 e+13 f=20", kPlain},
    {{40},                      4, 10, 0, 5,   4, 4,  0, D, 0,   0,  0, 1,   "b+13 c=0 e+13 f=20", kPlain},
    {{41},                      4, 10, 7, 4,   4, 4,  0, D, 0,   0,  0, -1,  "b+13 c=0 e+13 f=20", kFlip2},
    {{42},                      4, 10, 0, 5,   4, 4,  0, D, 0,   0,  0, -1,  "b+13 c=0 e+13 f=20", kFlip2},
    {{43},                      4, 96, 0, 0,   2, 2,  0, O, 54,  48, 0, 0,   "b+15 c=20 e+16 f=20", kPlain},
    {{44},                      4, 96, 0, 0,   1, 3,  0, D, 48,  48, 0, 3,   "b+15 c=20 e+16 f=20", kPlain},
    {{45},                      4, 96, 0, 0,   4, 4,  0, O, 144, 48, 0, 0,   "b+16 c=20 e+16 f=20", kPlain},
    {{46},                      4, 96, 0, 0,   4, 4,  0, D, 144, 48, 0, 4,   "b+16 c=20 e+16 f=20", kPlain},
    {{47},                      4, 96, 5, 0,   3, 2,  0, O, 72,  48, 0, 0,   "b+16 c=20 e+16 f=20", kPlain},
    {{48},                      4, 96, 3, 0,   3, 3,  0, O, 144, 48, 0, 0,   "b+16 c+16 d+4 e+16 f=20", kPlain},
    {{49},                      4, 96, 1, 1,   4, 8,  0, D, 144, 48, 0, 8,   "b+16 c=20 e+16 f=20", kPlain},
    {{50},                      4, 96, 5, 0,   8, 8,  0, D, 288, 24, 0, 8,   "b+16 c=20 d+16 e+16 f=20", kPlain},
    {{51},                      4, 96, 3, 1,   2, 16, 1, D, 12,  6,  0, 96,  "b+16 c=20 e+16 f=20", kPlain},
    {{52},                      4, 96, 3, 1,   3, 16, 1, D, 36,  12, 0, 96,  "b+16 c=20 e+16 f=20", kPlain},
    {{53},                      4, 96, 4, 1,   4, 8,  1, D, 72,  24, 0, 48,  "b+16 c=20 e+16 f=20", kPlain},
    {{54},                      4, 96, 4, 1,   8, 8,  1, D, 144, 48, 0, 32,  "b+16 c=20 e+16 f=20", kPlain},
    {{55},                      4, 96, 5, 1,   2, 4,  0, D, 0,   0,  1, 2,   "b+16 c=20 e+16 f=20", kPlain},
    {{56, 111},                 4, 96, 6, 1,   2, 2,  0, O, 108, 48, 0, 0,   "b+16 c=20 d+8 e+16 f=20", kPlain},
    {{57},                      4, 96, 5, 1,   4, 4,  0, D, 72,  24, 2, 4,   "b+16 c=20 e+16 f=20", kPlain},
    {{58},                      4, 96, 6, 1,   4, 8,  0, D, 144, 48, 1, 4,   "b+16 c=212 d+8 e+16 f=212", kPlain},
    {{59},                      4, 96, 1, 2,   8, 4,  1, O, 18,  48, 0, 0,   "b+16 c=20 d+8 f=20", kPlain},
    {{60},                      4, 96, 1, 2,   4, 6,  1, O, 108, 48, 0, 0,   "b+16 c=20 d+8 f=20", kPlain},
    {{61},                      4, 96, 1, 2,   16, 10, 1, O, 18, 48, 0, 0,   "b+16 c=20 d+8 f=20", kPlain},
    {{62},                      4, 96, 1, 2,   8, 12, 1, O, 144, 48, 0, 0,   "b+16 c=20 d+16 f=20", kPlain},
    {{63},                      4, 96, 3, 2,   2, 2,  0, D, 18,  6,  1, 1,   "b+16 c=212 d+4 f=20", kPlain},
    {{64},                      4, 96, 3, 2,   2, 2,  0, D, 72,  24, 0, 4,   "b+16 c=212 d+4 f=20", kKeepTilt},
    {{65},                      4, 96, 3, 2,   6, 6,  0, O, 216, 48, 0, 0,   "b+8 c=212 d+4 f=20", kPlain},
    {{66},                      4, 96, 3, 2,   8, 8,  0, D, 288, 48, 2, 4,   "b+16 c=212 d+4 f=20", kPlain},
    {{67},                      4, 96, 1, 1,   16, 8, 0, D, 384, 48, 0, 8,   "b+16 c=20 e+16 f=20", kPlain},
    {{68},                      4, 96, 3, 2,   16, 8, 0, D, 384, 48, 0, 8,   "b+11 c=20 e+11 f=20", kPlain},
    {{69},                      4, 96, 4, 1,   4, 8,  0, D, 384, 48, 0, 8,   "b+16 c=20 e+16 f=20", kPlain},
    {{70},                      4, 96, 0, 0,   8, 8,  0, D, 48,  48, 8, 16,  "b+11 c=20 e+11 f=20", kPlain},
    {{71},                      4, 96, 5, 5,   12, 8, 0, D, 384, 48, 8, 8,   "b+11 c=20 d+16 e+11 f=20", kPlain},
    {{72},                      4, 10, 4, 5,   16, 6, 0, D, 72,  24, 0, 2,   "b+11 c=0 e+4 f=20", kPlain},
    {{73},                      4, 96, 2, 2,   16, 6, 0, D, 216, 72, 4, 2,   "b+11 c=64 e+4 f=20", kPlain},
    {{75},                      4, 10, 7, 5,   4, 4,  0, O, 144, 48, 0, 0,   "b+11 c=20 e+4 f=20", kPlain},
    {{77},                      4, 5,  3, 6,   8, 8,  0, O, 72,  48, 0, 0,   "b+11 c=20 e+4 f=212", kPlain},
    {{78, 109},                 4, 5,  4, 6,   8, 8,  0, O, 72,  48, 0, 0,   "b+11 c=20 e+4 f=212", kPlain},
    {{79},                      4, 5,  7, 5,   8, 8,  0, O, 144, 48, 0, 0,   "b+11 c=20 e+4 f=20", kPlain},
    {{80},                      4, 96, 1, 4,   12, 8, 0, D, 480, 96, -2, 2,  "b+11 c=20 d+16 e+4 f=20", kPlain},
    {{84},                      4, 96, 0, 6,   8, 8,  0, D, 384, 48, -16, 8, "b+11 c=20 e+11 f=20", kPlain},
    {{85},                      4, 96, 1, 6,   8, 8,  0, D, 432, 48, -16, 8, "b+11 c=20 e+11 f=20", kPlain},
    {{86},                      4, 96, 2, 6,   8, 8,  0, D, 432, 48, 1, 8,   "b+15 c=20 e+15 f=20", kPlain},
    {{88},                      4, 96, 6, 5,   12, 8, 0, D, 432, 48, 0, 8,   "b+11 c=20 e+11 f=20", kPlain},
    {{89},                      2, 10, 5, 6,   4, 4,  0, P, 144, 48, 0, 0,   "c=11 d=0 f+11", kEnemyFlip},
    {{90},                      4, 96, 6, 6,   4, 4,  0, O, 144, 48, 0, 0,   "b+11 c=20 e+11 f=20", kPlain},
    {{91},                      2, 5,  1, 4,   8, 8,  0, D, 144, 48, -2, 0,  "b+11 c=20 d+16 e+4 f=20", kPlain},
    {{92},                      2, 5,  7, 1,   4, 8,  0, P, 144, 48, 0, 0,   "c=11 d=0 f+11", kEnemyFlip},
    {{93},                      2, 96, 1, 7,   4, 4,  0, W, 144, 48, 0, 0,   "c=20 d+11 f=20", kEnemyFlip},
    {{94},                      2, 96, 2, 1,   1, 32, 0, S, 144, 48, 0, 0,   "b+11 c=20 e+11 f=20", kEnemyFlip},
    {{95},                      2, 96, 2, 7,   12, 12, 0, S, 144, 48, 0, 0,  "c=20 d+11 f=20", kShrink},
    {{96},                      4, 96, 3, 5,   4, 4,  0, O, 144, 48, 0, 0,   "b+11 c=20 e+11 f=20", kPlain},
    {{97},                      4, 96, 2, 0,   4, 4,  0, O, 144, 48, 0, 0,   "b+11 c=20 e+11 f=20", kPlain},
    {{100},                     2, 10, 0, 7,   4, 12, 0, P, 144, 48, 0, 0,   "c=32 f=32", kEnemyFlip},
    {{101},                     2, 10, 1, 4,   8, 8,  0, P, 144, 48, 0, 0,   "d+11", kEnemyFlip},
    {{102},                     2, 96, 1, 7,   12, 12, 0, S, 144, 48, 0, 0,  "c=20 d+11 f=20", kShrink},
    {{104},                     2, 96, 6, 6,   6, 6,  0, S, 144, 48, 0, 0,   "c=20 d+11 f=20", kGrow},
    {{105},                     2, 96, 5, 3,   6, 6,  0, S, 144, 48, 0, 0,   "c=20 d+11 f=20", kGrow},
    {{106},                     2, 96, 0, 0,   6, 6,  0, S, 144, 48, 0, 0,   "c=20 d+11 f=20", kGrow},
    {{107},                     2, 96, 4, 0,   6, 6,  0, S, 144, 48, 0, 0,   "c=20 d+11 f=20", kGrow},
    {{108},                     4, 1,  1, 7,   4, 4,  0, D, 144, 0,  0, 0,   "b+11 c=20 e+4 f=20", kPlain},
    {{110},                     2, 96, 1, 2,   6, 6,  0, S, 144, 48, 0, 0,   "c=20 d+11 f=20", kGrow},
    {{112},                     2, 96, 2, 7,   6, 6,  0, S, 144, 48, 0, 0,   "c=20 d+5 f=20", kGrow},
    {{113},                     4, 96, 0, 0,   3, 3,  0, D, 48,  48, 0, 1,   "b+15 c=20 e+16 f=20", kPlain},
    {{114},                     4, 96, 3, 0,   2, 2,  0, O, 72,  48, 0, 0,   "b+16 c+16 d+4 e+16 f=20", kPlain},
    {{115},                     1, 96, 3, 1,   2, 16, 0, D, 0,   0,  1, 96,  "b+11 c=20 e+11 f=20", kPlain},
    {{116},                     4, 2,  1, 4,   6, 6,  0, D, 144, 48, -2, 2,  "c=20 d+5 f=20", kGrow},
    {{117},                     4, 96, 5, 1,   2, 1,  0, D, 18,  48, 1, 2,   "b+16 c=20 e+16 f=20", kPlain},
    {{118},                     4, 96, 3, 2,   4, 4,  0, D, 72,  24, 0, 0,   "b+16 c=212 d+5 f=20", kPlain},
};

// The zero id is filler: FromRow doesn't read ids, and this row stands outside kRows, so
// BuildByMagicId never meets it as a row. The preset made from it also answers for magic id 0 and
// for ids past the table.
constexpr PresetRow kDefaultRow = {{0}, 4, 96, 0, 0, 4, 4, 0, D, 144, 48, 0, 0, "", kPlain};
// Item ids aren't told apart: ChooseEffectPreset returns this one look for any of them. Its turns
// match those of magics 1 to 3, with a trail of 15 points.
constexpr PresetRow kItemRow =    {{0}, 4, 15, 6, 0, 3, 3, 0, O, 72,  48, 0, 0, "b+11 c=20 e+4 f=212", kPlain};
// No particles and no trail, so DrawMain's loops submit nothing. The motion is still Drift, which
// makes a single-target action take the target branch of DrawSingle with no quads to show.
constexpr PresetRow kNoEffectRow = {{0}, 0, 0, 7, 0, 0, 0, 0, D, 72,  48, 0, 0, "", kPlain};
// Magic 75 from step 5 on: the orbit turns into a rising drift from where it left off.
constexpr PresetRow kMagic75Late = {{75}, 4, 96, 1, 3, 8, 4, 0, D, 144, 24, 0, 16, "c=20 e+11 f=20", kPlain};
// clang-format on

constexpr int kMagicIds = 118;
constexpr int kLateStep = 5;

// "b+11 c=20": letter a..f, then + or =, then a signed number; words apart by spaces.
constexpr void ParseRules(const char* text, AngleRule (&rules)[kEffectAngles]) {
    // Words are taken left to right, so a letter given twice keeps its last rule, and a letter
    // that is absent keeps the None that FromRow's zeroed preset starts with.
    for (const char* p = text; *p != '\0';) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        // 'b' minus 'a' is 1, the EffectAngle value of OrbitY, so the letters depend on the order
        // of that enum.
        const int angle = *p++ - 'a';
        // Any character but a plus reads as Set, so a decrease has to be written "b+-5"; "b-5"
        // would store 5 instead.
        const AngleRule::Op op = *p++ == '+' ? AngleRule::Add : AngleRule::Set;
        const bool negative = *p == '-';
        if (negative) ++p;
        int value = 0;
        while (*p >= '0' && *p <= '9') value = 10 * value + (*p++ - '0');
        // "b+11 c=20" ends as rules[1] = {Add, 11} and rules[2] = {Set, 20}. The value is narrowed
        // to 16 bits, so a rule has to stay within -32768 to 32767.
        rules[angle] = {op, static_cast<int16_t>(negative ? -value : value)};
    }
}

// Runs at compile time for each preset below, turning the compact row into the fields that the
// motion and the drawing read. The zeroed start matters: what the row doesn't set, such as an
// unnamed angle's rule, must read as 0.
constexpr EffectPreset FromRow(const PresetRow& r) {
    EffectPreset p{};
    p.particleCount = r.count;
    p.trailLength = r.trail;
    p.cellColumn = r.column;
    p.cellRow = r.row;
    p.scaleX = r.scaleX;
    p.scaleY = r.scaleY;
    p.blendMode = r.blend;
    p.orbit = r.motion == Motion::Orbit;
    // An Orbit row sets this too. The orbit flag decides how it moves, but DrawSingle looks at
    // drift, and without it the orbiting magic 1 would appear over its caster and not over its
    // target.
    p.drift = r.motion == Motion::Orbit || r.motion == Motion::Drift;
    // A sweep is anchored on the target like a drift, while a Wave row leaves this clear and so is
    // drawn from the caster.
    p.sweep = r.motion == Motion::Sweep;
    p.wave = r.motion == Motion::Wave;
    p.keepTilt = (r.other & kKeepTilt) != 0;
    p.flip = (r.other & kFlip2) != 0 ? 2 : 0;
    p.radius = r.radius;
    p.driftY = r.driftY;
    p.driftStepX = r.stepX;
    p.driftStepY = r.stepY;
    ParseRules(r.rules, p.rules);
    p.scaling = (r.other & kShrink) != 0 ? EffectScaling::Shrink12
                : (r.other & kGrow) != 0 ? EffectScaling::Grow6
                                         : EffectScaling::Fixed;
    p.enemyFlips = (r.other & kEnemyFlip) != 0;
    return p;
}

// Constants with static storage: the functions at the end hand out references to them that stay
// valid for the whole run, and no start-up order has to be observed.
constexpr EffectPreset kDefault = FromRow(kDefaultRow);
constexpr EffectPreset kItem = FromRow(kItemRow);
constexpr EffectPreset kNoEffect = FromRow(kNoEffectRow);
constexpr EffectPreset kLate75 = FromRow(kMagic75Late);

// By magic id 0..118; ids without a row keep the Default.
constexpr std::array<EffectPreset, kMagicIds + 1> BuildByMagicId() {
    std::array<EffectPreset, kMagicIds + 1> byId{};
    // Has to run before the rows are copied in, or it would wipe them out.
    for (EffectPreset& p : byId) p = kDefault;
    // The row of magics 19 and 99 has the ids 19, 99, 0, 0, 0, 0, 0: the test drops the zeros and
    // both ids get the same preset. An id listed in two rows would keep the later one, and an id
    // above 118 is dropped without an error, so a new magic beyond that needs kMagicIds raised as
    // well.
    for (const PresetRow& r : kRows)
        for (int16_t id : r.ids)
            if (id > 0 && id <= kMagicIds) byId[id] = FromRow(r);
    return byId;
}

constexpr std::array<EffectPreset, kMagicIds + 1> kByMagicId = BuildByMagicId();

}  // namespace

const EffectPreset& DefaultEffectPreset() { return kDefault; }
const EffectPreset& ItemEffectPreset() { return kItem; }
const EffectPreset& NoEffectPreset() { return kNoEffect; }

// Zero, negative and too large ids fall back to the Default, so the array is never read out of
// range. The result is the plain row: a shrinking or growing magic has its scale for n = 0 here.
const EffectPreset& MagicEffectPreset(int32_t id) {
    return id > 0 && id <= kMagicIds ? kByMagicId[id] : kDefault;
}

// A failure hides everything, then comes a lone item, then the magic. The step swap, scaling and
// flip apply to the magic path alone, after the table lookup.
EffectPreset ChooseEffectPreset(const EffectPresetInputs& in) {
    // A magic id takes precedence: itemId 5 with magicId 12 shows magic 12. With both at 0 the
    // action falls through to the Default.
    const bool itemOnly = in.itemId != 0 && in.magicId == 0;
    // itemRanOut counts only for a lone item, so a 1 there can't hide a magic, while notEnoughMpEn
    // hides the effect in either case.
    if ((itemOnly && in.itemRanOut == 1) || in.notEnoughMpEn == 1) return kNoEffect;
    if (itemOnly) return kItem;
    // A copy, since the lines below change it and the table's constants are shared by later
    // frames.
    EffectPreset p = MagicEffectPreset(in.magicId);
    // Replaces the whole preset, so the trail grows from 10 to 96 points and the cell changes too.
    // This has to follow the lookup, which would otherwise overwrite it.
    if (in.magicId == 75 && in.actionStep >= kLateStep) p = kLate75;
    // Magic 95 starts at 12 quarters, or 3.0; n = 3 gives 9, or 2.25, and n = 12 gives 0, so the
    // effect has a size as long as n stays below 12.
    if (p.scaling == EffectScaling::Shrink12) p.scaleX = p.scaleY = 12 - in.stepCounter;
    // Magic 104 starts at 6 quarters, or 1.5; n = 4 gives 10, or 2.5. Both axes take the one
    // value, whatever the row's scales are.
    if (p.scaling == EffectScaling::Grow6) p.scaleX = p.scaleY = 6 + in.stepCounter;
    // The caster's side makes no difference until here; a member's cast keeps the row's own flip.
    if (p.enemyFlips && in.enemyCaster) p.flip = 1;
    return p;
}
