// WAV files: any bytes loaded as a sound effect on the loopback engine and opened as a WAV
// music slot, streamed across its loop.
#include "FuzzAudio.h"
#include "FuzzSupport.h"
#include "engine/audio/CWaveStm.h"

namespace {
constexpr int kTrack = 9;
constexpr int kChunks = 4;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzAudio* engine = new FuzzAudio(SoundMode::Wave, kTrack, 1000, 5000);
    const std::u16string path = ServeScratchFile(data, size, ".wav");
    engine->audio.LoadWaveEffect(path, 1);
    CWaveStm stream(&engine->system);
    if (stream.Open(path, kTrack)) {
        static uint8_t chunk[kChunkBytes];
        for (int i = 0; i < kChunks; ++i) stream.Read(kChunkBytes, kTrack, chunk);
    }
    stream.Close(kTrack);
    return 0;
}
