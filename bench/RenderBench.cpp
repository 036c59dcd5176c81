// The sprite renderer's frame three ways: one draw call per quad, runs of quads that
// share texture and blend state merged into one call, and SDL2's own renderer
// (SDL_RenderGeometry) on the same quads. Two frames: 14,969 sprites over 8 textures
// with mixed blend modes, and a field-like frame (17x28 tiles in 4 layers from 2 sheets,
// 30 characters, 3 windows). Run with SDL_VIDEODRIVER=offscreen for the headless case.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Game.h"
#include "engine/Program.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TexturePixels.h"
#include "platform/SdlGeometryRenderer.h"
#include "platform/Window.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kSheetSlots[8] = {10, 11, 12, 13, 160, 161, 184, 185};

// The renderer on a window of its own, eight pictures in its slots, and the same
// pictures in SDL's renderer.
struct Bench {
    platform::Window window;
    platform::SdlGeometryRenderer sdl;
    int sdlTexture[TextureSlot::Count] = {};
    bool ready = false;

    Bench() {
        std::filesystem::current_path(TAVIN_GAME_DIR);  // the shader files
        g_game = new Game();
        g_game->system->screen.vsync = 0;
        if (!window.Create(u"Tavin", u"Nalo", 1280 + 16, 720 + 39)) return;
        g_mainWindow = &window;
        g_game->graphics->Init(g_game->system, g_game->mapScene);
        if (g_game->graphics->CreateDevice() != 1) return;
        if (!sdl.Create(1280, 720)) return;
        for (int& t : sdlTexture) t = -1;
        for (int k = 0; k < 8; ++k) AddPicture(kSheetSlots[k], k);
        g_game->graphics->MakeCurrent();
        ready = true;
    }
    // A sheet of 48-texel cells, a quarter of each transparent, coloured by k.
    void AddPicture(int slot, int k) {
        platform::DibSection dib;
        dib.Allocate(512, 512, 8);
        for (int y = 0; y < 512; ++y) {
            for (int x = 0; x < 512; ++x) {
                const bool hole = (x % 48) < 12 && (y % 48) < 12;
                dib.RowFromTop(y)[x] = hole ? 0 : static_cast<uint8_t>(1 + ((x / 48 + y / 48) % 8));
            }
        }
        for (int i = 1; i < 9; ++i) {
            dib.colourTable[i] = {static_cast<uint8_t>(i * 28), static_cast<uint8_t>(k * 30),
                                  static_cast<uint8_t>(255 - i * 20), 0};
        }
        g_game->graphics->CreateTexture5551FromIndexed(slot, &dib);
        std::vector<uint8_t> rgba;
        texture_pixels::RgbaFromIndexed(dib, rgba);
        sdlTexture[slot] = sdl.AddTexture(rgba.data(), 512, 512);
    }
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

SpriteRecord Sprite(int x, int y, int w, int h, int slot, uint32_t colour, int mode) {
    SpriteRecord s{};
    s.x = x, s.y = y, s.width = w, s.height = h;
    s.srcX = (x * 7) % 432, s.srcY = (y * 3) % 432, s.srcWidth = w, s.srcHeight = h;
    s.scaleX = 1, s.scaleY = 1;
    s.colour = colour, s.blendMode = mode, s.textureSlot = slot;
    return s;
}

// (a) 14,969 32x32 sprites: the texture changes every 256 sprites and the blend every 64
// (plain, translucent, tinted, overlay), as drawing code draws runs of one kind.
void ManySprites(CDx_Gr& r) {
    static const uint32_t kColours[4] = {0xFFFFFFFF, 0x80FFFFFF, 0xFFFF8080, 0xFFFFFFFF};
    static const int kModes[4] = {0, 0, 0, 1};
    for (int i = 0; i < 14969; ++i) {
        const int kind = (i / 64) % 4;
        SpriteRecord s = Sprite((i * 37) % 1248, (i * 53) % 688, 32, 32, kSheetSlots[(i / 256) % 8],
                                kColours[kind], kModes[kind]);
        r.DrawSprite(&s);
    }
}

// (b) A field frame: four layers of 17x28 tiles of 48 pixels from two sheets, 30
// characters of three sheets, and three windows of a skin, a border and 40 glyphs.
void FieldFrame(CDx_Gr& r) {
    for (int layer = 0; layer < 4; ++layer) {
        const int slot = layer < 2 ? 160 : 161;
        for (int row = 0; row < 17; ++row) {
            for (int col = 0; col < 28; ++col) {
                SpriteRecord s = Sprite(col * 48 - 16, row * 48 - 24, 48, 48, slot, 0xFFFFFFFF, 0);
                s.srcX = ((row * 28 + col + layer) % 10) * 48;
                s.srcY = (layer % 2) * 48;
                r.DrawSprite(&s);
            }
        }
    }
    for (int k = 0; k < 30; ++k) {
        SpriteRecord s =
            Sprite(40 + k * 40, 100 + (k % 6) * 90, 48, 120, 184 + k % 2, 0xFFFFFFFF, 0);
        r.DrawSprite(&s);
    }
    for (int w = 0; w < 3; ++w) {
        const int x = 40 + w * 400;
        SpriteRecord back = Sprite(x, 480, 360, 200, 10, 0xC0FFFFFF, 0);
        r.DrawSprite(&back);
        for (int edge = 0; edge < 8; ++edge) {
            SpriteRecord b =
                Sprite(x + (edge % 3) * 170, 480 + (edge / 3) * 95, 16, 16, 10, 0xFFFFFFFF, 0);
            r.DrawSprite(&b);
        }
        for (int g = 0; g < 40; ++g) {
            SpriteRecord glyph =
                Sprite(x + 16 + (g % 16) * 20, 500 + (g / 16) * 30, 25, 25, 11, 0xFFFFFFFF, 0);
            r.DrawSprite(&glyph);
        }
    }
}

// A frame of one small sprite: the fixed cost of clearing, uploading and presenting.
void OneSprite(CDx_Gr& r) {
    SpriteRecord s = Sprite(0, 0, 16, 16, 10, 0xFFFFFFFF, 0);
    r.DrawSprite(&s);
}

// The field frame's four layers as four screen-sized quads: the same pixels to fill,
// two triangles a layer.
void FourLayers(CDx_Gr& r) {
    for (int layer = 0; layer < 4; ++layer) {
        SpriteRecord s = Sprite(-16, -24, 1344, 816, layer < 2 ? 160 : 161, 0xFFFFFFFF, 0);
        r.DrawSprite(&s);
    }
}

void RunRenderer(benchmark::State& state, void (*frame)(CDx_Gr&), bool merge) {
    Bench& bench = TheBench();
    if (!bench.ready) {
        state.SkipWithError("no GPU context");
        return;
    }
    CDx_Gr& r = *g_game->graphics;
    r.MakeCurrent();
    r.SetDrawMerging(merge);
    for (auto _ : state) {
        r.ClearSprites();
        frame(r);
        r.Render();
        r.Finish();
    }
    state.counters["quads"] = r.batchCount;
}

void RunSdl(benchmark::State& state, void (*frame)(CDx_Gr&)) {
    Bench& bench = TheBench();
    if (!bench.ready) {
        state.SkipWithError("no GPU context");
        return;
    }
    CDx_Gr& r = *g_game->graphics;
    state.SetLabel(bench.sdl.DriverName());
    for (auto _ : state) {
        r.ClearSprites();
        frame(r);
        bench.sdl.BeginFrame();
        for (uint32_t i = 0; i < r.batchCount; ++i) {
            float factor[4];
            const int blend = CDx_Gr::ChooseBlendState(r.batchColour[i], r.batchBlend[i], factor);
            bench.sdl.DrawQuad(r.vertices[i], bench.sdlTexture[r.batchSlot[i]], blend);
        }
        bench.sdl.EndFrame();
    }
    r.MakeCurrent();
}

void BM_OneSprite(benchmark::State& s) { RunRenderer(s, OneSprite, true); }
void BM_FourLayers(benchmark::State& s) { RunRenderer(s, FourLayers, true); }
void BM_ManySprites_OneCallPerQuad(benchmark::State& s) { RunRenderer(s, ManySprites, false); }
void BM_ManySprites_Merged(benchmark::State& s) { RunRenderer(s, ManySprites, true); }
void BM_ManySprites_SdlRenderGeometry(benchmark::State& s) { RunSdl(s, ManySprites); }
void BM_FieldFrame_OneCallPerQuad(benchmark::State& s) { RunRenderer(s, FieldFrame, false); }
void BM_FieldFrame_Merged(benchmark::State& s) { RunRenderer(s, FieldFrame, true); }
void BM_FieldFrame_SdlRenderGeometry(benchmark::State& s) { RunSdl(s, FieldFrame); }

}  // namespace

BENCHMARK(BM_OneSprite)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime();
BENCHMARK(BM_FourLayers)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime();
BENCHMARK(BM_ManySprites_OneCallPerQuad)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_ManySprites_Merged)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_ManySprites_SdlRenderGeometry)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_FieldFrame_OneCallPerQuad)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_FieldFrame_Merged)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_FieldFrame_SdlRenderGeometry)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->MeasureProcessCPUTime();
