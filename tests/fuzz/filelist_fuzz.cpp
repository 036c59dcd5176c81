// File-name lists: any bytes fill the fixed entries, units 18..35 of each stay zero.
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
    loader.LoadSoundList(path);
    loader.LoadGraphicsList(path);
    loader.LoadMapTextureList(path);
    loader.LoadCommonFileList(path);
    for (const FileName16& entry : scene->assetTables.mapTextureList) {
        for (int i = 18; i < 36; ++i) {
            if (entry.text[i] != 0) std::abort();
        }
    }
    return 0;
}
