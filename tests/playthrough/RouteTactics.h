// The route's battle player: what a member does this turn, chosen from what the screen
// shows (the party's HP and MP, who is choosing, how many foes stand, whose strength is
// raised). Ordinary battles are fought with blows and herbs; a boss with rescues that do not
// overlap, heals that fit the wound, his strength and armour lowered, the party's raised,
// and the strongest blow or spell his element allows.
#pragma once
#include <array>
#include <cstdint>

#include "battle/BattleEnums.h"
#include "battle/Battlers.h"
#include "state/MapSceneEntity.h"

class BattleSceneEntity;

namespace route {

struct Choice {
    PartyCommand command = PartyCommand::Attack;
    int entry = -1;    // the magic list's or the item list's entry
    int ally = -1;     // the party slot aimed at; -1: a foe, or a whole side
};

class Tactics {
public:
    // What the member choosing sees (RouteTacticsTurn.h).
    struct Turn;
    // A new turn's choices: nothing is on its way to anyone yet.
    void NewTurn();
    // The choice of the member at party slot `slot`; `longFight` for a boss.
    Choice For(const MapSceneEntity& scene, const BattleSceneEntity& battle, int slot, bool longFight);

private:
    Choice Ordinary(const Turn& t);
    Choice Boss(const Turn& t);
    bool Rescue(const Turn& t, Choice& choice);
    bool Heal(const Turn& t, Choice& choice);
    bool Lower(const Turn& t, Choice& choice);
    bool Raise(const Turn& t, Choice& choice);
    Choice Strike(const Turn& t);

    std::array<int, kPartySlots> pendingRaise_{};      // raise flags chosen for each ally
    std::array<int64_t, kPartySlots> pendingHeal_{};   // HP on its way to each ally
    std::array<bool, kPartySlots> pendingRevive_{};    // a revival on its way
    int pendingLower_ = 0;                             // the foe's stats a lowering is chosen for
};

}  // namespace route
