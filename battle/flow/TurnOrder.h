// The two rolls that open a battle turn: which entry of its action table an enemy takes,
// and the order in which the eleven battlers act.
#pragma once
#include <cstdint>

#include "battle/BattleSceneEntity.h"

class GameRandom;

// The entry of an enemy's eight choices: entry 0 when a draw of 0..99 is below its
// percentage; else entries 1..6 in turn, each with a fresh draw over what the earlier
// entries left (0..R-1); entry 7 takes whatever remains.
int ChooseEnemyAction(const EnemyActionChoice (&choices)[kEnemyActionChoices], GameRandom& random);

// The initiative key of a battler of speed s: s + a draw of 0..s/32 - s/64.
int32_t InitiativeKey(int32_t speed, GameRandom& random);

// Fills the order with the eleven battlers (party slots, then enemy slots) and their keys,
// one draw each in index order, and sorts it by descending key. A Shell sort with gaps 4
// and 1 that never swaps equal keys fixes the order of ties.
void RollInitiative(BattleSceneEntity& battle, GameRandom& random);
