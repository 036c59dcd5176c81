// Text-block files: any bytes fill the fixed blocks without writing past them.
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
    loader.LoadItemTexts(path);
    loader.LoadMagicTexts(path);
    return 0;
}
