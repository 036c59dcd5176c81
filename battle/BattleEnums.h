// The battle's enumerations, shared by every battle pass.
#pragma once
#include <cstdint>

#include "state/CharacterRecord.h"

// An enemy's planned action (EnemyActionChoice.actionKind).
enum class ActionKind : int32_t {
    Attack = 0,
    MagicOne = 1,
    MagicAll = 2,
    ItemOne = 3,
    ItemAll = 4,
    Guard = 5,
    Escape = 6,
    Nothing = 7,
};

// A member's command (PlayState.battleCommands), the row of the command window.
enum class PartyCommand : int32_t {
    Attack = 0,
    Magic = 1,
    Guard = 2,
    Item = 3,
    ChangeRow = 4,
    Escape = 5,
    CannotAct = 6,
};

// The order of every status array, of the status popups and of the status mask bits: the
// characters' own status order.
using BattleStatus = BattleStatusFlag;
inline constexpr int kBattleStatusCount = 7;

// Relative to the actor.
enum class TargetSide : int32_t { Opponents = 0, OwnSide = 1 };

// PlayState.formationClass of a formation.
enum class FormationClass : int32_t {
    Ordinary = 0,   // instant death possible
    HumanFoes = 1,  // foes drawn as armed humans, mirrored, never downed
    Special = 2,    // never downed
};

// Where a cast magic's effect is drawn.
enum class EffectPositionClass : int32_t { AtTargets = 0, ScreenCentre = 1, BottomBand = 2 };
