// One field frame on the largest sample map (901, 80 x 66 tiles) at the new game's start,
// with its people walking: the scene logic and the sprite submission, without a GPU.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "field/CBGVuDX.h"
#include "state/MapSceneEntity.h"

namespace {

std::vector<uint8_t> ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

int32_t Int32At(const std::vector<uint8_t>& bytes, size_t offset) {
    int32_t v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// The map's planes and its phase-0 objects on their start cells. Everyone that stands in
// the sample walks at random here, so that the decisions and collisions are measured.
bool LoadSampleMap(MapSceneEntity& scene) {
    const auto cells = ReadAll(TAVIN_GAME_DIR "/data/scn/map901.dat");
    const auto objects = ReadAll(TAVIN_GAME_DIR "/data/scn/obj901.dat");
    if (cells.size() < 20 || objects.size() < 255 * 256) return false;
    PlayState& play = scene.playState;
    play.mapWidth = Int32At(cells, 8);
    play.mapHeight = Int32At(cells, 12);
    const size_t count = static_cast<size_t>(kMapPlanes) * play.mapWidth * play.mapHeight;
    if (cells.size() < 20 + 2 * count) return false;
    play.mapCells = new uint16_t[count];
    std::memcpy(play.mapCells, cells.data() + 20, 2 * count);

    FieldObject& p = scene.fieldObjects[0];
    p.worldX = 2208;
    p.worldY = 2736;
    CBGVuDX layers;
    layers.PlaceObject(0);
    const size_t plane = static_cast<size_t>(play.mapWidth) * play.mapHeight;
    const uint16_t* starts = play.mapCells + kStartPlane * plane;
    for (int j = 1; j < kFieldObjectCount; ++j) {
        FieldObject& o = scene.fieldObjects[j];
        const uint8_t* r = objects.data() + 256 * j;
        FieldObjectPhase& b = o.phases[0];
        b = {r[0], r[1], r[2] * 10, r[3], r[4], r[5], r[6], r[7], r[8], {0, 0}};
        o.facing = b.initialFacing;
        o.absent = 1;
        for (size_t c = 0; c < plane && o.absent != 0; ++c) {
            if (starts[c] != j + 1) continue;
            o.absent = 0;
            o.worldX = 48 * static_cast<int>(c % play.mapWidth);
            o.worldY = 48 * static_cast<int>(c / play.mapWidth);
        }
        if (o.absent == 0 && b.triggerKind == 0) b.movementKind = 1;
        layers.PlaceObject(j);
    }
    play.mapId = play.previousMapId = 901;
    play.currentScene = SceneId::Field;
    play.partySize = 0;  // the leader's sheet is a picture: no GPU here
    return true;
}

void BM_FieldFrame(benchmark::State& state) {
    Game* game = new Game();
    g_game = game;
    game->mapScene->ResetForNewGame();
    if (!LoadSampleMap(*game->mapScene)) {
        state.SkipWithError("no sample map 901 in the game folder");
    } else {
        // The player walks a square, so that the camera scrolls and walkers come and go.
        const int keys[4] = {8, 2, 4, 1};
        int frame = 0;
        for (auto _ : state) {
            game->system->input.directionBits = keys[(frame++ / 160) % 4];
            game->FieldFrame();
            benchmark::DoNotOptimize(game->graphics->batchCount);
        }
        state.counters["sprites"] = game->graphics->batchCount;
    }
    game->ReleaseMembers();
    delete game;
    g_game = nullptr;
}
BENCHMARK(BM_FieldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
