// Derived statistics, experience to the next level and the learn step of the characters.
#pragma once
#include <cstdint>

#include "state/CharacterRecord.h"
#include "state/DataTables.h"

class MapSceneEntity;

// Experience per level (2 x i x i) and the totals needed to reach each level.
void FillExpTables(DataTables& tables);

// Strength .. intellect from level and growth, and the three maxima; attack and defence
// stay as they are (the equipment screen keeps them).
void DeriveLevelStats(CharacterRecord& c);

// Strength .. intellect from level and growth, the maxima, attack, defence and the magic
// values. An equipment id outside the item table counts as item 0. Current HP, EN and MP
// are not changed.
void DeriveCharacterStats(CharacterRecord& c, const ItemRecord items[kItemCount]);
// Attack (strength + the weapon's power) and defence (vitality + the powers of the other
// four slots) from the equipment as it stands; an empty slot adds item 0's power.
void RecomputeAttackAndDefence(CharacterRecord& c, const ItemRecord items[kItemCount]);

// Experience still needed for the next level; 0 at the top level (no table past its end).
int32_t ExpToNextLevel(const DataTables& tables, const CharacterRecord& c);

// Teaches character c every learn entry its level has reached, in table order, and notes
// them for the results and menus. Nothing past the learn table or the learned list.
void LearnNewMagic(MapSceneEntity& scene, int character);
