/*
 * Converts a save slot between its struct and the fixed-offset bytes of a save file.
 * ParseSaveBytes and BuildSaveBytes walk the same offsets in the same widths, so a change to one
 * needs the same change in the other. Values are stored either as four little-endian bytes or as a
 * single byte. Neither function checks ranges, and both expect a buffer of kSaveFileBytes.
 */
#include "state/SaveFileLayout.h"

#include <array>

#include "state/ParameterFiles.h"

using namespace save_layout;

namespace {

// The 16 single-byte values of a character, in file order.
template <typename Entry>
auto SmallValues(Entry& e) {
    // Returns pointers into the entry, so one list serves reading and writing; a const entry gives
    // const pointers. The position in this list is the byte offset from kSmallValues, so
    // reordering it changes the file format.
    return std::array{&e.growth[0],    &e.growth[1], &e.growth[2],    &e.growth[3],
                      &e.hitRate,      &e.evasion,   &e.magicHitRate, &e.magicEvasion,
                      &e.criticalRate, &e.status[0], &e.status[1],    &e.status[2],
                      &e.status[3],    &e.status[4], &e.status[5],    &e.status[6]};
}

}  // namespace

void ParseSaveBytes(const uint8_t* bytes, SaveSlotImage& s) {
    for (int c = 0; c < kCharacterCount; ++c) {
        // Character blocks lie back to back from the start of the file; character 2 starts at 2 *
        // kCharacterBytes.
        const uint8_t* r = bytes + kCharacterBytes * c;
        SlotCharacterEntry& e = s.characters[c];
        e.level = r[kLevel];
        // Five consecutive ints: exp at kExp, expToNext at kExp + 4, up to mp at kExp + 16.
        int32_t* vitals[5] = {&e.exp, &e.expToNext, &e.hp, &e.en, &e.mp};
        for (int i = 0; i < 5; ++i) *vitals[i] = ReadInt32(r + kExp + 4 * i);
        int i = 0;
        // Bytes widen without a sign, so these values come back as 0 to 255.
        for (int32_t* value : SmallValues(e)) *value = r[kSmallValues + i++];
        for (int q = 0; q < 5; ++q) e.equipment[q] = ReadInt32(r + kEquipment + 4 * q);
        e.backRow = r[kBackRow];
        e.learnIndex = ReadInt32(r + kLearnIndex);
        e.learnedBase = ReadInt32(r + kLearnedBase);
        // Taken as stored, even if it is negative or larger than the list; CheckSlotValues clamps
        // it after the parse.
        e.learnedMagicCount = ReadInt32(r + kLearnedCount);
        for (int m = 0; m < kSavedLearnedMagic; ++m) {
            e.learnedMagic[m] = ReadInt32(r + kLearnedMagic + 4 * m);
        }
    }
    for (int i = 0; i < kSavedInventorySlots; ++i) {
        s.inventoryItemIds[i] = ReadInt32(bytes + kInventoryIds + 4 * i);
        // Ids take four bytes per slot and quantities one, in two separate runs: slot 3 has its id
        // at kInventoryIds + 12 and its quantity at kInventoryQuantities + 3.
        s.inventoryQuantities[i] = bytes[kInventoryQuantities + i];
    }
    s.inventoryCount = ReadInt32(bytes + kInventoryCount);
    s.mapId = ReadInt32(bytes + kMapId);
    s.playerTileX = ReadInt32(bytes + kTileX);
    s.playerTileY = ReadInt32(bytes + kTileY);
    for (int i = 0; i < kPartySlots; ++i) s.partyMembers[i] = bytes[kPartyMembers + i];
    for (int i = 0; i < kCharacterCount; ++i) s.absentFlags[i] = bytes[kAbsentFlags + i];
    s.gold = ReadInt32(bytes + kGold);
    // ReadInt32 returns a signed value; the cast restores the unsigned half with its bits
    // unchanged.
    s.playFramesLow = static_cast<uint32_t>(ReadInt32(bytes + kPlayFramesLow));
    s.playFramesHigh = static_cast<uint32_t>(ReadInt32(bytes + kPlayFramesHigh));
    for (int i = 0; i < kEventFlagCount; ++i)
        s.eventFlags[i] = ReadInt32(bytes + kEventFlags + 4 * i);
}

void BuildSaveBytes(const SaveSlotImage& s, uint8_t* bytes) {
    // Offsets that no field covers are written as 0, so the same slot image always gives the same
    // bytes.
    for (size_t i = 0; i < kSaveFileBytes; ++i) bytes[i] = 0;
    for (int c = 0; c < kCharacterCount; ++c) {
        uint8_t* r = bytes + kCharacterBytes * c;
        const SlotCharacterEntry& e = s.characters[c];
        // Single-byte fields keep only the low eight bits: 99 is stored whole, while 300 would be
        // stored as 44.
        r[kLevel] = static_cast<uint8_t>(e.level);
        const int32_t vitals[5] = {e.exp, e.expToNext, e.hp, e.en, e.mp};
        // The signed value converts to unsigned with its bits kept, so a negative number survives
        // the trip through ReadInt32.
        for (int i = 0; i < 5; ++i) WriteInt32(r + kExp + 4 * i, vitals[i]);
        int i = 0;
        for (const int32_t* value : SmallValues(e))
            r[kSmallValues + i++] = static_cast<uint8_t>(*value);
        // Equipment ids use four bytes each, unlike the small values before them.
        for (int q = 0; q < 5; ++q) WriteInt32(r + kEquipment + 4 * q, e.equipment[q]);
        r[kBackRow] = static_cast<uint8_t>(e.backRow);
        WriteInt32(r + kLearnIndex, e.learnIndex);
        WriteInt32(r + kLearnedBase, e.learnedBase);
        WriteInt32(r + kLearnedCount, e.learnedMagicCount);
        for (int m = 0; m < kSavedLearnedMagic; ++m) {
            WriteInt32(r + kLearnedMagic + 4 * m, e.learnedMagic[m]);
        }
    }
    for (int i = 0; i < kSavedInventorySlots; ++i) {
        WriteInt32(bytes + kInventoryIds + 4 * i, s.inventoryItemIds[i]);
        bytes[kInventoryQuantities + i] = static_cast<uint8_t>(s.inventoryQuantities[i]);
    }
    WriteInt32(bytes + kInventoryCount, s.inventoryCount);
    WriteInt32(bytes + kMapId, s.mapId);
    WriteInt32(bytes + kTileX, s.playerTileX);
    WriteInt32(bytes + kTileY, s.playerTileY);
    // Party slots and absent flags take one byte each, though they are ints in memory.
    for (int i = 0; i < kPartySlots; ++i)
        bytes[kPartyMembers + i] = static_cast<uint8_t>(s.partyMembers[i]);
    for (int i = 0; i < kCharacterCount; ++i)
        bytes[kAbsentFlags + i] = static_cast<uint8_t>(s.absentFlags[i]);
    WriteInt32(bytes + kGold, s.gold);
    WriteInt32(bytes + kPlayFramesLow, s.playFramesLow);
    // Written in this order, the flags overwrite the play time's top byte.
    WriteInt32(bytes + kPlayFramesHigh, s.playFramesHigh);
    for (int i = 0; i < kEventFlagCount; ++i)
        WriteInt32(bytes + kEventFlags + 4 * i, s.eventFlags[i]);
}
