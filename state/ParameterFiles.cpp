/*
 * Unpacks item and magic parameter files, already loaded into memory, into record arrays. A
 * record's id is its position in the file and is not stored there; no value is range-checked, and
 * the buffers must be full-sized because every record is read.
 */
#include "state/ParameterFiles.h"

void ParseItemRecords(const uint8_t* bytes, ItemRecord items[kItemCount]) {
    for (int i = 0; i < kItemCount; ++i) {
        // Item 2 starts at 64 + 256 * 2 = 576.
        const uint8_t* r = bytes + kParameterHeaderBytes + kParameterRecordBytes * i;
        ItemRecord& item = items[i];
        item.id = i;
        item.targetKind = r[0];
        item.kind = r[1];
        item.weaponCategory = r[2];
        item.iconCategory = r[3];
        for (int a = 0; a < 4; ++a) item.attributeCodes[a] = r[4 + a];
        item.discardFlag = r[8];
        item.tradeFlag = r[9];
        item.consumable = r[10];
        // Power and price take four bytes each; the other fields are single bytes, 0 to 255.
        item.power = ReadInt32(r + 16);
        item.price = ReadInt32(r + 20);
        for (int c = 0; c < kCharacterCount; ++c) item.cannotEquip[c] = r[32 + c];
    }
}

void ParseMagicRecords(const uint8_t* bytes, MagicRecord magic[kMagicCount]) {
    for (int m = 0; m < kMagicCount; ++m) {
        const uint8_t* r = bytes + kParameterHeaderBytes + kParameterRecordBytes * m;
        MagicRecord& record = magic[m];
        record.id = m;
        record.targetClass = r[0];
        record.kind = r[1];
        record.element = r[2];
        record.power = r[3];
        record.mpCost = r[4];
        record.enCost = r[5];
    }
}
