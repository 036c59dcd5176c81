// File-name lists: any bytes read as one of the five lists, chosen by the input's length, so
// that an input costs one reader (they differ in their number of lines only).
#include <memory>

#include "FuzzSupport.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto scene = std::make_unique<MapSceneEntity>();
    const std::u16string path = ServeScratchFile(data, size, ".txt");
    CLoadFile loader(nullptr, scene.get());  // every list clears its entries first
    switch (size % 5) {
        case 0: loader.LoadSoundList(path); break;
        case 1: loader.LoadMapFileList(path); break;
        case 2: loader.LoadGraphicsList(path); break;
        case 3: loader.LoadMapTextureList(path); break;
        default: loader.LoadCommonFileList(path); break;
    }
    return 0;
}
