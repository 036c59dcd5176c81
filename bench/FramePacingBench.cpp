// The frame wait on the real clock: the real program, headless, started into a new game and
// standing still on the field for 10 s in a timing mode (0 by the millisecond clock, 1 by the
// performance counter). Reports frames a second and the main thread's processor time as the
// kernel counts it, in percent of one core (the software rasteriser's own threads are not
// in it; the main thread's share of the drawing is).
#include <benchmark/benchmark.h>

#include <chrono>

#include "ThreadCpu.h"
#include "engine/Game.h"
#include "platform/Clock.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

namespace {

constexpr size_t kTimingModeByte = 18;
constexpr int kVkZ = 'Z';

// From the title to the field of a new game, faded in; false when it did not get there.
bool EnterField(FrameDriver& driver) {
    PlayState& play = driver.game().mapScene->playState;
    const MenuState& menu = driver.game().mapScene->menuState;
    if (!driver.RunUntil([&] { return play.textureLoadPending == 0 && menu.subPhase == 4; },
                         2000)) {
        return false;
    }
    driver.Press(kVkZ, 3);
    return driver.RunUntil([&] { return play.currentScene == SceneId::Field; }, 2000) &&
           driver.RunUntil([&] { return play.fadeLevel == 0; }, 600);
}

void BM_FieldFrameWait(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        FrameDriver::Options options;
        options.settings[kTimingModeByte] = static_cast<uint8_t>(state.range(0));
        options.clock = &platform::SystemClock();
        FrameDriver driver(options);
        if (!driver.Start() || !EnterField(driver)) {
            state.SkipWithError("the program did not reach the field");
            return;
        }
        const double cpuStart = bench::ThisThreadCpuSeconds();
        const Clock::time_point start = Clock::now();
        int frames = 0;
        while (Clock::now() - start < std::chrono::seconds(10)) frames += driver.RunFrames(1);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = bench::ThisThreadCpuSeconds() - cpuStart;
        state.counters["fps"] = frames / wall;
        state.counters["main_cpu_percent"] = 100.0 * cpu / wall;
    }
}
BENCHMARK(BM_FieldFrameWait)
    ->ArgName("timing_mode")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
