// Name tables, text blocks and file-name lists: any bytes fill the fixed slots without
// writing past them (the loaders share one scratch file per input).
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
    loader.LoadSystemWords(path);
    loader.LoadCharacterNames(path);
    loader.LoadMonsterNames(path);
    loader.LoadMagicTexts(path);
    loader.LoadSoundList(path);
    loader.LoadMapTextureList(path);
    return 0;
}
