// Text-block files: any bytes read as the item, magic and talk texts.
#include <memory>

#include "FuzzSupport.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto scene = std::make_unique<MapSceneEntity>();
    static const auto pristine = std::make_unique<DataTables>(scene->dataTables);
    DataTables& d = scene->dataTables;
    // Each input starts from the fresh blocks (a short file keeps what was there).
    for (int b = 0; b < kItemTextBlocks; ++b) d.itemTexts[b] = pristine->itemTexts[b];
    for (int b = 0; b < kMagicTextBlocks; ++b) d.magicTexts[b] = pristine->magicTexts[b];
    for (int b = 0; b < kTalkTextBlocks; ++b) d.talkTexts[b] = pristine->talkTexts[b];

    const std::u16string path = ServeScratchFile(data, size, ".txt");
    CLoadFile loader(nullptr, scene.get());
    loader.LoadItemTexts(path);
    loader.LoadMagicTexts(path);
    loader.LoadTalkTexts(path);
    return 0;
}
