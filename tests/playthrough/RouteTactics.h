// The route's battle player: what a member does this turn, chosen from what the screen
// shows (the party's HP and MP, who is choosing, how many foes stand, whose strength is
// raised) as the balance simulator's player chooses.
#pragma once
#include <array>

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
    // A new turn's choices: no raise is chosen yet.
    void NewTurn() { pendingRaise_.fill(0); }
    // The choice of the member at party slot `slot`; `longFight` for a boss.
    Choice For(const MapSceneEntity& scene, const BattleSceneEntity& battle, int slot, bool longFight);

private:
    bool Raise(const BattleSceneEntity& battle, int flag, int (*worth)(const PartyBattler&), int& ally);
    std::array<int, kPartySlots> pendingRaise_{};
};

}  // namespace route
