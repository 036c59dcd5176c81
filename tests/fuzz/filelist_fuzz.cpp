// File-name lists: any bytes read as each of the five lists.
#include <memory>

#include "FuzzSupport.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto scene = std::make_unique<MapSceneEntity>();
    const std::u16string path = WriteScratchFile(data, size, ".txt");
    CLoadFile loader(nullptr, scene.get());  // every list clears its entries first
    loader.LoadSoundList(path);
    loader.LoadMapFileList(path);
    loader.LoadGraphicsList(path);
    loader.LoadMapTextureList(path);
    loader.LoadCommonFileList(path);
    return 0;
}
