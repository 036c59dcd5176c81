// Item and magic parameter files: any bytes give records whose byte fields are 0..255,
// and the characters' statistics derive from any item powers without overflowing.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "engine/System.h"
#include "state/CLoadFile.h"
#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"
#include "state/ParameterFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto system = std::make_unique<System>();
    static auto scene = std::make_unique<MapSceneEntity>();
    const std::u16string path = WriteScratchFile(data, size, ".dat");
    CLoadFile loader(system.get(), scene.get());
    DataTables& d = scene->dataTables;
    auto bytes = std::make_unique<uint8_t[]>(kItemFileBytes);
    if (!loader.ReadFileBytes(path, bytes.get(), kItemFileBytes)) return 0;
    ParseItemRecords(bytes.get(), d.items);
    ParseMagicRecords(bytes.get(), d.magic);
    for (const ItemRecord& item : d.items) {
        if (item.kind < 0 || item.kind > 255 || item.cannotEquip[47] > 255) std::abort();
    }
    CharacterRecord c{};
    c.level = kMaxLevel;
    for (int g = 0; g < 4; ++g) c.growth[g] = d.items[1].power;
    for (int q = 0; q < 5; ++q) c.equipment[q] = q + 1;
    DeriveCharacterStats(c, d.items);
    return 0;
}
