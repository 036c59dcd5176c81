// Name tables: any bytes read as each of the five tables give names that fit their slots.
#include <memory>

#include "FuzzSupport.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

// Feeds one input to five loaders in turn, then checks the length recorded for each name. The
// tables live in one scene kept for the whole run, so each input first puts them back from a copy
// of their fresh state. The five loads share one served file, and the checks wait until the last
// load is done.
template <int Width, int Count>
FUZZ_CHECKS void CheckLengths(const int32_t (&lengths)[Count], const char16_t (&)[Count][Width]) {
    // The bound follows from the slot width taken from the name array's type: a slot 18 units wide
    // allows lengths 0 to 16.
    for (int32_t length : lengths) FuzzCheck(InRange(length, 0, Width - 2), "name length");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto scene = std::make_unique<MapSceneEntity>();
    // Copied once, on the first input, before a loader has touched the scene; a later copy would
    // hold loaded names.
    static const auto pristine = std::make_unique<DataTables>(scene->dataTables);
    DataTables& d = scene->dataTables;
    // Only the name tables are touched; each input starts from the fresh ones.
    RestorePart(d.systemWords, pristine->systemWords);
    RestorePart(d.systemWordLengths, pristine->systemWordLengths);
    RestorePart(d.characterNames, pristine->characterNames);
    RestorePart(d.characterNameLengths, pristine->characterNameLengths);
    RestorePart(d.itemNames, pristine->itemNames);
    RestorePart(d.itemNameLengths, pristine->itemNameLengths);
    RestorePart(d.magicNames, pristine->magicNames);
    RestorePart(d.magicNameLengths, pristine->magicNameLengths);
    RestorePart(d.monsterNames, pristine->monsterNames);
    RestorePart(d.monsterNameLengths, pristine->monsterNameLengths);

    const std::u16string path = ServeScratchFile(data, size, ".txt");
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
