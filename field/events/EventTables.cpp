/*
 * Holds the constant tables of exits, doors, chests, talks and shops, and rewrites the field
 * objects whose look or event depends on a flag. Table rows are keyed by map and object number,
 * and the spans give read-only views of them. ApplyAppearanceRules reads the map and flags from
 * the play state and writes through PhaseInForce, so just the block of the current story phase
 * changes. The rules must therefore run again after the map, the story phase or a flag changes.
 * The rules name the same objects as the tables, so a renumbered object has to change in both.
 */
#include "field/events/EventTables.h"

#include "state/MapSceneEntity.h"

namespace events {

namespace {

constexpr int kDown = 10;

// The row {901, 40, 44, 900, 1056, 96, kNoFacing, 900} sends objects 40 to 44 of map 901 to map
// 900 at (1056, 96). It spells out kNoFacing only to reach previousMap behind it. Object ranges on
// one map do not overlap, so an object matches at most one row.
constexpr Exit kExits[] = {
    {900, 38, 42, 901, 2208, 2928}, {900, 32, 34, 906, 1056, 2160},
    {900, 43, 44, 917, 2112, 960},  {901, 40, 44, 900, 1056, 96, kNoFacing, 900},
    {902, 37, 37, 901, 1440, 1536}, {902, 38, 38, 903, 1728, 720},
    {903, 46, 46, 902, 1728, 864},  {904, 34, 34, 901, 2976, 1872},
    {905, 43, 43, 901, 3408, 1104}, {906, 32, 34, 900, 3744, 96},
    {906, 35, 37, 910, 1488, 3120}, {907, 33, 33, 901, 960, 2352},
    {910, 32, 34, 906, 1056, 240},  {910, 35, 35, 911, 384, 576},
    {911, 32, 32, 910, 384, 864},   {911, 33, 33, 912, 2880, 2544},
    {912, 32, 32, 911, 2640, 2160}, {912, 33, 33, 913, 2880, 2544},
    {913, 32, 32, 912, 912, 1344},  {914, 32, 32, 917, 1104, 624, kDown},
    {914, 33, 33, 915, 2880, 2448}, {915, 32, 32, 914, 2880, 2592},
    {915, 33, 33, 916, 816, 2448},  {916, 32, 32, 915, 816, 1104},
    {917, 32, 33, 900, 96, 960},    {917, 34, 34, 914, 96, 384, kDown},
};

constexpr Door kDoors[] = {
    {901, 37, 902, 1296, 1536},
    {901, 38, 905, 1632, 1248},
    {901, 39, 904, 912, 1248},
    {901, 50, 907, 528, 1248},
};

// Each chest has a flag of its own; two rows sharing one would both look opened after either was
// taken. A row gives an item or gold, with 0 in the other column.
constexpr Chest kChests[] = {
    {910, 36, 94, 70, 23, 0},   {910, 37, 95, 71, 0, 3000},  {911, 34, 96, 72, 33, 0},
    {911, 35, 97, 73, 75, 0},   {912, 34, 99, 74, 0, 20000}, {912, 35, 98, 75, 87, 0},
    {913, 33, 100, 78, 29, 0},  {913, 34, 101, 79, 69, 0},   {914, 34, 102, 83, 118, 0},
    {914, 35, 103, 84, 108, 0}, {915, 34, 104, 85, 98, 0},   {915, 35, 105, 86, 78, 0},
    {916, 34, 106, 87, 39, 0},  {916, 35, 107, 88, 49, 0},   {916, 36, 108, 89, 59, 0},
};

constexpr Condition kAlways{};
constexpr Condition kBossBeaten{kBossFlag, 1};
constexpr Condition kJoined{kJoinFlag, 1};
constexpr Condition kNotJoined{kJoinFlag, 0};

constexpr Talk kTalks[] = {
    {901, 1, kAlways, 19, 1},     {901, 2, kAlways, 29, 1},     {901, 3, kAlways, 18, 1},
    {901, 4, kAlways, 22, 1},     {901, 5, kAlways, 57, 1},     {901, 6, kAlways, 58, 1},
    {901, 7, kBossBeaten, 80, 1}, {901, 8, kBossBeaten, 80, 1}, {904, 5, kJoined, 97, 1},
    {905, 2, kAlways, 26, 1},     {905, 3, kAlways, 24, 2},     {905, 4, kAlways, 23, 1},
    {905, 32, kAlways, 27, 1},    {911, 2, kNotJoined, 91, 1},
};

// The number after each goods list must equal the entries written in it, at most kGoodsCapacity;
// the rest of the array is filled with 0.
constexpr Shop kShops[] = {
    {904, 32, kAlways, 2, {21, 22, 23, 31, 32, 33, 41, 42, 43, 51, 52, 53, 61, 62, 63}, 15, false},
    {904, 35, kJoined, 2, {24, 25, 26, 34, 35, 36, 44, 45, 46, 54, 55, 56, 64, 65, 66}, 15, false},
    {904, 33, kAlways, 3, {71, 72, 73, 81, 82, 83, 91, 92, 93, 101, 102, 103}, 12, false},
    {904, 36, kJoined, 3, {74, 75, 76, 84, 85, 86, 94, 95, 96, 104, 105, 106}, 12, false},
    {907, 32, kAlways, 5, {1, 2, 3, 6, 7, 8, 9, 15, 17, 19}, 10, true},
};

// The fields an appearance rule writes; -1 leaves a field as it is.
struct Look {
    // The first four have no default, so a shorter initializer list would write 0 to them instead
    // of leaving them alone.
    int graphic, eventEnabled, triggerKind, drawStyle, movementKind = -1, initialFacing = -1;
};

void Set(MapSceneEntity& scene, int object, const Look& look) {
    // Only the block in force is written; the object's other story phases keep their values.
    FieldObjectPhase& b = PhaseInForce(scene, object);
    const auto put = [](int32_t& field, int value) {
        if (value >= 0) field = value;
    };
    put(b.graphic, look.graphic);
    put(b.eventEnabled, look.eventEnabled);
    put(b.triggerKind, look.triggerKind);
    put(b.drawStyle, look.drawStyle);
    put(b.movementKind, look.movementKind);
    put(b.initialFacing, look.initialFacing);
}

void Village(MapSceneEntity& scene, bool bossBeaten) {
    if (bossBeaten) {
        for (int i : {5, 6}) Set(scene, i, {1, 0, 1, 0});
        // Objects 7 and 8 have eventEnabled 1 only in this branch, matching their talk rows, which
        // need kBossFlag at 1.
        for (int i : {7, 8}) Set(scene, i, {86, 1, 0, 0, 0});
        Set(scene, 9, {15, 1, 0, 0, 0});
        return;
    }
    for (int i : {5, 6}) Set(scene, i, {86, 1, 0, 0, 0});
    for (int i : {7, 8, 9}) Set(scene, i, {1, 0, 1, 1, 0});
}

void ShopStreet(MapSceneEntity& scene, bool joined) {
    if (joined) {
        Set(scene, 3, {64, 0, 1, 0, 0});
        Set(scene, 4, {67, 0, 1, 0, 0});
        Set(scene, 5, {74, 1, 0, 0, 1});
        // These two are the shop objects whose rows need kJoinFlag at 1; the other branch sets
        // their eventEnabled to 0.
        for (int i : {35, 36}) Set(scene, i, {128, 1, 0, 1, 0, 0});
        return;
    }
    for (int i : {3, 4}) Set(scene, i, {1, 0, 0, 1, 0});
    Set(scene, 5, {1, 0, 1, 1, 0});
    for (int i : {35, 36}) Set(scene, i, {1, 0, 0, 1, 0});
}

}  // namespace

// The spans view arrays of static lifetime, so a caller may keep them.
std::span<const Exit> Exits() { return kExits; }
std::span<const Door> Doors() { return kDoors; }
std::span<const Chest> Chests() { return kChests; }
std::span<const Talk> Talks() { return kTalks; }
std::span<const Shop> Shops() { return kShops; }

FieldObjectPhase& PhaseInForce(MapSceneEntity& scene, int object) {
    int storyPhase = scene.playState.storyPhase;
    // A story phase outside 0..kStoryPhases-1 uses block 0. The object number is not checked, so
    // the caller must pass a valid index.
    if (storyPhase < 0 || storyPhase >= kStoryPhases) storyPhase = 0;
    return scene.fieldObjects[object].phases[storyPhase];
}

void ApplyAppearanceRules(MapSceneEntity& scene) {
    const PlayState& play = scene.playState;
    for (const Chest& c : kChests) {
        // Only the value 1 counts as opened. The assignments here are fixed values, so running the
        // rules twice gives the same result.
        if (c.map == play.mapId && play.eventFlags[c.flag] == 1) {
            PhaseInForce(scene, c.object).frameMode = 1;
        }
    }
    if (play.mapId == 901) Village(scene, play.eventFlags[kBossFlag] == 1);
    if (play.mapId == 904) ShopStreet(scene, play.eventFlags[kJoinFlag] == 1);
    // There is no opposite branch: until the flag is 1, objects 1 and 2 keep the values already in
    // their block.
    if (play.mapId == 911 && play.eventFlags[kJoinFlag] == 1) {
        for (int i : {1, 2}) Set(scene, i, {1, 0, 1, 1});
    }
}

}  // namespace events
