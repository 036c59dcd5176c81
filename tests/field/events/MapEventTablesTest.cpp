// Every row of the playable maps' events, run through the event update: where each exit and
// door leads, what each chest holds, what each talker says, what each shop sells, and how
// the story flags rewrite the map characters.
#include <vector>

#include "engine/Game.h"
#include "field/events/EventFixture.h"
#include "field/events/EventTables.h"

namespace {

// Goes with the facing of 20 set before each warp: a row holding this value expects that 20 to
// remain.
constexpr int kNoFacing = -1;
// Means "no flag" in a flag column and "field not written" in the rules table. Being -1 it is no
// valid index, so TalkTo has to test for it before touching eventFlags.
constexpr int kNone = -1;

class MapEventTables : public EventTest {
protected:
    // Touching an exit or door of the current map; true when the map changed.
    bool Warp(int object) {
        const int from = play().mapId;
        text().touchedObject = object;
        // An exit can change the map at the first update with a full fade, a door only after its
        // opening has been counted out, hence up to 100 passes with fadeLevel put back to 255 in
        // each. Success is read from mapId changing, so an exit leading to its own map would count
        // as a failure.
        for (int k = 0; k < 100 && play().mapId == from; ++k) {
            play().fadeLevel = 255;
            CEvent001().Update();
        }
        return play().mapId != from;
    }
    // Talks to object i on `map` (its flag set as given) and reads to the end: the messages
    // shown, or nothing when it does not talk.
    std::vector<int> TalkTo(int map, int object, int flag, int value) {
        // Window, text and latches start afresh in each call, but eventFlags are kept: a chest
        // opened in one call is still open in the next, and a flag given here outlives the call.
        CEvent001::ClearLatches();
        menu() = {};
        text() = {};
        play().mapId = map;
        if (flag != kNone) play().eventFlags[flag] = value;
        ClearObjects();
        Talker(object);
        Frame();  // the map's rules take hold first
        Frame(kConfirmKey);
        if (menu().messagePhase != 1) return {};
        std::vector<int> shown = ReadMessage();
        FinishMessage();
        CloseWindow();
        return shown;
    }
};

TEST_F(MapEventTables, EveryExitLeadsToItsMapTileAndFacing) {
    // An inclusive run of objects, first to last, shares one destination, so {900, 38, 42, ...}
    // makes five warps. A previousMap of 0 means it is not checked.
    struct Row {
        int map, first, last, destination, x, y, facing = kNoFacing, previousMap = 0;
    };
    const Row rows[] = {
        {900, 38, 42, 901, 2208, 2928},  {900, 32, 34, 906, 1056, 2160},
        {900, 43, 44, 917, 2112, 960},   {901, 40, 44, 900, 1056, 96, kNoFacing, 900},
        {902, 37, 37, 901, 1440, 1536},  {902, 38, 38, 903, 1728, 720},
        {903, 46, 46, 902, 1728, 864},   {904, 34, 34, 901, 2976, 1872},
        {905, 43, 43, 901, 3408, 1104},  {906, 32, 34, 900, 3744, 96},
        {906, 35, 37, 910, 1488, 3120},  {907, 33, 33, 901, 960, 2352},
        {910, 32, 34, 906, 1056, 240},   {910, 35, 35, 911, 384, 576},
        {911, 32, 32, 910, 384, 864},    {911, 33, 33, 912, 2880, 2544},
        {912, 32, 32, 911, 2640, 2160},  {912, 33, 33, 913, 2880, 2544},
        {913, 32, 32, 912, 912, 1344},   {914, 32, 32, 917, 1104, 624, 10},
        {914, 33, 33, 915, 2880, 2448},  {915, 32, 32, 914, 2880, 2592},
        {915, 33, 33, 916, 816, 2448},   {916, 32, 32, 915, 816, 1104},
        {917, 32, 33, 900, 96, 960},     {917, 34, 34, 914, 96, 384, 10},
    };
    for (const Row& r : rows) {
        for (int object = r.first; object <= r.last; ++object) {
            SCOPED_TRACE(testing::Message() << r.map << " object " << object);
            play().mapId = r.map;
            // A value that no row expects goes in before each warp, so a 900 left by the previous
            // object cannot pass for one written by this warp.
            play().previousMapId = 1;
            player().facing = 20;
            ASSERT_TRUE(Warp(object));
            EXPECT_EQ(play().mapId, r.destination);
            EXPECT_EQ(player().worldX, r.x);
            EXPECT_EQ(player().worldY, r.y);
            EXPECT_EQ(player().facing, r.facing == kNoFacing ? 20 : r.facing);
            if (r.previousMap != 0) {
                EXPECT_EQ(play().previousMapId, r.previousMap);
            }
        }
    }
    // A failed map load shows a message box, so an empty list means the destination maps were
    // loaded as well as named.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapEventTables, EveryDoorOpensOntoItsMapAndTile) {
    struct Row {
        int object, destination, x, y;
    };
    const Row rows[] = {
        {37, 902, 1296, 1536}, {38, 905, 1632, 1248}, {39, 904, 912, 1248}, {50, 907, 528, 1248}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.object);
        play().mapId = 901;
        // Each door is counted from 0 on map 901, since the warp before it has moved the play to
        // another map.
        play().doorCounter = 0;
        ASSERT_TRUE(Warp(r.object));
        EXPECT_EQ(play().mapId, r.destination);
        EXPECT_EQ(player().worldX, r.x);
        EXPECT_EQ(player().worldY, r.y);
    }
}

TEST_F(MapEventTables, EveryChestGivesItsRewardOnceWithItsMessageAndFlag) {
    // A row pays either an item or gold; item 0 marks a gold chest, for which the inventory must
    // stay empty.
    struct Row {
        int map, object, flag, message, item, gold;
    };
    const Row rows[] = {
        {910, 36, 94, 70, 23, 0},   {910, 37, 95, 71, 0, 3000},  {911, 34, 96, 72, 33, 0},
        {911, 35, 97, 73, 75, 0},   {912, 34, 99, 74, 0, 20000}, {912, 35, 98, 75, 87, 0},
        {913, 33, 100, 78, 29, 0},  {913, 34, 101, 79, 69, 0},   {914, 34, 102, 83, 118, 0},
        {914, 35, 103, 84, 108, 0}, {915, 34, 104, 85, 98, 0},   {915, 35, 105, 86, 78, 0},
        {916, 34, 106, 87, 39, 0},  {916, 35, 107, 88, 49, 0},   {916, 36, 108, 89, 59, 0},
    };
    DataTables& d = scene().dataTables;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.map << " chest " << r.object);
        d.inventoryCount = 0;
        d.inventory[0] = {};
        d.inventoryQuantity[0] = 0;
        // Starting from 5 rather than 0 shows that gold is added: chest 37 on map 910 ends at 5 +
        // 3000 = 3005, and an item chest stays at 5.
        play().gold = 5;
        EXPECT_EQ(TalkTo(r.map, r.object, kNone, 0), std::vector<int>{r.message});
        EXPECT_EQ(play().eventFlags[r.flag], 1);
        EXPECT_EQ(play().gold, 5 + r.gold);
        EXPECT_EQ(d.inventoryCount, r.item != 0 ? 1 : 0);
        if (r.item != 0) {
            EXPECT_EQ(d.inventory[0].itemId, r.item);
        }
        // Shown open on its map from now on, and never opened again.
        FieldObjectPhase& chest = events::PhaseInForce(scene(), r.object);
        // The pose is shut by hand, and a frame without keys has to open it again from the flag.
        chest.frameMode = 0;
        Frame();
        EXPECT_EQ(chest.frameMode, 1);
        // TalkTo has cleared the latches and the window, so it is the event flag that holds the
        // chest back here.
        EXPECT_TRUE(TalkTo(r.map, r.object, kNone, 0).empty());
    }
}

TEST_F(MapEventTables, EveryTalkerSaysItsMessageWhenItsFlagHolds) {
    struct Row {
        int map, object, flag, value, message, pages;
    };
    const Row rows[] = {
        {901, 1, kNone, 0, 19, 1}, {901, 2, kNone, 0, 29, 1}, {901, 3, kNone, 0, 18, 1},
        {901, 4, kNone, 0, 22, 1}, {901, 5, 19, 0, 57, 1},    {901, 6, 19, 0, 58, 1},
        {901, 7, 19, 1, 80, 1},    {901, 8, 19, 1, 80, 1},    {904, 5, 22, 1, 97, 1},
        {905, 2, kNone, 0, 26, 1}, {905, 3, kNone, 0, 24, 2}, {905, 4, kNone, 0, 23, 1},
        {905, 32, kNone, 0, 27, 1}, {911, 2, 22, 0, 91, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.map << " talker " << r.object);
        std::vector<int> pages;
        // Pages are consecutive talk blocks: message 24 with 2 pages expects 24, 25.
        for (int p = 0; p < r.pages; ++p) pages.push_back(r.message + p);
        EXPECT_EQ(TalkTo(r.map, r.object, r.flag, r.value), pages);
        if (r.flag != kNone) {
            // The flag is turned the other way by 1 - value: talker 7 on map 901 speaks at flag 19
            // = 1 and must be silent at 0. A row whose value is 0 ends with the flag at 1, so it
            // is put back for the rows that follow.
            EXPECT_TRUE(TalkTo(r.map, r.object, r.flag, 1 - r.value).empty()) << "flag unmet";
            play().eventFlags[r.flag] = 0;
        }
    }
}

TEST_F(MapEventTables, EveryShopGreetsAndSellsItsGoods) {
    struct Row {
        int map, object, flag, greeting;
        std::vector<int> goods;
    };
    const Row rows[] = {
        {904, 32, kNone, 2, {21, 22, 23, 31, 32, 33, 41, 42, 43, 51, 52, 53, 61, 62, 63}},
        {904, 35, 22, 2, {24, 25, 26, 34, 35, 36, 44, 45, 46, 54, 55, 56, 64, 65, 66}},
        {904, 33, kNone, 3, {71, 72, 73, 81, 82, 83, 91, 92, 93, 101, 102, 103}},
        {904, 36, 22, 3, {74, 75, 76, 84, 85, 86, 94, 95, 96, 104, 105, 106}},
        {907, 32, kNone, 5, {1, 2, 3, 6, 7, 8, 9, 15, 17, 19}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.map << " shop " << r.object);
        CEvent001::ClearLatches();
        menu() = {};
        text() = {};
        play().shopOpen = 0;
        // Cleared between rows so that goods of the previous shop cannot stand in for missing ones
        // or linger past the end of a shorter list.
        for (int32_t& g : play().shopGoods) g = 0;
        play().mapId = r.map;
        // Shops 35 and 36 are switched on by flag 22 while the rows between them expect it clear,
        // so it is written both ways.
        play().eventFlags[22] = r.flag == kNone ? 0 : 1;
        ClearObjects();
        Talker(r.object);
        Frame();
        Frame(kConfirmKey);
        EXPECT_EQ(ReadMessage(), std::vector<int>{r.greeting});
        FinishMessage();
        EXPECT_EQ(play().shopOpen, 1);
        ASSERT_EQ(play().shopGoodsCount, static_cast<int>(r.goods.size()));
        // Walks the whole capacity, not just the count: with 12 goods, entries 12 and up must
        // still be 0.
        for (int i = 0; i < events::kGoodsCapacity; ++i) {
            const int want = i < static_cast<int>(r.goods.size()) ? r.goods[i] : 0;
            EXPECT_EQ(play().shopGoods[i], want) << "entry " << i;
        }
    }
}

TEST_F(MapEventTables, TheStoryFlagsRewriteTheMapCharacters) {
    // The fields a rule writes; kNone: left as it was.
    struct Row {
        int map, flag, value, object;
        int graphic, eventEnabled, triggerKind, drawStyle, movementKind, initialFacing;
    };
    // On map 901 flag 19 swaps two groups: at 0 objects 5 and 6 can talk and 7 to 9 cannot, at 1
    // the reverse. The last row is the opposite kind of check: with flag 22 clear, map 911 must
    // leave object 1 alone.
    const Row rows[] = {
        {901, 19, 1, 5, 1, 0, 1, 0, kNone, kNone},   {901, 19, 1, 6, 1, 0, 1, 0, kNone, kNone},
        {901, 19, 1, 7, 86, 1, 0, 0, 0, kNone},      {901, 19, 1, 8, 86, 1, 0, 0, 0, kNone},
        {901, 19, 1, 9, 15, 1, 0, 0, 0, kNone},      {901, 19, 0, 5, 86, 1, 0, 0, 0, kNone},
        {901, 19, 0, 6, 86, 1, 0, 0, 0, kNone},      {901, 19, 0, 7, 1, 0, 1, 1, 0, kNone},
        {901, 19, 0, 8, 1, 0, 1, 1, 0, kNone},       {901, 19, 0, 9, 1, 0, 1, 1, 0, kNone},
        {911, 22, 1, 1, 1, 0, 1, 1, kNone, kNone},   {911, 22, 1, 2, 1, 0, 1, 1, kNone, kNone},
        {904, 22, 1, 3, 64, 0, 1, 0, 0, kNone},      {904, 22, 1, 4, 67, 0, 1, 0, 0, kNone},
        {904, 22, 1, 5, 74, 1, 0, 0, 1, kNone},      {904, 22, 1, 35, 128, 1, 0, 1, 0, 0},
        {904, 22, 1, 36, 128, 1, 0, 1, 0, 0},        {904, 22, 0, 3, 1, 0, 0, 1, 0, kNone},
        {904, 22, 0, 4, 1, 0, 0, 1, 0, kNone},       {904, 22, 0, 5, 1, 0, 1, 1, 0, kNone},
        {904, 22, 0, 35, 1, 0, 0, 1, 0, kNone},      {904, 22, 0, 36, 1, 0, 0, 1, 0, kNone},
        {911, 22, 0, 1, kNone, kNone, kNone, kNone, kNone, kNone},
    };
    // 77 occurs in no row, so a field still holding it was not written; a starting 0 or 1 could
    // not be told from a rule's own value.
    constexpr int kUntouched = 77;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.map << " flag " << r.flag << "=" << r.value
                                        << " object " << r.object);
        play().mapId = r.map;
        play().eventFlags[19] = play().eventFlags[22] = 0;
        play().eventFlags[r.flag] = r.value;
        FieldObjectPhase& b = events::PhaseInForce(scene(), r.object);
        b.graphic = b.eventEnabled = b.triggerKind = b.drawStyle = kUntouched;
        b.movementKind = b.initialFacing = kUntouched;
        events::ApplyAppearanceRules(scene());
        auto want = [](int value) { return value == kNone ? kUntouched : value; };
        EXPECT_EQ(b.graphic, want(r.graphic));
        EXPECT_EQ(b.eventEnabled, want(r.eventEnabled));
        EXPECT_EQ(b.triggerKind, want(r.triggerKind));
        EXPECT_EQ(b.drawStyle, want(r.drawStyle));
        EXPECT_EQ(b.movementKind, want(r.movementKind));
        EXPECT_EQ(b.initialFacing, want(r.initialFacing));
    }
}

}  // namespace
