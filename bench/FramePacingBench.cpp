// The frame wait on the real clock: the real program, headless, started into a new game and
// standing still on the field for 10 s in a timing mode (0 by the millisecond clock, 1 by the
// performance counter). Reports frames a second and the main thread's processor time as the
// kernel counts it, in percent of one core (the software rasteriser's own threads are not in
// it). The same number of field frames is then run back to back on the fake clock, which
// waits for nothing: that is the frames' own work (scene and drawing), and the rest of the
// main thread's time is the wait's. The wait alone, without the program, is measured too.
#include <benchmark/benchmark.h>

#include <chrono>

#include "CoreSplit.h"
#include "ThreadCpu.h"
#include "engine/FramePacer.h"
#include "engine/Game.h"
#include "platform/Clock.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

namespace {

constexpr size_t kTimingModeByte = 18;
constexpr int kVkZ = 'Z';

// From the title to the field of a new game, faded in; false when it did not get there.
bool EnterField(FrameDriver& driver) {
    if (!driver.Start()) return false;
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

FrameDriver::Options InMode(int64_t timingMode, platform::Clock* clock) {
    FrameDriver::Options options;
    options.settings[kTimingModeByte] = static_cast<uint8_t>(timingMode);
    options.clock = clock;
    options.drawEveryFrame = true;  // the frame's real cost includes drawing it
    return options;
}

void BM_FieldFrameWait(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        int frames = 0;
        double wall = 0.0, cpu = 0.0, work = 0.0;
        {
            bench::CoreSplit split;
            FrameDriver driver(InMode(state.range(0), &platform::SystemClock()));
            if (!EnterField(driver)) {
                state.SkipWithError("the program did not reach the field");
                return;
            }
            if (state.range(1) != 0 && !split.Split()) {
                state.SkipWithError("the main thread's core could not be kept apart");
                return;
            }
            const double cpuStart = bench::ThisThreadCpuSeconds();
            const Clock::time_point start = Clock::now();
            while (Clock::now() - start < std::chrono::seconds(10)) frames += driver.RunFrames(1);
            wall = std::chrono::duration<double>(Clock::now() - start).count();
            cpu = bench::ThisThreadCpuSeconds() - cpuStart;
        }
        {
            FrameDriver driver(InMode(state.range(0), nullptr));
            if (!EnterField(driver)) {
                state.SkipWithError("the program did not reach the field");
                return;
            }
            const double cpuStart = bench::ThisThreadCpuSeconds();
            driver.RunFrames(frames);
            work = bench::ThisThreadCpuSeconds() - cpuStart;
        }
        state.counters["fps"] = frames / wall;
        state.counters["main_cpu_percent"] = 100.0 * cpu / wall;
        state.counters["frame_work_percent"] = 100.0 * work / wall;
        state.counters["wait_cpu_percent"] = 100.0 * (cpu - work) / wall;
    }
}
// The main loop's pacing steps alone for 10 s (frame start, wait, pattern of the sample
// settings, the closing Sleep(0)): what the wait costs with no frame work at all.
void BM_FrameWaitAlone(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    platform::Clock& clock = platform::SystemClock();
    const auto mode = static_cast<TimingMode>(state.range(0));
    for (auto _ : state) {
        FramePacer pacer(clock, static_cast<uint32_t>(clock.PerformanceFrequency()) / 60u);
        const double cpuStart = bench::ThisThreadCpuSeconds();
        const Clock::time_point start = Clock::now();
        int frames = 0;
        for (; Clock::now() - start < std::chrono::seconds(10); ++frames) {
            pacer.BeginFrame(mode);
            pacer.WaitForFrameEnd(mode, true);
            pacer.AdvancePattern(FramePattern::Cycle3);
            clock.Sleep(0);
        }
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = bench::ThisThreadCpuSeconds() - cpuStart;
        state.counters["fps"] = frames / wall;
        state.counters["main_cpu_percent"] = 100.0 * cpu / wall;
    }
}
BENCHMARK(BM_FrameWaitAlone)
    ->ArgName("timing_mode")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// own_core:1 keeps the main thread's core free of the program's other threads.
BENCHMARK(BM_FieldFrameWait)
    ->ArgNames({"timing_mode", "own_core"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
