// The sample game's balance along the story route, written down to be read: where the
// party stands on arriving at each map (level from the experience of the battles fought on
// the way, equipment from the chests and what the gold buys in the market hall), and how
// that party fares against each of the map's formations in battles played through the
// game's own battle code over a fixed set of seeds. A player who fights what comes should
// win nearly every battle, and the dark lord only sometimes.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "balance/BattleSimulator.h"
#include "state/CharacterStats.h"

namespace {

using balance::Hero;
using balance::Outcome;
using balance::Party;

// The route as a player walks it: the map and the battles met on it (the field starts one
// after 40 to 49 steps). After the meeting in 911 the party walks back to the village for
// the inn and the market hall, then out again to the deep halls.
struct Leg {
    int map;
    int battles;
};
constexpr Leg kRoute[] = {
    {900, 3}, {906, 2}, {910, 4}, {911, 2},            // out to the cavern of the meeting
    {911, 1}, {910, 3}, {906, 2}, {900, 3},            // back to the village (joined)
    {900, 3}, {906, 2}, {910, 3}, {911, 2},            // out again
    {912, 4}, {913, 3},                                // the deep halls and the dark lord's hall
};
constexpr int kJoinLeg = 4;  // Sena and Ruka fight from this leg on

// The party on arrival at each map of the route, as the experience and the gold of the
// legs before it make it (checked below). Equipment: weapon, shield, head, body, accessory.
struct Arrival {
    int map;
    int leg;  // the first leg on this map
    Party party;
};

// Starting equipment (content/heroes.tsv).
constexpr std::array<int, 5> kLeonStart = {21, 31, 41, 51, 0};
constexpr std::array<int, 5> kMiraStart = {101, 0, 41, 51, 61};
constexpr std::array<int, 5> kGaldStart = {81, 31, 41, 51, 0};
// With the sword of the 910 chest (はがねのつるぎ).
constexpr std::array<int, 5> kLeonMine = {23, 31, 41, 51, 0};
// From the market hall's second counters (ほのおのけん, ぎんのつえ, ぎんのおの, ぎんのゆみ
// and five てつのよろい, 4,400 gold) and the 911 chests (てつのたて, こおりのやり).
constexpr int kHallBuys[] = {25, 104, 84, 94, 54, 54, 54, 54, 54};
constexpr int kHallLeg = 8;     // the village is reached before this leg
constexpr int kChestGold = 3000;  // the second chest of 910
constexpr int kInn = 15;
constexpr std::array<int, 5> kLeonHall = {25, 31, 41, 54, 0};
constexpr std::array<int, 5> kMiraHall = {104, 0, 41, 54, 61};
constexpr std::array<int, 5> kGaldHall = {84, 31, 41, 54, 0};
constexpr std::array<int, 5> kRukaHall = {94, 33, 41, 54, 0};
constexpr std::array<int, 5> kSenaHall = {75, 0, 41, 54, 61};
// With the axe of the deep halls' chest (いかずちのおの).
constexpr std::array<int, 5> kGaldDeep = {87, 31, 41, 54, 0};
// With the chests of the dark lord's hall: ゆうしゃのけん and ゆうしゃのしるし.
constexpr std::array<int, 5> kLeonHero = {29, 31, 41, 54, 69};

Party Hall(int level, int joinedLevel) {
    return {{{40, level, kLeonHall}, {41, level, kMiraHall}, {42, level, kGaldHall}, {44, joinedLevel, kRukaHall},
             {43, joinedLevel, kSenaHall}},
            {{1, 10}, {2, 5}}};
}

Party Deep(Party party) {
    party.heroes[2].equipment = kGaldDeep;
    return party;
}

const std::vector<Arrival>& Arrivals() {
    static const std::vector<Arrival> arrivals = {
        {900, 0, {{{40, 3, kLeonStart}, {41, 3, kMiraStart}, {42, 3, kGaldStart}}, {{1, 5}}}},
        {906, 1, {{{40, 3, kLeonStart}, {41, 3, kMiraStart}, {42, 3, kGaldStart}}, {{1, 5}}}},
        {910, 2, {{{40, 4, kLeonStart}, {41, 4, kMiraStart}, {42, 4, kGaldStart}}, {{1, 5}}}},
        {911, 3, {{{40, 6, kLeonMine}, {41, 6, kMiraStart}, {42, 6, kGaldStart}}, {{1, 5}}}},
        {912, 12, Hall(10, 10)},
        {913, 13, Deep(Hall(12, 12))},
    };
    return arrivals;
}

void PrintTo(const Arrival& a, std::ostream* os) { *os << "the party arriving at " << a.map; }

// The party before the dark lord: the whole hall walked, its chests opened.
constexpr int kBossLeg = static_cast<int>(std::size(kRoute));
Party AtTheDarkLord() {
    Party party = Deep(Hall(14, 14));
    party.heroes[0].equipment = kLeonHero;
    return party;
}

constexpr uint32_t kSeeds[] = {3, 17, 29, 41, 58, 66, 73, 85, 91, 104};
constexpr int kSeedCount = static_cast<int>(std::size(kSeeds));
constexpr int kBossFormation = 80;

class StoryRouteBalance : public balance::BattleSimulator {
protected:
    // Wins out of the seeds, with a line for the reader of the log.
    int Wins(int map, int formation, const Party& party) {
        int wins = 0, turns = 0, lowest = 100;
        for (uint32_t seed : kSeeds) {
            const balance::BattleRecord r = Fight(map, formation, party, seed);
            wins += r.outcome == Outcome::Won;
            turns += r.turns;
            lowest = std::min(lowest, r.lowestHpPercent);
        }
        std::string kinds;
        for (int k : FormationKindsOf(map, formation)) {
            if (k != 0) kinds += std::to_string(k) + " ";
        }
        std::printf("map %d formation %2d (kinds %s): won %d of %d, %.1f turns, party HP down to %d%%\n", map,
                    formation, kinds.c_str(), wins, kSeedCount, static_cast<double>(turns) / kSeedCount, lowest);
        return wins;
    }
};

// The experience and gold of the route up to (not including) leg `leg`: each battle of a
// leg is one of the map's three formations with the encounter's odds (33.5 %, 33.5 %,
// 33 %), counted at its mean.
struct Earned {
    double exp = 0, gold = 0;
};
Earned EarnedBefore(balance::BattleSimulator& sim, const MapSceneEntity& scene, int leg, int fromLeg = 0) {
    Earned earned;
    for (int l = fromLeg; l < leg; ++l) {
        const int map = kRoute[l].map;
        const int base = map == 900 || map == 906 ? 0 : (map - 909) * 16;
        const double odds[3] = {0.335, 0.335, 0.33};
        for (int f = 0; f < 3; ++f) {
            for (int kind : sim.FormationKindsOf(map, base + f)) {
                if (kind == 0) continue;
                earned.exp += kRoute[l].battles * odds[f] * scene.monsters[kind - 1].expReward;
                earned.gold += kRoute[l].battles * odds[f] * scene.monsters[kind - 1].goldReward;
            }
        }
    }
    return earned;
}

class EncounterBalance : public StoryRouteBalance, public ::testing::WithParamInterface<Arrival> {};

TEST_P(EncounterBalance, ThePartyOnArrivalWinsNearlyEveryBattleOfTheMap) {
    const Arrival& arrival = GetParam();
    const int base = arrival.map == 906 || arrival.map == 900 ? 0 : (arrival.map - 909) * 16;
    for (int formation = base; formation < base + 3; ++formation) {
        EXPECT_GE(Wins(arrival.map, formation, arrival.party), kSeedCount - 1)
            << "map " << arrival.map << " formation " << formation;
    }
}

INSTANTIATE_TEST_SUITE_P(Route, EncounterBalance, ::testing::ValuesIn(Arrivals()),
                         [](const auto& info) { return "Map" + std::to_string(info.param.map); });

// The levels of the table are those the route's experience gives, and the market hall's
// goods are paid with the gold the party has on reaching the village.
TEST_F(StoryRouteBalance, TheArrivalsAreWhatTheRouteEarns) {
    scene().ResetForNewGame();
    ASSERT_TRUE(game().SetUpNewGameCharacters());
    const DataTables& d = scene().dataTables;
    const CharacterRecord& leon = scene().characters[40];
    const CharacterRecord& sena = scene().characters[43];
    const int startExp = leon.exp, joinedExp = sena.exp;
    auto levelFor = [&d](double exp) {
        int level = 1;
        while (level + 1 < 100 && d.expTotal[level + 1] <= exp) ++level;
        return level;
    };
    auto check = [&](const Party& party, int leg, const char* where) {
        const int level = levelFor(startExp + EarnedBefore(*this, scene(), leg).exp);
        const int joined = levelFor(joinedExp + EarnedBefore(*this, scene(), leg, kJoinLeg).exp);
        for (const Hero& h : party.heroes) {
            EXPECT_EQ(h.level, h.id == 43 || h.id == 44 ? joined : level) << where << ", hero " << h.id;
        }
    };
    for (const Arrival& a : Arrivals()) check(a.party, a.leg, ("map " + std::to_string(a.map)).c_str());
    check(AtTheDarkLord(), kBossLeg, "the dark lord");

    int spending = 0;
    for (int item : kHallBuys) spending += d.items[item].price;
    const double gold = scene().playState.gold + kChestGold + EarnedBefore(*this, scene(), kHallLeg).gold - kInn;
    std::printf("in the market hall: %.0f gold, %d spent\n", gold, spending);
    EXPECT_LE(spending, gold);
}

TEST_F(StoryRouteBalance, TheDarkLordIsWonInSomeSeedsButNotAll) {
    const int wins = Wins(913, kBossFormation, AtTheDarkLord());
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, kSeedCount);
}

}  // namespace

