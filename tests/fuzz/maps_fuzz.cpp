// Map files: any bytes loaded as a map's cell file, its eight object phase files and its
// formation file through the map loader, leaving every object on the map and every
// formation entry inside the monster and texture tables.
#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "FuzzSupport.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/TextureSlot.h"
#include "field/MapLoad.h"
#include "platform/Text.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kMap = 900;

// A file-name list: the byte-order mark, then 16-character lines with CR LF.
std::string ListBytes(const std::u16string* names, int count) {
    std::string bytes = "\xFF\xFE";
    for (int i = 0; i < count; ++i) {
        std::u16string line = names[i];
        line.resize(16, u'\0');
        line += u"\r\n";
        for (char16_t unit : line) {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
    }
    return bytes;
}

// Served for the whole run: the lists' bytes live as long as the process.
void ServeList(const std::string& name, std::string bytes) {
    static std::deque<std::string> kept;
    kept.push_back(std::move(bytes));
    ServeScratchFileAt(name, reinterpret_cast<const uint8_t*>(kept.back().data()),
                       kept.back().size());
}

// The map's lists in the scratch data folder: the input's three files, and no pictures.
Game* MakeGame() {
    g_game = new Game();
    platform::CopyText(g_game->system->runtime.dataRoot, kPathCapacity, ScratchFolder());
    std::u16string files[10] = {u"scn\\map.dat"};
    for (int k = 1; k <= 8; ++k) files[k] = u"scn\\obj.dat";
    files[9] = u"scn\\frm.dat";
    ServeList("scn/scn900_0.txt", ListBytes(files, 10));
    ServeList("scn/scn900_1.txt", ListBytes(nullptr, 0));
    ServeList("scn/scn000_2.txt", ListBytes(nullptr, 0));
    return g_game;
}

FUZZ_CHECKS void CheckMap(const MapSceneEntity& scene) {
    const PlayState& p = scene.playState;
    FuzzCheck(p.mapCells != nullptr && p.mapWidth > 0 && p.mapHeight > 0, "cell planes");
    for (int o = 1; o < kFieldObjectCount; ++o) {
        const FieldObject& object = scene.fieldObjects[o];
        if (object.absent != 0) continue;
        FuzzCheck(InRange(object.worldX / 48, 0, p.mapWidth - 1) &&
                      InRange(object.worldY / 48, 0, p.mapHeight - 1),
                  "object on the map");
        FuzzCheck(object.facing % 10 == 0 && InRange(object.facing, 0, 70), "facing");
    }
    for (int f = 0; f < kFormationCount; ++f) {
        for (int e = 0; e < kEnemySlots; ++e) {
            FuzzCheck(InRange(p.formations[f][e], 0, kMonsterKinds), "monster kind");
            FuzzCheck(InRange(p.formationMonsterTexture[f][e], TextureSlot::MonsterSheets,
                              TextureSlot::GlyphPages - 1),
                      "monster picture slot");
        }
    }
}

// Everything but the text tables and the save slots, which loading a map neither reads nor
// writes: each input starts from the same state.
void RestoreMapTargets(MapSceneEntity& scene, const MapSceneEntity& fresh) {
    RestorePart(scene.fieldObjects, fresh.fieldObjects);
    RestorePart(scene.characters, fresh.characters);
    RestorePart(scene.monsters, fresh.monsters);
    RestorePart(scene.menuState, fresh.menuState);
    RestorePart(scene.assetTables, fresh.assetTables);
    RestorePart(scene.playState, fresh.playState);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game* game = MakeGame();
    static const auto pristine = std::make_unique<MapSceneEntity>();
    RestoreMapTargets(*game->mapScene, *pristine);
    ServeScratchFileAt("scn/map.dat", data, size);
    ServeScratchFileAt("scn/obj.dat", data, size);
    ServeScratchFileAt("scn/frm.dat", data, size);
    if (LoadScenario(kMap)) CheckMap(*game->mapScene);
    // Freed before the input ends: an input that frees all it took is not run again by
    // libFuzzer's leak search.
    CLoadFile(game->system, game->mapScene).FreeMapCells();
    return 0;
}
