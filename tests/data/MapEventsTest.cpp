// Every event of the field maps can be walked to: on each built map, from every tile
// the player arrives on, the collision plane and the solid objects leave a path to a
// tile from which each exit, door, chest, talker, shop, the inn and the story events
// can be triggered.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "data/BuiltData.h"
#include "tools/databuilder/TileCatalog.h"

namespace {

using testdata::BuiltMap;

enum class Trigger { StepOn, Facing };

struct Event {
    int map;
    std::vector<int> objects;
    Trigger trigger;
    const char* what;
};

// The maps' event tables: which objects start which kind of event.
const std::vector<Event>& Events() {
    static const std::vector<Event> events = {
        {900, {40, 41, 42}, Trigger::StepOn, "exit to 901"},
        {900, {32, 33, 34}, Trigger::StepOn, "exit to 906"},
        {900, {43, 44}, Trigger::StepOn, "exit to 917"},
        {901, {40, 41, 42, 43, 44}, Trigger::StepOn, "exit to 900"},
        {902, {37}, Trigger::StepOn, "exit to 901"},
        {902, {38}, Trigger::StepOn, "exit to 903"},
        {903, {46}, Trigger::StepOn, "exit to 902"},
        {904, {34}, Trigger::StepOn, "exit to 901"},
        {905, {43}, Trigger::StepOn, "exit to 901"},
        {906, {32, 33, 34}, Trigger::StepOn, "exit to 900"},
        {906, {35, 36, 37}, Trigger::StepOn, "exit to 910"},
        {907, {33}, Trigger::StepOn, "exit to 901"},
        {910, {32, 33, 34}, Trigger::StepOn, "exit to 906"},
        {910, {35}, Trigger::StepOn, "exit to 911"},
        {911, {32}, Trigger::StepOn, "exit to 910"},
        {911, {33}, Trigger::StepOn, "exit to 912"},
        {912, {32}, Trigger::StepOn, "exit to 911"},
        {912, {33}, Trigger::StepOn, "exit to 913"},
        {913, {32}, Trigger::StepOn, "exit to 912"},
        {914, {32}, Trigger::StepOn, "exit to 917"},
        {914, {33}, Trigger::StepOn, "exit to 915"},
        {915, {32}, Trigger::StepOn, "exit to 914"},
        {915, {33}, Trigger::StepOn, "exit to 916"},
        {916, {32}, Trigger::StepOn, "exit to 915"},
        {917, {32, 33}, Trigger::StepOn, "exit to 900"},
        {917, {34}, Trigger::StepOn, "exit to 914"},
        {901, {37, 38, 39, 50}, Trigger::Facing, "door"},
        {910, {36, 37}, Trigger::Facing, "chest"},
        {911, {34, 35}, Trigger::Facing, "chest"},
        {912, {34, 35}, Trigger::Facing, "chest"},
        {913, {33, 34}, Trigger::Facing, "chest"},
        {914, {34, 35}, Trigger::Facing, "chest"},
        {915, {34, 35}, Trigger::Facing, "chest"},
        {916, {34, 35, 36}, Trigger::Facing, "chest"},
        {901, {1, 2, 3, 4, 5, 6, 7, 8}, Trigger::Facing, "talk"},
        {904, {5}, Trigger::Facing, "talk"},
        {905, {2, 3, 4, 32}, Trigger::Facing, "talk"},
        {911, {2}, Trigger::Facing, "talk"},
        {904, {32, 33, 35, 36}, Trigger::Facing, "shop"},
        {907, {32}, Trigger::Facing, "shop"},
        {902, {32}, Trigger::Facing, "inn"},
        {911, {1}, Trigger::Facing, "question"},
        {913, {1}, Trigger::Facing, "scripted battle"},
        {901, {9}, Trigger::Facing, "picture card"},
    };
    return events;
}

struct Tile {
    int x, y;
    bool operator<(const Tile& other) const { return x != other.x ? x < other.x : y < other.y; }
};

// Where the player arrives on each map (exits and doors of other maps, and the new game).
const std::map<int, std::vector<Tile>>& Arrivals() {
    static const std::map<int, std::vector<Tile>> arrivals = {
        {900, {{22, 2}, {78, 2}, {2, 20}}},
        {901, {{46, 61}, {30, 32}, {62, 39}, {71, 23}, {20, 49}, {46, 57}}},
        {902, {{27, 32}, {36, 18}}},
        {903, {{36, 15}}},
        {904, {{19, 26}}},
        {905, {{34, 26}}},
        {906, {{22, 45}, {22, 5}}},
        {907, {{11, 26}}},
        {910, {{31, 65}, {8, 18}}},
        {911, {{8, 12}, {55, 45}}},
        {912, {{60, 53}, {19, 28}}},
        {913, {{60, 53}}},
        {914, {{2, 8}, {60, 54}}},
        {915, {{60, 51}, {17, 23}}},
        {916, {{17, 51}}},
        {917, {{44, 20}, {23, 13}}},
    };
    return arrivals;
}

// Objects the field events make solid on some story flag, whatever their map file says.
const std::map<int, std::set<int>>& SolidByStory() {
    static const std::map<int, std::set<int>> solid = {
        {901, {5, 6, 7, 8, 9}}, {904, {3, 4, 5, 35, 36}}, {911, {1, 2}}};
    return solid;
}

constexpr int kCollisionPlane = 17;
constexpr int kTriggerByte = 8;

class Walker {
public:
    explicit Walker(const BuiltMap& map) : map_(map) {
        // Absent objects stand at (0, 0); every solid object blocks its two-cell footprint.
        std::set<int> story;
        if (SolidByStory().count(map.number)) story = SolidByStory().at(map.number);
        for (int k = 1; k < 255; ++k) {
            int x = 0, y = 0;
            if (!map.Start(k, x, y)) x = y = 0;
            if (map.objects[k][kTriggerByte] == 0 || story.count(k)) {
                blocked_.insert({x, y});
                blocked_.insert({x + 1, y});
            }
        }
    }

    // A tile the player can stand on: both cells of its footprint free.
    bool Free(Tile t) const {
        if (t.x < 0 || t.y < 0 || t.x + 1 >= map_.width || t.y >= map_.height) return false;
        for (int dx = 0; dx < 2; ++dx) {
            if (map_.Cell(kCollisionPlane, t.x + dx, t.y) == 1) return false;
            if (blocked_.count({t.x + dx, t.y})) return false;
        }
        return true;
    }

    std::set<Tile> Reach(Tile from) const {
        std::set<Tile> seen;
        if (!Free(from)) return seen;
        std::vector<Tile> open{from};
        seen.insert(from);
        while (!open.empty()) {
            Tile t = open.back();
            open.pop_back();
            for (Tile step :
                 {Tile{t.x + 1, t.y}, Tile{t.x - 1, t.y}, Tile{t.x, t.y + 1}, Tile{t.x, t.y - 1}}) {
                if (!seen.count(step) && Free(step)) {
                    seen.insert(step);
                    open.push_back(step);
                }
            }
        }
        return seen;
    }

private:
    const BuiltMap& map_;
    std::set<Tile> blocked_;
};

// Facing an object: the two cells in front of the player overlap its footprint.
bool CanFace(const std::set<Tile>& reach, Tile object) {
    for (const Tile& t : reach) {
        for (Tile d : {Tile{1, 0}, Tile{-1, 0}, Tile{0, 1}, Tile{0, -1}}) {
            int fx = t.x + d.x, fy = t.y + d.y;
            if (fy == object.y && fx + 1 >= object.x && fx <= object.x + 1) return true;
        }
    }
    return false;
}

class MapEvents : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(testdata::DataDir())) GTEST_SKIP() << "no built data folder";
    }
};

TEST_P(MapEvents, EveryEventCanBeReachedFromEveryArrival) {
    const int number = GetParam();
    BuiltMap map = testdata::LoadBuiltMap(number);
    Walker walker(map);
    for (const Tile& arrival : Arrivals().at(number)) {
        SCOPED_TRACE("arrival (" + std::to_string(arrival.x) + ", " + std::to_string(arrival.y) +
                     ")");
        std::set<Tile> reach = walker.Reach(arrival);
        ASSERT_FALSE(reach.empty()) << "the arrival tile is blocked";
        // There the camera's placement and its scrolling rule disagree by a tile.
        EXPECT_NE(arrival.x, map.width - 14);
        EXPECT_NE(arrival.y, map.height - 8);
        for (const Event& event : Events()) {
            if (event.map != number) continue;
            for (int object : event.objects) {
                Tile at{};
                ASSERT_TRUE(map.Start(object, at.x, at.y))
                    << event.what << " object " << object << " has no start";
                if (event.trigger == Trigger::StepOn) {
                    EXPECT_EQ(map.objects[object][kTriggerByte], 1)
                        << "exit " << object << " is not step-on";
                    EXPECT_TRUE(reach.count(at))
                        << event.what << " object " << object << " cannot be reached";
                    EXPECT_FALSE(at.x == arrival.x && at.y == arrival.y)
                        << "arrival on exit " << object;
                } else {
                    EXPECT_TRUE(CanFace(reach, at))
                        << event.what << " object " << object << " cannot be faced";
                }
            }
        }
    }
}

// Shopkeepers and the innkeeper talk across their counter from its front: no tile the
// player can reach lies right behind a counter (above it), where facing the keeper fails.
TEST_P(MapEvents, NobodyGetsBehindACounter) {
    const int number = GetParam();
    BuiltMap map = testdata::LoadBuiltMap(number);
    Walker walker(map);
    for (const Tile& arrival : Arrivals().at(number))
        for (const Tile& t : walker.Reach(arrival))
            for (int dx = 0; dx < 2; ++dx)
                EXPECT_FALSE(t.y + 1 < map.height && map.Cell(0, t.x + dx, t.y + 1) == tiles::ground::kCounter)
                    << "(" << t.x << ", " << t.y << ") from (" << arrival.x << ", " << arrival.y << ")";
}

INSTANTIATE_TEST_SUITE_P(BuiltMaps, MapEvents,
                         testing::Values(900, 901, 902, 903, 904, 905, 906, 907, 910, 911, 912, 913,
                                         914, 915, 916, 917));

// Exits 38 and 39 of map 900 share their numbers with doors of map 901, which would open
// in the frame of the arrival; they stand where the player cannot step.
TEST(MapEventsSharedNumbers, ExitsNamedLikeDoorsOfTheDestinationAreWalledOff) {
    if (!std::filesystem::exists(testdata::DataDir())) GTEST_SKIP() << "no built data folder";
    BuiltMap map = testdata::LoadBuiltMap(900);
    Walker walker(map);
    std::set<Tile> reach = walker.Reach({22, 2});
    for (int object : {38, 39}) {
        Tile at{};
        ASSERT_TRUE(map.Start(object, at.x, at.y));
        EXPECT_FALSE(reach.count(at)) << "exit " << object;
    }
}

}  // namespace
