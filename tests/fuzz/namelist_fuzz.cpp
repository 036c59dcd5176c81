// Name tables: any bytes fill the fixed name slots without writing past them, and every
// length set is one the slot can hold.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "engine/System.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto system = std::make_unique<System>();
    static auto scene = std::make_unique<MapSceneEntity>();
    const std::u16string path = WriteScratchFile(data, size, ".txt");
    CLoadFile loader(system.get(), scene.get());
    const DataTables& d = scene->dataTables;
    loader.LoadSystemWords(path);
    loader.LoadCharacterNames(path);
    loader.LoadItemNames(path);
    for (int32_t length : d.systemWordLengths) {
        if (length < 0 || length > kSystemWordWidth - 2) std::abort();
    }
    for (int32_t length : d.characterNameLengths) {
        if (length < 0 || length > kCharacterNameWidth - 2) std::abort();
    }
    return 0;
}
