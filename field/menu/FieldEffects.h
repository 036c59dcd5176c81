// What the field menu's items and magic do to the party's records. Each call tells whether
// it took effect (only then is an item used up or a magic's cost paid). A revived member
// gets a draw of 0..8 plus 1 as HP.
#pragma once
#include <cstdint>

#include "engine/Random.h"
#include "state/MapSceneEntity.h"

// The characters of the present party slots, in slot order.
struct FieldParty {
    CharacterRecord* members[kPartySlots] = {};
    int count = 0;
};
FieldParty PresentParty(MapSceneEntity& scene);

bool UseItemOnMember(const ItemRecord& item, CharacterRecord& target, GameRandom& random);
bool UseItemOnParty(const ItemRecord& item, const FieldParty& party);

// `intellect` is the caster's.
bool CastOnMember(const MagicRecord& magic, int32_t intellect, CharacterRecord& target,
                  GameRandom& random);
bool CastOnParty(const MagicRecord& magic, int32_t intellect, const FieldParty& party,
                 GameRandom& random);
