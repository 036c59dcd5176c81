// The text work of the staged load: one glyph page of 400 cells (bitmap and 16-bit texels)
// per step, and the two ASCII pages at step 0. Target: a glyph page under 8 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/render/GlyphCell.h"
#include "engine/render/GlyphPainter.h"
#include "engine/render/TexturePixels.h"
#include "platform/FontRenderer.h"
#include "state/DataTables.h"

namespace {

const GlyphFontSpec kFonts[] = {
    {26, 9, u"VL ゴシック", platform::FontSmoothing::Antialiased},  // font choice 1
    {28, 18, u"メイリオ", platform::FontSmoothing::Antialiased},    // font choice 0
    {20, 10, u"メイリオ", platform::FontSmoothing::Antialiased},    // font choice 2
    {26, 9, u"VL ゴシック", platform::FontSmoothing::ClearType},
};

const char16_t* Repertoire() {
    static std::unique_ptr<DataTables> tables = [] {
        platform::AddFontFile(u"/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf");
        auto t = std::make_unique<DataTables>();
        FillCharacterRepertoire(t->characterRepertoire, kRepertoireCapacity);
        return t;
    }();
    return tables->characterRepertoire;
}

// Args: page, font.
void BM_GlyphPage(benchmark::State& state) {
    const char16_t* page = Repertoire() + state.range(0) * kGlyphsPerPage;
    const GlyphFontSpec& font = kFonts[state.range(1)];
    std::vector<uint16_t> texels;
    for (auto _ : state) {
        platform::DibSection dib;
        glyph_painter::PaintGlyphPage(dib, 16, page, font);
        texture_pixels::Bgra5551FromBitmap16(dib, dib.width, dib.height, texels);
        benchmark::DoNotOptimize(texels.data());
    }
}
BENCHMARK(BM_GlyphPage)
    ->ArgsProduct({{0, 1, 20, 54}, {0}})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Unit(benchmark::kMillisecond);

// Arg: kind (1 plain, 2 outlined).
void BM_AsciiPage(benchmark::State& state) {
    Repertoire();
    std::vector<uint16_t> texels;
    for (auto _ : state) {
        platform::DibSection dib;
        glyph_painter::PaintAsciiPage(dib, 16, static_cast<int>(state.range(0)), kFonts[0]);
        texture_pixels::Bgra5551FromBitmap16(dib, dib.width, dib.height, texels);
        benchmark::DoNotOptimize(texels.data());
    }
}
BENCHMARK(BM_AsciiPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
