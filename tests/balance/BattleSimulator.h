// Plays whole battles of the built sample data through the game's own battle frame, with
// a player who chooses sensibly: heal a member in danger, revive the fallen, cast attack
// magic where it beats a blow, else strike the weakest foe. The commands are written where
// the command window writes them; everything else is the real battle code, one frame at a
// time, with the game's per-second random seeding on a fake clock.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "battle/Battlers.h"
#include "field/FieldFixture.h"

namespace balance {

// One hero as the route brings him: level and the five equipment slots.
struct Hero {
    int id;
    int level;
    std::array<int, 5> equipment;
};

// The party on arrival at a map, in party-slot order; healing items with their numbers.
struct Party {
    std::vector<Hero> heroes;
    std::vector<std::pair<int, int>> items;
};

enum class Outcome { Won, Lost, TooLong };

struct BattleRecord {
    Outcome outcome = Outcome::TooLong;
    int turns = 0;
    int lowestHpPercent = 100;  // the party's lowest share of HP left at any turn's end
};

class BattleSimulator : public FieldTest {
protected:
    void SetUp() override;

    // Fights formation `formation` of map `map` with the party, the game's random seeded
    // with `seed`; the party starts at full strength.
    BattleRecord Fight(int map, int formation, const Party& party, uint32_t seed);
public:
    // The monster kinds of a formation of a built map (0 for empty slots).
    std::vector<int> FormationKindsOf(int map, int formation);

protected:

private:
    void PrepareParty(const Party& party);
    void LoadFormations(int map);
    void ChooseCommands();
    void ChooseFor(int slot);
    bool Raise(int slot, int magic, int flag, int (*worth)(const PartyBattler&));
    bool PartyOut() const;
    bool EnemiesOut() const;
    int PartyHpPercent() const;

    bool loaded_ = false;
    std::array<int, kPartySlots> pendingRaise_{};  // raises already chosen this turn
};

}  // namespace balance
