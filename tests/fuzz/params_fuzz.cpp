// Parameter files: any bytes read as the item file, the magic file and the starting
// statistics, then a new game's characters set up from them.
#include <memory>

#include "FuzzSupport.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "platform/Text.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"
#include "state/ParameterFiles.h"

namespace {

// Read whole into a zeroed buffer and parsed, as the start-up loading does.
void LoadParameterFile(CLoadFile& loader, const std::u16string& path, size_t bytes,
                       void (*parse)(const uint8_t*, DataTables&), DataTables& d) {
    auto buffer = std::make_unique<uint8_t[]>(bytes);
    if (loader.ReadFileBytes(path, buffer.get(), bytes)) parse(buffer.get(), d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game* game = [] {
        g_game = new Game();
        platform::CopyText(g_game->system->runtime.dataRoot, kPathCapacity, ScratchFolder());
        return g_game;
    }();
    static const auto pristine = std::make_unique<MapSceneEntity>();
    MapSceneEntity& scene = *game->mapScene;
    scene = *pristine;
    const std::u16string items = ServeScratchFileAt("sys/item0003.dat", data, size);
    const std::u16string magic = ServeScratchFileAt("sys/magi0001.dat", data, size);
    ServeScratchFileAt("sys/stat0002.dat", data, size);
    CLoadFile loader(game->system, game->mapScene);
    DataTables& d = scene.dataTables;
    LoadParameterFile(
        loader, items, kItemFileBytes,
        [](const uint8_t* b, DataTables& t) { ParseItemRecords(b, t.items); }, d);
    LoadParameterFile(
        loader, magic, kMagicFileBytes,
        [](const uint8_t* b, DataTables& t) { ParseMagicRecords(b, t.magic); }, d);
    scene.ResetForNewGame();
    FuzzCheck(game->SetUpNewGameCharacters(), "starting statistics read");
    for (const CharacterRecord& c : scene.characters) {
        FuzzCheck(InRange(c.level, 0, kMaxLevel), "level");
        for (int32_t id : c.equipment) FuzzCheck(InRange(id, 0, kItemCount - 1), "equipment id");
    }
    return 0;
}
