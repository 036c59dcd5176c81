// The music path: decoding a stereo 44.1 kHz Ogg track chunk by chunk with its loop
// handling (reported as times real time), and the music thread's processor use while it
// feeds a voice that plays in real time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <thread>

#include "engine/System.h"
#include "engine/audio/COggVStm.h"
#include "engine/audio/CXa2.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "ThreadCpu.h"
#include "support/OggWriter.h"

namespace {

constexpr int kTrack = 1;
constexpr int kTrackFrames = 30 * 44100;

// A 30 s track looping over its last 20 s, written once per run.
std::u16string TrackPath() {
    static const std::filesystem::path path = [] {
        const auto p = std::filesystem::temp_directory_path() / "tavin-audio-bench.ogg";
        audiotest::WriteOgg(p, audiotest::Chirp(kTrackFrames));
        return p;
    }();
    return platform::GamePathFromHost(path.string());
}

void OpenTrack(System& system) {
    system.runtime.soundMode = static_cast<int32_t>(SoundMode::Ogg);
    system.runtime.loopStart[kTrack] = 10 * 44100;
    system.runtime.loopLength[kTrack] = 20 * 44100;
    COggVStm(&system).Open(TrackPath(), kTrack);
    RewindMusicTrack(kTrack);
}

void BM_MusicDecodeAndLoop(benchmark::State& state) {
    System system;
    OpenTrack(system);
    COggVStm stream(&system);
    static uint8_t chunk[kChunkBytes];
    int64_t chunks = 0;
    for (auto _ : state) {
        stream.Read(kChunkBytes, kTrack, chunk);
        benchmark::DoNotOptimize(chunk);
        ++chunks;
    }
    stream.Close(kTrack);
    const double seconds = static_cast<double>(chunks) * (kChunkBytes / 4) / 44100.0;
    // Seconds of music per second of processor time: times real time.
    state.counters["x_realtime"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    state.SetBytesProcessed(chunks * kChunkBytes);
}
BENCHMARK(BM_MusicDecodeAndLoop)->Unit(benchmark::kMicrosecond);

// 10 s of the real thread. The mix is rendered on the loopback output in 10 ms steps as a
// sound card would consume it; the music thread is the only other thread with the
// loopback output, so the other threads' processor time, from the kernel, is its own.
void BM_MusicThreadCpu(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        platform::SetAudioOutput(platform::AudioOutput::Loopback);
        System system;
        OpenTrack(system);
        system.runtime.musicVolume = 10000;
        system.runtime.currentMusic = kTrack;
        CXa2 audio;
        audio.AttachSystem(&system);
        audio.CreateEngine();
        audio.CreateMusicVoice();
        static float mix[441 * 2];
        const double cpuStart = bench::OtherThreadsCpuSeconds();
        const Clock::time_point start = Clock::now();
        audio.StartMusicThread();
        for (Clock::time_point next = start; next - start < std::chrono::seconds(10);) {
            next += std::chrono::milliseconds(10);
            platform::RenderLoopback(mix, 441);
            std::this_thread::sleep_until(next);
        }
        const double cpu = bench::OtherThreadsCpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        audio.Release();
        state.counters["thread_cpu_percent"] = 100.0 * cpu / wall;
        COggVStm(&system).Close(kTrack);
        platform::SetAudioOutput(platform::AudioOutput::Default);
    }
}
BENCHMARK(BM_MusicThreadCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
