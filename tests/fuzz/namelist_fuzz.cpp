// Name tables: any bytes read as each of the five tables give names that fit their slots.
#include <cstring>
#include <memory>

#include "FuzzSupport.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

template <int Width, int Count>
void CheckLengths(const int32_t (&lengths)[Count], const char16_t (&)[Count][Width]) {
    for (int32_t length : lengths) FuzzCheck(InRange(length, 0, Width - 2), "name length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto scene = std::make_unique<MapSceneEntity>();
    static const auto pristine = std::make_unique<DataTables>(scene->dataTables);
    DataTables& d = scene->dataTables;
    // Only the name tables are touched; each input starts from the fresh ones.
    auto restore = [&](auto& table, const auto& fresh) {
        std::memcpy(&table, &fresh, sizeof(table));
    };
    restore(d.systemWords, pristine->systemWords);
    restore(d.systemWordLengths, pristine->systemWordLengths);
    restore(d.characterNames, pristine->characterNames);
    restore(d.characterNameLengths, pristine->characterNameLengths);
    restore(d.itemNames, pristine->itemNames);
    restore(d.itemNameLengths, pristine->itemNameLengths);
    restore(d.magicNames, pristine->magicNames);
    restore(d.magicNameLengths, pristine->magicNameLengths);
    restore(d.monsterNames, pristine->monsterNames);
    restore(d.monsterNameLengths, pristine->monsterNameLengths);

    const std::u16string path = WriteScratchFile(data, size, ".txt");
    CLoadFile loader(nullptr, scene.get());
    loader.LoadSystemWords(path);
    loader.LoadCharacterNames(path);
    loader.LoadItemNames(path);
    loader.LoadMagicNames(path);
    loader.LoadMonsterNames(path);
    CheckLengths(d.systemWordLengths, d.systemWords);
    CheckLengths(d.characterNameLengths, d.characterNames);
    CheckLengths(d.itemNameLengths, d.itemNames);
    CheckLengths(d.magicNameLengths, d.magicNames);
    CheckLengths(d.monsterNameLengths, d.monsterNames);
    return 0;
}
